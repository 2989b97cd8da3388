#pragma once
// One board skin's objects: a plank template per plank type, the plank-hole,
// board-hole, screw and board templates, and the plank colour per layer.
// The looks and physics settings come from content; the templates are built
// from them in code (SkinTemplates::Build) and shared by every copy of the
// record.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "game/board/PlankData.h"
#include "game/board/SkinLooks.h"

namespace Brakmor {

class PlanksSkinData {
 public:
  const std::vector<PlankData>& Planks() const { return planks; }
  std::vector<PlankData>& Planks() { return planks; }
  const std::vector<engine::Color>& LayerColors() const { return layerColors; }
  // Patterns that tell layers apart besides colour, entry by entry with
  // `layerColors`; empty: every layer plain.
  const std::vector<PlankPattern>& LayerPatterns() const { return layerPatterns; }
  const PlankLook& Plank() const { return plank; }
  const BoardLook& Board() const { return board; }
  const BaseHoleLook& BaseHole() const { return baseHole; }
  const PlankHoleLook& PlankHole() const { return plankHole; }
  const ScrewLook& Screw() const { return screw; }

  // The first entry of that type, or nothing.
  const PlankData* GetPlankData(PlankType plankType) const;
  // Layer colours repeat: entry layerIndex modulo their number. An empty
  // list or a negative layer is a content error: it is logged and white (for
  // no colours) or the layer counted from the end (for a negative one) is used.
  engine::Color GetLayerColor(int layerIndex) const;

  // The content problems of this record as "FIELD: PROBLEM" (every plank
  // type once, at least one layer colour, a pattern per colour when any,
  // positive sizes, strengths within 0..1).
  std::vector<std::string> Validate() const;

  engine::GameObject* PlankHoleTemplate() const { return Root(plankHoleTemplate); }
  engine::GameObject* BaseHoleTemplate() const { return Root(baseHoleTemplate); }
  engine::GameObject* ScrewTemplate() const { return Root(screwTemplate); }
  engine::GameObject* BackTemplate() const { return Root(backTemplate); }
  void SetTemplates(std::shared_ptr<engine::Prefab> plankHole, std::shared_ptr<engine::Prefab> baseHole,
                    std::shared_ptr<engine::Prefab> screwTemplate, std::shared_ptr<engine::Prefab> back);

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{Field("planks", &PlanksSkinData::planks),
                      Field("layerColors", &PlanksSkinData::layerColors),
                      Field("layerPatterns", &PlanksSkinData::layerPatterns),
                      Field("plank", &PlanksSkinData::plank),
                      Field("board", &PlanksSkinData::board),
                      Field("baseHole", &PlanksSkinData::baseHole),
                      Field("plankHole", &PlanksSkinData::plankHole),
                      Field("screw", &PlanksSkinData::screw)};
  }

 private:
  static engine::GameObject* Root(const std::shared_ptr<engine::Prefab>& prefab) {
    return prefab ? &prefab->Root() : nullptr;
  }

  std::vector<PlankData> planks;
  std::vector<engine::Color> layerColors;
  std::vector<PlankPattern> layerPatterns;
  PlankLook plank;
  BoardLook board;
  BaseHoleLook baseHole;
  PlankHoleLook plankHole;
  ScrewLook screw;
  std::shared_ptr<engine::Prefab> plankHoleTemplate;
  std::shared_ptr<engine::Prefab> baseHoleTemplate;
  std::shared_ptr<engine::Prefab> screwTemplate;
  std::shared_ptr<engine::Prefab> backTemplate;
};

}  // namespace Brakmor
