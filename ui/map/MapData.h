#pragma once
// The level map's settings, read from content/map.json: the chunk templates
// (chunk k is built from template k modulo their count, so they repeat
// without end), where the map rests when it opens and where it springs back,
// and the colours of the level buttons. Heights are in screen heights:
// 0 is the bottom edge of the visible area, 1 its top edge.
#include <string>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "engine/json/Fields.h"
#include "engine/math/Color.h"

namespace Brakmor {

// One chunk template: a picture painted in code and its level buttons.
// Positions are in the template's own units, origin at its bottom-left
// corner; the chunk is scaled so that its width fills the map.
struct MapChunkData {
  // The painted scenery: one of MapPictures::Names().
  std::string picture;
  glm::vec2 size{1080.0f, 2400.0f};
  // Button centres, in level order (lowest level first).
  std::vector<glm::vec2> levels;

  static constexpr auto Fields() {
    using D = MapChunkData;
    return std::tuple{engine::Field("picture", &D::picture), engine::Field("size", &D::size, engine::Limits{100, 5000}),
                      engine::Field("levels", &D::levels, engine::Limits{0, 5000})};
  }
};

struct MapData {
  static constexpr const char* FILE_NAME = "map.json";

  std::vector<MapChunkData> chunks;
  bool adjustForWideScreenes = true;
  float currentLevelVerticalOffset = 0.4f;
  float firstChunkMaxLevelVerticalOffset = 0.2f;
  float lastLevelVerticalOffset = 0.7f;
  // Level buttons: diameter in template units, and the colours of the
  // current ("reached"), completed ("opened") and later ("closed") levels.
  float buttonSize = 170.0f;
  engine::Color reachedText = engine::Color::White();
  engine::Color reachedCircle{0.96f, 0.6f, 0.12f, 1.0f};
  engine::Color openedText = engine::Color::White();
  engine::Color openedCircle{0.22f, 0.62f, 0.32f, 1.0f};
  engine::Color closedText{0.85f, 0.86f, 0.88f, 1.0f};
  engine::Color closedCircle{0.45f, 0.47f, 0.52f, 1.0f};

  // Reads the record; answers "FILE: FIELD: PROBLEM" lines (no chunk, an
  // unknown picture, a chunk without buttons, a button outside its chunk).
  static std::vector<std::string> Load(MapData& out, const std::string& relative = FILE_NAME);
  // The same checks on a record made otherwise (tests).
  std::vector<std::string> Check(const std::string& file) const;

  static constexpr auto Fields() {
    using D = MapData;
    using engine::Field;
    using engine::Limits;
    return std::tuple{Field("chunks", &D::chunks),
                      Field("adjustForWideScreenes", &D::adjustForWideScreenes),
                      Field("currentLevelVerticalOffset", &D::currentLevelVerticalOffset, Limits{0, 1}),
                      Field("firstChunkMaxLevelVerticalOffset", &D::firstChunkMaxLevelVerticalOffset, Limits{0, 1}),
                      Field("lastLevelVerticalOffset", &D::lastLevelVerticalOffset, Limits{0.1, 1}),
                      Field("buttonSize", &D::buttonSize, Limits{40, 400}),
                      Field("reachedText", &D::reachedText),
                      Field("reachedCircle", &D::reachedCircle),
                      Field("openedText", &D::openedText),
                      Field("openedCircle", &D::openedCircle),
                      Field("closedText", &D::closedText),
                      Field("closedCircle", &D::closedCircle)};
  }
};

}  // namespace Brakmor
