#include <memory>
#include <stdexcept>

#include "framework/runtime/telemetry/q_logger.h"
#include "framework/ui/windows/window_load_helper.h"
#include "windows_test.h"

namespace plinkora::framework {
namespace {

// A window's hook that throws is logged, and no other window loses its request.
class BrokenWindow : public Filler<20> {
 public:
  void OnUIWillHide() override { throw std::runtime_error("will-hide failed"); }
};

TEST_F(WindowsTest, AThrowingHookCostsNoOtherWindowItsRequest) {
  ui().Open<BrokenWindow>();
  ui().Open<Filler<0>>();
  Settle();
  ui().Hide<BrokenWindow>();
  ui().Hide<Filler<0>>();
  Settle();
  EXPECT_TRUE(Logged("will-hide failed"));
  EXPECT_EQ(ui().Find<BrokenWindow>()->state, ULifeState::Hided);
  EXPECT_EQ(ui().Find<Filler<0>>()->state, ULifeState::Hided);

  // A callback is called once; one that throws the framework's error ends that run.
  auto& window = *ui().Find<Filler<0>>();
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
  EXPECT_EQ(ui().Find<BareWindow>()->tween(), nullptr);
  EXPECT_EQ(ui().Find<LostWindow>()->state, ULifeState::Showed);
  EXPECT_FALSE(ui().Find<LostWindow>()->HasSceneObject());
  EXPECT_TRUE(Logged("找不到预设 Lost"));

  // Two assets of one name, as a bundle may hold: the first wins and the windows go on.
  auto& filler = *ui().Get<Filler<0>>();
  bool loaded = false;
  WindowLoadHelper::Load(filler, [&](BUController&) { loaded = true; });
  const TemplateRef panel = std::make_shared<const Template>(
      "Filler", R"({"name": "Panel", "size": 10, "children": [{"name": "First"}]})",
      Resources::Instance());
  const TemplateRef other =
      std::make_shared<const Template>("Filler", R"({"name": "Other"})", Resources::Instance());
  WindowLoadHelper::OnAssetOver(
      {.module = "filler",
       .assets = {{.name = "Filler", .prefab = panel}, {.name = "Filler", .prefab = other}}});
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(Logged("has two assets named \"Filler\""));
  EXPECT_NE(filler.sceneObject->Find("First"), nullptr);
}

}  // namespace
}  // namespace plinkora::framework
