/*
 * Answers plank and colour lookups for one board skin and checks the skin's content after it has
 * been read. The lookups work on plain lists, so they rely on Validate having found one entry per
 * plank type and at least one colour; they still answer something usable when that does not hold.
 * Templates arrive separately through SetTemplates and play no part in validation.
 */
#include "game/board/PlanksSkinData.h"

#include "engine/log/Log.h"

namespace Brakmor {

// The pointer leads into the planks list itself, so it is good only while this record lives and
// the list is not changed.
const PlankData* PlanksSkinData::GetPlankData(PlankType plankType) const {
  for (const PlankData& data : planks) {
    if (data.Type() == plankType) return &data;
  }
  return nullptr;
}

engine::Color PlanksSkinData::GetLayerColor(int layerIndex) const {
  // The count is made signed so that the modulo below stays signed. With 5 colours, layer 7 gives
  // 2, and layer -1 gives (-1 + 5) % 5 = 4, the last colour.
  const int count = static_cast<int>(layerColors.size());
  if (count == 0) {
    engine::Log::Error("[Skins]: The board skin has no layer colours.");
    return engine::Color::White();
  }
  if (layerIndex < 0) {
    engine::Log::Error(engine::Format("[Skins]: Layer {0} is negative.", layerIndex));
  }
  // ((i % n) + n) % n keeps a negative layer inside the list.
  return layerColors[static_cast<size_t>(((layerIndex % count) + count) % count)];
}

std::vector<std::string> PlanksSkinData::Validate() const {
  std::vector<std::string> problems;
  const auto& names = engine::EnumNames<PlankType>::names;
  for (size_t value = 0; value < names.size(); ++value) {
    // Enum values without a name cannot be reported by name and need no entry.
    if (std::string_view(names[value]).empty()) continue;
    int found = 0;
    for (const PlankData& data : planks) found += data.Type() == static_cast<PlankType>(value) ? 1 : 0;
    if (found == 0) problems.push_back(std::string("planks: no entry for ") + names[value]);
    if (found > 1) problems.push_back(std::string("planks: more than one entry for ") + names[value]);
  }
  for (size_t i = 0; i < planks.size(); ++i) {
    const std::string at = "planks[" + std::to_string(i) + "]";
    // An entry still holding the enum's zero value counts as having no type.
    if (planks[i].Type() == PlankType{}) problems.push_back(at + ".type: is missing");
    // Written as "not above 0" rather than "at most 0" so that a NaN is refused as well.
    if (!(planks[i].ScaleFactor() > 0.0f)) problems.push_back(at + ".scaleFactor: must be above 0");
    if (!(planks[i].Density() > 0.0f)) problems.push_back(at + ".density: must be above 0");
  }
  if (layerColors.empty()) problems.emplace_back("layerColors: must hold at least one colour");
  if (!layerPatterns.empty() && layerPatterns.size() != layerColors.size()) {
    problems.push_back("layerPatterns: must name one pattern per layer colour (" + std::to_string(layerColors.size()) +
                       "), or none; it names " + std::to_string(layerPatterns.size()));
  }
  if (!(board.size.x > 0.0f && board.size.y > 0.0f)) problems.emplace_back("board.size: must be above 0");
  if (!(baseHole.radius > 0.0f)) problems.emplace_back("baseHole.radius: must be above 0");
  if (!(plankHole.radius > 0.0f)) problems.emplace_back("plankHole.radius: must be above 0");
  if (!(screw.radius > 0.0f)) problems.emplace_back("screw.radius: must be above 0");
  return problems;
}

void PlanksSkinData::SetTemplates(std::shared_ptr<engine::Prefab> plankHole, std::shared_ptr<engine::Prefab> baseHole,
                                  std::shared_ptr<engine::Prefab> screwTemplateValue,
                                  std::shared_ptr<engine::Prefab> back) {
  // The parameters plankHole and baseHole hide the look members of the same names here, so only
  // the template members change. A null prefab is accepted, and its getter then answers null.
  plankHoleTemplate = std::move(plankHole);
  baseHoleTemplate = std::move(baseHole);
  screwTemplate = std::move(screwTemplateValue);
  backTemplate = std::move(back);
}

}  // namespace Brakmor
