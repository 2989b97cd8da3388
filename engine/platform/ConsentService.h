#pragma once
// The slot for the user-consent service that comes with an advertising SDK:
// whether ads may be requested, an update of the consent information, and
// the consent form when one is required. Answers may arrive on any thread.
//
// None is linked on the desktop build: Linked() answers nullptr there.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class ConsentService {
 public:
  struct DebugSettings {
    bool enabled = false;
    int geography = 0;  // 0 as the device is, 1 inside the EEA, 2 outside it
    std::vector<std::string> testDeviceIds;
  };
  // An empty error means success.
  using Done = std::function<void(const std::string& error)>;

  virtual ~ConsentService() = default;

  virtual bool CanRequestAds() const = 0;
  virtual void RequestInfoUpdate(const DebugSettings& debug, Done done) = 0;
  // Shows the form if one is required; `dismissed` runs when it is gone
  // (at once when none was required).
  virtual void LoadAndShowFormIfRequired(Done dismissed) = 0;

  static ConsentService* Linked();
  static void Link(ConsentService* service);
};

}  // namespace engine
