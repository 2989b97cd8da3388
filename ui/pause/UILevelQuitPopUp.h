#pragma once
// The question the pause page asks before a level is left, saying whether
// leaving costs a life (see LevelLifeCost): confirm leaves
// (the pause page does the leaving and closes this popup), either close
// button keeps playing. It lives inside the pause page and is active only
// between the quit tap and the answer.
#include "core/common/SimpleCallback.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Brakmor {

class UILevelQuitPopUp final : public engine::Component {
 public:
  engine::Weak<engine::Button> closeSmallButton;
  engine::Weak<engine::Button> closeBigButton;
  engine::Weak<engine::Button> confirmButton;
  engine::Weak<engine::Label> noteText;

  static constexpr const char* FREE_NOTE = "The board starts over\nnext time you play it.";
  static constexpr const char* COSTLY_NOTE = "Quitting costs a life,\nand the board starts over.";

  SimpleCallback OnCancelExitEvent;
  SimpleCallback OnConfirmExitEvent;

  void Show();
  void Hide();
  bool IsShown() const { return GetGameObject().ActiveSelf(); }

  // Button sound, the cancel notice, and the popup goes.
  void ExitPopCloseButton();
  // Button sound and the confirm notice; the popup stays until its owner closes it.
  void ExitPopUpConfirmExitButton();

 protected:
  void Awake() override;
};

}  // namespace Brakmor
