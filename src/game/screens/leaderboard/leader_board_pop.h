#pragma once

#include <optional>
#include <vector>

#include "backend/transport/tavoro_http_response.h"
#include "game/screens/leaderboard/rank_message.h"
#include "game/screens/registry/pop_up_base.h"
#include "platform/media/sprite.h"

namespace plinkora::game {

// The ranking by best score that the backend keeps, the player's own place under it, renaming,
// and the social sign-in while no account is bound.
class LeaderBoardPop : public PopUpBase {
 public:
  using RankResponse = backend::TavoroHttpResponse<std::vector<RankMessage>>;

  // The own row's rank when the player is not among the rows sent.
  static constexpr const char* kUnranked = "500+";
  static constexpr int kNameLength = 11;

  std::string_view PopName() const override { return "LeaderBoardPop"; }
  GamePanel PopType() const override { return GamePanel::LeaderBoardPop; }
  bool PlayOpenEffect() const override { return true; }
  bool NeedShowMask() const override { return true; }

  using PopUpBase::Show;
  void Show() override;
  // Fetches the bind state and the ranking again.
  void InitPanel();
  // After a social sign-in: asks the backend whether the account is now bound.
  Task<> CheckAccountBindAgain();

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;
  void OnUpdate() override;

  void ShowLoading();
  void HideLoading();
  void CheckShowLoginBtn();
  void ShowInputName();
  void DologinFB();
  Task<> GetLoginMessage();
  Task<> InputOK();
  void LoadRankData();
  void InitRankingData();
  void FillRow(Node& item, const RankMessage& row, int index);
  void SetMyRank();
  // The player's own rows of the shown list, after a new name.
  void ShowMyNameInRows(const std::string& name);

  Node* juhua = nullptr;
  bool isLoading = false;
  bool isBindFB = false;
  RankResponse RankResult;
  std::optional<RankMessage> myResult;
  int myRank = 0;
  std::vector<SpriteRef> rankSprite;
  SpriteRef defautSprite;
  Node* content_ = nullptr;
  // The own row has shown a place from an answer.
  bool ownRowShown_ = false;
  // A renaming and the bind check after a sign-in run on when the popup closes meanwhile.
  Routines requests_;
};

}  // namespace plinkora::game
