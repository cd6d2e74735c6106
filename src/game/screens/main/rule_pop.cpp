#include "game/screens/main/rule_pop.h"

#include "game/board/player/stored_keys.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/shell/behaviour_tools.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/sound_ctr.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"

namespace plinkora::game {
namespace {

constexpr const char* kRulesText = "Scroll View/Viewport/Content/Text";

// The chosen speed's button is in colour and has nothing left to do; the other is grey and waits.
void ShowChoice(Button& button, bool chosen) {
  button.SetInteractable(!chosen);
  SetGreyFactor(button.node(), chosen ? 0.f : 1.f);
}

}  // namespace

void RulePop::InitPanelComponents() {
  MusicObject = &node().At("Music");
  DrawEffects = {"BG"};
  ScaleEffects = {{"Scroll View", 1, ChildAppearKind::GrowY},
                  {"Music", 2},
                  {kRulesText, 2, ChildAppearKind::FadeInText},
                  {"Speed1|Speed2|Title", 1}};
  PopUpBase::InitPanelComponents();
}

void RulePop::InitEventListener() {
  SetEventListener("Close", [this] { HidePanel(); });
  SetEventListener("Music", [this] { MusicObjectOnClick(); });
  SetEventListener("Speed1", [this] { ClickSpeed(0); });
  SetEventListener("Speed2", [this] { ClickSpeed(1); });
}

void RulePop::Show() {
  PopUpBase::Show();
  SetSettingMessage();
  musicState = SoundCtr::Instance().GetAudioState();
  ShowMusicState();
  ScrollView& rules = node().At<ScrollView>("Scroll View");
  rules.StopMovement();
  rules.SetVerticalNormalizedPosition(1.f);
  BehaviourTools::ShowScrollTop(rules);
  ClickSpeed(StoredSettings::Instance().GetInt(keys::kGameSpeed) == 0 ? 0 : 1);
}

void RulePop::SetSettingMessage() {
  std::string rules;
  for (const std::string& paragraph : LangCtr::Instance().Message.Rule) rules += paragraph + "\n\n";
  SetText(kRulesText, std::move(rules));
  UpdateLayouts();
}

void RulePop::ShowMusicState() {
  MusicObject->At("On").SetActive(musicState == 0);
  MusicObject->At("Off").SetActive(musicState == 1);
  // The row's speaker says the same as the switch.
  node().At("BG/SoundRow/Icon").SetActive(musicState == 0);
  node().At("BG/SoundRow/Muted").SetActive(musicState == 1);
}

void RulePop::MusicObjectOnClick() {
  musicState = musicState == 0 ? 1 : 0;
  StoredSettings::Instance().SetInt(keys::kMuted, musicState);
  ShowMusicState();
  SoundCtr::Instance().SetAudioState(musicState);
}

void RulePop::ClickSpeed(int index) {
  speed = index;
  StoredSettings::Instance().SetInt(keys::kGameSpeed, speed);
  ShowChoice(node().At<Button>("Speed1"), speed == 0);
  ShowChoice(node().At<Button>("Speed2"), speed == 1);
  if (speed == 0) {
    NumberCtr::Instance().SetSingleSpeed();
  } else {
    NumberCtr::Instance().SetDoubleSpeed();
  }
}

}  // namespace plinkora::game
