#pragma once
// Where frames go. A backend hands out the canvas a frame is drawn into
// (none when it draws nothing) and shows or keeps the finished frame.
namespace engine {

class PixelBuffer;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Output size in pixels, current for the next frame.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The canvas to draw this frame into, already sized; nullptr draws nothing.
  virtual PixelBuffer* BeginFrame() = 0;
  virtual void EndFrame() {}
  // The last finished frame, or nullptr when nothing was drawn.
  virtual const PixelBuffer* LastFrame() const = 0;
};

}  // namespace engine
