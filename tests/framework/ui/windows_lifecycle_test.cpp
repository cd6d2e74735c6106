#include "framework/content/transform_hub.h"
#include "windows_test.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
  EXPECT_FALSE(ui().IsViewShowInLayer(UViewLayer::Middle));

  // Shown again without its slide, once.
  ui().Open<ShopWindow>()->ChangeTween(false);
  Settle();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("ShopWindow willShow", "ShopWindow direct in", "ShopWindow shown"));
  EXPECT_TRUE(shop.tweenChangeValue);
}

TEST_F(WindowsTest, OnlyTheLastRequestOfAFrameIsCarriedOut) {
  ui().Open<ShopWindow>();
  Settle();
  TakeDiary();
  ShopWindow& shop = *ui().Find<ShopWindow>();

  // A hide during the slide in: the slide's end finds the request changed.
  ui().Hide<ShopWindow>();
  ui().Open<ShopWindow>();
  ui().Hide<ShopWindow>();
  Settle();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("ShopWindow willHide", "ShopWindow slides out", "ShopWindow hided"));

  ui().Open<ShopWindow>();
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
  const ShopBadge& badge = *ui().Find<ShopBadge>();
  // Both were given their objects before either began to show.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("ShopWindow init", "ShopWindow willShow", "ShopWindow slides in",
                          "ShopBadge init", "ShopBadge willShow", "ShopBadge slides in",
                          "ShopWindow shown", "ShopBadge shown"));
  ASSERT_NE(shop.agent->loadData(), nullptr);
  EXPECT_EQ(shop.agent->loadData(), badge.agent->loadData());

  // The shop still shows the module's assets.
  ui().Close<ShopBadge>();
  Settle();
  EXPECT_TRUE(IsLoaded("shop"));
  EXPECT_NE(shop.agent->loadData(), nullptr);
  EXPECT_EQ(shop.agent->loadData()->GetTemplate("ShopPanel") != nullptr, true);

  ui().Close<ShopWindow>();
  Settle();
  EXPECT_FALSE(IsLoaded("shop"));
  EXPECT_EQ(shop.agent->loadData(), nullptr);

  // A closed window comes back as a new controller.
  ShopWindow& again = *ui().Get<ShopWindow>();
  EXPECT_EQ(again.state, ULifeState::None);
  EXPECT_EQ(again.layer(), UViewLayer::Middle);
  EXPECT_FALSE(again.tweenSwitch);
}

TEST_F(WindowsTest, AResetOfTheFrameworkDisposesEveryWindowAndLetsThemStartAfresh) {
  ui().Open<ShopWindow>();
  ui().Open<AlertWindow>();
  Settle();
  TakeDiary();
  // The odd module is still on its way when the reset comes, and is dropped when it arrives.
  ui().Open<BareWindow>();
  Step();
  VellixApp::StartLaunch();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("ShopWindow dispose", "AlertWindow dispose", "BareWindow dispose"));
  Settle();
  EXPECT_THAT(TakeDiary(), IsEmpty());
  EXPECT_FALSE(IsLoaded("odd"));
  EXPECT_EQ(ui().Find<ShopWindow>(), nullptr);

  ui().Open<ShopWindow>();
  Settle();
  EXPECT_EQ(ui().Find<ShopWindow>()->state, ULifeState::Showed);
  EXPECT_EQ(ObjectOf(*ui().Find<ShopWindow>()).parent(), TransformHub::Instance().middleUI.get());
}

// Opens itself again from its last hook, the first time it closes.
class ComebackWindow : public Filler<30> {
 public:
  void OnUIDispose() override {
    DiaryWindow::OnUIDispose();
    if (std::exchange(comesBack_, false)) ModuleHub::UI().Open<ComebackWindow>();
  }

 private:
  bool comesBack_ = true;
};

TEST_F(WindowsTest, AWindowOpenedByItsLastHookStartsAfresh) {
  ui().Open<ComebackWindow>();
  Settle();
  ComebackWindow& window = *ui().Find<ComebackWindow>();
  TakeDiary();

  ui().Close<ComebackWindow>();
  Settle();
  EXPECT_THAT(TakeDiary(), ElementsAre("ComebackWindow willHide", "ComebackWindow hided",
                                       "ComebackWindow dispose", "ComebackWindow init",
                                       "ComebackWindow willShow", "ComebackWindow shown"));
  ASSERT_EQ(ui().Find<ComebackWindow>(), &window) << "the controller stays where it is found";
  EXPECT_EQ(window.state, ULifeState::Showed);
  EXPECT_TRUE(window.HasSceneObject());
  EXPECT_EQ(ui().GetTopUI(UViewLayer::Middle), &window);

  ui().Close<ComebackWindow>();
  Settle();
  EXPECT_EQ(ui().Find<ComebackWindow>(), nullptr);
  EXPECT_FALSE(IsLoaded("filler"));
}

}  // namespace
}  // namespace plinkora::framework
