// The browser build's frame loop. The browser calls BrowserFrame once before
// each repaint; nothing here blocks, so the page stays responsive. Compiled
// only into the browser build.
#include <emscripten.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/FrameTimes.h"
#include "app/GameApp.h"
#include "app/StateDump.h"
#include "core/save/SaveController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"

namespace Brakmor {
namespace {

// What the page's game lives in, from the first frame to the page's end.
struct BrowserRun {
  using Clock = std::chrono::steady_clock;
  engine::Window window{"Screwboard", 540, 960};
  engine::Engine engine;
  std::unique_ptr<engine::RenderSystem> renderer;
  // The page's audio context: it plays once the player first touches the
  // page (web/audio.js); until then sounds start and end silently.
  std::unique_ptr<engine::AudioSystem> audio;
  Clock::time_point last = Clock::now();
  int frame = 0;
  // The game's own frame timer: enough frames for ten seconds at 60 Hz.
  FrameTimes times{600};
};

BrowserRun* run = nullptr;

// A string the page reads before the next call replaces it.
const char* Answer(const std::string& text) {
  static std::string answer;
  answer = text;
  return answer.c_str();
}

}  // namespace

int GameApp::RunInBrowser() {
  run = new BrowserRun();  // never freed: the page ends with the game
  if (!run->window.Ok()) return 1;
  auto backend = std::make_unique<engine::WindowBackend>(run->window);
  if (!backend->Ok()) return 1;
  run->renderer = std::make_unique<engine::RenderSystem>(run->engine, std::move(backend));
  run->audio = std::make_unique<engine::AudioSystem>(run->engine, engine::AudioSystem::Output::Device);
  // The browser build has no threads: scenes are prepared between frames.
  run->engine.SetLoadsInBackground(false);
  workerThreads = false;  // and the hint plans in slices of the frames
  StartScenes(run->engine);
  // 0: at the display's own rate; false: main() returns and the page keeps going.
  emscripten_set_main_loop_arg([](void* self) { static_cast<GameApp*>(self)->BrowserFrame(); }, this, 0, false);
  return 0;
}

void GameApp::BrowserFrame() {
  if (!run->window.PumpEvents(run->engine) || engine::Application::QuitRequested()) {
    run->engine.SetFocus(false);  // the game saves, as when a window closes
    emscripten_cancel_main_loop();
    return;
  }
  const auto start = BrowserRun::Clock::now();
  const double real = std::chrono::duration<double>(start - run->last).count();
  run->last = start;
  QueueTaps(run->frame);
  run->engine.Frame(static_cast<float>(real), real);
  AfterFrame(run->frame);
  // A browser may discard a page without a word (a phone closing a tab in
  // the background): progress is written as soon as the game marks it.
  SaveController::Save(false, false);
  ++run->frame;
  const double work = std::chrono::duration<double, std::milli>(BrowserRun::Clock::now() - start).count();
  run->times.Add(work, real * 1000.0);
}

}  // namespace Brakmor

// What the page (and its test) may ask the running game.
extern "C" {

// The game's state as JSON, the same record as --dump-state writes.
EMSCRIPTEN_KEEPALIVE const char* screwboard_state() { return Brakmor::Answer(Brakmor::StateDump::Capture().dump()); }

// The last frames' times as JSON (see FrameTimes); `clear` non-zero starts afresh.
EMSCRIPTEN_KEEPALIVE const char* screwboard_frame_times(int clear) {
  if (Brakmor::run == nullptr) return Brakmor::Answer("{}");
  const char* summary = Brakmor::Answer(Brakmor::run->times.Summary().dump());
  if (clear != 0) Brakmor::run->times.Clear();
  return summary;
}

// Where the board point (x, y) is on the canvas, in its pixels: "[x, y]",
// "null" while there is no board camera.
EMSCRIPTEN_KEEPALIVE const char* screwboard_world_to_screen(float x, float y) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return Brakmor::Answer("null");
  const glm::vec3 p = camera->WorldToScreenPoint({x, y, 0.0f});
  return Brakmor::Answer(nlohmann::json::array({p.x, p.y}).dump());
}

// The page is being hidden or closed: as when the game loses focus, it
// saves and holds its countdown and music.
EMSCRIPTEN_KEEPALIVE void screwboard_hidden() {
  if (Brakmor::run != nullptr) Brakmor::run->engine.SetFocus(false);
}

// The page is shown again. A hidden page gets no frames: the time it was
// away is no frame's interval (it would run the game on by the longest
// frame at once).
EMSCRIPTEN_KEEPALIVE void screwboard_shown() {
  if (Brakmor::run == nullptr) return;
  Brakmor::run->last = Brakmor::BrowserRun::Clock::now();
  Brakmor::run->engine.SetFocus(true);
}
}
