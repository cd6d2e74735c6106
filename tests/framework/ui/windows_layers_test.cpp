#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/content/transform_hub.h"
#include "framework/runtime/core/ve_game_exception.h"
#include "platform/ui/camera.h"
#include "windows_test.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;

TEST_F(WindowsTest, AFullLayerRefusesAWindowWithoutShowingIt) {
  FillTheMiddleLayer();
  // A member of the full layer is welcome again, even before it has been shown.
  EXPECT_NO_THROW(ui().Open<Filler<3>>());
  EXPECT_THROW(
      {
        try {
          ui().Open<Filler<10>>();
        } catch (const VeGameException& error) {
          EXPECT_STREQ(error.what(), "VB_Your UI Count Is Limit To 10");
          throw;
        }
      },
      VeGameException);
  Settle();
  EXPECT_EQ(ui().Find<Filler<10>>()->state, ULifeState::None);
  EXPECT_FALSE(ui().Find<Filler<10>>()->HasSceneObject());
  EXPECT_EQ(ui().Find<Filler<9>>()->state, ULifeState::Showed);
  // The one opened again went to the front, and the stack was renumbered under it.
  EXPECT_EQ(SortingOrderOf<Filler<3>>(), 490);
  EXPECT_EQ(SortingOrderOf<Filler<9>>(), 480);
  EXPECT_NO_THROW(ui().Open<Filler<0>>());
}

TEST_F(WindowsTest, StacksAreRenumberedBeforeTheyReachTheNextLayer) {
  FillTheMiddleLayer();
  Settle();
  // Bringing windows of a full layer to the front keeps them inside its band of orders.
  for (int round = 0; round < 12; ++round) {
    ui().Open<Filler<0>>();
    ui().Open<Filler<5>>();
  }
  EXPECT_EQ(ui().GetTopUI(UViewLayer::Middle), ui().Find<Filler<5>>());
  EXPECT_EQ(SortingOrderOf<Filler<5>>(), 490);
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
  ui().Open<Filler<8>>();
  EXPECT_EQ(SortingOrderOf<Filler<9>>(), 400);
  EXPECT_EQ(SortingOrderOf<Filler<0>>(), 410);
  EXPECT_EQ(SortingOrderOf<Filler<5>>(), 420);
  EXPECT_EQ(SortingOrderOf<Filler<8>>(), 430);
}

TEST_F(WindowsTest, TheManagerBuildsItsLayersAndAnswersCommands) {
  const TransformHub& hub = TransformHub::Instance();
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
  EXPECT_THAT(TakeDiary(),
              ElementsAre("ShopWindow willHide", "ShopWindow hided", "ShopWindow dispose",
                          "ShopBadge willHide", "ShopBadge hided", "ShopBadge dispose"));
  EXPECT_EQ(ui().Find<ShopWindow>(), nullptr);
  EXPECT_FALSE(IsLoaded("shop"));
}

}  // namespace
}  // namespace plinkora::framework
