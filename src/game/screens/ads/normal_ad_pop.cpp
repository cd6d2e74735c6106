/*
 * Binds the template's controls to the offer that ADPopUp runs, and closes the panel after its own
 * video.
 */
#include "game/screens/ads/normal_ad_pop.h"

#include "platform/ui/button.h"

namespace plinkora::game {

void NormalADPop::InitPanelComponents() {
  ADBtn = &node().At<Button>("ADBtn");
  ADLoading = &node().At("ADLoading");
  NoThanks = &node().At("Close");
  ADPopUp::InitPanelComponents();
}

void NormalADPop::Show() {
  ADPopUp::Show();
  // Has to follow the base's Show, which would make the no-thanks control visible again.
  InitPanel();
}

void NormalADPop::ClickADCallBack(const std::string& adUnit, const std::string& placeMent) {
  ADPopUp::ClickADCallBack(adUnit, placeMent);
  if (placeMent == videoPlacement()) HidePanel();
}

}  // namespace plinkora::game
