#pragma once
// The level label, one for the whole scene, shared by the game page (which
// sets its number) and the main menu (which shows the number of the level
// loaded last). Show and Hide pop it in and out; IsDisplayed keeps a second
// Show or Hide from animating again.
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Label.h"
#include "ui/UIScaleAnimation.h"

namespace Brakmor {

class UILevelNumberText : public engine::Cloneable<UILevelNumberText> {
 public:
  static constexpr const char* LEVEL_LABEL = "LEVEL {0}";
  static constexpr float SCALE_MULTIPLIER = 1.05f;
  static constexpr float DURATION = 0.5f;  // seconds

  static void Show(bool immediately);
  static void Hide(bool immediately);
  static void UpdateLevelNumber(int number);

  static bool IsDisplayed();
  // The label of the scene's instance, or nullptr.
  static engine::Label* LevelNumberText();
  static UIScaleAnimation* UIScalableObject();

 protected:
  // The newest label becomes the scene's one, hidden.
  void Awake() override;
  void OnDestroy() override;

 private:
  UIScaleAnimation uIScalableObject{static_cast<engine::GameObject*>(nullptr)};
};

}  // namespace Brakmor
