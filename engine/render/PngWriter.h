#pragma once
// Writes a canvas as a PNG file.
#include <string>

namespace engine {

class PixelBuffer;

class PngWriter {
 public:
  // Answers the error, or "" when the file was written.
  static std::string Write(const PixelBuffer& canvas, const std::string& path);
};

}  // namespace engine
