#pragma once
// Draws a filled shape in world space under its object's transform, in one
// colour (alpha included). Sprites are drawn in ascending sorting order;
// sprites of equal order keep the order they were made in.
//
// A paint varies the colour across the shape (grain, a pattern, light).
//
// With a mask interaction, sprite masks whose sorting range holds this
// sprite's order cut it: outside-mask sprites show only where no such mask
// is (a plank with holes), inside-mask sprites only where one is.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Paint.h"
#include "engine/render/Shape.h"

namespace engine {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Cloneable<SpriteRenderer> {
 public:
  SpriteRenderer();
  SpriteRenderer(const SpriteRenderer& other);

  const Shape& GetShape() const { return shape; }
  void SetShape(Shape value) {
    shape = std::move(value);
    ++version;
    ++shapeVersion;
  }
  Color GetColor() const { return color; }
  void SetColor(Color value) {
    color = value;
    ++version;
  }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) {
    sortingOrder = order;
    ++version;
    ++shapeVersion;
  }
  MaskInteraction GetMaskInteraction() const { return maskInteraction; }
  void SetMaskInteraction(MaskInteraction value) {
    maskInteraction = value;
    ++version;
    ++shapeVersion;
  }
  // What fills the shape: none (the default) is the flat colour; a paint
  // varies it across the shape from the colour (Paint).
  const std::shared_ptr<const Paint>& GetPaint() const { return paint; }
  void SetPaint(std::shared_ptr<const Paint> value) {
    paint = std::move(value);
    ++version;
    ++shapeVersion;
  }
  // The material shared with other sprites (none by default) and this
  // sprite's own overrides of its properties, read and written as a copy.
  const std::shared_ptr<Material>& SharedMaterial() const { return sharedMaterial; }
  void SetSharedMaterial(std::shared_ptr<Material> value) {
    sharedMaterial = std::move(value);
    ++version;
  }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock; }
  void SetPropertyBlock(const MaterialPropertyBlock& block) {
    propertyBlock = block;
    ++version;
  }

  // A small flat piece that keeps changing size, as a particle does: drawn
  // squeezed from a picture baked at a larger size instead of being baked
  // again at every frame it shrinks or flutters (the world painter's choice).
  bool Stretchable() const { return stretchable; }
  void SetStretchable(bool value) { stretchable = value; }

  // Changes whenever a setting above changes.
  std::uint64_t Version() const { return version; }
  // Changes whenever a setting but the colour changes.
  std::uint64_t ShapeVersion() const { return shapeVersion; }

  std::uint64_t Serial() const { return serial; }
  // Enabled sprites of active objects, in creation order.
  static const std::vector<SpriteRenderer*>& Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Shape shape;
  Color color = Color::White();
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
  std::shared_ptr<const Paint> paint;
  std::shared_ptr<Material> sharedMaterial;
  MaterialPropertyBlock propertyBlock;
  bool stretchable = false;
  std::uint64_t serial;
  std::uint64_t version = 0;
  std::uint64_t shapeVersion = 0;
};

}  // namespace engine
