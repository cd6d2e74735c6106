/*
 * Drives the window manager through scenarios in frames and checks window states, scene objects,
 * sorting orders and the order of hooks. The test windows and their slide write lines into one
 * shared diary; a test makes requests, lets frames pass with Step or Settle, then takes the diary
 * and compares it. Taking it also empties it, so lines from earlier steps have to be taken out
 * before the part under check. The fixture puts small templates into a scratch package and points
 * the asset source at it before the scene is loaded, so windows load from there.
 */
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/content/transform_hub.h"
#include "framework/runtime/core/vellix_app.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/ui/listeners/click_listeners.h"
#include "framework/ui/windows/package_ui_asset_source.h"
#include "framework/ui/windows/ui_manager.h"
#include "framework/ui/windows/window_load_helper.h"
#include "framework_ui_test.h"
#include "platform/core/engine_owned.h"
#include "platform/io/files.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sets both the slide's length and the wait in Settle, which is twice this, 0.5 seconds. Tying
// them together keeps a longer slide from outlasting the wait.
constexpr float kSlideSeconds = 0.25f;

// A type of its own lets EngineOwned hand the same instance to the windows, the slides and the
// tests.
struct Diary {
  std::vector<std::string> lines;
};

// Swaps the lines for an empty list, so each check sees just what was noted since the last take.
// Some tests drop the result to forget their opening steps.
std::vector<std::string> TakeDiary() { return std::exchange(EngineOwned<Diary>().lines, {}); }
void Note(std::string line) { EngineOwned<Diary>().lines.push_back(std::move(line)); }

// A window's way in and out, as a template supplies it: a quarter of a second each way.
class TestSlide : public IUITweenEffect {
 public:
  // Has to come before a slide or a direct move: those read the window's name through window_,
  // which is null until now. The window is not owned here.
  void Init(BUController& window) override { window_ = &window; }
  void PlayIn(WindowAction done) override { Play("in", std::move(done)); }
  void PlayOut(WindowAction done) override { Play("out", std::move(done)); }
  // Cancels the delayed call set up by Play, so a slide that is cut short does not report its end
  // later.
  void Kill() override { CancelInvokes(); }
  // Gets no done callback, unlike PlayIn: a direct move is over when the call returns.
  void DirectIn() override { Note(window_->name + " direct in"); }
  void DirectOut() override { Note(window_->name + " direct out"); }

 private:
  void Play(const char* way, WindowAction done) {
    Note(window_->name + " slides " + way);
    // Nothing moves; the slide just waits and reports. The lambda copies done, because the
    // parameter is gone by the time the call fires 0.25 seconds later.
    Invoke("end", kSlideSeconds, [this, done] { done(*window_); });
  }

  BUController* window_ = nullptr;
};

