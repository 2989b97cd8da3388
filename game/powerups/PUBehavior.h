#pragma once
// The behaviour of one booster, a component on its own object under
// "[POWER UPS]". A selectable booster waits for the next board tap
// (ApplyToElement); an instant one acts when used (Activate). A busy booster
// (a freeze running) can be neither selected nor used. IsDirty tells the
// booster bar to redraw the booster's button.
#include <string>

#include <glm/glm.hpp>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace Brakmor {

class IClickableObject;
class PUSettings;
class PUTimer;

class PUBehavior : public engine::Component {
 public:
  PUBehavior() = default;

  void InitialiseSettings(const PUSettings& value) { settings = &value; }
  const PUSettings& Settings() const { return *settings; }

  bool IsBusy() const { return isBusy; }
  void SetIsBusy(bool value) {
    isBusy = value;
    isDirty = true;
  }
  bool IsSelected() const { return isSelected; }
  void SetIsSelected(bool value);
  bool IsDirty() const { return isDirty; }
  void SetDirty() { isDirty = true; }
  void OnRedrawn() { isDirty = false; }

  virtual void Init() = 0;
  // An instant booster starts; true when it did.
  virtual bool Activate() = 0;
  // The selected booster meets the tapped object; true when it acted.
  virtual bool ApplyToElement(IClickableObject& clickableObject, glm::vec3 clickPosition) = 0;
  virtual void OnSelected() { SetIsSelected(true); }
  virtual void OnDeselected() { SetIsSelected(false); }
  // Offered in the current game configuration.
  virtual bool IsActive() const { return true; }
  // Waits for a tap (true) or acts at once (false).
  virtual bool IsSelectable() const { return false; }
  virtual std::string GetFloatingMessage() const;
  // The running freeze, or nullptr.
  virtual const PUTimer* GetTimer() const { return nullptr; }
  // The level ended.
  virtual void ResetBehavior() {}

  // Raised with the new selection state.
  engine::Event<bool> SelectStateChanged;

 protected:
  // The three tap boosters' selection: the base step, then the selected
  // screw (if any) screws back in.
  void SelectAndDeselectScrew();

 private:
  const PUSettings* settings = nullptr;
  bool isBusy = false;
  bool isSelected = false;
  bool isDirty = true;
};

}  // namespace Brakmor
