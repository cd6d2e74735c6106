/*
 * Plays one clip into a texture shared by the video player and the on-screen image, in three
 * phases kept in mIsShowing and mIsOver: waiting for the first picture, running, and over.
 * PlayWithUrl resets the state and starts the clip, Update notices the first picture, and
 * FixedUpdate runs the countdown that brings up the close button. Closing calls the callback given
 * to PlayWithUrl; a clip that does not start drops it uncalled.
 */
#include "framework/content/ads/ad_video_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/runtime/telemetry/q_logger.h"
#include "framework/ui/widgets/standard_controls.h"
#include "platform/core/clock.h"
#include "platform/io/url_opener.h"
#include "platform/media/video_player.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace plinkora::framework {
namespace {

// A null handle or a node without a Button is passed over, so a template may leave a control out.
void Bind(const Handle<Node>& button, const Owner& owner, Action click) {
  if (Button* found = button ? button->GetComponent<Button>() : nullptr) {
    found->onClick.Subscribe(owner, std::move(click));
  }
}

void Show(const Handle<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void AdVideoPlayer::DeclareFields(Fields& fields) {
  Behaviour::DeclareFields(fields);
  fields.Add("player", vPlayer);
  fields.Add("image", mImg);
  fields.Add("countdown", mCoolGo);
  fields.Add("close", mCloseGo);
  fields.Add("sound", mSoundGo);
  fields.Add("download", mDownloadGo);
  fields.Add("soundOn", mSoundOnGo);
  fields.Add("soundOff", mSoundOffGo);
  fields.Add("countdownLabel", mCoolLabel);
  fields.Add("icon", mIcon);
}

void AdVideoPlayer::Awake() {
  mRt = std::make_shared<Texture>(kTextureWidth, kTextureHeight);
  if (vPlayer) vPlayer->SetTargetTexture(mRt);
  if (mImg) mImg->SetTexture(mRt);
  Bind(mCloseGo, *this, [this] { CloseBtnClick(); });
  Bind(mSoundGo, *this, [this] { SoundClick(); });
  Bind(mDownloadGo, *this, [this] { DownloadClick(); });
}

bool AdVideoPlayer::PlayWithUrl(const std::filesystem::path& path, SpriteRef icon,
                                std::string target, VeGameAction<> onComplete) {
  node().SetActive(true);
  mDownloadSwith = false;
  mOnVideoComplete = std::move(onComplete);
  mTargetUrl = std::move(target);
  if (mIcon) mIcon->SetSprite(std::move(icon));
  vPlayer->SetUrl(path);
  OnPlayHandle();
  vPlayer->Play();
  if (vPlayer->isPlaying()) return true;
  mOnVideoComplete = nullptr;
  node().SetActive(false);
  return false;
}

void AdVideoPlayer::OnPlayHandle() {
  mIsOver = false;
  mIsShowing = false;
  mTimerCount = 0.f;
  // SoundClick flips the flag, so starting from false leaves each clip with its sound on, whatever
  // was chosen during the last one.
  mSoundSwith = false;
  SoundClick();
  vPlayer->SetDirectAudioMute(0, false);
  ShowCountdown(mTotalTime);
  Show(mCloseGo, false);
  Show(mCoolGo, false);
  SwithDownloadView(false);
  if (mImg) mImg->SetColor(kWhite.WithAlpha(0.f));
}

// The picture shows once the clip has really begun, so a slow start shows no stale frame.
void AdVideoPlayer::Update() {
  if (mIsOver || mIsShowing || vPlayer->time() <= kStartedSeconds) return;
  Showing();
}

void AdVideoPlayer::Showing() {
  Show(mCoolGo, true);
  SwithDownloadView(true);
  if (mImg) mImg->SetColor(kWhite);
  mIsShowing = true;
  mTotalTime = static_cast<int>(vPlayer->length());
}

void AdVideoPlayer::FixedUpdate() {
  if (mIsOver) return;
  mTimerCount += Clock::kFixedStepSeconds;
  // The timer counts from the start of play, not from the first picture. A clip of 15.8 seconds
  // gives mTotalTime 15; at 3.2 seconds the floor is 3 and 12 remain, and at 15 the ad is over.
  const int remaining = mTotalTime - static_cast<int>(std::floor(mTimerCount));
  if (remaining <= 0) OnOverHandle();
  if (remaining != mShowTime) ShowCountdown(remaining);
}

void AdVideoPlayer::ShowCountdown(int seconds) {
  mShowTime = seconds;
  if (mCoolLabel) mCoolLabel->SetText(std::to_string(std::max(seconds, 0)));
}

void AdVideoPlayer::OnOverHandle() {
  mIsOver = true;
  mIsShowing = false;
  Show(mCloseGo, true);
  Show(mCoolGo, false);
  SwithDownloadView(true);
}

void AdVideoPlayer::SoundClick() {
  mSoundSwith = !mSoundSwith;
  Show(mSoundOnGo, mSoundSwith);
  Show(mSoundOffGo, !mSoundSwith);
  vPlayer->SetDirectAudioMute(0, !mSoundSwith);
}

void AdVideoPlayer::SwithDownloadView(bool shown) {
  Show(mSoundGo, shown);
  Show(mDownloadGo, shown);
  mDownloadSwith = shown;
}

void AdVideoPlayer::CloseBtnClick() {
  vPlayer->Stop();
  node().SetActive(false);
  // The callback is moved out before it is called, so it cannot run twice for one show, and a new
  // play started from inside it keeps its own.
  const VeGameAction<> complete = std::exchange(mOnVideoComplete, nullptr);
  QLogger::Guard([&] { complete(); });
  // Blanks the shared texture so that this clip's last frame cannot appear in the next show.
  std::ranges::fill(mRt->bytes(), uint8_t{0});
  mRt->Apply();
}

void AdVideoPlayer::DownloadClick() { UrlOpener::Instance().Open(mTargetUrl); }

// While the clip runs, a tap only toggles the sound and download buttons. It opens the address
// once the ad is over, and does nothing before the first picture.
void AdVideoPlayer::OnPointerClick(const PointerEvent& /*event*/) {
  if (mIsOver) {
    DownloadClick();
    SwithDownloadView(true);
  } else if (mIsShowing) {
    SwithDownloadView(!mDownloadSwith);
  }
}

}  // namespace plinkora::framework