// Writes down its hooks.
class DiaryWindow : public BUController {
 public:
  void OnUIInit() override { Note(name + " init"); }
  // In this hook and the ones below, the line is noted before the base's step runs, so whatever
  // that step may write lands after the hook's own line.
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

// Stands in the Screen layer with a module of its own, so closing it can unload that module while
// the shop stays loaded.
class AlertWindow : public DiaryWindow {
 public:
  std::string uiName() const override { return "alert"; }
  std::string templateName() const override { return "AlertPanel"; }
  UViewLayer layer() const override { return UViewLayer::Screen; }
  void OnUIInit() override {
    DiaryWindow::OnUIInit();
    // Get finds the button by the key given in the template's componentItems, so "Ok" has to match
    // there. The handler captures nothing and reaches the window by type through the manager.
    UButtonListener::Get(*agent->Get("Ok")).onClick.Subscribe(*this, [] {
      ModuleHub::UI().Close<AlertWindow>();
    });
  }
};

// Names no layer and so takes the base's, which the tests find to be Middle. Its Close button only
// hides the window, while the alert's button closes that window for good.
class ShopWindow : public DiaryWindow {
 public:
  std::string uiName() const override { return "shop"; }
  std::string templateName() const override { return "ShopPanel"; }
  void OnUIInit() override {
    DiaryWindow::OnUIInit();
    UButtonListener::Get(*agent->Get("Buy")).onClick.Subscribe(*this, [] {
      ModuleHub::UI().Open<AlertWindow>();
    });
    UButtonListener::Get(*agent->Get("Close")).onClick.Subscribe(*this, [this] { HideSelf(true); });
  }
};

// The same module as the shop's, in a higher layer.
class ShopBadge : public DiaryWindow {
 public:
  // The same string as the shop's, which is what makes the two share one load; templateName then
  // picks a template inside the module.
  std::string uiName() const override { return "shop"; }
  std::string templateName() const override { return "ShopBadge"; }
  UViewLayer layer() const override { return UViewLayer::Top; }
};

// Windows enough to fill a layer.
template <int N>
class Filler : public DiaryWindow {
 public:
  // N is not used in the body. It just makes each Filler<N> a type of its own, as the manager is
  // asked for windows by type, while module and template stay the same.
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
  // The same module as BareWindow, so the load itself brings an asset; what is absent is a
  // template named Lost, which SetUp does not write.
  std::string uiName() const override { return "odd"; }
  std::string templateName() const override { return "Lost"; }
};

// Spliced in as the first child of the shop, badge and alert templates. The component's name must
// match the one registered in SetUp. Templates without this child, such as the filler's, show and
// hide with no slide.
constexpr const char* kSlide =
    R"({"name": "Frame", "stretch": 0, "components": {"TestSlide": {}}})";

class WindowsTest : public FrameworkUiTest {
 protected:
  void SetUp() override {
    FrameworkUiTest::SetUp();
    // Templates name their components by string, so the slide has to be registered before a
    // template that uses it is instantiated.
    ComponentRegistry::Instance().Add<TestSlide>("TestSlide");
    // The path's first part is the window's uiName and the second its templateName:
    // "shop/ShopPanel" answers ShopWindow. The keys in componentItems are the ones the window
    // passes to agent->Get.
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
    // Carries a Canvas so that SortingOrderOf can read an order from it.
    WriteTemplate("filler/Filler", R"({"name": "Filler", "size": 50, "components": {"Canvas": {}},
      "children": [{"name": "Still"}]})");
    WriteTemplate("odd/Bare", R"({"name": "Bare", "size": 50})");

    // The fixture owns the package and the asset source below is built from a reference to it, so
    // this has to be set first.
    package_ = std::make_unique<Resources>(scratchDir() / "package");
    InstallEngineOwned<UIAssetSource>(std::make_unique<PackageUIAssetSource>(*package_));
    VellixApp::OnSceneLoaded();
    // The result is dropped on purpose. The layers test reads TransformHub before it calls the
    // manager itself, so whatever the manager sets up on first use must be done by then.
    ui();
  }

  static UIManager& ui() { return ModuleHub::UI(); }
  // ASSERT_TRUE leaves only this helper, so SetUp runs on after a failed write; the failure is
  // fatal all the same, and the test body is then skipped.
  void WriteTemplate(const std::string& path, const std::string& json) {
    ASSERT_TRUE(WriteFile(scratchDir() / "package/templates/ui" / (path + ".json"), json));
  }
  // Long enough for a load and a slide.
  void Settle() { Wait(2 * kSlideSeconds); }
  // Needs a window that has been given its object. Where that is in doubt, as with LostWindow, ask
  // HasSceneObject instead.
  static Node& ObjectOf(const BUController& window) { return *window.sceneObject; }
  // A module counts as loaded when the source answers with at least one asset; after an unload the
  // list is expected to be empty.
  static bool IsLoaded(const std::string& module) {
    return !UIAssetSource::Instance().GetAssetResponse(UIAssetKind::Module, module).assets.empty();
  }
  // Windows 0 to 9 of the filler's module.
  static void FillTheMiddleLayer() {
    // The comma fold runs left to right, so the windows open in the order 0 to 9. The tests rely
    // on that order: the later a window is opened, the nearer it stands to the front.
    [&]<int... N>(std::integer_sequence<int, N...>) { (ui().Open<Filler<N>>(), ...); }
    (std::make_integer_sequence<int, 10>());
  }
  template <class Window>
  static int SortingOrderOf() {
    // For windows with a Canvas at the root of their template, as the shop, the alert and the
    // fillers have. Find must not give null here.
    return ObjectOf(*ui().Find<Window>()).template Get<Canvas>().sortingOrder();
  }

