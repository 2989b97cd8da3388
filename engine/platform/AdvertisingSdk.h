#pragma once
// The slot for a mobile advertising SDK: what the game's network provider
// asks of one. At most one ad of each format is held at a time. Events may
// arrive on any thread; the caller passes them to its main thread itself.
//
// No SDK is linked on the desktop build: Linked() answers nullptr there, and
// a phone build (or a test) links its own with Link().
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class AdvertisingSdk {
 public:
  enum class Format { Banner, Interstitial, Rewarded };

  struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> rewardEarned;
    std::function<void(const std::string& error)> failedToShow;
  };

  virtual ~AdvertisingSdk() = default;

  // Starts the SDK; `done` runs once it is ready.
  virtual void Initialize(const std::vector<std::string>& testDeviceIds, std::function<void()> done) = 0;
  // Loads an ad of `format` in place of the one held. A banner has a size in
  // density-independent pixels and sits at the top or the bottom edge.
  virtual void Load(Format format, const std::string& unitId, glm::ivec2 bannerSize, bool bannerAtTop,
                    AdEvents events) = 0;
  virtual bool CanShow(Format format) const = 0;
  virtual void Show(Format format) = 0;
  virtual void Hide(Format format) = 0;
  virtual void Destroy(Format format) = 0;

  // The linked SDK, or nullptr when none is.
  static AdvertisingSdk* Linked();
  static void Link(AdvertisingSdk* sdk);
};

}  // namespace engine
