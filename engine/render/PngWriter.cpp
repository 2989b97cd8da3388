#include "engine/render/PngWriter.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <SDL.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/PixelBuffer.h"

namespace engine {

std::string PngWriter::Write(const PixelBuffer& canvas, const std::string& path) {
  // PNG keeps its channels as bytes in the order red, green, blue, alpha.
  const int pitch = canvas.Width() * 4;
  std::vector<std::uint8_t> rgba(static_cast<size_t>(pitch) * static_cast<size_t>(canvas.Height()));
  SDL_ConvertPixels(canvas.Width(), canvas.Height(), SDL_PIXELFORMAT_ARGB8888, canvas.Words(), pitch,
                    SDL_PIXELFORMAT_RGBA32, rgba.data(), pitch);
  errno = 0;
  if (stbi_write_png(path.c_str(), canvas.Width(), canvas.Height(), 4, rgba.data(), pitch) == 0) {
    return errno != 0 ? std::strerror(errno) : "the picture could not be encoded";
  }
  return "";
}

}  // namespace engine
