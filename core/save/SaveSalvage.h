#pragma once
// Recovers the entries of a save file the decoder refused (a flipped bit in
// a length or a record type makes the whole stream unreadable), so that one
// damaged entry does not cost the player every other one.
//
// It knows the layout the game writes (SaveFileCodec): every entry after the
// first is a ClassWithId record of the first entry's class, holding the hash,
// the text as a string record and the restored flag. It looks for such
// records at every byte, reads each that is whole and whose text is JSON,
// and keeps the first entry of every hash.
#include <cstdint>
#include <memory>
#include <span>

#include "core/save/GlobalSave.h"

namespace Brakmor {

class SaveSalvage {
 public:
  // The entries found, or nullptr when there are none. The container's other
  // members (game time, exit time) keep the defaults of a new one.
  static std::unique_ptr<GlobalSave> Recover(std::span<const std::uint8_t> bytes);
};

}  // namespace Brakmor