  // The shop, preloaded and then opened with tag 7 in the middle group of layers.
  ShopWindow& PreloadAndOpenTheShop() {
    int preloaded = 0;
    // Counted rather than flagged, so a second call of the callback would show up as 2.
    ui().PreLoad<ShopWindow>()->OnPreloaded([&] { ++preloaded; });
    EXPECT_EQ(ui().Find<ShopWindow>()->state, ULifeState::PreLoad);
    Settle();
    ShopWindow& shop = *ui().Find<ShopWindow>();
    EXPECT_EQ(preloaded, 1);
    // After a preload the object exists but is inactive and parked aside. The empty diary below
    // shows that no hook has run yet, not even init, which comes with the first show.
    EXPECT_FALSE(ObjectOf(shop).activeSelf());
    EXPECT_EQ(ObjectOf(shop).localPosition().x, BUController::kParkedX);
    EXPECT_THAT(TakeDiary(), IsEmpty());

    ui().Open<ShopWindow>(7);
    Step(2);
    // Two frames are enough for a preloaded window to begin its slide and too few for the slide to
    // end, so the state in between can be seen.
    EXPECT_EQ(shop.state, ULifeState::ShowAnim);
    Settle();
    EXPECT_EQ(shop.state, ULifeState::Showed);
    EXPECT_EQ(shop.openTag, 7);
    EXPECT_THAT(TakeDiary(), ElementsAre("ShopWindow init", "ShopWindow willShow",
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
    // The first window of the Screen layer gets 1000, well above the 400 of the shop in Middle, so
    // the alert is drawn in front.
    EXPECT_EQ(SortingOrderOf<AlertWindow>(), 1000);
    EXPECT_EQ(ui().GetTopUI(UViewLayer::Screen), &alert);
    TakeDiary();

    // Its own button closes it for good, and its module with it.
    Tap(ObjectOf(alert).At("Ok"));
    Settle();
    EXPECT_THAT(TakeDiary(), ElementsAre("AlertWindow willHide", "AlertWindow slides out",
                                         "AlertWindow hided", "AlertWindow dispose"));
    // The manager has dropped the controller, so the reference alert must not be used from here
    // on.
    EXPECT_EQ(ui().Find<AlertWindow>(), nullptr);
    EXPECT_FALSE(ui().IsViewShowInLayer(UViewLayer::Screen));
    EXPECT_FALSE(IsLoaded("alert"));
  }

 private:
  std::unique_ptr<Resources> package_;
};

TEST_F(WindowsTest, TapsTakeWindowsThroughPreloadShowHideAndCloseAcrossLayers) {
  ShopWindow& shop = PreloadAndOpenTheShop();
  TapThroughAnAlert(shop);

  // The shop hides itself, and keeps its object for the next time.
  Tap(ObjectOf(shop).At("Close"));
  Settle();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("ShopWindow willHide", "ShopWindow slides out", "ShopWindow hided"));
  EXPECT_EQ(shop.state, ULifeState::Hided);
  EXPECT_FALSE(ObjectOf(shop).activeSelf());
  // A hidden window does not count as shown in its layer, even though its object still exists.
  EXPECT_FALSE(ui().IsViewShowInLayer(UViewLayer::Middle));

  // Shown again without its slide, once.
  ui().Open<ShopWindow>()->ChangeTween(false);
  Settle();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("ShopWindow willShow", "ShopWindow direct in", "ShopWindow shown"));
  // True again after that one show: the false given to ChangeTween is used up and does not reach
  // the next show.
  EXPECT_TRUE(shop.tweenChangeValue);
}

