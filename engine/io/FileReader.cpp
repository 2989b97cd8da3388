#include "engine/io/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace engine {

bool FileReader::ReadWhole(const std::string& path, std::string& bytes) {
  // Not waiting to open a pipe for a writer that never comes; reading a
  // regular file is the same either way.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (fd >= 0) ::close(fd);
    return false;
  }
  // The file's size as it was opened.
  const size_t known = static_cast<size_t>(std::max<off_t>(info.st_size, 0));
  bytes.resize(known > 0 ? known : 4096);
  size_t length = 0;
  while (known == 0 || length < known) {
    if (length == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = ::read(fd, bytes.data() + length, bytes.size() - length);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    length += static_cast<size_t>(got);
  }
  ::close(fd);
  bytes.resize(length);
  return true;
}

}  // namespace engine
