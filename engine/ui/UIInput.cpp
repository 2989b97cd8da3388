/*
 * Answers whether the pointer is over the interface by asking the interface system's raycast for a
 * hit.
 */
#include "engine/ui/UIInput.h"

#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace engine {

bool UIInput::IsPointerOverUI() { return IsPointerOverUI(Input::PointerPosition()); }

bool UIInput::IsPointerOverUI(glm::vec2 screenPosition) { return UISystem::Get().Raycast(screenPosition) != nullptr; }

}  // namespace engine
