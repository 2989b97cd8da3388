#pragma once
// One piece of the level map: a painted picture with a fixed number of level
// buttons, built from a chunk template. The chunk is scaled so that its
// picture is exactly as wide as the map; heights are in screen heights
// (Position is the height of its bottom edge). The first chunk also shows
// a strip of ground under itself, where the path starts.
//
// The picture is shown in bands of rows, and only the bands on the screen
// are unpacked: a chunk is taller than a phone's screen, and two or three
// are loaded at a time.
#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/map/MapData.h"
#include "ui/map/MapLevelBehavior.h"
#include "ui/map/PackedPicture.h"

namespace Brakmor {

class MapBehavior;

class MapChunkBehavior final : public engine::Component {
 public:
  engine::Weak<engine::RectTransform> picture;  // holds the bands, under everything else
  engine::Weak<engine::GameObject> bottom;
  std::vector<MapLevelBehavior*> levels;  // in level order, children of the chunk

  // Builds a chunk of template `chunk` under `parent`, for `map`; both
  // records must outlive it.
  static MapChunkBehavior& Create(engine::RectTransform& parent, const MapChunkData& chunk, const MapData& data,
                                  MapBehavior& map);

  // Number `chunkId` (0 for the lowest), first button = level `startLevelCount`.
  void Init(int chunkId, int startLevelCount);
  // Places the bottom edge at height `y`.
  void SetPosition(float y);
  void OnEnable() override;
  void OnDisable() override;

  int ChunkId() const { return chunkId; }
  MapBehavior& Map() const { return *map; }
  MapLevelBehavior* FirstDisabledLevel() const { return firstDisabledLevel; }
  // Height of the current level within the chunk; -1 when it holds none.
  float CurrentLevelPosition() const { return currentLevelPosition; }
  float Position() const { return position; }
  int StartLevelCount() const { return startLevelCount; }
  int LevelsCount() const { return static_cast<int>(levels.size()); }
  // Canvas units, after scaling.
  float Height() const;
  // Screen heights.
  float AdjustedHeight() const;
  // How far under its bottom the first chunk's start sign reaches, with a
  // margin, in screen heights.
  float StartSignDepth() const;
  bool HasDisabledLevels() const { return firstDisabledLevel != nullptr; }
  float FirstDisabledLevelPostion() const;
  // The level button of index `levelId`, when this chunk holds it shown.
  const MapLevelBehavior* LevelButton(int levelId) const;
  // A button's height above the chunk's bottom edge, in screen heights.
  float LevelHeight(size_t index) const;
  // Bands of the picture shown now (on the screen or near it).
  size_t ShownBands() const;
  // Of those, the bands whose pixels are kept outside a texture now.
  size_t UnpackedBands() const;

 private:
  struct Band {
    engine::Weak<engine::RawImage> image;
    int top = 0;  // picture rows from the top
    int rows = 0;
  };
  void BuildBands();
  // Unpacks the bands on the screen and lets go of the others.
  void ShowBands();

  std::shared_ptr<const PackedPicture> packed;
  std::vector<Band> bands;
  const MapChunkData* chunk = nullptr;
  MapBehavior* map = nullptr;
  MapLevelBehavior* firstDisabledLevel = nullptr;
  int chunkId = 0;
  int startLevelCount = 0;
  float currentLevelPosition = -1.0f;
  float position = 0.0f;
  float scale = 1.0f;
};

}  // namespace Brakmor
