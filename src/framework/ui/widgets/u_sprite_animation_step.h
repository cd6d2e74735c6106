#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/image.h"

namespace plinkora::framework {

// A flip-book on its node's image. It never skips a sprite, however long a frame takes.
class USpriteAnimationStep : public Behaviour {
 public:
  const std::vector<SpriteRef>& sprites() const { return mSprites; }
  // Shows the first of them.
  void SetSprites(std::vector<SpriteRef> sprites);
  int fps() const { return mFPS; }
  // Below 1 the animation stands still.
  void SetFps(int fps);
  // In seconds.
  float Length() const { return static_cast<float>(mSprites.size()) * mFStep; }

  // From the beginning; the sprite that is showing stays until the next step.
  void Play();
  void Pause() { isPlay = false; }
  // Pauses on the first sprite.
  void Stop();
  // Throws std::out_of_range.
  void ChangeFrame(int index);

  void RebuildSprite();
  void RebuildData();
  void RebuildAll();

  void DeclareFields(Fields& fields) override;

  bool isPlay = true;
  bool isLoop = true;
  // The node takes each sprite's own size.
  bool isSnap = true;
  bool isDestroyOnFinish = false;
  // Raised at the end of an animation that does not loop.
  Event<Node&> onComplete;

 protected:
  void Start() override { RebuildAll(); }
  void Update() override;

 private:
  Image& image() const { return node().Get<Image>(); }
  void Finish();

  std::vector<SpriteRef> mSprites;
  int mFPS = 8;
  float mDeltaTime = 0.f;
  float mFStep = 1.f / 8.f;
  int mIndex = 0;
};

}  // namespace plinkora::framework