TEST_F(WindowsTest, OnlyTheLastRequestOfAFrameIsCarriedOut) {
  ui().Open<ShopWindow>();
  Settle();
  TakeDiary();
  ShopWindow& shop = *ui().Find<ShopWindow>();

  // A hide during the slide in: the slide's end finds the request changed.
  ui().Hide<ShopWindow>();
  // Leaves no willShow line in the diary, because the hide after it replaces it before a frame has
  // run.
  ui().Open<ShopWindow>();
  ui().Hide<ShopWindow>();
  Settle();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("ShopWindow willHide", "ShopWindow slides out", "ShopWindow hided"));

  ui().Open<ShopWindow>();
  // Three frames start the slide in without finishing it, so the diary goes from "slides in" to
  // willHide with no "shown" between them.
  Step(3);
  ui().Hide<ShopWindow>();
  Settle();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("ShopWindow willShow", "ShopWindow slides in", "ShopWindow willHide",
                          "ShopWindow slides out", "ShopWindow hided"));
  EXPECT_EQ(shop.state, ULifeState::Hided);

  // A close of a window that was never shown waits; a later open starts it as usual.
  ui().Close<ShopBadge>();
  EXPECT_EQ(ui().Close<ShopBadge>(), nullptr);
  ui().Get<ShopBadge>();
  // Null although Get has just made the controller. The request is still recorded, and it stays at
  // CloseStart because there is no shown window to take away.
  EXPECT_EQ(ui().Close<ShopBadge>(), nullptr);
  Settle();
  EXPECT_EQ(ui().Find<ShopBadge>()->state, ULifeState::CloseStart);
  ui().Open<ShopBadge>();
  Settle();
  EXPECT_EQ(ui().Find<ShopBadge>()->state, ULifeState::Showed);
}

TEST_F(WindowsTest, WindowsOfOneModuleShareOneLoadUntilTheLastOfThemCloses) {
  ui().Open<ShopWindow>();
  ui().Open<ShopBadge>();
  Settle();
  // Kept, to look at it once it has closed.
  const WindowRef kept = ui().Find<ShopWindow>()->shared_from_this();
  const ShopWindow& shop = *ui().Find<ShopWindow>();
  // Nothing keeps this controller alive after its close, so it is not read once the badge has been
  // closed.
  const ShopBadge& badge = *ui().Find<ShopBadge>();
  // Both were given their objects before either began to show.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("ShopWindow init", "ShopWindow willShow", "ShopWindow slides in",
                          "ShopBadge init", "ShopBadge willShow", "ShopBadge slides in",
                          "ShopWindow shown", "ShopBadge shown"));
  ASSERT_NE(shop.agent->loadData(), nullptr);
  // Compares identity, not content: both windows hold the very same loaded data.
  EXPECT_EQ(shop.agent->loadData(), badge.agent->loadData());

  // The shop still shows the module's assets.
  ui().Close<ShopBadge>();
  Settle();
  EXPECT_TRUE(IsLoaded("shop"));
  EXPECT_NE(shop.agent->loadData(), nullptr);
  EXPECT_EQ(shop.agent->loadData()->GetTemplate("ShopPanel") != nullptr, true);

  ui().Close<ShopWindow>();
  Settle();
  // With the last user gone the module is unloaded, and the controller held by kept loses its load
  // data too.
  EXPECT_FALSE(IsLoaded("shop"));
  EXPECT_EQ(shop.agent->loadData(), nullptr);

  // A closed window comes back as a new controller.
  ShopWindow& again = *ui().Get<ShopWindow>();
  // Fresh values throughout, while kept still holds the old controller, so nothing was carried
  // over.
  EXPECT_EQ(again.state, ULifeState::None);
  EXPECT_EQ(again.layer(), UViewLayer::Middle);
  EXPECT_FALSE(again.tweenSwitch);
}

