/*
 * Plays the merge clip once on an active node and switches the node off when the clip completes.
 */
#include "game/board/effects/combine_effect.h"

#include "platform/animation/clip_player.h"
#include "platform/scene/node.h"

namespace plinkora::game {

void CombineEffect::ShowComposeEffect() {
  node().SetActive(true);
  auto& flash = node().Get<ClipPlayer>();
  flash.Play(0, "combine", false);
  // Replaces the earlier subscription, so repeated flashes do not pile up handlers.
  flash.onComplete.Resubscribe(*this, [this](const ClipEntry&) { EffectShowEnd(); });
}

void CombineEffect::HideEffect() {
  node().Get<ClipPlayer>().ClearTrack(0);
  node().SetActive(false);
}

}  // namespace plinkora::game
