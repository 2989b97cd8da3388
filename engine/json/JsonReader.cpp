#include "engine/json/JsonReader.h"

#include "engine/math/HexColor.h"

namespace engine {

void JsonReader::ReadColor(const nlohmann::json& j, Color& out, const std::string& path) {
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    if (const std::optional<Color> color = ParseHexColor(text)) {
      out = *color;
    } else {
      Fail(path, "expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    }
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
