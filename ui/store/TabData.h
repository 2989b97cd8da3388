#pragma once
// One tab of the skin store: its label, what it sells, how it previews the
// selected product and its colours.
#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/math/Color.h"
#include "ui/store/SkinStoreTypes.h"

namespace Brakmor {

struct TabData {
  std::string uniqueId;
  std::string name;
  // Inactive tabs get no tab button.
  bool isActive = true;
  SkinTab type = SkinTab::Planks;
  PreviewType previewType = PreviewType::Preview_3D;
  engine::Color backgroundColor{0.27f, 0.45f, 0.82f};
  engine::Color panelColor{0.98f, 0.96f, 0.92f};
  engine::Color tabActiveColor{0.98f, 0.96f, 0.92f};
  engine::Color tabDisabledColor{0.72f, 0.76f, 0.86f};
  engine::Color productBackgroundColor{0.86f, 0.89f, 0.95f};

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{Field("uniqueId", &TabData::uniqueId),
                      Field("name", &TabData::name),
                      Field("isActive", &TabData::isActive),
                      Field("type", &TabData::type),
                      Field("previewType", &TabData::previewType),
                      Field("backgroundColor", &TabData::backgroundColor),
                      Field("panelColor", &TabData::panelColor),
                      Field("tabActiveColor", &TabData::tabActiveColor),
                      Field("tabDisabledColor", &TabData::tabDisabledColor),
                      Field("productBackgroundColor", &TabData::productBackgroundColor)};
  }
};

}  // namespace Brakmor
