/*
 * Drives the gallery scene in a real X11 window on a private Xvfb display, with input sent by
 * xdotool child processes. SetUp starts display, host and scene in that order; a test then hands
 * Play a list of beats. A routine performs one beat at a time, looks at its condition once a frame
 * until it holds or the patience runs out, and quits the host at the end, which lets Play return.
 */
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/host/drawing/draw_list_builder.h"
#include "platform/host/drawing/software_painter.h"
#include "platform/host/gallery.h"
#include "platform/host/window_host.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace plinkora {
namespace {

// Real seconds granted to each beat anew. An answered beat ends its wait at once, so only a
// failing run takes this long.
constexpr double kPatienceSeconds = 60.0;

// One thing that a player does, and how to tell that the game has answered.
struct Beat {
  std::string name;
  Action act;
  // Asked once a frame and once more after the wait, so it must have no side effects and stay true
  // once the answer has come.
  std::function<bool()> answered;
};

// The gallery in a real window on a display of its own, worked from outside with xdotool.
class WindowTest : public testing::Test {
 protected:
  // With -displayfd 1 Xvfb picks a free display and prints its number once it takes connections,
  // so this read also waits for the server. The variables must be set before the host is made,
  // because SDL reads them when it starts. A line of "99" becomes DISPLAY ":99".
  void SetUp() override {
    const std::string number = display_.ReadLine();
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    host_.emplace(EngineOptions{.dataDir = folder_.path()},
                  WindowOptions{.title = "Gallery", .icon = "ui/app_icon"});
    gallery_ = &test::BuildGallery();
  }

  // Blocks until Perform calls Quit. The routine owner is local and outlives the run.
  void Play(std::vector<Beat> beats) {
    Routines routines;
    routines.Start(Perform(std::move(beats)));
    host_->Run();
    // An exception that was caught and logged inside a frame fails no test by itself; the count
    // brings it to light.
    EXPECT_EQ(Log::Instance().exceptionCount(), 0);
  }

  // The search puts the window titled in SetUp on xdotool's stack, where the chained commands find
  // it as %1 or by default. The call waits for xdotool to end and expects exit status 0.
  static void Xdotool(const std::string& commands) {
    EXPECT_EQ(test::ChildProcess("xdotool search --name '^Gallery$' " + commands).Wait(), 0);
  }
  // Screen counts y from the bottom and X11 from the top, hence the flip: in a window 960 high, y
  // 100 becomes 860. The offset is in world units. The text ends in a space so that further
  // commands can follow it.
  static std::string MoveTo(const Node& node, Vec2 offset = {}) {
    const Screen& screen = Screen::Instance();
    const Vec2 pixel = screen.WorldToScreen(node.WorldRect().center() + offset);
    return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", pixel.x, screen.size().y - pixel.y);
  }
  // The press and the release arrive together, as those of a touchpad do.
  Action Click(const std::string& path) {
    // The position is worked out when the beat runs, not when the list is built, so a click after
    // the resize still hits its node.
    return [this, path] { Xdotool(MoveTo(gallery().At(path)) + "click --delay 0 1"); };
  }

  Node& gallery() { return *gallery_; }
  const DrawStats& stats() const { return host_->stats(); }

