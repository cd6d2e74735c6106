#pragma once

#include <filesystem>
#include <string>

#include "framework/runtime/core/ve_game_action.h"
#include "platform/media/sprite.h"
#include "platform/media/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer_handler.h"

namespace plinkora {
class Image;
class Text;
class VideoPlayer;
}  // namespace plinkora

namespace plinkora::framework {

class URawImage;

// The house ad's player, on the template "VideoCanvas". It counts down the clip's length; only
// then can the viewer close it, which earns the reward. A tap on the video, or the download
// button, opens the ad's address.
class AdVideoPlayer final : public Behaviour, public ClickHandler {
 public:
  static constexpr int kTextureWidth = 720;
  static constexpr int kTextureHeight = 1280;
  // Shown before the first clip has told its length.
  static constexpr int kDefaultSeconds = 30;
  static constexpr double kStartedSeconds = 0.1;

  // False, with the player hidden again, when the video does not open.
  bool PlayWithUrl(const std::filesystem::path& path, SpriteRef icon, std::string target,
                   VeGameAction<> onComplete);
  void CloseBtnClick();
  void SoundClick();
  void DownloadClick();
  void OnPointerClick(const PointerEvent& event) override;

  bool isOver() const { return mIsOver; }
  bool isShowing() const { return mIsShowing; }
  bool soundOn() const { return mSoundSwith; }
  bool downloadShown() const { return mDownloadSwith; }
  int totalTime() const { return mTotalTime; }

  void DeclareFields(Fields& fields) override;

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void OnPlayHandle();
  void Showing();
  void OnOverHandle();
  void SwithDownloadView(bool shown);
  void ShowCountdown(int seconds);

  TextureRef mRt;
  Handle<VideoPlayer> vPlayer;
  Handle<URawImage> mImg;
  Handle<Node> mCoolGo;
  Handle<Node> mCloseGo;
  Handle<Node> mSoundGo;
  Handle<Node> mDownloadGo;
  Handle<Node> mSoundOnGo;
  Handle<Node> mSoundOffGo;
  Handle<Text> mCoolLabel;
  Handle<Image> mIcon;
  bool mIsOver = false;
  bool mIsShowing = false;
  bool mDownloadSwith = false;
  bool mSoundSwith = false;
  float mTimerCount = 0.f;
  int mTotalTime = kDefaultSeconds;
  int mShowTime = 0;
  std::string mTargetUrl;
  VeGameAction<> mOnVideoComplete;
};

}  // namespace plinkora::framework
