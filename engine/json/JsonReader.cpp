#include "engine/json/JsonReader.h"

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void JsonReader::ReadColor(const nlohmann::json& j, Color& out, const std::string& path) {
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    if (text.size() != 7 && text.size() != 9) {
      Fail(path, "expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
      return;
    }
    float channels[4] = {0, 0, 0, 1};
    const size_t count = (text.size() - 1) / 2;  // 3 or 4 channels
    for (size_t i = 0; i < count; ++i) {
      const int hi = HexDigit(text[1 + 2 * i]);
      const int lo = HexDigit(text[2 + 2 * i]);
      if (text[0] != '#' || hi < 0 || lo < 0) {
        Fail(path, "expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
        return;
      }
      channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
  } else if (j.is_array()) {
    if (j.size() != 3 && j.size() != 4) {
      Fail(path, "expected a colour as [r, g, b] or [r, g, b, a]");
      return;
    }
    float* channels[4] = {&out.r, &out.g, &out.b, &out.a};
    for (size_t i = 0; i < j.size(); ++i) ReadValue(j[i], *channels[i], path + "[" + std::to_string(i) + "]");
  } else {
    ReadRecord(j, out, path);
  }
}

}  // namespace engine
