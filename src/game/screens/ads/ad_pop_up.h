#pragma once

#include <string>

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// The base of the popups that offer a rewarded video. A derived popup sets the controls below in
// its InitPanelComponents, and grants its reward in ClickADCallBack.
class ADPopUp : public PopUpBase {
 public:
  virtual std::string videoPlacement() const = 0;

  using PopUpBase::Show;
  void Show() override;
  void Hide() override;

  Button* ADBtn = nullptr;
  // The next three are optional. This one stands in for the ad button while no video can play,
  // and its child "Juhua" spins.
  Node* ADLoading = nullptr;
  // A button with a text or an image of its own; captions on its children fade in with it.
  Node* NoThanks = nullptr;
  // A toggle between watching and declining.
  Node* ADChoose = nullptr;
  bool ShowADBtn = true;
  // Whether the popup may play its video at all; no popup of the game turns it off.
  bool IsPlayAd = true;
  // Whether to ask once a second if a video can play. If not, the ad button is simply shown.
  bool NeedCheckAdState = true;

 protected:
  void InitPanelComponents() override;
  void InitEventListener() override;
  void OnUpdate() override;

  virtual void CheckADState();
  virtual void ClickADBtn();
  // Hears of every closed video, but of its own placement only once for each video that
  // PlayVideo started. An override calls its base's first and then compares the placement.
  virtual void ClickADCallBack(const std::string& adUnit, const std::string& placeMent);
  // The video that PlayVideo started could not be shown: tells the player and brings the
  // controls back.
  virtual void OnVideoFailed();
  virtual void ClickNoThanks();
  // Hides the no-thanks control and fades it in a little later.
  virtual void NoThanksEffect();
  virtual void ShowNoThanks();
  virtual void ShowNoThanks_Img();
  virtual void ADChooseChanged(bool state);

  // What ClickADBtn does once the player may watch: takes the controls away and starts the video.
  // With no video to play it says so, and leaves the controls alone.
  void PlayVideo();
  // From a click that started a video until that video has closed or failed.
  bool awaitingVideo() const { return awaitingVideo_; }

 private:
  void OfferControls();
  void WithdrawControls();
  void CancelNoThanksEffect();
  void OnVideoClosed(const std::string& adUnit, const std::string& placement);

  bool awaitingVideo_ = false;
};

}  // namespace plinkora::game
