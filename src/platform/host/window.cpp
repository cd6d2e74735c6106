/*
 * Starts SDL's video system, opens one window on it and turns SDL's pointer, wheel, key and text
 * events into entries queued on Input. VideoSystem is a member ahead of the window handle, so SDL
 * starts before the window is made and quits after it is destroyed. Pointer positions pass through
 * ToScreen, which scales them to Screen's current size, and key presses pass through ForwardKey,
 * where a paste becomes text.
 */
#include "platform/host/window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/ui/event_system.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"

namespace plinkora {
namespace {

// Leaves room for the title bar.
constexpr float kDesktopShare = 0.9f;
// Twenty times 9x16, so the floor has the same shape as the sizes that SizeForDesktop works out.
constexpr PixelSize kMinSize{180, 320};
constexpr int kIconSide = 128;
// Serves as a floor as well: a display that reports 0 or 50 is treated as 60, one that reports 144
// keeps it.
constexpr int kUsualRefreshRate = 60;

constexpr std::pair<const char*, const char*> kHints[] = {
    // The first finger arrives as the mouse.
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "1"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    // SDL's defaults suit a full-screen game; this one is a window among others.
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
};

// Asked first, because probing for a display that nobody has named fills the terminal with noise.
bool IsAnyDisplayNamed() {
  // SDL_GetHint also reads the environment variable of that name, so a run that asks for a driver
  // gets past this test with no display.
  return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr ||
         SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

// With no display SDL quietly takes a driver that shows nothing; that is fine only if asked for.
bool FellBackToNoDisplay() {
  // SDL gives null here until video has started, and a string_view cannot be made from null. The
  // order of the tests in VideoSystem's constructor ensures that SDL_Init has succeeded first.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && (wanted == nullptr || driver != wanted);
}

// On a usable area of 1920x1080 the multiple is min(213, 67) = 67, cut to 60 by the share, which
// gives 540x960. If SDL cannot report the area, `desktop` keeps the minimum size and so does the
// result.
PixelSize SizeForDesktop() {
  SDL_Rect desktop{0, 0, kMinSize.width, kMinSize.height};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A whole multiple of 9x16 has exactly the design's shape.
  const int multiple =
      static_cast<int>(static_cast<float>(std::min(desktop.w / 9, desktop.h / 16)) * kDesktopShare);
  return {std::max(multiple * 9, kMinSize.width), std::max(multiple * 16, kMinSize.height)};
}

bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
         (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

// Repeats of a held key pass only while EventSystem reports typing; elsewhere a held key counts as
// one press. A paste is queued as text and not as a key.
void ForwardKey(const SDL_KeyboardEvent& event) {
  if (IsPaste(event.keysym)) {
    const std::unique_ptr<char, ReleaseWith<SDL_free>> text(SDL_GetClipboardText());
    if (text) Input::Instance().QueueText(text.get());
  } else if (event.repeat == 0 || EventSystem::Instance().IsTyping()) {
    Input::Instance().QueueKey(SDL_GetKeyName(event.keysym.sym));
  }
}

}  // namespace

Window::VideoSystem::VideoSystem() {
  // These come ahead of SDL_Init because SDL reads some of them, such as the screensaver one,
  // while video starts.
  for (const auto& [hint, value] : kHints) SDL_SetHint(hint, value);
  if (!IsAnyDisplayNamed() || SDL_Init(SDL_INIT_VIDEO) != 0 || FellBackToNoDisplay()) {
    // A constructor that throws gets no destructor call, so SDL is shut down by hand here.
    SDL_Quit();
    throw std::runtime_error("no display to open a window on; check DISPLAY or WAYLAND_DISPLAY");
  }
}

Window::Window(const WindowOptions& options, PixelSize size) {
  if (options.fitDesktop) size = SizeForDesktop();
  window_.reset(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
      size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  // `video_` is complete by now, so a throw from here still quits SDL through its destructor.
  if (!window_) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window_.get(), kMinSize.width, kMinSize.height);
}

PixelSize Window::SizeInPixels() const {
  PixelSize size;
  SDL_GetWindowSizeInPixels(window_.get(), &size.width, &size.height);
  return size;
}

void Window::SetIcon(const Sprite& icon) {
  const TextureRef picture = icon.texture() ? icon.texture() : icon.Rasterize(kIconSide, kIconSide);
  if (!picture) return;
  // The surface borrows the picture's bytes instead of copying them, so `picture` must outlive it.
  // SDL_SetWindowIcon makes its own copy, and both can go afterwards.
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      picture->bytes().data(), picture->width(), picture->height(), 32, picture->pitch(),
      SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window_.get(), surface.get());
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return std::max(mode.refresh_rate, kUsualRefreshRate);
}

bool Window::ForwardInput(const SDL_Event& event) const {
  Input& input = Input::Instance();
  switch (event.type) {
    case SDL_MOUSEMOTION:
      input.QueuePointerMove(ToScreen(event.motion.x, event.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
      // Other buttons answer false, so WindowHost does not count them as activity.
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      input.QueuePointerDown(ToScreen(event.button.x, event.button.y));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      input.QueuePointerUp(ToScreen(event.button.x, event.button.y));
      return true;
    case SDL_MOUSEWHEEL:
      input.QueueScroll({event.wheel.preciseX, event.wheel.preciseY});
      return true;
    case SDL_KEYDOWN:
      ForwardKey(event.key);
      return true;
    case SDL_TEXTINPUT:
      input.QueueText(event.text.text);
      return true;
    default:
      return false;
  }
}

// From the window's points, counted from the top, to the screen's pixels, counted from the bottom.
Vec2 Window::ToScreen(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // The half aims at the middle of a point. In a window 800 points high on a screen of 1600
  // pixels, y = 0 gives 1 - 0.5 / 800, which is pixel 1599.
  const Vec2 share{(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                   1.f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
  return share * Screen::Instance().size();
}

}  // namespace plinkora