TEST_F(WindowsTest, AFullLayerRefusesAWindowWithoutShowingIt) {
  FillTheMiddleLayer();
  // A member of the full layer is welcome again, even before it has been shown.
  EXPECT_NO_THROW(ui().Open<Filler<3>>());
  EXPECT_THROW(
      {
        try {
          // The eleventh window for a layer of ten. No frame has run since the ten were opened, so
          // the limit counts requests at once and does not wait for loads.
          ui().Open<Filler<10>>();
        } catch (const VeGameException& error) {
          EXPECT_STREQ(error.what(), "VB_Your UI Count Is Limit To 10");
          // Thrown on so that EXPECT_THROW can check the type; the macro alone would not see the
          // text.
          throw;
        }
      },
      VeGameException);
  Settle();
  // The refused window still has a controller, but it stays at None and gets no object.
  EXPECT_EQ(ui().Find<Filler<10>>()->state, ULifeState::None);
  EXPECT_FALSE(ui().Find<Filler<10>>()->HasSceneObject());
  EXPECT_EQ(ui().Find<Filler<9>>()->state, ULifeState::Showed);
  // The one opened again went to the front, and the stack was renumbered under it.
  EXPECT_EQ(SortingOrderOf<Filler<3>>(), 490);
  // The stack is now 0, 1, 2, 4, 5, 6, 7, 8, 9, 3. At 400 plus 10 for each index, window 9 at
  // index 8 gets 480 and window 3 at index 9 gets 490.
  EXPECT_EQ(SortingOrderOf<Filler<9>>(), 480);
  EXPECT_NO_THROW(ui().Open<Filler<0>>());
}

TEST_F(WindowsTest, StacksAreRenumberedBeforeTheyReachTheNextLayer) {
  FillTheMiddleLayer();
  Settle();
  // Bringing windows of a full layer to the front keeps them inside its band of orders.
  for (int round = 0; round < 12; ++round) {
    // The loop makes 24 moves to the front. If each simply took the next order above 490, the last
    // would reach 730.
    ui().Open<Filler<0>>();
    ui().Open<Filler<5>>();
  }
  EXPECT_EQ(ui().GetTopUI(UViewLayer::Middle), ui().Find<Filler<5>>());
  EXPECT_EQ(SortingOrderOf<Filler<5>>(), 490);
  // The stack ends as 1, 2, 3, 4, 6, 7, 8, 9, 0, 5, which puts window 0 at index 8.
  EXPECT_EQ(SortingOrderOf<Filler<0>>(), 480);
  EXPECT_EQ(SortingOrderOf<Filler<1>>(), 400);
  EXPECT_EQ(ObjectOf(*ui().Find<Filler<5>>()).localZ(), -2700.f);

  // Four left at indexes 6 to 9: the next move renumbers them from 0.
  ui().Close<Filler<1>>();
  ui().Close<Filler<2>>();
  ui().Close<Filler<3>>();
  ui().Close<Filler<4>>();
  ui().Close<Filler<6>>();
  ui().Close<Filler<7>>();
  Settle();
  // The four left stand as 8, 9, 0, 5, and moving 8 to the front gives 9, 0, 5, 8. The orders are
  // read without a Settle, so Open itself must have renumbered them.
  ui().Open<Filler<8>>();
  EXPECT_EQ(SortingOrderOf<Filler<9>>(), 400);
  EXPECT_EQ(SortingOrderOf<Filler<0>>(), 410);
  EXPECT_EQ(SortingOrderOf<Filler<5>>(), 420);
  EXPECT_EQ(SortingOrderOf<Filler<8>>(), 430);
}

// A window's hook that throws is logged, and no other window loses its request.
class BrokenWindow : public Filler<20> {
 public:
  // A standard exception, not the framework's own type. The base's step is skipped by the throw,
  // yet the window is still expected to end as Hided.
  void OnUIWillHide() override { throw std::runtime_error("will-hide failed"); }
};

TEST_F(WindowsTest, AThrowingHookCostsNoOtherWindowItsRequest) {
  ui().Open<BrokenWindow>();
  ui().Open<Filler<0>>();
  Settle();
  // The broken window is asked first, so that its throw comes ahead of the other window's request.
  ui().Hide<BrokenWindow>();
  ui().Hide<Filler<0>>();
  Settle();
  EXPECT_TRUE(Logged("will-hide failed"));
  EXPECT_EQ(ui().Find<BrokenWindow>()->state, ULifeState::Hided);
  EXPECT_EQ(ui().Find<Filler<0>>()->state, ULifeState::Hided);

  // A callback is called once; one that throws the framework's error ends that run.
  auto& window = *ui().Find<Filler<0>>();
  // Stays 0 through both shows: in the first, the throw ends the run before the counter is
  // reached; in the second, no callback is left to call.
  int shown = 0;
  window.OnShown([] { QLogger::ToEx("first failed"); }).OnShown([&] { ++shown; });
  ui().Open<Filler<0>>();
  Settle();
  ui().Hide<Filler<0>>();
  Settle();
  ui().Open<Filler<0>>();
  Settle();
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(Logged("VB_first failed"));
}

