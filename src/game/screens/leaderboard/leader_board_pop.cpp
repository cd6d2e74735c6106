#include "game/screens/leaderboard/leader_board_pop.h"

#include <exception>
#include <string>
#include <utility>

#include "backend/tavoro.h"
#include "backend/transport/http_utility.h"
#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/shell/logger_ctr.h"
#include "game/board/shell/utils.h"
#include "game/screens/leaderboard/avatar.h"
#include "game/screens/leaderboard/facebook_ctr.h"
#include "game/screens/leaderboard/ranking_url.h"
#include "game/screens/registry/find_panel.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/io/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr const char* kSocialType = "Facebook";
constexpr const char* kGuest = "Guest";
constexpr const char* kHideLoading = "HideLoading";
// However long the backend takes, the spinner stops after this.
constexpr float kLoadingSeconds = 6.f;
// Anticlockwise, the way the spinner is drawn to turn.
constexpr float kSpinnerDegreesPerFrame = 2.f;
constexpr int kBadgeCount = 3;

// A player whose device has not yet been given an account owns no row, not even a row without an
// id.
bool IsMe(const RankMessage& row) {
  const std::string account = backend::Tavoro::Application().AccountId();
  return !account.empty() && row.AccountId == account;
}

// A score that is no whole number shows nothing rather than a wrong figure.
std::string ScoreText(const std::string& value) {
  const std::optional<int64_t> score = ParseNumber<int64_t>(value);
  return score ? Utils::GetNumberByThousand(*score) : std::string();
}

std::string LocalBestText() { return Utils::GetNumberByThousand(ScoreCtr::Instance().MaxScore); }

std::string ShownName(const std::string& name) {
  return name.empty() ? std::string(kGuest)
                      : Utils::GetPlayerNameBylength(name, LeaderBoardPop::kNameLength);
}

}  // namespace

void LeaderBoardPop::InitPanelComponents() {
  juhua = &node().At("Loading/juhua");
  content_ = &node().At("Scroll View/Viewport/Content");
  PopUpBase::InitPanelComponents();
}

void LeaderBoardPop::InitEventListener() {
  SetEventListener("Me/Login", [this] { DologinFB(); });
  SetEventListener("Close", [this] { HidePanel(); });
  SetEventListener("Me/Name", [this] { ShowInputName(); });
  SetEventListener("Me/Input/OK", [this] { requests_.Start(InputOK()); });
  FacebookCtr::Instance().onBindFinished.Subscribe(
      *this, [this] { requests_.Start(CheckAccountBindAgain()); });
}

void LeaderBoardPop::Show() {
  PopUpBase::Show();
  LoggerCtr::LogEvent("show_leaderboard");
  LoadRankData();
  InitPanel();
}

void LeaderBoardPop::InitPanel() {
  ShowLoading();
  StartRoutine(GetLoginMessage());
}

void LeaderBoardPop::OnUpdate() {
  if (isLoading) juhua->SetLocalRotation(juhua->localRotation() + kSpinnerDegreesPerFrame);
}

void LeaderBoardPop::ShowLoading() {
  node().At("Loading").SetActive(true);
  isLoading = true;
  CancelInvoke(kHideLoading);
  Invoke(kHideLoading, kLoadingSeconds, [this] { HideLoading(); });
}

void LeaderBoardPop::HideLoading() {
  CancelInvoke(kHideLoading);
  node().At("Loading").SetActive(false);
  isLoading = false;
}

void LeaderBoardPop::CheckShowLoginBtn() { node().At("Me/Login").SetActive(!isBindFB); }

void LeaderBoardPop::ShowInputName() {
  node().At("Me/Input").SetActive(true);
  node().At("Me/Name").SetActive(false);
  InputField& field = node().At<InputField>("Me/Input");
  field.SetText(GameData::Instance().UserName);
  field.Focus();
  field.MoveCaretToEnd();
}

void LeaderBoardPop::DologinFB() {
  ShowLoading();
  LoggerCtr::LogEvent("fb_login");
  FacebookCtr::Instance().FBLogin();
}

// Every show starts from hidden rows and the name, not the editor.
void LeaderBoardPop::LoadRankData() {
  Resources& resources = Resources::Instance();
  rankSprite.clear();
  for (int rank = 1; rank <= kBadgeCount; ++rank) {
    rankSprite.push_back(resources.LoadSprite("Objects/rank_" + std::to_string(rank)));
  }
  if (!defautSprite) defautSprite = resources.LoadSprite("Objects/defaultIcon");
  for (int i = 0; i < content_->childCount(); ++i) content_->Child(i).SetActive(false);
  node().At("Offline").SetActive(false);
  node().At("Me/Input").SetActive(false);
  node().At("Me/Name").SetActive(true);
  SetText("Me/Name/Value", GameData::Instance().UserName);
}

