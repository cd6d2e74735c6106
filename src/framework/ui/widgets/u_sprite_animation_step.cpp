/*
 * Steps an image through a list of sprites at a fixed rate. Update gathers frame time and moves at
 * most one sprite per call, so the time a slow frame leaves over is worked off in later updates.
 * SetSprites and Start rebuild the step length and show the first sprite; SetFps rebuilds the step
 * length alone.
 */
#include "framework/ui/widgets/u_sprite_animation_step.h"

#include <utility>

#include "platform/core/clock.h"
#include "platform/io/asset_source.h"
#include "platform/scene/fields.h"

namespace plinkora::framework {

void USpriteAnimationStep::SetSprites(std::vector<SpriteRef> sprites) {
  mSprites = std::move(sprites);
  RebuildAll();
}

void USpriteAnimationStep::SetFps(int fps) {
  mFPS = fps;
  RebuildData();
}

void USpriteAnimationStep::Play() {
  mIndex = 0;
  isPlay = true;
}

void USpriteAnimationStep::Stop() {
  isPlay = false;
  if (!mSprites.empty()) image().SetSprite(mSprites.front());
}

void USpriteAnimationStep::ChangeFrame(int index) {
  image().SetSprite(mSprites.at(index));
  if (isSnap) image().SetNativeSize();
}

void USpriteAnimationStep::RebuildSprite() {
  if (!mSprites.empty()) ChangeFrame(0);
}

void USpriteAnimationStep::RebuildData() {
  mFStep = mFPS > 0 ? 1.f / static_cast<float>(mFPS) : 0.f;
}

void USpriteAnimationStep::RebuildAll() {
  RebuildData();
  RebuildSprite();
}

void USpriteAnimationStep::DeclareFields(Fields& fields) {
  Behaviour::DeclareFields(fields);
  fields.Add("sprites", mSprites);
  fields.Add("fps", mFPS);
  fields.Add("isPlay", isPlay);
  fields.Add("isLoop", isLoop);
  fields.Add("isSnap", isSnap);
  fields.Add("isDestroyOnFinish", isDestroyOnFinish);
}

void USpriteAnimationStep::Update() {
  if (mSprites.empty() || mFPS < 1 || !isPlay) return;
  mDeltaTime += Clock::Instance().deltaTime();
  if (!IsDue(mFStep, mDeltaTime)) return;
  // Takes off one step instead of clearing: at 8 fps a step is 0.125 s, so 0.3 s leaves 0.175 s
  // for the next update.
  mDeltaTime -= mFStep;

  if (++mIndex >= std::ssize(mSprites)) {
    mIndex = 0;
    isPlay = isLoop;
  }
  if (isPlay) {
    ChangeFrame(mIndex);
  } else {
    Finish();
  }
}

void USpriteAnimationStep::Finish() {
  // Raised before the node is destroyed, because the listeners are handed that node.
  onComplete.Raise(node());
  if (isDestroyOnFinish) node().Destroy();
}

}  // namespace plinkora::framework
