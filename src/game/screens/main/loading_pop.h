#pragma once

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// The start-up screen. Its bar gives the remote configuration time to arrive; at nine tenths the
// game makes do with whatever configuration is at hand.
class LoadingPop : public PopUpBase {
 public:
  std::string_view PopName() const override { return "LoadingPop"; }
  GamePanel PopType() const override { return GamePanel::LoadingPop; }

 private:
  static constexpr int TotalStep = 10000;

  void InitPanelComponents() override;
  void OnStart() override;

  Task<> DoLoading();
  Task<> BounceValue();
  int GetLoadingStep() const;
  bool CannotGoOn() const;
  // In place of the bar, for good: without tables waiting cannot help.
  void ShowDamaged();
  int Percent() const { return CurrentStep * 100 / TotalStep; }
  void ShowProgress();
  void FinishLoading();

  Image* LoadingBar = nullptr;
  Text* LoadingValue = nullptr;
  int CurrentStep = 0;
};

}  // namespace plinkora::game