 private:
  // The beats are taken by value because the coroutine needs them across its suspensions.
  Task<> Perform(std::vector<Beat> beats) {
    for (const Beat& beat : beats) {
      // One frame passes before each act, so that no act runs in the very frame in which the
      // previous answer was seen.
      auto settle = WaitForNextFrame();
      co_await settle;
      Guarded(beat.name, beat.act);
      const double deadline = Clock::Instance().realTime() + kPatienceSeconds;
      while (!beat.answered() && Clock::Instance().realTime() < deadline) {
        auto frame = WaitForNextFrame();
        co_await frame;
      }
      // The loop ends for either of two reasons; asking again tells an answer from a timeout.
      if (beat.answered()) continue;
      ADD_FAILURE() << "no answer to: " << beat.name;
      // Later beats build on earlier ones, so the rest are dropped. Leaving the loop still reaches
      // Quit, without which Run would go on.
      break;
    }
    host_->Quit();
  }

#ifdef __SANITIZE_ADDRESS__
  // The graphics drivers keep memory until the process ends.
  __lsan::ScopedDisabler driversMayLeak_;
#endif
  // Members are destroyed in reverse order, so the host closes its window while the X server still
  // runs. The exec makes the child Xvfb itself rather than a shell around it.
  test::ChildProcess display_{"exec Xvfb -displayfd 1 -noreset -screen 0 1280x1080x24"};
  test::TempDir folder_;
  std::optional<WindowHost> host_;
  Node* gallery_ = nullptr;
};

TEST_F(WindowTest, EveryControlAnswersRealClicksAndTyping) {
  int clicks = 0;
  gallery().At<Button>("Button").onClick.Subscribe(gallery(), [&] { ++clicks; });
  auto& field = gallery().At<InputField>("Field");
  auto& dropdown = gallery().At<Dropdown>("Dropdown");
  Node& list = gallery().At("Dropdown/List");
  const Node& slider = gallery().At("Slider");
  std::optional<test::ChildProcess> clipboard;

  // The order matters: the list must be open before its option is clicked, and the field focused
  // before the typing.
  Play({
      {"button", Click("Button"), [&] { return clicks == 1; }},
      {"toggle", Click("Toggle"), [&] { return gallery().At<Toggle>("Toggle").isOn(); }},
      {"slider dragged past its end",
       [&] {
         Xdotool(MoveTo(slider) + "mousedown 1 " + MoveTo(slider, {330, 20}) + "mouseup 1");
       },
       [&] { return slider.Get<Slider>().value() == 1.f; }},
      {"wheel", [&] { Xdotool(MoveTo(gallery().At("Scroll")) + "click 5"); },
       [&] { return gallery().At<ScrollView>("Scroll").normalizedPosition().y < 0.99f; }},
      {"dropdown", Click("Dropdown"), [&] { return list.activeSelf(); }},
      {"its last option", [&] { Xdotool(MoveTo(*list.children().back()) + "click 1"); },
       [&] { return dropdown.value() == 2; }},
      {"field", Click("Field"), [&] { return field.focused(); }},
      {"typing", [] { Xdotool("windowfocus --sync type --window 0 'Ada Lx'"); },
       [&] { return field.text() == "Ada Lx"; }},
      {"backspace", [] { Xdotool("key --window 0 BackSpace"); },
       [&] { return field.text() == "Ada L"; }},
      {"paste",
       [&] {
         // With -quiet xclip stays in the foreground and reports on stderr, so ReadLine waits
         // until it offers the text. It must outlive this lambda to serve the one paste, hence the
         // variable outside the list. "Ada L" and the pasted text make "Ada Lövé 世".
         clipboard.emplace("printf 'övé 世' | xclip -selection clipboard -quiet -loops 1 2>&1");
         clipboard->ReadLine();
         Xdotool("key --window 0 ctrl+v");
       },
       [&] { return field.text() == "Ada Lövé 世"; }},
      {"resize", [] { Xdotool("windowsize 900 600"); },
       [] { return Screen::Instance().size() == Vec2(900, 600); }},
      {"button in the wide window", Click("Button"), [&] { return clicks == 2; }},
  });
}

TEST_F(WindowTest, FitsTheDesktopLooksLikeAScreenshotAndDrawsNothingAtRest) {
  EXPECT_EQ(Screen::Instance().size(), Vec2(540, 960));
  DrawStats before;
  // Counts from the last snapshot: zero for the first beat, then the one taken at "rest". Each
  // beat thus lets at least eleven more frames run.
  const auto framesPass = [&] { return stats().framesRun > before.framesRun + 10; };

  Play({
      {"start", [] {}, framesPass},
      {"rest", [&] { before = stats(); }, framesPass},
      {"a change",
       [&] {
         // More than ten frames have run since the snapshot, and none of them was drawn.
         EXPECT_EQ(stats().framesDrawn, before.framesDrawn);
         gallery().At<Toggle>("Toggle").SetIsOn(true);
       },
       [&] { return stats().framesDrawn > before.framesDrawn; }},
  });

  DrawListBuilder builder;
  // The same scene is painted in software and compared with the window's pixels. A mean below 0.5
  // of 255 leaves room for rounding only.
  const TextureRef screenshot = SoftwarePainter().Paint(builder.BuildStill());
  EXPECT_LT(test::MeanDifference(*Screen::Instance().Capture(), *screenshot), 0.5);
}

class HookRecorder : public Behaviour {
 public:
  std::vector<std::string> hooks;
  // Called on each pause without a check, so it must be set before the first one.
  Action onPause;

 private:
  void OnApplicationFocus(bool focused) override { hooks.emplace_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override {
    hooks.emplace_back(paused ? "pause" : "resume");
    if (paused) onPause();
  }
};

// Focus is taken away by the second beat and given back from inside the pause hook, so the return
// needs no further beat.
TEST_F(WindowTest, LosingTheFocusPausesAGameThatDoesNotRunInTheBackground) {
  auto& recorder = gallery().AddComponent<HookRecorder>();
  recorder.onPause = [] { Xdotool("windowfocus"); };
  Screen::Instance().SetRunInBackground(false);
  int64_t focusedAt = 0;

  Play({
      {"focus",
       [&] {
         // Only a window that has the focus can lose it, so it is given first and some frames pass
         // before the next beat.
         Xdotool("windowfocus --sync");
         focusedAt = stats().framesRun;
       },
       [&] { return stats().framesRun > focusedAt + 5; }},
      {"away and back", [] { Xdotool("search --maxdepth 0 --name '' windowfocus"); },
       [&] { return recorder.hooks.size() >= 4; }},
  });
  EXPECT_THAT(recorder.hooks, testing::ElementsAre("blur", "pause", "focus", "resume"));
}

}  // namespace
}  // namespace plinkora
