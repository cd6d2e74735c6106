/*
 * A dialog that joins the collection's rules from the language texts into one message whenever it
 * is shown, with a blank line after each rule, and hides itself when Close is clicked.
 */
#include "game/screens/skins/skin_setting_pop.h"

#include "game/board/shell/lang_ctr.h"

namespace plinkora::game {

void SkinSettingPop::InitPanelComponents() {
  DrawEffects = {"BG"};
  ScaleEffects = {{"Close", 2, ChildAppearKind::Show}, {"Message", 1, ChildAppearKind::FadeInText}};
  PopUpBase::InitPanelComponents();
}

void SkinSettingPop::InitEventListener() {
  SetEventListener("Close", [this] { HidePanel(); });
}

void SkinSettingPop::Show() {
  PopUpBase::Show();
  SetMessage();
}

void SkinSettingPop::SetMessage() {
  std::string message;
  for (const std::string& rule : LangCtr::Instance().Message.FaceRule) message += rule + "\n\n";
  SetText("Message", std::move(message));
}

}  // namespace plinkora::game
