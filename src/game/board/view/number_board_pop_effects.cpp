/*
 * Plays the board's short-lived visuals: a blinking warning, the combo label, fireworks, floating
 * value labels, the wild flash and the reward badge. A Show call switches an effect on, and a
 * timer, the end of a clip or a separate hide call switches it off. Timers go by step name, so a
 * pending one can be withdrawn. Value labels are recycled through the allHUD_ queue.
 */
#include <string>

#include "game/board/effects/hud.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/view/number.h"
#include "game/board/view/number_board_pop.h"
#include "platform/animation/clip_player.h"
#include "platform/io/resources.h"

namespace plinkora::game {
namespace {

constexpr std::string_view kBlinkStep = "ShowWarning";
constexpr float kBlinkSeconds = 0.5f;

constexpr std::string_view kComboPath = "Board/CubeBoard/Combo";
constexpr std::string_view kFirePath = "Board/CubeBoard/Fire";
constexpr std::string_view kHideComboStep = "HideCombo";
constexpr float kComboSeconds = 0.8f;
constexpr int kFireworksCombo = 3;

constexpr float kWildScale = 0.8f;
constexpr float kWildSwell = 0.3f;
constexpr float kWildLegSeconds = 0.2f;
constexpr float kBadgeGrowth = 0.3f;

}  // namespace

void NumberBoardPop::ShowWarning() {
  // The blink is a chain of half-second timers that ends when the flag falls. The node then stays
  // as the last toggle left it, so it takes HideWarning to switch it off for certain.
  if (!NumberCtr::Instance().IsShowWarning) return;
  Warning->SetActive(!Warning->activeSelf());
  Invoke(kBlinkStep, kBlinkSeconds, [this] { ShowWarning(); });
}

void NumberBoardPop::HideWarning() {
  CancelInvoke(kBlinkStep);
  Warning->SetActive(false);
}

void NumberBoardPop::ShowCombo(int count) {
  if (count >= kFireworksCombo) ShowFireEffect();
  // Switching it off first makes the label pop again for each step of the combo.
  HideCombo();
  node().At(kComboPath).SetActive(true);
  SetText("Board/CubeBoard/Combo/Value", std::to_string(count));
  // Without this, the previous step's timer would cut the new label short: with steps 0.5 s apart,
  // the second would vanish after 0.3 s.
  CancelInvoke(kHideComboStep);
  Invoke(kHideComboStep, kComboSeconds, [this] { HideCombo(); });
}

void NumberBoardPop::HideCombo() { node().At(kComboPath).SetActive(false); }

void NumberBoardPop::ShowFireEffect() {
  auto& fire = node().At<ClipPlayer>(kFirePath);
  fire.node().SetActive(true);
  fire.Play(0, "fireworks", false);
  fire.onComplete.Resubscribe(*this, [this](const ClipEntry&) { FireEffectShowEnd(); });
}

void NumberBoardPop::FireEffectShowEnd() {
  auto& fire = node().At<ClipPlayer>(kFirePath);
  fire.ClearTrack(0);
  fire.node().SetActive(false);
}

void NumberBoardPop::ShowHUD(const CubeMessage& cell) {
  // A new label is built only when the queue has none idle. HIdeHUD puts labels back, and without
  // that each call would build another.
  if (allHUD_.empty()) {
    Node& pool = node().At("Board/CubeBoard/AllHUD");
    allHUD_.push(&Resources::Instance().Instantiate("Objects/HUD", &pool));
  }
  Node& label = *allHUD_.front();
  allHUD_.pop();
  label.SetActive(true);
  label.Get<HUD>().ShowEffect(cell.ValueLevel, GetCubePos(cell.PosX, cell.PosY));
}

void NumberBoardPop::HIdeHUD(Node& label) {
  label.SetActive(false);
  allHUD_.push(&label);
}

void NumberBoardPop::ShowWildEffect() {
  Node& flash = WildEffect->node();
  // A flash still running would fight over the scale. The new one swells from 0.8 to 1.1 and back,
  // 0.2 s each way.
  Tween::KillAll(flash);
  flash.SetLocalScale(kWildScale);
  flash.SetActive(true);
  Tween::Scale(flash, kWildScale + kWildSwell, kWildLegSeconds).OnComplete(*this, [&flash] {
    Tween::Scale(flash, kWildScale, kWildLegSeconds);
  });
  WildEffect->Play(0, "wild", false);
  WildEffect->onComplete.Resubscribe(*this, [this](const ClipEntry&) { WildEffectEnd(); });
}

void NumberBoardPop::WildEffectEnd() {
  WildEffect->node().SetActive(false);
  WildEffect->node().SetLocalScale(kWildScale);
}

void NumberBoardPop::ShowRewardEffect(Vec2 cell) {
  const Number& cube = GetCube(static_cast<int>(cell.x), static_cast<int>(cell.y));
  Node* badge = cube.GetRewardEffectTransform();
  if (badge == nullptr) return;
  const float seconds = NumberCtr::Instance().timings().RewardEffectTime;
  // The target is an increase, not a final size: a badge at scale 1 grows by 0.3 to 1.3.
  Tween::Scale(*badge, badge->localScale().x * kBadgeGrowth, seconds).Relative();
  Tween::Move(*badge, node().At("Board").WorldPosition(), seconds);
}

}  // namespace plinkora::game
