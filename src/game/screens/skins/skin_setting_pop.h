#pragma once

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// The rules of the collection, which say that nothing can be claimed.
class SkinSettingPop : public DialogPopUp<PopupOpenEffect::StretchIn> {
 public:
  std::string_view PopName() const override { return "SkinSettingPop"; }
  GamePanel PopType() const override { return GamePanel::SkinSettingPop; }

  using PopUpBase::Show;
  void Show() override;

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;

  void SetMessage();
};

}  // namespace plinkora::game
