/*
 * Finds the popups in the scene's three containers, files them in one map by popup id, and routes
 * requests to open or close them through that map. Waking publishes the registry, looks up the
 * containers and masks, registers the children and then opens the loading popup, so the other
 * methods rely on Awake having run. Opening a popup can light the mask of its level; HideUIPanel
 * works out both masks again from what is still open. The class also starts a game on the main
 * screen and fetches a date from a web page.
 */
#include "game/screens/registry/ui_ctr.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/board/player/game_data.h"
#include "game/board/shell/logger_ctr.h"
#include "game/board/shell/utils.h"
#include "game/board/view/number_board_pop.h"
#include "game/screens/main/main_pop.h"
#include "platform/io/app_settings.h"
#include "platform/io/resources.h"
#include "platform/io/web_request.h"

namespace plinkora::game {
namespace {

constexpr int kWebTimeTimeoutSeconds = 20;

}  // namespace

void UICtr::Awake() {
  // Comes before InitPanels, so code that runs while the loading popup opens can already use
  // Instance().
  EngineOwned<Handle<UICtr>>() = *this;
  firstLevelMask = &node().At("FirstLevelMask");
  secondLevelMask = &node().At("SecondLevelMask");
  BasePanelParent = &node().At("BasePanel");
  FirstLevelPanelParent = &node().At("FirstLevelPanel");
  SecondLevelPanelParent = &node().At("SecondLevelPanel");
  InitPanels();
}

void UICtr::InitPanels() {
  RegisterChildren(*BasePanelParent);
  RegisterChildren(*FirstLevelPanelParent);
  // Only the second-level ids are kept. A popup missing from this list, even one added later by
  // AddUIPanel, is treated as first-level when a mask is chosen.
  secondLevelPanel = RegisterChildren(*SecondLevelPanelParent);
  // Nobody has seen the dialogs yet, so they go without their hide effects and finishing work.
  for (const Node* container : {FirstLevelPanelParent, SecondLevelPanelParent}) {
    for (Node* dialog : container->ListChildren()) dialog->SetActive(false);
  }
  firstLevelMask->SetActive(false);
  secondLevelMask->SetActive(false);
  // Has to follow the registration, because Show looks the popup up in the map and ignores an
  // unknown id.
  Show(GamePanel::LoadingPop);
}

std::vector<GamePanel> UICtr::RegisterChildren(const Node& container) {
  std::vector<GamePanel> ids;
  for (const auto& child : container.children()) {
    PopUpBase& popup = child->Get<PopUpBase>();
    SetUIPanelDictionary(popup.PopType(), popup);
    ids.push_back(popup.PopType());
  }
  return ids;
}

void UICtr::SetUIPanelDictionary(GamePanel id, PopUpBase& popup) {
  // try_emplace leaves the first popup in place when the id is taken, so a duplicate ends in the
  // exception and never replaces an entry.
  if (GamePanelDic.try_emplace(id, popup).second) return;
  throw std::runtime_error(fmt::format("{}: popup id {} is already registered", popup.node().Path(),
                                       static_cast<int>(id)));
}

Node& UICtr::InstantiatePanel(const std::string& name) {
  Node& panel = Resources::Instance().Instantiate(std::string(PanelResourceUrl) + name,
                                                  FirstLevelPanelParent);
  panel.SetName(name);
  return panel;
}

Handle<PopUpBase> UICtr::GetPanelBase(GamePanel id) const {
  const auto found = GamePanelDic.find(id);
  return found == GamePanelDic.end() ? nullptr : found->second;
}

Handle<MainPop> UICtr::GetMainPanel() const { return GetPanel<MainPop>(GamePanel::MainPop); }

Handle<PopUpBase> UICtr::ClosedPanel(GamePanel id) const {
  // Folds both reasons for refusal, an unknown id and an open popup, into an empty handle, so the
  // two Show overloads need a single test.
  return CheckPanelIsOpen(id) ? nullptr : GetPanelBase(id);
}

void UICtr::Show(GamePanel id) {
  if (const auto popup = ClosedPanel(id)) {
    popup->Show();
    CheckShowBGMask(id);
  }
}

void UICtr::Show(GamePanel id, const std::string& argument) {
  if (const auto popup = ClosedPanel(id)) {
    popup->Show(argument);
    CheckShowBGMask(id);
  }
}

void UICtr::HideUIPanel(GamePanel id) {
  if (const auto popup = GetPanelBase(id)) {
    popup->Hide();
    // A popup that is still active after Hide counts as open here, so a mask it needs stays lit
    // until this check runs again.
    CheckHideBGMask();
  }
}

void UICtr::HideAllGamePanel() {
  for (const Node* container : {FirstLevelPanelParent, SecondLevelPanelParent}) {
    for (const Node* dialog : container->ListChildren()) dialog->Get<PopUpBase>().Hide();
  }
}

bool UICtr::CheckPanelIsOpen(GamePanel id) const {
  const auto popup = GetPanelBase(id);
  return popup && popup->node().activeSelf();
}

bool UICtr::CheckPanelIsOpen() const {
  return std::ranges::any_of(GamePanelDic,
                             [this](const auto& entry) { return CheckPanelIsOpen(entry.first); });
}

void UICtr::CheckShowBGMask(GamePanel id) {
  // A second-level id lights the second mask alone. Of the rest, LoadingPop lights none, and any
  // other id lights the first mask, even one from the base container.
  if (std::ranges::count(secondLevelPanel, id) > 0) {
    secondLevelMask->SetActive(true);
  } else if (id != GamePanel::LoadingPop) {
    firstLevelMask->SetActive(true);
  }
}

void UICtr::CheckHideBGMask() {
  if (!CheckHideSecondLevelMask()) secondLevelMask->SetActive(false);
  // The first mask stays for any open popup that asks for it through NeedShowMask, whatever its
  // level, while the second depends only on whether a second-level popup is open.
  const bool needed = std::ranges::any_of(GamePanelDic, [this](const auto& entry) {
    return CheckPanelIsOpen(entry.first) && entry.second->NeedShowMask();
  });
  if (!needed) firstLevelMask->SetActive(false);
}

bool UICtr::CheckHideSecondLevelMask() const {
  return std::ranges::any_of(secondLevelPanel,
                             [this](GamePanel id) { return CheckPanelIsOpen(id); });
}

void UICtr::StartGame() {
  LoggerCtr::LogEvent("game_start");
  const GameData& data = GameData::Instance();
  if (!data.IsOrganicUser && data.IsNewPlayer) NumberBoardPop::Registered().SetFinger(true);
  // The handle is used without a test, so MainPop must be registered before a game starts.
  const Handle<MainPop> main = GetMainPanel();
  main->ShowOrganic();
  main->InitMainPanel();
}

void UICtr::UpdatePlayerData() { GetMainPanel()->UpdatePlayerData(); }

Task<> UICtr::GetTimeFromWWW() {
  WebRequest request;
  request.url = AppSettings::Instance().GetString("timePageUrl");
  request.timeoutSeconds = kWebTimeTimeoutSeconds;
  auto sending = WebClient::Instance().Send(std::move(request));
  const WebResponse response = co_await sending;
  // Only a connection error ends in the log. Every other outcome goes on to the date, which is
  // passed as empty text when the header is absent.
  if (response.outcome == WebOutcome::ConnectionError) {
    Log::Info(response.error);
  } else {
    Utils::FormattingGMT(response.Header("Date").value_or(""));
  }
}

}  // namespace plinkora::game
