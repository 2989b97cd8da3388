#pragma once
// Draws a filled shape in world space under its object's transform, in one
// colour (alpha included). Sprites are drawn in ascending sorting order;
// sprites of equal order keep the order they were made in.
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
  }
  MaskInteraction GetMaskInteraction() const { return maskInteraction; }
  void SetMaskInteraction(MaskInteraction value) {
    maskInteraction = value;
    ++version;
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

  // Changes whenever a setting above changes.
  std::uint64_t Version() const { return version; }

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
  std::shared_ptr<Material> sharedMaterial;
  MaterialPropertyBlock propertyBlock;
  std::uint64_t serial;
  std::uint64_t version = 0;
};

}  // namespace engine