Task<> LeaderBoardPop::GetLoginMessage() {
  auto binding = backend::Tavoro::Application().IsBound(kSocialType);
  isBindFB = co_await binding;
  auto reading = backend::HttpUtility::Get<std::vector<RankMessage>>(RankingUrl());
  RankResult = co_await reading;
  HideLoading();
  InitRankingData();
}

void LeaderBoardPop::InitRankingData() {
  myResult.reset();
  CheckShowLoginBtn();
  // Without rows the own place is unknown, and the last one shown stays. Before any answer the
  // row holds no place at all, and its score must not read as a best of nothing.
  if (!RankResult.Data) {
    Log::Info("[LeaderBoardPop] no ranking: " + RankResult.Message);
    node().At("Offline").SetActive(true);
    if (!ownRowShown_) SetText("Me/Score", LocalBestText());
    return;
  }
  const std::vector<RankMessage>& rows = *RankResult.Data;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    if (r == content_->childCount()) Resources::Instance().Instantiate("Objects/Item", content_);
    FillRow(content_->Child(r), rows[r], r);
  }
  SetMyRank();
}

void LeaderBoardPop::FillRow(Node& item, const RankMessage& row, int index) {
  if (IsMe(row)) {
    myResult = row;
    myRank = index + 1;
  }
  item.SetActive(true);
  Image& badge = item.At<Image>("Rank");
  badge.node().SetActive(index < kBadgeCount);
  if (index < kBadgeCount) badge.SetSprite(rankSprite[index]);
  item.At("RankValue").SetActive(index >= kBadgeCount);
  item.At<Text>("RankValue").SetText(std::to_string(index + 1));

  Avatar& avatar = item.At<Avatar>("IconMask/Icon");
  if (row.HeadImageUrl.empty()) {
    avatar.SetSprite(defautSprite);
  } else {
    avatar.SetIcon(row.HeadImageUrl);
  }
  item.At<Text>("Name").SetText(
      ShownName(IsMe(row) ? GameData::Instance().UserName : row.UserName));
  item.At<Text>("Score").SetText(ScoreText(row.Value));
}

void LeaderBoardPop::SetMyRank() {
  ownRowShown_ = true;
  SetText("Me/Name/Value", GameData::Instance().UserName);
  SetText("Me/Rank/Value", myResult ? std::to_string(myRank) : kUnranked);
  SetText("Me/Score", myResult ? ScoreText(myResult->Value) : LocalBestText());
  if (myResult && !myResult->HeadImageUrl.empty()) {
    node().At<Avatar>("Me/IconMask/Icon").SetIcon(myResult->HeadImageUrl);
  }
}

Task<> LeaderBoardPop::InputOK() {
  std::string name = node().At<InputField>("Me/Input").text();
  GameData::Instance().SetUserName(name);
  SetText("Me/Name/Value", name);
  // The main screen shows the name too, and must not go on showing the old one.
  if (const Handle<MainPop> main = FindMainPanel()) main->UpdateUserName();
  node().At("Me/Input").SetActive(false);
  node().At("Me/Name").SetActive(true);

  ShowLoading();
  auto renaming = backend::HttpUtility::Get<std::vector<RankMessage>>(RenameUrl(name));
  co_await renaming;
  HideLoading();
  ShowMyNameInRows(name);
  LoggerCtr::LogEvent("change_nickname");
}

void LeaderBoardPop::ShowMyNameInRows(const std::string& name) {
  if (!RankResult.Data) return;
  const std::vector<RankMessage>& rows = *RankResult.Data;
  for (int r = 0; r < static_cast<int>(rows.size()) && r < content_->childCount(); ++r) {
    if (IsMe(rows[r])) content_->Child(r).At<Text>("Name").SetText(ShownName(name));
  }
}

Task<> LeaderBoardPop::CheckAccountBindAgain() {
  auto binding = backend::Tavoro::Application().IsBound(kSocialType);
  const bool bound = co_await binding;
  isBindFB = bound;
  HideLoading();
  // The sign-in took over the profile's name whatever the backend answered, so every place that
  // shows it follows, even when the bind failed; otherwise they would disagree with the stored
  // name.
  if (const Handle<MainPop> main = FindMainPanel()) main->UpdateUserName();
  SetText("Me/Name/Value", GameData::Instance().UserName);
  ShowMyNameInRows(GameData::Instance().UserName);
  if (bound) {
    LoggerCtr::LogEvent("fb_logined");
    const std::string& icon = GameData::Instance().UserIcon;
    try {
      if (!icon.empty()) node().At<Avatar>("Me/IconMask/Icon").DoGetIcon(icon);
    } catch (const std::exception&) {
      Log::Error("LeaderBoardError : ShowMyAvatarError");
    }
  }
  CheckShowLoginBtn();
}

}  // namespace plinkora::game
