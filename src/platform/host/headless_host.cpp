/*
 * Drives the engine by hand: every action, from a tap to a wait, comes down to Step, which
 * advances a frame count and runs one engine frame. The wall clock is computed from that count, so
 * it moves only when frames do or when it is shifted. Screenshots go through Screen, which calls
 * back into the camera held here.
 */
#include "platform/host/headless_host.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/host/drawing/draw_list_builder.h"
#include "platform/host/drawing/software_painter.h"
#include "platform/io/files.h"
#include "platform/io/web_request.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"

namespace plinkora {

// Holds no pixels until the first picture is taken.
struct HeadlessHost::Camera {
  DrawListBuilder builder;
  SoftwarePainter painter;
};

// The engine is the last member because its construction already receives a clock that reads
// `startUtcMillis_` and `frames_`; it is also destroyed first, while they and the camera still
// exist.
HeadlessHost::HeadlessHost(EngineOptions options, int64_t startUtcMillis)
    : startUtcMillis_(startUtcMillis),
      camera_(std::make_unique<Camera>()),
      engine_(WithSteppedClock(std::move(options))) {
  Screen::Instance().SetCapturer(
      [this] { return camera_->painter.Paint(camera_->builder.BuildStill()); });
}

// Defined here because the unique_ptr needs the complete Camera to delete it.
HeadlessHost::~HeadlessHost() = default;

EngineOptions HeadlessHost::WithSteppedClock(EngineOptions options) const {
  // Multiplying before dividing keeps rounding from piling up: frames 1, 2 and 3 give 16, 33 and
  // 50 ms, and frame 60 exactly 1000.
  options.wallClock = {
      .utcMillis = [this] { return startUtcMillis_ + frames_ * 1000 / kFramesPerSecond; },
      .localOffsetSeconds = [](int64_t /*utcMillis*/) { return 0; }};
  return options;
}

void HeadlessHost::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // Waiting before the frame lets its first steps deliver an answer that has just arrived.
    WebClient::Instance().AwaitTransfers();
    ++frames_;
    if (!frameListener_) {
      engine_.RunFrame(kFrameSeconds);
      continue;
    }
    const auto begun = std::chrono::steady_clock::now();
    engine_.RunFrame(kFrameSeconds);
    frameListener_(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
  }
}

// The slack keeps a duration that a float cannot hold exactly from costing a frame more.
void HeadlessHost::Wait(double seconds) {
  // A float 0.1 times 60 is slightly above 6 and would round up to 7; less the slack it gives 6.
  // Zero seconds run no frame.
  Step(static_cast<int>(std::ceil(seconds * kFramesPerSecond - 1e-3)));
}

void HeadlessHost::Press(Vec2 position) {
  Input::Instance().QueuePointerDown(position);
  Step();
}

void HeadlessHost::MovePointer(Vec2 position) {
  Input::Instance().QueuePointerMove(position);
  Step();
}

void HeadlessHost::Release(Vec2 position) {
  Input::Instance().QueuePointerUp(position);
  Step();
}

void HeadlessHost::Tap(Vec2 position) {
  Press(position);
  Release(position);
}

void HeadlessHost::SaveScreenshot(const std::filesystem::path& png) {
  if (!WriteFile(png, Screen::Instance().Capture()->EncodePng())) {
    throw std::runtime_error("cannot write " + png.string());
  }
}

}  // namespace plinkora