TEST_F(WindowsTest, OddModulesStillAnswerEveryWindow) {
  ui().Open<BareWindow>();
  ui().Open<LostWindow>();
  Settle();
  EXPECT_EQ(ui().Find<BareWindow>()->state, ULifeState::Showed);
  // Without children the template supplies no slide, and the show has to finish without one.
  EXPECT_EQ(ui().Find<BareWindow>()->tween(), nullptr);
  EXPECT_EQ(ui().Find<LostWindow>()->state, ULifeState::Showed);
  // A window can be Showed and still have no object, so code that works on shown windows has to
  // check for it.
  EXPECT_FALSE(ui().Find<LostWindow>()->HasSceneObject());
  EXPECT_TRUE(Logged("找不到预设 Lost"));

  // Two assets of one name, as a bundle may hold: the first wins and the windows go on.
  auto& filler = *ui().Get<Filler<0>>();
  bool loaded = false;
  // No frame runs between this request and the answer given by hand below, so the package's own
  // Filler cannot arrive first.
  WindowLoadHelper::Load(filler, [&](BUController&) { loaded = true; });
  const TemplateRef panel = std::make_shared<const Template>(
      "Filler", R"({"name": "Panel", "size": 10, "children": [{"name": "First"}]})",
      Resources::Instance());
  const TemplateRef other =
      std::make_shared<const Template>("Filler", R"({"name": "Other"})", Resources::Instance());
  // The asset's name is matched with templateName; the node names in the JSON play no part in
  // that. Only the first asset has a child called First, so finding it tells which one was used.
  WindowLoadHelper::OnAssetOver(
      {.module = "filler",
       .assets = {{.name = "Filler", .prefab = panel}, {.name = "Filler", .prefab = other}}});
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(Logged("has two assets named \"Filler\""));
  EXPECT_NE(filler.sceneObject->Find("First"), nullptr);
}

TEST_F(WindowsTest, TheManagerBuildsItsLayersAndAnswersCommands) {
  const TransformHub& hub = TransformHub::Instance();
  // Compared by bits because the expected value is one step below the float nearest to 6.4,
  // 0x40CCCCCD, and a comparison with tolerance would accept both.
  EXPECT_EQ(std::bit_cast<uint32_t>(hub.uiCamera->orthographicSize), 0x40CCCCCCu);
  EXPECT_EQ(hub.bottomUI->localZ(), 33'000.f);
  EXPECT_EQ(hub.screenUI->localZ(), 6'000.f);
  EXPECT_EQ(hub.winWidth, hub.mainCanvas->node().size().x);
  EXPECT_EQ(ui().GetTopUI(UViewLayer::Top), nullptr);

  ui().SendCommand<ShopWindow>(1);
  ui().Open<ShopWindow>();
  ui().Open<ShopBadge>();
  Settle();
  ui().SendCommand<ShopWindow>(2);
  std::vector<std::string> showing;
  ui().ForEachShowUI([&](BUController& window) { showing.push_back(window.name); });
  EXPECT_THAT(showing, ElementsAre("ShopWindow", "ShopBadge"));
  EXPECT_EQ(ui().Find<ShopWindow>()->ToString(), "[shop-ShopPanel-State:Showed-cmd:Show]");
  TakeDiary();

  // Every shown window of the module closes, here without its slide.
  ui().Dispose<ShopBadge>(false);
  Settle();
  // Dispose was asked by the badge's type, yet the shop goes too, since they share a module. The
  // shop runs through to dispose before the badge begins.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("ShopWindow willHide", "ShopWindow hided", "ShopWindow dispose",
                          "ShopBadge willHide", "ShopBadge hided", "ShopBadge dispose"));
  EXPECT_EQ(ui().Find<ShopWindow>(), nullptr);
  EXPECT_FALSE(IsLoaded("shop"));
}

