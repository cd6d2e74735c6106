/*
 * Shows the chosen gift with either its wait or its current delivery stage, and sells a shorter
 * stage for a video. InKindCtr owns the numbers: its tick event refreshes the times and the bar,
 * and its stage event redraws the panel. A watched video comes back through ClickADCallBack to
 * DoBooster, which shortens the stage, slides the bar and later returns the button.
 */
#include "game/screens/inkind/in_kind_pop.h"

#include "game/board/shell/game_ctr.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/tip_ctr.h"
#include "game/board/shell/utils.h"
#include "game/screens/inkind/in_kind_ctr.h"
#include "game/screens/registry/find_panel.h"
#include "platform/io/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace plinkora::game {
namespace {

constexpr float kBarSeconds = 0.3f;
constexpr float kButtonBackSeconds = 0.5f;
constexpr std::string_view kShowADBtn = "ShowADBtnAfterGetReward";
constexpr const char* kNoBoostersLeft =
    "Ad chances have reached the limit.\nPlease try the next day.";

}  // namespace

void InKindPop::InitPanelComponents() {
  bar = &node().At("Step/Progress/Mask/Bar");
  ADBtn = &node().At<Button>("Step/ADBtn");
  // Without the poll the ad button stays in view even when no video is ready, and a click explains
  // why.
  NeedCheckAdState = false;
  ADPopUp::InitPanelComponents();
  InKindCtr& gift = InKindCtr::Instance();
  gift.onStepStarted.Resubscribe(*this, [this] { InitPanel(); });
  gift.onTick.Resubscribe(*this, [this] { UpdateStepTime(); });
}

void InKindPop::InitEventListener() {
  ADPopUp::InitEventListener();
  SetEventListener("Close", [this] { HidePanel(); });
}

void InKindPop::Show() {
  ADPopUp::Show();
  InitPanel();
  if (const Handle<MainPop> main = FindMainPanel()) main->SetInKindGuide(false);
}

void InKindPop::InitPanel() {
  InitReward();
  UpdateStepTime();
  const InKindCtr& gift = InKindCtr::Instance();
  const bool delivering = gift.InkindState == InKindState::Delivering;
  node().At("Step").SetActive(delivering);
  node().At("Wait").SetActive(gift.InkindState == InKindState::Waiting);
  // The stage's texts are filled only for a delivery. While a gift is still being chosen, both
  // sections stay hidden.
  if (!delivering) return;
  SetText("Step/Message", gift.StepName.at(static_cast<size_t>(gift.StepIndex)));
  SetText("Step/ADBtn/Value", Utils::GetTimeBySeconds(gift.AdTime, false));
}

void InKindPop::InitReward() {
  const InKindCtr& gift = InKindCtr::Instance();
  const auto index = static_cast<size_t>(gift.ChooseRewardIndex);
  node()
      .At<Image>("Select/Icon")
      .SetSprite(Resources::Instance().LoadSprite(InKindCtr::GiftSprite(gift.ChooseRewardIndex)));
  SetText("Select/Name", index < gift.RewardName.size() ? gift.RewardName[index] : "");
}

void InKindPop::UpdateStepTime() {
  const InKindCtr& gift = InKindCtr::Instance();
  SetText("Step/Progress/Value", Utils::GetTimeBySeconds(gift.CurrentStepTime, true));
  // During a booster's slide the tween owns the bar; a tick that moved it as well would make it
  // jump.
  if (!barTweener_.playing()) bar->SetLocalPosition({BarX(gift.GetCurrentTimeRate()), 0.f});
  SetText("Wait/WaitTime/Value", Utils::GetTimeBySeconds(gift.ChooseWaitTime, true));
}

// The bar slides from minus its own width at the start of a stage to 0 at its end. At a width of
// 400 and a rate of 0.25 it stands at -100.
float InKindPop::BarX(float timeRate) const { return -bar->size().x * timeRate; }

void InKindPop::ClickADBtn() {
  // The booster limit is checked before a video starts, so that none is watched without a booster
  // left to grant.
  if (InKindCtr::Instance().AdLimit <= 0) {
    TipCtr::Instance().DoGameTip(kNoBoostersLeft);
  } else if (GameCtr::IsBanned()) {
    TipCtr::Instance().DoGameTip(LangCtr::Instance().Message.ADLoading);
  } else {
    // Keeps the button, and says so, when no video can play: the day's videos may be used up.
    PlayVideo();
  }
}

void InKindPop::ClickADCallBack(const std::string& adUnit, const std::string& placeMent) {
  ADPopUp::ClickADCallBack(adUnit, placeMent);
  if (placeMent == videoPlacement()) DoBooster();
}

void InKindPop::DoBooster() {
  InKindCtr& gift = InKindCtr::Instance();
  const float from = bar->localPosition().x;
  gift.DoBooster();
  // The slide starts from where the bar stands and ends at the position for the shortened time. It
  // takes 0.3 seconds, so it is over before the button returns at 0.5.
  barTweener_ =
      Tween::Value(*bar, from, BarX(gift.GetCurrentTimeRate()), kBarSeconds, [this](float x) {
        bar->SetLocalPosition({x, 0.f});
      });
  Invoke(kShowADBtn, kButtonBackSeconds, [this] { ShowADBtnAfterGetReward(); });
}

void InKindPop::ShowADBtnAfterGetReward() {
  // PlayVideo hid the button and made it unresponsive, and the success path in the base does not
  // undo that, so both are restored here.
  ADBtn->node().SetActive(true);
  ADBtn->SetInteractable(true);
}

}  // namespace plinkora::game
