#pragma once
// Where frames go. A backend hands out the SDL renderer a frame is drawn
// with (none when it draws nothing), shows or keeps the finished frame, and
// says what its renderer is good at.
struct SDL_Renderer;

namespace engine {

class PixelBuffer;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Output size in pixels, current for the next frame.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The renderer to draw this frame with, its target sized; nullptr draws nothing.
  virtual SDL_Renderer* BeginFrame() = 0;
  // Finishes the frame; `changed` is false when nothing was drawn because
  // the frame is the one before.
  virtual void EndFrame(bool /*changed*/) {}
  // The last finished frame, or nullptr when nothing was drawn. Backends
  // that show frames keep it only once asked to.
  virtual const PixelBuffer* LastFrame() const = 0;
  virtual void KeepFrames() {}
  // The target still holds the previous frame when the next one begins,
  // so only what changed needs drawing.
  virtual bool KeepsFrame() const { return false; }
  // The renderer turns and stretches textures cheaply (a graphics card).
  virtual bool TurnsTextures() const { return false; }
  // The frame the renderer draws into, when it lies in memory as ARGB8888
  // and may be drawn into directly between SDL's calls; nullptr otherwise.
  virtual PixelBuffer* Canvas() { return nullptr; }
};

}  // namespace engine
