/*
 * Shows the player's chosen themes as tabs and, under them, the skins of the selected theme with
 * the pieces owned. Choosing a tab refills the same fixed set of entries from GameData, hides
 * those left over and starts a routine that grows the visible ones in. The themes are read afresh
 * at each opening and each click, so a changed choice needs no other notice. One routine handle is
 * kept, so that a new choice can stop the reveal before it.
 */
#include "game/screens/skins/skin_pop.h"

#include "game/board/player/game_data.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/tip_ctr.h"
#include "game/board/shell/yielders.h"
#include "game/screens/registry/find_panel.h"
#include "game/screens/rewards/prizes.h"
#include "game/screens/skins/skin_message.h"
#include "platform/io/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr float kFirstSeconds = 0.01f;
constexpr float kNextSeconds = 0.05f;
constexpr float kGrowSeconds = 0.12f;
constexpr float kGrowOvershoot = 0.7f;

const std::vector<int>& ChosenThemes() { return GameData::Instance().SelectGames; }

int SkinsOfTheme(int theme) {
  const std::vector<int>& counts = GameData::Instance().FaceCount;
  const int index = ThemeIndexOf(theme);
  // A theme outside the table has no skins, which leaves its page empty instead of reading past
  // the list.
  return index >= 0 && index < std::ssize(counts) ? counts[static_cast<size_t>(index)] : 0;
}

}  // namespace

void SkinPop::InitPanelComponents() {
  AllGame = &node().At("SelectGame");
  AllFace = &node().At("GameFace/View/Port/Content");
  PopUpBase::InitPanelComponents();
}

void SkinPop::InitEventListener() {
  SetEventListener("TopBG/Back", [this] { HidePanel(); });
  SetEventListener("TopBG/Rule", [] { ShowFaceRule(); });
  for (int k = 0; k < AllFace->childCount(); ++k) {
    SetEventListener(AllFace->Child(k).At<Button>("Claim"), [] { OnClickClaim(); });
  }
  for (int i = 0; i < AllGame->childCount(); ++i) {
    SetEventListener(AllGame->Child(i).Get<Button>(), [this, i] { OnClickSelectGame(i); });
  }
}

void SkinPop::Show() {
  PopUpBase::Show();
  InitPanel();
  if (const Handle<MainPop> main = FindMainPanel()) main->SetFaceGuide(false);
}

void SkinPop::InitPanel() {
  const std::vector<int>& themes = ChosenThemes();
  Resources& resources = Resources::Instance();
  for (int i = 0; i < AllGame->childCount(); ++i) {
    Node& tab = AllGame->Child(i);
    // Tabs beyond the chosen themes are hidden and then skipped, since they have no theme to take
    // a picture from.
    tab.SetActive(i < std::ssize(themes));
    if (i >= std::ssize(themes)) continue;
    const std::string sprite = "Face/" + std::to_string(themes[static_cast<size_t>(i)]);
    tab.At<Image>("Mask/Img").SetSprite(resources.LoadSprite(sprite));
  }
  // Opens on the first tab. With no themes chosen, this call hides every entry instead.
  OnClickSelectGame(0);
}

void SkinPop::SetNoGameSelect() {
  for (int i = 0; i < AllGame->childCount(); ++i) SetGameSelected(i, false);
}

void SkinPop::SetGameSelected(int index, bool selected) {
  Node& tab = AllGame->Child(index);
  tab.At("Choose").SetActive(selected);
  tab.At("UnChoose").SetActive(!selected);
}

void SkinPop::OnClickSelectGame(int index) {
  const std::vector<int>& themes = ChosenThemes();
  SetNoGameSelect();
  // A reveal still under way would go on growing entries that are about to be refilled, and would
  // run beside the new one.
  StopRoutine(reveal_);
  if (index >= std::ssize(themes)) {
    for (const auto& entry : AllFace->children()) entry->SetActive(false);
    return;
  }
  SetGameSelected(index, true);
  const int theme = themes[static_cast<size_t>(index)];
  const int count = SkinsOfTheme(theme);
  for (int k = 0; k < AllFace->childCount(); ++k) {
    Node& entry = AllFace->Child(k);
    // Entry 0 of theme 5200 shows skin 5201, entry 1 shows 5202, and so on. The count is tested
    // first, so ShowSkin is not asked about entries past the theme's last skin.
    entry.SetActive(k < count && ShowSkin(entry, theme + k + 1));
  }
  reveal_ = StartRoutine(DoShowFace());
}

bool SkinPop::ShowSkin(Node& entry, int skinId) {
  const auto& skins = GameData::Instance().GameFaceData;
  const auto found = skins.find(skinId);
  // The caller hides the entry, so a skin missing from the tables leaves a gap and not stale
  // content.
  if (found == skins.end()) return false;
  const SkinMessage& skin = found->second;
  entry.At<Image>("IconMask/Icon").SetSprite(SkinPicture(skinId));
  entry.At<Text>("Name_1").SetText(skin.GameName);
  entry.At<Text>("Name_2").SetText(skin.FaceName);
  entry.At<Text>("Progress/Value")
      .SetText(std::to_string(skin.Value) + "/" + std::to_string(skin.Count));
  Node& bar = entry.At("Progress/Bar");
  const float width = bar.size().x;
  // A count of 0 would divide by zero, so the bar is shown empty.
  const float share = skin.Count > 0 ? static_cast<float>(skin.Value) / skin.Count : 0.f;
  // The bar slides and does not stretch. At a width of 200, 25 of 100 pieces place it at -150, and
  // a full set at 0.
  bar.SetLocalPosition({share * width - width, 0.f});
  // DoShowFace grows the entry from here; without that routine it would stay invisible.
  entry.SetLocalScale(0.f);
  return true;
}

// The entries grow in one after another.
Task<> SkinPop::DoShowFace() {
  auto start = Yielders::Pause(kFirstSeconds);
  co_await start;
  for (Node* entry : AllFace->ListChildren()) {
    // Skipped before the pause, so hidden entries cause no delay in the row.
    if (!entry->activeSelf()) continue;
    auto next = Yielders::Pause(kNextSeconds);
    co_await next;
    Tween::Scale(*entry, 1.f, kGrowSeconds).Ease(Easing::OutBack, kGrowOvershoot);
  }
}

void SkinPop::OnClickClaim() {
  TipCtr::Instance().DoGameTip(LangCtr::Instance().Message.NotEnough);
}

void SkinPop::ShowFaceRule() { UICtr::Instance().Show(GamePanel::SkinSettingPop); }

}  // namespace plinkora::game
