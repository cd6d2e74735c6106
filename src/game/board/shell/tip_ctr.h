#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace plinkora {
class Text;
}

namespace plinkora::game {

// The toast: a short text that hides itself.
class GameTips : public Behaviour {
 public:
  // A new text replaces the old one and gets the full time.
  void Show(const std::string& text);
  void Hide();

  // In seconds.
  int showTime = 2;

 protected:
  void Awake() override;

 private:
  Text* text_ = nullptr;
};

// Shows toasts above everything else.
class TipCtr {
 public:
  static TipCtr& Instance();

  // Creates the toast's canvas.
  void InitAnnexGame();
  void DoGameTip(const std::string& text) const;

  Handle<GameTips> GameTip;
};

}  // namespace plinkora::game
