#pragma once
// Settings buttons that open a web page in the system browser: one with an
// address set where it is built, and the privacy-policy and terms-of-use
// buttons, whose addresses come from the monetisation settings. Those two
// hide themselves while the monetisation module is inactive or their link
// is empty.
#include <string>

#include "ui/settings/SettingsButtonBase.h"

namespace Brakmor {

class SettingsLinkButton : public SettingsButtonBase {
 public:
  std::string url;

  void OnClick() override;
};

class SettingsPrivacyButton final : public SettingsLinkButton {
 public:
  void Init() override;
};

class SettingsTermsButton final : public SettingsLinkButton {
 public:
  void Init() override;
};

}  // namespace Brakmor
