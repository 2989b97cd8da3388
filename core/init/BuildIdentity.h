#pragma once
// What tells one build of the game from another: the build id the linker
// writes into the program (a hash of all of its code). A cache baked by one
// build is stale for any other, so a change to the code that baked it
// (a reader, a check, a record's fields) can never be mistaken for a fresh
// bake. Empty where the program carries none (the browser build): there
// nothing may be cached across builds.
#include <string>

namespace Brakmor {

struct BuildIdentity {
  static const std::string& Get();
};

}  // namespace Brakmor
