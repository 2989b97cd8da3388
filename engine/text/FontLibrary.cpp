/*
 * Opens fonts through SDL_ttf on first use and keeps each one, keyed by pixel size and face, until
 * static destruction at exit. The metric calls and the choice of face go through the same lookup,
 * so any of them may start the library or open a font. Callers borrow the pointer and must not
 * close it. The shared map has no lock, so calls must not overlap between threads.
 */
#include "engine/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kDisplayPath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
// Keeps a runaway size request from opening a font per pixel.
constexpr int MAX_PIXEL_SIZE = 512;

struct Fonts {
  bool initialised = false;
  bool failed = false;
  // A null value records a font that failed to open, so it is neither tried nor logged again.
  std::map<std::pair<int, FontFace>, TTF_Font*> open;

  // Fonts have to be closed before TTF_Quit shuts the library down.
  ~Fonts() {
    for (auto& [key, font] : open) {
      if (font != nullptr) TTF_CloseFont(font);
    }
    if (initialised) TTF_Quit();
  }
};

Fonts& fonts() {
  static Fonts f;
  return f;
}

const char* PathOf(FontFace face) {
  switch (face) {
    case FontFace::Regular: return kRegularPath;
    case FontFace::Bold: return kBoldPath;
    case FontFace::Display: return kDisplayPath;
  }
  return kRegularPath;
}

}  // namespace

TTF_Font* FontLibrary::Get(int pixelSize, FontFace face) {
  Fonts& f = fonts();
  // A failed start is remembered too: later calls return null at once.
  if (!f.initialised && !f.failed) {
    if (TTF_Init() != 0) {
      f.failed = true;
      Log::Error(Format("[Text]: Font library could not start: {0}", TTF_GetError()));
    } else {
      f.initialised = true;
    }
  }
  if (f.failed) return nullptr;
  // Clamping before the key is built lets out-of-range sizes share an entry: 600 becomes 512, 0
  // becomes 1.
  pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
  const auto key = std::make_pair(pixelSize, face);
  auto it = f.open.find(key);
  if (it != f.open.end()) return it->second;
  const char* path = PathOf(face);
  TTF_Font* font = TTF_OpenFont(path, pixelSize);
  if (font == nullptr) Log::Error(Format("[Text]: Font {0} could not be opened: {1}", path, TTF_GetError()));
  f.open.emplace(key, font);
  return font;
}

FontFace FontLibrary::FaceFor(char32_t codepoint, FontFace face) {
  if (face != FontFace::Display) return face;
  // One fixed size is enough, since which glyphs a font file holds does not depend on the size.
  TTF_Font* font = Get(64, face);
  // A display face that failed to open leaves the whole text to the plain one.
  if (font == nullptr || TTF_GlyphIsProvided32(font, codepoint) == 0) return FontFace::Bold;
  return face;
}

int FontLibrary::LineSkip(int pixelSize, FontFace face) {
  TTF_Font* font = Get(pixelSize, face);
  // Without a font the requested size, unclamped, stands in for the metric.
  return font ? TTF_FontLineSkip(font) : pixelSize;
}

int FontLibrary::Ascent(int pixelSize, FontFace face) {
  TTF_Font* font = Get(pixelSize, face);
  return font ? TTF_FontAscent(font) : pixelSize;
}

int FontLibrary::Height(int pixelSize, FontFace face) {
  TTF_Font* font = Get(pixelSize, face);
  return font ? TTF_FontHeight(font) : pixelSize;
}

}  // namespace engine
