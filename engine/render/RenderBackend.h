#pragma once
// Where frames go. A backend hands out the pixel buffer the world is drawn
// into (none when it draws nothing), draws the user interface over it and
// shows or keeps the finished frame.
namespace engine {

class PixelBuffer;
class UIDrawList;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Output size in pixels, current for the next frame.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The canvas to draw this frame into, already sized; nullptr draws nothing.
  virtual PixelBuffer* BeginFrame() = 0;
  // Finishes the frame with the interface drawn over the world.
  virtual void EndFrame(const UIDrawList& /*interface*/) {}
  // The last finished frame with its interface, or nullptr when nothing
  // was drawn. Backends that show frames keep it only once asked to.
  virtual const PixelBuffer* LastFrame() const = 0;
  virtual void KeepFrames() {}
};

}  // namespace engine
