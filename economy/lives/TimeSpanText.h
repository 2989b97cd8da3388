#pragma once
// Time spans written with a format such as "{0:mm\:ss}" (19:59) or
// "{0:hh\:mm\:ss}" (01:29:59): inside "{0:...}", d, h, hh, m, mm, s, ss are
// the span's days and its hours, minutes and seconds parts (one or two
// digits), a backslash makes the next character literal, and text in quotes
// is literal. Text outside the braces is copied; "{0}" alone writes
// [d.]hh:mm:ss. Negative spans are written as zero.
#include <string>

#include "core/common/TimeSpan.h"

namespace Brakmor {

class TimeSpanText {
 public:
  static std::string Format(const std::string& format, TimeSpan span);
  // Whether `format` can be read; otherwise `error` says why.
  static bool Check(const std::string& format, std::string& error);
};

}  // namespace Brakmor
