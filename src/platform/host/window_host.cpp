#include "platform/host/window_host.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "platform/animation/tween.h"
#include "platform/core/log.h"
#include "platform/host/audio_output.h"
#include "platform/host/drawing/draw_list_builder.h"
#include "platform/host/drawing/sdl_painter.h"
#include "platform/host/window.h"
#include "platform/io/resources.h"
#include "platform/io/stored_settings.h"
#include "platform/io/web_request.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"

namespace plinkora {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// After this long without input or change, frames slow down; they only serve the timers then.
constexpr auto kRestAfter = 250ms;
constexpr auto kRestingFrame = 100ms;
constexpr auto kPausedPoll = 250ms;
// The display's own beat paces the frames. Waking a little early keeps from missing one.
constexpr auto kPacedSecond = 900'000us;

EngineOptions ForWindow(EngineOptions options, PixelSize size) {
  options.width = size.width;
  options.height = size.height;
  options.loadWebLibraryAtOnce = false;
  return options;
}

}  // namespace

class WindowHost::Loop {
 public:
  Loop(EngineOptions engineOptions, const WindowOptions& windowOptions,
       const WindowHost::StartHook& start)
      : window_(windowOptions, {engineOptions.width, engineOptions.height}) {
    auto preparing = std::async(std::launch::async, [&] {
      Prepare(ForWindow(std::move(engineOptions), window_.SizeInPixels()), start);
    });
    painter_.emplace(window_.handle());
    preparing.get();
    if (const SpriteRef icon = Resources::Instance().LoadSprite(windowOptions.icon)) {
      window_.SetIcon(*icon);
    }
    Screen::Instance().SetCapturer([this] {
      painter_->Paint(builder_.BuildStill());
      return painter_->ReadPixels();
    });
  }

  Engine& engine() { return *engine_; }
  const DrawStats& stats() const { return stats_; }
  void Quit() { quitting_ = true; }

  void Run() {
    SDL_ShowWindow(&window_.handle());
    DrawPrepared();
    WebClient::Instance().BeginLoading();
    audio_.BeginOpening();
    while (!quitting_) {
      SleepUntilDue();
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
      UpdatePause();
      if (!paused_) RunFrame();
      audio_.Update(paused_);
      if (!minimised_) DrawIfStale();
    }
    Log::Info(fmt::format("drew {} of {} frames, in at most {} draw calls", stats_.framesDrawn,
                          stats_.framesRun, stats_.drawCalls));
  }

 private:
  void Prepare(EngineOptions options, const WindowHost::StartHook& start) {
    engine_ = std::make_unique<Engine>(options);
    if (start) start(*engine_);
    lastFrame_ = lastActivity_ = SteadyClock::now();
    RunFrame();
    prepared_ = &builder_.BuildFrame();
    preparedRevision_ = World::Instance().revision();
  }

  // The first list carries the atlas's first pictures, so it is painted even when a change of
  // size or scene since then calls for another at once.
  void DrawPrepared() {
    const DrawList& list = *std::exchange(prepared_, nullptr);
    const PixelSize size = painter_->OutputSize();
    if (size == list.size) {
      Draw(list);
      drawnRevision_ = preparedRevision_;
      return;
    }
    painter_->Paint(list);
    Screen::Instance().Resize(size.width, size.height);
    DrawIfStale();
  }

  bool IsResting() const {
    const Input& input = Input::Instance();
    return lastFrame_ - lastActivity_ > kRestAfter && !input.pointerHeld() && !input.hasQueued() &&
           WebClient::Instance().inFlight() == 0;
  }

  // Input ends the long sleep of a resting game, but never makes frames outrun the display.
  void SleepUntilDue() const {
    if (paused_ || IsResting()) {
      SDL_WaitEventTimeout(nullptr,
                           static_cast<int>((paused_ ? kPausedPoll : kRestingFrame) / 1ms));
    }
    std::this_thread::sleep_until(lastFrame_ + kPacedSecond / window_.RefreshRate());
  }

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window.event);
    } else if (window_.ForwardInput(event)) {
      lastActivity_ = SteadyClock::now();
    }
  }

  void HandleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST) {
      const bool focused = kind == SDL_WINDOWEVENT_FOCUS_GAINED;
      if (std::exchange(focused_, focused) != focused) World::Instance().NotifyFocus(focused);
    } else if (kind == SDL_WINDOWEVENT_SIZE_CHANGED || kind == SDL_WINDOWEVENT_EXPOSED) {
      const PixelSize size = painter_->OutputSize();
      Screen::Instance().Resize(size.width, size.height);
      drawnRevision_.reset();
    }
    minimised_ = (SDL_GetWindowFlags(&window_.handle()) & SDL_WINDOW_MINIMIZED) != 0;
  }

  void UpdatePause() {
    const bool paused = minimised_ || (!focused_ && !Screen::Instance().runInBackground());
    if (std::exchange(paused_, paused) == paused) return;
    World::Instance().NotifyPause(paused);
    // No frame follows a pause, so nothing else would commit what its hooks have stored.
    StoredSettings::Instance().Save();
  }

  void RunFrame() {
    const auto now = SteadyClock::now();
    const size_t tweensBefore = TweenPlayer::Instance().startedCount();
    engine_->RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
    if (TweenPlayer::Instance().startedCount() != tweensBefore) lastActivity_ = now;
    ++stats_.framesRun;
  }

  void DrawIfStale() {
    if (drawnRevision_ == World::Instance().revision() && !builder_.unsettled()) return;
    Draw(builder_.BuildFrame());
    drawnRevision_ = World::Instance().revision();
  }

  void Draw(const DrawList& list) {
    painter_->Paint(list);
    painter_->Present();
    lastActivity_ = lastFrame_;
    ++stats_.framesDrawn;
    stats_.drawCalls = std::max(stats_.drawCalls, static_cast<int>(list.batches.size()));
    LogDrawn(list);
  }

  // scripts/bench times the start by the first line and tells a resting window by the absence of
  // the others.
  void LogDrawn(const DrawList& list) const {
    if (stats_.framesDrawn == 1) Log::Info("drew the first frame");
    Log::Debug(
        fmt::format("drew frame {} in {} draw calls", stats_.framesRun, list.batches.size()));
  }

  Window window_;
  std::optional<SdlPainter> painter_;
  DrawListBuilder builder_;
  // Made with the engine's first frame, until it is drawn.
  const DrawList* prepared_ = nullptr;
  uint64_t preparedRevision_ = 0;
  DrawStats stats_;
  SteadyClock::time_point lastFrame_;
  SteadyClock::time_point lastActivity_;
  std::optional<uint64_t> drawnRevision_;
  bool focused_ = true;
  bool minimised_ = false;
  bool paused_ = false;
  bool quitting_ = false;
  std::unique_ptr<Engine> engine_;
  // Last, so that the thread that opens it, which may log, ends before the engine does.
  AudioOutput audio_;
};

WindowHost::WindowHost(EngineOptions engineOptions, const WindowOptions& windowOptions,
                       const StartHook& start)
    : loop_(std::make_unique<Loop>(std::move(engineOptions), windowOptions, start)) {}

WindowHost::~WindowHost() = default;

Engine& WindowHost::engine() { return loop_->engine(); }

const DrawStats& WindowHost::stats() const { return loop_->stats(); }

void WindowHost::Run() { loop_->Run(); }

void WindowHost::Quit() { loop_->Quit(); }

}  // namespace plinkora
