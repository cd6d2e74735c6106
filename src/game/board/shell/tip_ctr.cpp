#include "game/board/shell/tip_ctr.h"

#include "platform/core/engine_owned.h"
#include "platform/io/resources.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace plinkora::game {

void GameTips::Awake() { text_ = &node().At<Text>("Value"); }

void GameTips::Show(const std::string& text) {
  // First, since a toast that its template hides has not woken yet.
  node().SetActive(true);
  text_->SetText(text);
  CancelInvoke("Hide");
  Invoke("Hide", static_cast<float>(showTime), [this] { Hide(); });
}

void GameTips::Hide() { node().SetActive(false); }

TipCtr& TipCtr::Instance() { return EngineOwned<TipCtr>(); }

void TipCtr::InitAnnexGame() {
  GameTip = Resources::Instance().Instantiate("Objects/MyCanvas").At<GameTips>("GameTip");
  GameTip->Hide();
}

void TipCtr::DoGameTip(const std::string& text) const { GameTip->Show(text); }

}  // namespace plinkora::game
