/*
 * Encodes a frame as a four-channel PNG through stb_image_write, whose functions stay private to
 * this source.
 */
#include "engine/render/PngWriter.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>

#include "engine/render/PixelBuffer.h"

namespace engine {

std::string PngWriter::Write(const PixelBuffer& canvas, const std::string& path) {
  // Cleared so that an earlier call's error is not reported as this one's.
  errno = 0;
  if (stbi_write_png(path.c_str(), canvas.Width(), canvas.Height(), 4, canvas.Pixels(), canvas.Width() * 4) == 0) {
    return errno != 0 ? std::strerror(errno) : "the picture could not be encoded";
  }
  return "";
}

}  // namespace engine
