#pragma once

#include <queue>
#include <string>
#include <string_view>

#include "game/screens/registry/pop_up_base.h"

namespace plinkora {
class Text;
}

namespace plinkora::game {

class Bollon;

// The screen around the board: the balances, the player's name, and the buttons that lead to every
// other screen. Organic players see nothing that has to do with cash.
class MainPop : public PopUpBase {
 public:
  std::string_view PopName() const override { return "MainPop"; }
  GamePanel PopType() const override { return GamePanel::MainPop; }

  // Once, in this order, when play starts.
  void ShowOrganic();
  void InitMainPanel();

  void UpdatePlayerData();
  void UpdateUserName();
  // The two debug counters, which the template keeps hidden.
  void UpdateTestValue();

  void CheckMissionBtn();
  void CheckFaceBtn();
  void CheckDailyGiftBtn();
  void CheckInKindBtn();
  void CheckInKindBtnTime();
  void CheckInKindGuide();

  void ShowMissionGuide();
  void HideMissionGuide();
  void SetFaceGuide(bool state);
  void SetDailyGiftGuide(bool state);
  void SetInKindGuide(bool state);
  void SetDollarGuide(bool state);
  // Dims the screen while a skill is armed.
  void SetSkillMaskState(bool state);
  // Rests the hands of the top bar's lower row while the skill bar lies over it.
  void CoverRowGuides(bool covered);

  // Counts the text of the balance stored under `key` up from `start`.
  void ChangeAssets(std::string_view key, int start, int amount);
  void ShowCoinShine();
  void ShowDollarShine();
  // Floats "+ amount" above the coins; only the kind "Coin" has this effect.
  void ShowAssetsAddEffect(std::string_view kind, int amount);
  void ShowDollarClaimEffect(int cents);
  // Flies coins from the middle of the screen into the coin icon.
  Task<> ShowGetSpinReward(int count);

  // The seconds until the next balloon is due. Nothing is scheduled with them.
  int InvokeShowBall() const;
  void ShowCoinBall();
  void ShowBallCoinPanelEnd(bool taken);

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;

  static void ShowSettingPanel();
  static void ShowRecordPanel();
  static void OnClickCoin();
  static void OnClickDollar();
  static void ShowDailyGiftPanel();
  static void ShowFacePanel();
  static void ShowMissionPanel();
  static void ShowRankPanel();
  static void ShowInKindPanel();
  void OnClickChangeName();
  void ChangeNameEnd();

  void CheckLang();
  void ShowGiftBtnTime();
  void SetBurstShown(bool shown);
  void ShowAmazonEffectEnd() { SetBurstShown(false); }
  void EffectCallBack(Node& arrived);
  Node& TakeFlyingCoin();

  Node* topbar = nullptr;
  Node* bottomBar = nullptr;
  Node* guideMask = nullptr;
  Node* dollarBtn = nullptr;
  Node* skillMask = nullptr;
  Node* name = nullptr;
  Node* reName = nullptr;
  Bollon* coinBall = nullptr;
  Text* coin = nullptr;
  Text* dollar = nullptr;
  Node* missionBtn = nullptr;
  Node* rankBtn = nullptr;
  // A scene may leave these three out.
  Node* faceBtn = nullptr;
  Node* giftBtn = nullptr;
  Node* inKindBtn = nullptr;
  Node* dollarEffect = nullptr;
  std::queue<Handle<Node>> coinQueue;
  Tween coinIconTweener;
  Vec2 coinEffectHome_;
  // The next-day gift's countdown has ended in this run.
  bool canGetDailyGift = false;
  Routines requests_;
};

}  // namespace plinkora::game
