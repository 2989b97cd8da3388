/*
 * Finds the build id by walking the ELF notes of the running program on Linux, and keeps the
 * answer for the whole run.
 */
#include "core/init/BuildIdentity.h"

#include <string_view>

#if defined(__linux__)
#include <elf.h>
#include <link.h>
#endif

namespace Brakmor {
namespace {

#if defined(__linux__)
// The GNU build-id note of the main program (the first object listed).
int FindBuildId(dl_phdr_info* info, size_t /*size*/, void* found) {
  auto& id = *static_cast<std::string*>(found);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_NOTE) continue;
    const char* at = reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr);
    const char* end = at + segment.p_memsz;
    while (at + sizeof(ElfW(Nhdr)) <= end) {
      const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
      const char* name = at + sizeof(ElfW(Nhdr));
      // Name and descriptor are each padded to 4 bytes, so a length of 5 takes up 8.
      const char* desc = name + ((note->n_namesz + 3u) & ~3u);
      // A descriptor running past the segment ends the walk of this segment only; the next one is
      // still tried.
      if (desc + note->n_descsz > end) break;
      // The name size counts the closing zero byte, hence 4 against three compared letters.
      if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::string_view(name, 3) == "GNU") {
        // These are raw bytes, not hex text, and may include zeros.
        id.assign(desc, note->n_descsz);
        return 1;
      }
      at = desc + ((note->n_descsz + 3u) & ~3u);
    }
  }
  return 1;  // only the main program counts
}
#endif

std::string Find() {
  std::string id;
#if defined(__linux__)
  dl_iterate_phdr(FindBuildId, &id);
#endif
  return id;
}

}  // namespace

const std::string& BuildIdentity::Get() {
  static const std::string id = Find();
  return id;
}

}  // namespace Brakmor
