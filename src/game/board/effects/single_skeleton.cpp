/*
 * Plays clips on the node's clip player, one at a time or as a queue that moves on when a clip
 * completes. InitSkeleton must run first, as it fetches the player. PlayEffects starts the first
 * name, and from then on PlayEffectsComplete picks the next by the track of the finished clip.
 */
#include "game/board/effects/single_skeleton.h"

#include <utility>

#include "platform/scene/node.h"

namespace plinkora::game {

void SingleSkeleton::InitSkeleton(std::string initialSkin) {
  initialSkin_ = std::move(initialSkin);
  skeleton_ = node().Get<ClipPlayer>();
}

void SingleSkeleton::BeforePlay() {
  if (initialSkin_.empty()) return;
  skeleton_->SetSkin(initialSkin_);
  skeleton_->Reset();
}

void SingleSkeleton::PlayEffect(std::string_view name, bool loop, Callback callback, int track) {
  BeforePlay();
  skeleton_->Play(track, name, loop);
  if (callback) skeleton_->onComplete.Resubscribe(*this, std::move(callback));
}

void SingleSkeleton::PlayEffects(std::vector<std::string> names, Callback callback, int track) {
  effectNames_ = std::move(names);
  effectsCallBack_ = std::move(callback);
  effectPlayIndex_ = 0;
  PlayListed(track, false);
}

void SingleSkeleton::PlayListed(int track, bool loop) {
  const auto onComplete = [this](const ClipEntry& entry) { PlayEffectsComplete(entry); };
  PlayEffect(effectNames_.at(effectPlayIndex_), loop, onComplete, track);
}

void SingleSkeleton::PlayEffectsComplete(const ClipEntry& entry) {
  if (entry.track == kEndlessTrack) {
    ++effectPlayIndex_;
  } else if (!effectNames_.empty()) {
    // Off the endless track the finished name leaves the list, so index 0 is the next clip.
    effectNames_.erase(effectNames_.begin());
  }
  if (effectPlayIndex_ >= effectNames_.size()) effectPlayIndex_ = 0;

  if (!effectNames_.empty()) {
    // With a and b on the hold track, a plays once and is erased, which leaves one name, so b
    // loops.
    PlayListed(entry.track, entry.track == kHoldLastTrack && effectNames_.size() == 1);
  } else if (const Callback callback = std::exchange(effectsCallBack_, {})) {
    // Only once, though a last clip that loops goes on completing.
    callback(entry);
  }
}

}  // namespace plinkora::game
