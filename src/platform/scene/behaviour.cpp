/*
 * Passes a behaviour's invokes to the shared scheduler with the behaviour itself as owner, and
 * enters it in the world's list for the frame loop.
 */
#include "platform/scene/behaviour.h"

#include "platform/scene/world.h"

namespace plinkora {

void Behaviour::Invoke(std::string_view name, float delay, Action call) {
  // No interval: the call runs once.
  Scheduler::Instance().Invoke(*this, name, delay, std::nullopt, std::move(call));
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float interval, Action call) {
  Scheduler::Instance().Invoke(*this, name, delay, interval, std::move(call));
}

void Behaviour::CancelInvoke(std::string_view name) {
  Scheduler::Instance().CancelInvoke(*this, name);
}

void Behaviour::CancelInvokes() { Scheduler::Instance().CancelInvokes(*this); }

bool Behaviour::IsInvoking(std::string_view name) const {
  return Scheduler::Instance().IsInvoking(*this, name);
}

void Behaviour::JoinFrameLoop() {
  // The exchange returns the old flag, so a second call adds no duplicate entry.
  if (!std::exchange(inFrameLoop_, true)) World::Instance().behaviours_.emplace_back(this);
}

}  // namespace plinkora
