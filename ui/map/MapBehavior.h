#pragma once
// The level map under the main menu: a vertical strip of chunks stacked
// from level 1 upwards, opened at the player's current level. The player
// drags it with a finger; it keeps gliding after a quick release and
// springs back at its ends: the first chunk may rest at most
// `firstChunkMaxLevelVerticalOffset` above the screen's bottom, and with
// random levels off the first hidden button (past the last authored level)
// is held between `lastLevelVerticalOffset` - 0.1 and that height. Only the
// chunks near the visible area exist; they are made and destroyed at the
// screen's edges as the map moves.
//
// Heights are in screen heights: 0 is the bottom edge, 1 the top edge.
// The map is drawn on its own canvas under the pages; a press counts as a
// drag of the map only where nothing but the map is under the finger.
//
// One exists in the game scene; Show, Hide, EnableScroll and DisableScroll
// reach it statically.
#include <utility>
#include <vector>

#include "core/tween/TweenCase.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/RectTransform.h"
#include "ui/map/MapChunkBehavior.h"
#include "ui/map/MapData.h"

namespace Brakmor {

class MapBehavior final : public engine::Component {
 public:
  static constexpr float TOP_REMOVE_HEIGHT = 1.05f;
  static constexpr float BOTTOM_REMOVE_HEIGHT = -0.05f;
  static constexpr float SPRING_DURATION = 0.3f;   // seconds
  static constexpr float HIDE_DESTROY_STEP = 0.5f;  // seconds between chunks destroyed after Hide
  static constexpr float LIMIT_RANGE = 0.1f;        // how far past an end the map may be pulled

  // `data` must outlive the map; `mapRoot` is the rectangle the chunks live
  // in, filling the canvas it lies on.
  MapBehavior(const MapData& data, engine::RectTransform& mapRoot) : data(&data), mapRoot(&mapRoot) {}

  static MapBehavior* Instance();
  static void Show();
  static void Hide();
  static void EnableScroll();
  static void DisableScroll();

  const MapData& Data() const { return *data; }
  const std::vector<MapChunkBehavior*>& LoadedChunks() const { return loadedChunks; }
  MapChunkBehavior* LowestLoadedChunk() const { return loadedChunks.empty() ? nullptr : loadedChunks.front(); }
  MapChunkBehavior* HighestLoadedChunk() const { return loadedChunks.empty() ? nullptr : loadedChunks.back(); }
  static int MaxLevelReached();
  // Canvas units of the area the map fills.
  float MapVisibleRectWidth() const { return visibleWidth; }
  float MapVisibleRectHeight() const { return visibleHeight; }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  // The page over the map (the main menu) keeps bars over its top and bottom,
  // this many canvas units into the safe area: the content's level offsets
  // are measured in the band of screen between them.
  void SetCoveredEdges(float bottomUnits, float topUnits);
  // A content offset (screen heights from the bottom) placed in that band.
  float InBand(float offset) const { return coveredBottom + offset * (1.0f - coveredBottom - coveredTop); }
  // The highest the first chunk's bottom rises: its offset above the bottom
  // bar, so the start sign under it stays in sight.
  float FirstChunkMaxPosition() const { return coveredBottom + data->firstChunkMaxLevelVerticalOffset; }
  bool IsMouseDown() const { return isMouseDown; }
  // Chunks of an earlier Hide still waiting to be destroyed.
  size_t ChunksBeingDestroyed() const { return hidingChunks.size(); }
  // The running glide or spring-back, if any.
  bool IsRubberRunning() const;
  // The shown level button of index `levelId` among the loaded chunks.
  const MapLevelBehavior* LevelButton(int levelId) const;
  // The lowest and highest level whose shown button lies on screen (its
  // middle between the bottom and top edges); -1 and -1 when none does.
  std::pair<int, int> LevelsOnScreen() const;

  // The chunk number holding level `MaxLevelReached()` and the number of
  // levels up to and including that chunk; -1 (and 0) below level 0.
  struct ReachedChunk {
    int chunkId;
    int runningTotal;
  };
  ReachedChunk GetLastReachedChunkId() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowMap();
  void HideMap();
  void MeasureVisibleArea();
  float PointerHeight() const;
  // Whether a press at this screen point lands on the map rather than a page.
  bool IsOverMap(glm::vec2 screen) const;

  void ScrollMap();
  void SetChunksPosition(float y);
  void UpdateTopChunks();
  void UpdateBottomChunks();
  MapChunkBehavior& CreateChunk(int chunkId, int startLevel);
  void DestroyChunk(MapChunkBehavior& chunk);
  // The first loaded chunk whose first hidden button lies at or below
  // `lastLevelVerticalOffset`, or nullptr.
  MapChunkBehavior* FirstChunkAtTopLimit() const;
  bool LowestIsRaisedFirstChunk() const;

  void ContinuousScroll(float d);
  void StartBottomSpring();
  void StartTopSpring(const MapChunkBehavior& chunk);
  void SetRubber(TweenCaseRef tween);
  void StopRubber();
  void DestroyNextHidingChunk();

  const MapData* data;
  engine::Weak<engine::RectTransform> mapRoot;
  std::vector<MapChunkBehavior*> loadedChunks;  // lowest first, contiguous chunk numbers
  // Chunks of the last Hide, kept apart from the shown map, highest last.
  std::vector<engine::Weak<MapChunkBehavior>> hidingChunks;
  TweenCaseRef hideCase;
  float visibleWidth = 1080.0f;
  float visibleHeight = 1920.0f;
  float pixelsPerUnit = 1.0f;
  float coveredBottomUnits = 0.0f;
  float coveredTopUnits = 0.0f;
  // Screen heights, measured with the visible area.
  float coveredBottom = 0.0f;
  float coveredTop = 0.0f;

  bool isMouseDown = false;
  float mousePressPosY = 0.0f;
  float mouseReleasePosY = 0.0f;
  float mousePrevFramePosY = 0.0f;
  float mouseMoveDeltaY = 0.0f;
  float currentLowestChunkPosY = 0.0f;
  TweenCaseRef rubberCase;
};

}  // namespace Brakmor
