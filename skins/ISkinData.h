#pragma once
// One skin as the skins controller and the store see it: its id, the name
// hash of that id (which keys it in the selection save), whether the player
// owns it, and the database it belongs to.
#include <cstdint>
#include <string>

namespace Brakmor {

class AbstractSkinsDatabase;

class ISkinData {
 public:
  virtual ~ISkinData() = default;

  virtual const std::string& ID() const = 0;
  virtual std::int32_t Hash() const = 0;
  virtual bool IsUnlocked() const = 0;
  // The owning database; nullptr before Initialise.
  virtual AbstractSkinsDatabase* SkinsProvider() const = 0;
  // Records the owning database and fetches the skin's unlock record.
  virtual void Initialise(AbstractSkinsDatabase& provider) = 0;
  virtual void Unlock() = 0;
};

}  // namespace Brakmor
