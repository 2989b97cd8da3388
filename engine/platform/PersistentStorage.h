#pragma once
// The data directory's way to storage that lasts. On the desktop files are
// on the disk once written, so there is nothing to do. In the browser the
// data directory is an in-memory folder mirrored into the page's IndexedDB;
// Flush starts copying it there (the copy runs in the background, and a
// flush asked for while one runs is done after it).
namespace engine {

class PersistentStorage {
 public:
  static void Flush();
};

}  // namespace engine
