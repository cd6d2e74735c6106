#include "game/screens/main/record_pop.h"

#include "game/board/player/score_ctr.h"
#include "game/board/shell/utils.h"
#include "game/board/view/number.h"
#include "game/screens/rewards/prizes.h"

namespace plinkora::game {

void RecordPop::InitPanelComponents() {
  DrawEffects = {"BG"};
  ScaleEffects = {{"MaxScore", 1, ChildAppearKind::Show},
                  {"MaxNumber", 1},
                  {"MaxCombo|Title", 1, ChildAppearKind::Show},
                  {"Close", 1}};
  PopUpBase::InitPanelComponents();
}

void RecordPop::InitEventListener() {
  SetEventListener("Close", [this] { HidePanel(); });
}

void RecordPop::Show() {
  PopUpBase::Show();
  InitPanel();
}

void RecordPop::InitPanel() {
  const ScoreCtr& scores = ScoreCtr::Instance();
  SetText("MaxScore/Value", Utils::GetNumberByThousand(scores.MaxScore));
  node().At<Number>("MaxNumber/Cube").UpdateCube(RecordCube());
  SetText("MaxCombo", std::to_string(scores.MaxCombo));
}

}  // namespace plinkora::game
