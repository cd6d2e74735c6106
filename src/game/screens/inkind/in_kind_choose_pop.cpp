#include "game/screens/inkind/in_kind_choose_pop.h"

#include <algorithm>

#include "game/board/shell/behaviour_tools.h"
#include "game/board/shell/tip_ctr.h"
#include "game/screens/inkind/in_kind_ctr.h"
#include "game/screens/registry/find_panel.h"
#include "platform/io/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

// Red until marked: a pale red with an ink outline (in the template), to stay readable on the
// rows.
constexpr Color kUnmarkedName = Color::FromBytes(0xFF, 0xBC, 0xC4);
constexpr Color kMarkedName = Color::FromBytes(0xFF, 0xFF, 0xFF);

}  // namespace

void InKindChoosePop::InitPanelComponents() {
  content = &node().At("Rewards/Viewport/Content");
  DrawEffects = {"BG"};
  ScaleEffects = {{"Rewards", 3, ChildAppearKind::Show},
                  {"Message", 1, ChildAppearKind::FadeInText},
                  {"Confirm|Title|Close", 1}};
  PopUpBase::InitPanelComponents();
}

void InKindChoosePop::InitEventListener() {
  SetEventListener("Close", [this] { HidePanel(); });
  SetEventListener("Confirm", [this] { DoChooseReward(); });
  for (int i = 0; i < content->childCount(); ++i) {
    SetEventListener(content->Child(i).Get<Button>(), [this, i] { DoChooseReward(i); });
  }
}

void InKindChoosePop::Show() {
  PopUpBase::Show();
  InitPanel();
  BehaviourTools::ShowScrollTop(node().At<ScrollView>("Rewards"));
}

// The catalogue may hold fewer gifts than the template has rows, or more; only those that both
// hold are offered.
int InKindChoosePop::ShownGifts() const {
  return std::min(content->childCount(), static_cast<int>(InKindCtr::Instance().RewardName.size()));
}

void InKindChoosePop::InitPanel() {
  const InKindCtr& gifts = InKindCtr::Instance();
  Resources& resources = Resources::Instance();
  for (int i = 0; i < content->childCount(); ++i) {
    Node& entry = content->Child(i);
    entry.SetActive(i < ShownGifts());
    if (i >= ShownGifts()) continue;
    entry.At<Image>("Icon").SetSprite(resources.LoadSprite(InKindCtr::GiftSprite(i)));
    entry.At<Text>("Name").SetText(gifts.RewardName[static_cast<size_t>(i)]);
    SetMarked(i, false);
  }
  // A gift marked before the catalogue was closed is still the one that Confirm takes, so it
  // stays marked.
  if (currenSelectIndex >= 0 && currenSelectIndex < ShownGifts())
    SetMarked(currenSelectIndex, true);
  node().At<ScrollView>("Rewards").SetVerticalNormalizedPosition(1.f);
}

void InKindChoosePop::DoChooseReward(int index) {
  currenSelectIndex = index;
  for (int i = 0; i < ShownGifts(); ++i) SetMarked(i, i == index);
}

void InKindChoosePop::SetMarked(int index, bool marked) {
  Node& entry = content->Child(index);
  entry.At("Choose").SetActive(marked);
  entry.At<Text>("Name").SetColor(marked ? kMarkedName : kUnmarkedName);
}

void InKindChoosePop::DoChooseReward() {
  if (currenSelectIndex < 0 || currenSelectIndex >= ShownGifts()) {
    TipCtr::Instance().DoGameTip("Please choose one gift free.");
    return;
  }
  InKindCtr& gifts = InKindCtr::Instance();
  // A gift is chosen once; a second tap must not start the wait again.
  if (gifts.InkindState != InKindState::Choosing) return;
  if (const Handle<MainPop> main = FindMainPanel()) main->SetInKindGuide(false);
  gifts.ChooseToWait(currenSelectIndex);
  HidePanel();
  UICtr::Instance().Show(GamePanel::InKindPop);
}

}  // namespace plinkora::game
