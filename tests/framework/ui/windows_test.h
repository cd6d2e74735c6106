/*
 * Lets tests check a window's life by comparing an ordered log of its hooks and slides.
 * DiaryWindow and TestSlide append to one engine-owned Diary, and a test drains it with TakeDiary,
 * so an expectation covers just what happened since the last drain. WindowsTest::SetUp writes JSON
 * templates into a scratch package and installs an asset source over it before it loads the scene
 * and fetches the UI manager. PreloadAndOpenTheShop must come before TapThroughAnAlert, which taps
 * the Buy button of the shop that the first one returns.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "framework/runtime/core/vellix_app.h"
#include "framework/ui/listeners/click_listeners.h"
#include "framework/ui/windows/package_ui_asset_source.h"
#include "framework/ui/windows/ui_manager.h"
#include "framework_ui_test.h"
#include "platform/core/engine_owned.h"
#include "platform/io/files.h"
#include "platform/io/resources.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/canvas.h"

// The windows, templates and steps that the tests of the window manager share: a shop and its
// badge in one module, an alert above them, fillers enough for a full layer and two odd modules.
namespace plinkora::framework {

// Settle waits a multiple of this, so changing it keeps slides and waits in step.
constexpr float kSlideSeconds = 0.25f;

// One log for windows and slides together, so lines from different windows interleave in the order
// in which they were written.
struct Diary {
  std::vector<std::string> lines;
};

// The exchange leaves an empty list behind. Calling this and dropping the result is how a test
// discards lines it doesn't want to compare.
inline std::vector<std::string> TakeDiary() {
  return std::exchange(EngineOwned<Diary>().lines, {});
}
inline void Note(std::string line) { EngineOwned<Diary>().lines.push_back(std::move(line)); }

// A window's way in and out, as a template supplies it: a quarter of a second each way.
class TestSlide : public IUITweenEffect {
 public:
  void Init(BUController& window) override { window_ = &window; }
  void PlayIn(WindowAction done) override { Play("in", std::move(done)); }
  void PlayOut(WindowAction done) override { Play("out", std::move(done)); }
  // Logs nothing and doesn't call done itself: a killed slide ends without telling the window.
  void Kill() override { CancelInvokes(); }
  void DirectIn() override { Note(window_->name + " direct in"); }
  void DirectOut() override { Note(window_->name + " direct out"); }

 private:
  // The line is written when the slide starts and done runs a slide's length later, so "slides in"
  // precedes whatever the window logs on arrival, such as "shown".
  void Play(const char* way, WindowAction done) {
    Note(window_->name + " slides " + way);
    Invoke("end", kSlideSeconds, [this, done] { done(*window_); });
  }

  // Set by Init, which has to run first: the slides and the direct moves dereference it unchecked.
  BUController* window_ = nullptr;
};

// Writes down its hooks.
class DiaryWindow : public BUController {
 public:
  void OnUIInit() override { Note(name + " init"); }
  // This hook, like the three below it, logs before it calls the base, so anything the base sets
  // off is logged after the hook's own line.
  void OnUIWillShow() override {
    Note(name + " willShow");
    BUController::OnUIWillShow();
  }
  void OnUIShown() override {
    Note(name + " shown");
    BUController::OnUIShown();
  }
  void OnUIWillHide() override {
    Note(name + " willHide");
    BUController::OnUIWillHide();
  }
  void OnUIHided() override {
    Note(name + " hided");
    BUController::OnUIHided();
  }
  void OnUIDispose() override {
    Note(name + " dispose");
    BUController::OnUIDispose();
  }
  void OnCommand(int command) override { Note(name + " command " + std::to_string(command)); }
};

class AlertWindow : public DiaryWindow {
 public:
  std::string uiName() const override { return "alert"; }
  std::string templateName() const override { return "AlertPanel"; }
  UViewLayer layer() const override { return UViewLayer::Screen; }
  void OnUIInit() override {
    DiaryWindow::OnUIInit();
    // The key "Ok" has to match an entry in the componentItems of the AlertPanel template. The
    // handler closes the alert by its type through the manager and captures nothing.
    UButtonListener::Get(*agent->Get("Ok")).onClick.Subscribe(*this, [] {
      ModuleHub::UI().Close<AlertWindow>();
    });
  }
};

class ShopWindow : public DiaryWindow {
 public:
  std::string uiName() const override { return "shop"; }
  std::string templateName() const override { return "ShopPanel"; }
  void OnUIInit() override {
    DiaryWindow::OnUIInit();
    UButtonListener::Get(*agent->Get("Buy")).onClick.Subscribe(*this, [] {
      ModuleHub::UI().Open<AlertWindow>();
    });
    // Captures this because the window hides itself here, whereas Buy goes through the manager.
    UButtonListener::Get(*agent->Get("Close")).onClick.Subscribe(*this, [this] { HideSelf(true); });
  }
};

// The same module as the shop's, in a higher layer.
class ShopBadge : public DiaryWindow {
 public:
  std::string uiName() const override { return "shop"; }
  std::string templateName() const override { return "ShopBadge"; }
  UViewLayer layer() const override { return UViewLayer::Top; }
};

// Windows enough to fill a layer.
template <int N>
class Filler : public DiaryWindow {
 public:
  // N isn't used in the body. It makes Filler<0> and Filler<1> different types, so the manager can
  // be asked for several windows that share one module and one template.
  std::string uiName() const override { return "filler"; }
  std::string templateName() const override { return "Filler"; }
};

// A module whose template has no children, and one that lacks its template.
class BareWindow : public DiaryWindow {
 public:
  std::string uiName() const override { return "odd"; }
  std::string templateName() const override { return "Bare"; }
};
class LostWindow : public DiaryWindow {
 public:
  // SetUp writes odd/Bare but nothing for Lost, so the module has a template while this name has
  // none.
  std::string uiName() const override { return "odd"; }
  std::string templateName() const override { return "Lost"; }
};

// A child node to splice into a template's children. It has no trailing comma, so a template that
// lists more children adds one itself. "TestSlide" must be the name registered in SetUp.
constexpr const char* kSlide =
    R"({"name": "Frame", "stretch": 0, "components": {"TestSlide": {}}})";

class WindowsTest : public FrameworkUiTest {
 protected:
  // The order matters: the component is registered before a template naming it is used, the files
  // exist before the package is opened on their folder, and the source is installed before the
  // scene loads.
  void SetUp() override {
    FrameworkUiTest::SetUp();
    ComponentRegistry::Instance().Add<TestSlide>("TestSlide");
    // The keys in componentItems are the ones ShopWindow::OnUIInit looks up. The buttons are 200
    // wide and 300 apart, which leaves a gap of 100, so a tap on one can't land on the other.
    WriteTemplate("shop/ShopPanel", R"({"name": "ShopPanel", "size": [600, 800],
      "components": {"Canvas": {}, "Image": {"color": "#203060"}, "GUIUniversalComp": {"resources":
        {"componentItems": [{"key": "Buy", "value": "Buy"}, {"key": "Close", "value": "Close"}]}}},
      "children": [)" + std::string(kSlide) +
                                        R"(,
        {"name": "Buy", "size": [200, 100], "position": [-150, -300], "components": {"Image": {}}},
        {"name": "Close", "size": [200, 100], "position": [150, -300], "components": {"Image": {}}}]})");
    WriteTemplate("shop/ShopBadge", R"({"name": "ShopBadge", "size": 100,
      "components": {"Image": {}}, "children": [)" +
                                        std::string(kSlide) + "]}");
    WriteTemplate("alert/AlertPanel", R"({"name": "AlertPanel", "size": [400, 300],
      "components": {"Canvas": {}, "Image": {}, "GUIUniversalComp": {"resources":
        {"componentItems": [{"key": "Ok", "value": "Ok"}]}}},
      "children": [)" + std::string(kSlide) +
                                          R"(,
        {"name": "Ok", "size": [160, 80], "components": {"Image": {"color": "#40a040"}}}]})");
    // The one child carries no TestSlide, so a filler logs its hooks but no slide lines.
    WriteTemplate("filler/Filler", R"({"name": "Filler", "size": 50, "components": {"Canvas": {}},
      "children": [{"name": "Still"}]})");
    WriteTemplate("odd/Bare", R"({"name": "Bare", "size": 50})");

    package_ = std::make_unique<Resources>(scratchDir() / "package");
    InstallEngineOwned<UIAssetSource>(std::make_unique<PackageUIAssetSource>(*package_));
    VellixApp::OnSceneLoaded();
    ui();
  }

  static UIManager& ui() { return ModuleHub::UI(); }
  // ASSERT_TRUE returns from this function alone. A failed write fails the test, but SetUp still
  // runs on to its end.
  void WriteTemplate(const std::string& path, const std::string& json) {
    ASSERT_TRUE(WriteFile(scratchDir() / "package/templates/ui" / (path + ".json"), json));
  }
  // Long enough for a load and a slide.
  void Settle() { Wait(2 * kSlideSeconds); }
  static Node& ObjectOf(const BUController& window) { return *window.sceneObject; }
  // A module counts as loaded when its response lists at least one asset.
  static bool IsLoaded(const std::string& module) {
    return !UIAssetSource::Instance().GetAssetResponse(UIAssetKind::Module, module).assets.empty();
  }
  // Windows 0 to 9 of the filler's module.
  static void FillTheMiddleLayer() {
    // The lambda deduces 0 to 9 from the sequence, and the comma fold opens the windows in that
    // order, Filler<0> first.
    [&]<int... N>(std::integer_sequence<int, N...>) { (ui().Open<Filler<N>>(), ...); }
    (std::make_integer_sequence<int, 10>());
  }
  // Needs a window that the manager knows and that has a Canvas: the result of Find is
  // dereferenced unchecked, and it is null once a window has been closed for good.
  template <class Window>
  static int SortingOrderOf() {
    return ObjectOf(*ui().Find<Window>()).template Get<Canvas>().sortingOrder();
  }

  // The shop, preloaded and then opened with tag 7 in the middle group of layers.
  ShopWindow& PreloadAndOpenTheShop() {
    int preloaded = 0;
    // The callback holds a reference to a local, so it has to fire before this method returns. The
    // count shows that it ran exactly once.
    ui().PreLoad<ShopWindow>()->OnPreloaded([&] { ++preloaded; });
    EXPECT_EQ(ui().Find<ShopWindow>()->state, ULifeState::PreLoad);
    Settle();
    ShopWindow& shop = *ui().Find<ShopWindow>();
    EXPECT_EQ(preloaded, 1);
    EXPECT_FALSE(ObjectOf(shop).activeSelf());
    EXPECT_EQ(ObjectOf(shop).localPosition().x, BUController::kParkedX);
    // Preloading builds the object, switched off and parked, but runs no hook. Even init waits for
    // the window to be opened.
    EXPECT_THAT(TakeDiary(), testing::IsEmpty());

    ui().Open<ShopWindow>(7);
    // Two steps are enough to start the slide and too few to finish it, which catches the state in
    // between.
    Step(2);
    EXPECT_EQ(shop.state, ULifeState::ShowAnim);
    Settle();
    EXPECT_EQ(shop.state, ULifeState::Showed);
    EXPECT_EQ(shop.openTag, 7);
    EXPECT_THAT(TakeDiary(), testing::ElementsAre("ShopWindow init", "ShopWindow willShow",
                                                  "ShopWindow slides in", "ShopWindow shown"));
    EXPECT_EQ(ObjectOf(shop).parent()->name(), "LMiddle");
    EXPECT_EQ(SortingOrderOf<ShopWindow>(), 400);
    return shop;
  }
  // An alert, opened from the shop's button in the top group of layers and closed by its own.
  void TapThroughAnAlert(const ShopWindow& shop) {
    Tap(ObjectOf(shop).At("Buy"));
    Settle();
    AlertWindow& alert = *ui().Find<AlertWindow>();
    EXPECT_EQ(alert.state, ULifeState::Showed);
    EXPECT_EQ(ObjectOf(alert).parent()->name(), "LScreen");
    // 1000 against the shop's 400 puts the alert above the shop.
    EXPECT_EQ(SortingOrderOf<AlertWindow>(), 1000);
    EXPECT_EQ(ui().GetTopUI(UViewLayer::Screen), &alert);
    // Drops the lines of the opening, so the next comparison sees the closing alone.
    TakeDiary();

    // Its own button closes it for good, and its module with it.
    Tap(ObjectOf(alert).At("Ok"));
    Settle();
    EXPECT_THAT(TakeDiary(), testing::ElementsAre("AlertWindow willHide", "AlertWindow slides out",
                                                  "AlertWindow hided", "AlertWindow dispose"));
    // The alert reference must not be used from here on, since the manager no longer has the
    // window.
    EXPECT_EQ(ui().Find<AlertWindow>(), nullptr);
    EXPECT_FALSE(ui().IsViewShowInLayer(UViewLayer::Screen));
    EXPECT_FALSE(IsLoaded("alert"));
  }

 private:
  // A member, so that the package under the installed asset source lasts beyond SetUp.
  std::unique_ptr<Resources> package_;
};

}  // namespace plinkora::framework
