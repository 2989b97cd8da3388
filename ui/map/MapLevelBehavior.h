#pragma once
// The map's level button: a white disc with a coloured inner circle and the
// level number, in the colours of the map settings. The current level is a
// little larger and ringed; a closed level shows a small lock.
#include "engine/objects/ObjectId.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/map/MapData.h"
#include "ui/map/MapLevelAbstractBehavior.h"

namespace Brakmor {

class MapLevelBehavior final : public MapLevelAbstractBehavior {
 public:
  static constexpr float CURRENT_SCALE = 1.15f;

  engine::Weak<engine::Image> innerCircle;
  engine::Weak<engine::GameObject> currentRing;
  engine::Weak<engine::GameObject> lockIcon;

  // Builds a button of `diameter` canvas units under `parent`, named
  // "Map Level N" once initialised; `data` gives the colours and must
  // outlive it.
  static MapLevelBehavior& Create(engine::RectTransform& parent, float diameter, const MapData& data);

  void Init(int id) override;
  void InitOpen() override;
  void InitClose() override;
  void InitCurrent() override;

  enum class State { Open, Current, Closed };
  State GetState() const { return state; }

 private:
  void Paint(const engine::Color& text, const engine::Color& circle, bool current, bool closed);

  const MapData* data = nullptr;
  State state = State::Closed;
};

}  // namespace Brakmor
