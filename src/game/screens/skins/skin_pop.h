#pragma once

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// The collection: the three chosen themes as tabs, and each skin of the selected theme with its
// pieces. A skin can never be claimed.
class SkinPop : public PopUpBase {
 public:
  std::string_view PopName() const override { return "SkinPop"; }
  GamePanel PopType() const override { return GamePanel::SkinPop; }
  bool NeedShowMask() const override { return true; }

  using PopUpBase::Show;
  void Show() override;

  void InitPanel();
  void OnClickSelectGame(int index);
  static void OnClickClaim();
  static void ShowFaceRule();

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;

  void SetNoGameSelect();
  void SetGameSelected(int index, bool selected);
  // Fills the entry; false when the tables hold no such skin.
  static bool ShowSkin(Node& entry, int skinId);
  Task<> DoShowFace();

  Node* AllGame = nullptr;
  Node* AllFace = nullptr;
  RoutineId reveal_ = RoutineId::None;
};

}  // namespace plinkora::game
