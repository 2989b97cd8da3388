/*
 * Decides where a link button leads and whether it is shown. The privacy and terms buttons take
 * their address in Init, which Bind calls, and a click opens whatever address is held by then.
 */
#include "ui/settings/SettingsLinkButtons.h"

#include "ads/Monetization.h"
#include "core/audio/AudioController.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Browser.h"

namespace Brakmor {
namespace {

// Takes the link when the module runs; hides the button without one.
void TakeLink(SettingsLinkButton& button, const std::string& link) {
  // An inactive module empties the address as well, so OnClick does nothing even if it is called
  // on the hidden button.
  button.url = Monetization::IsActive() ? link : std::string();
  button.GetGameObject().SetActive(!button.url.empty());
}

}  // namespace

void SettingsLinkButton::OnClick() {
  if (url.empty()) return;
  engine::Browser::OpenURL(url);
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

void SettingsPrivacyButton::Init() { TakeLink(*this, Monetization::Settings().privacyLink); }
void SettingsTermsButton::Init() { TakeLink(*this, Monetization::Settings().termsOfUseLink); }

}  // namespace Brakmor
