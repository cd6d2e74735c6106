#include "platform/scene/world.h"

#include <algorithm>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/engine_owned.h"
#include "platform/core/log.h"

namespace plinkora {

World::World() : root_(new Node("")) {
  root_->isWorldRoot_ = true;
  root_->activeInHierarchy_ = true;
}

World::~World() = default;

World& World::Instance() { return EngineOwned<World>(); }

void World::LoadScene(const std::string& name, const Template& scene, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    for (const auto& node : topNodes()) {
      if (!Persists(*node)) node->Destroy();
    }
    scenes_.clear();
  }

  // Every node is in place before the first one wakes, so that they can find one another.
  const std::unique_ptr<Node> copy = scene.root().DormantCopy();
  std::vector<Handle<Node>> nodes;
  for (Node* node : copy->ListChildren()) {
    if (node->templateName_.empty()) node->templateName_ = copy->templateName_;
    nodes.emplace_back(root_->Link(node->Unlink()));
  }
  scenes_.push_back({name, nodes});
  for (const auto& node : nodes) {
    if (node) node->RefreshActive();
  }
}

bool World::UnloadScene(std::string_view name) {
  const auto scene = std::ranges::find(scenes_, name, &LoadedScene::name);
  if (scene == scenes_.end()) return false;
  for (const auto& node : scene->nodes) {
    if (node && !Persists(*node)) node->Destroy();
  }
  scenes_.erase(scene);
  return true;
}

bool World::IsSceneLoaded(std::string_view name) const {
  return std::ranges::find(scenes_, name, &LoadedScene::name) != scenes_.end();
}

void World::KeepAcrossScenes(Node& node) {
  std::erase(persistent_, nullptr);
  persistent_.emplace_back(node);
}

bool World::Persists(const Node& node) const {
  return std::ranges::find(persistent_, &node, &Handle<Node>::get) != persistent_.end();
}

// By index, because a hook may enable further behaviours and so grow the list.
template <class Hook>
void World::ForEachRunning(std::string_view hookName, Hook hook) {
  for (size_t i = 0; i < behaviours_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Behaviour* behaviour = behaviours_[i].get();
    if (behaviour == nullptr || !behaviour->live_) continue;
    if (!std::exchange(behaviour->started_, true)) {
      Guarded("Start", [behaviour] { behaviour->Start(); });
    }
    if (behaviours_[i] && behaviour->live_) Guarded(hookName, [&] { hook(*behaviour); });
  }
}

void World::RunStarts() {
  std::erase_if(behaviours_, [](const Handle<Behaviour>& each) { return !each; });
  ForEachRunning("Start", [](Behaviour&) {});
}

void World::RunFixedUpdates() {
  constexpr double kStep = Clock::kFixedStepSeconds;
  for (; IsDue(fixedTime_ + kStep, Clock::Instance().gameTime()); fixedTime_ += kStep) {
    ForEachRunning("FixedUpdate", [](Behaviour& each) { each.FixedUpdate(); });
  }
}

void World::RunUpdates() {
  ForEachRunning("Update", [](Behaviour& each) { each.Update(); });
}

void World::RunLateUpdates() {
  ForEachRunning("LateUpdate", [](Behaviour& each) { each.LateUpdate(); });
}

void World::NotifyFocus(bool focused) {
  ForEachRunning("OnApplicationFocus", [=](Behaviour& each) { each.OnApplicationFocus(focused); });
}

void World::NotifyPause(bool paused) {
  ForEachRunning("OnApplicationPause", [=](Behaviour& each) { each.OnApplicationPause(paused); });
}

// Unlike the other hooks this starts nobody: a behaviour that never began has nothing to end.
void World::NotifyQuit() {
  for (const auto& each : std::vector(behaviours_)) {
    if (each && each->live_ && each->started_) {
      Guarded("OnApplicationQuit", [&each] { each->OnApplicationQuit(); });
    }
  }
}

void World::DestroyPending() {
  while (!doomedComponents_.empty() || !doomedNodes_.empty()) {
    for (const auto& component : std::exchange(doomedComponents_, {})) {
      if (component) DestroyComponent(*component);
    }
    for (const auto& node : std::exchange(doomedNodes_, {})) {
      if (node) node->DestroyNow();
    }
  }
}

void World::DestroyComponent(Component& component) {
  component.Shutdown();
  component.Renew();
  Node::Components& siblings = component.node().components_;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  const std::unique_ptr<Component> doomed = std::move(*place);
  siblings.erase(place);
}

void World::Clear() {
  while (!topNodes().empty()) topNodes().back()->DestroyNow();
  scenes_.clear();
}

}  // namespace plinkora
