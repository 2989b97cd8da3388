#pragma once
// A vibration wrapper that writes down what it is asked to play, one line
// per request: "pulse 0.05 0", "pattern light", "register light".
#include <string>
#include <vector>

#include "core/haptic/BaseHapticWrapper.h"
#include "engine/log/Format.h"

namespace testing_support {

class RecordingHapticWrapper final : public Brakmor::BaseHapticWrapper {
 public:
  explicit RecordingHapticWrapper(std::vector<std::string>& record) : record(&record) {}

  void Init() override { record->push_back("init"); }
  void Play(float duration, float intensity) override {
    record->push_back(engine::Format("pulse {0} {1}", duration, intensity));
  }
  void Play(const std::string& patternID) override { record->push_back("pattern " + patternID); }
  void RegisterPattern(const Brakmor::HapticPattern& pattern) override { record->push_back("register " + pattern.ID); }

 private:
  std::vector<std::string>* record;
};

}  // namespace testing_support
