#include "game/screens/main/grade_pop.h"

#include "game/board/shell/utils.h"
#include "platform/ui/button.h"

namespace plinkora::game {
namespace {

constexpr int kTopGrade = 5;

}  // namespace

void GradePop::InitPanelComponents() {
  allStar = &node().At("AllStar");
  PopUpBase::InitPanelComponents();
}

void GradePop::InitEventListener() {
  for (int i = 0; i < allStar->childCount(); ++i) {
    SetEventListener(allStar->Child(i).Get<Button>(), [this, i] { ClickStar(i); });
  }
  SetEventListener("Submit", [this] { DoConfirm(); });
  SetEventListener("Close", [this] { HidePanel(); });
}

void GradePop::Show() {
  PopUpBase::Show();
  InitPanel();
}

void GradePop::InitPanel() {
  gradeValue = 0;
  ShowGrade();
}

void GradePop::ClickStar(int index) {
  gradeValue = index + 1;
  ShowGrade();
}

void GradePop::ShowGrade() {
  for (int i = 0; i < allStar->childCount(); ++i) {
    allStar->Child(i).At("Choose").SetActive(i < gradeValue);
  }
  SetButtonAvailable(node().At<Button>("Submit"), gradeValue > 0);
}

void GradePop::DoConfirm() {
  if (gradeValue == kTopGrade) Utils::AccessAppStore();
  HidePanel();
}

}  // namespace plinkora::game