TEST_F(WindowsTest, AResetOfTheFrameworkDisposesEveryWindowAndLetsThemStartAfresh) {
  ui().Open<ShopWindow>();
  ui().Open<AlertWindow>();
  Settle();
  TakeDiary();
  // The odd module is still on its way when the reset comes, and is dropped when it arrives.
  ui().Open<BareWindow>();
  // One frame is too short for the module to arrive. BareWindow already has a controller, so it
  // appears among the disposed though it was never shown.
  Step();
  VellixApp::StartLaunch();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("ShopWindow dispose", "AlertWindow dispose", "BareWindow dispose"));
  // Waits until the late module has had time to arrive; the diary must stay empty, with no init or
  // show for a window from before the reset.
  Settle();
  EXPECT_THAT(TakeDiary(), IsEmpty());
  EXPECT_FALSE(IsLoaded("odd"));
  EXPECT_EQ(ui().Find<ShopWindow>(), nullptr);

  ui().Open<ShopWindow>();
  Settle();
  EXPECT_EQ(ui().Find<ShopWindow>()->state, ULifeState::Showed);
  // Compared with the hub's present node, so a window placed under a layer from before the reset
  // would fail here.
  EXPECT_EQ(ObjectOf(*ui().Find<ShopWindow>()).parent(), TransformHub::Instance().middleUI.get());
}

TEST_F(WindowsTest, SharedAssetsLoadByModuleAndArriveInALaterFrame) {
  const std::string coin =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><circle cx="10" cy="10" r="9"/></svg>)";
  ASSERT_TRUE(WriteFile(scratchDir() / "package/sprites/ui/icons/coin.svg", coin));
  ASSERT_TRUE(WriteFile(scratchDir() / "package/sprites/ui/icons/star.svg", coin));
  ASSERT_TRUE(
      WriteFile(scratchDir() / "package/sprites/ui/sky/sky.png", Texture(4, 2).EncodePng()));
  const auto face = ReadFile(FindPackageDir() / "fonts/Inter-Bold.otf");
  // The contents are dereferenced below, so the test stops here if the font could not be read.
  ASSERT_TRUE(face);
  ASSERT_TRUE(WriteFile(scratchDir() / "package/fonts/ui/Inter-Bold/Inter-Bold.otf", *face));

  SpriteRef sprite;
  // A non-null start tells a callback that passed null from one that did not run.
  SpriteRef missing = Sprite::FromTexture(std::make_shared<Texture>(1, 1));
  TextureRef texture;
  FontRef font;
  bool allLoaded = false;
  ui().LoadCommonSpriteAsync("icons", "star", [&](SpriteRef loaded) { sprite = loaded; });
  ui().LoadCommonSpriteAsync("icons", "moon", [&](SpriteRef loaded) { missing = loaded; });
  ui().LoadCommonTextureAsync("sky", [&](TextureRef loaded) { texture = loaded; });
  ui().LoadConmonFontAsync("Inter-Bold", [&](FontRef loaded) { font = loaded; });
  EXPECT_EQ(sprite, nullptr);
  EXPECT_TRUE(ui().GetCommomSprites("icons").empty());
  Step(2);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->size(), Vec2(20.f, 20.f));
  EXPECT_EQ(missing, nullptr);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_NE(font, nullptr);
  EXPECT_EQ(ui().GetCommomFont("Inter-Bold"), font);
  EXPECT_EQ(ui().GetCommomTexture("sky"), texture);
  // Asking for one sprite does not bring in the rest of its folder: coin is added only by the
  // request for all of them below.
  EXPECT_EQ(ui().GetCommomSprites("icons").size(), 1u);

  ui().LoadCommonAllSpriteAsync("icons", [&] { allLoaded = true; });
  Step(2);
  EXPECT_TRUE(allLoaded);
  EXPECT_EQ(ui().GetCommomSprites("icons").size(), 2u);
  EXPECT_EQ(ui().GetCommomSprite("icons", "coin")->name(), "ui/icons/coin");
  EXPECT_EQ(ui().GetCommomSprite("icons", "moon"), nullptr);
}

}  // namespace
}  // namespace plinkora::framework
