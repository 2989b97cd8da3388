/*
 * Keeps pictures in one process-wide table keyed by name; a lookup hands out a bare pointer, which
 * the table's shared ownership keeps valid until the entry is replaced or cleared.
 */
#include "engine/ui/SpriteLibrary.h"

#include <set>
#include <unordered_map>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct Library {
  std::unordered_map<std::string, std::shared_ptr<const Picture>> sprites;
  std::set<std::string> reported;
};

Library& library() {
  static Library l;
  return l;
}

}  // namespace

void SpriteLibrary::Register(const std::string& name, std::shared_ptr<const Picture> picture) {
  library().sprites[name] = std::move(picture);
}

const Picture* SpriteLibrary::Find(const std::string& name) {
  Library& l = library();
  if (auto it = l.sprites.find(name); it != l.sprites.end()) return it->second.get();
  if (l.reported.insert(name).second) Log::Warning(Format("[UI]: Sprite {0} is not registered.", name));
  return nullptr;
}

// Forgets the reported names too, so a missing sprite warns again afterwards.
void SpriteLibrary::Clear() { library() = Library{}; }

}  // namespace engine
