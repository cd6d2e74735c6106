/*
 * Runs a component's hooks as its own flag and its node's activity change. Sync wakes it once,
 * then compares the wanted state with live_ and runs OnEnable or OnDisable only on a difference.
 * Shutdown ends this for good, so later Syncs do nothing.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

namespace plinkora {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Sync();
}

void Component::Destroy() { World::Instance().doomedComponents_.emplace_back(this); }

void Component::DeclareFields(Fields& fields) { fields.Add("enabled", enabled_); }

void Component::Sync() {
  if (shutDown_) return;
  if (!awake_ && node_->activeInHierarchy()) {
    // Set before the hook, so that a Sync started inside Awake does not run Awake again.
    awake_ = true;
    Guarded("Awake", [this] { Awake(); });
  }

  // Read only now: Awake may have switched the component or its node off again.
  const bool live = enabled_ && node_->activeInHierarchy();
  if (live == live_) return;
  live_ = live;
  node_->MarkChanged();
  if (live) {
    JoinFrameLoop();
    Guarded("OnEnable", [this] { OnEnable(); });
  } else {
    Guarded("OnDisable", [this] { OnDisable(); });
  }
}

void Component::Shutdown() {
  if (std::exchange(shutDown_, true)) return;
  if (std::exchange(live_, false)) Guarded("OnDisable", [this] { OnDisable(); });
  if (awake_) Guarded("OnDestroy", [this] { OnDestroy(); });
  StopWithNode();
  node_->MarkChanged();
}

}  // namespace plinkora
