#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/node.h"
#include "platform/scene/template.h"

namespace plinkora {

enum class LoadSceneMode { Single, Additive };

// Every live node, the scenes they came with, and the behaviours that get frame hooks.
class World {
 public:
  World();
  ~World();

  static World& Instance();

  // The nodes at the top of the scene, in drawing order.
  const Node::Children& topNodes() const { return root_->children(); }
  // A path from the top of the scene, or null.
  Node* Find(std::string_view path) const { return root_->Find(path); }

  // A scene is a template whose root's children become top nodes. `Single` first destroys every
  // top node that does not persist, at the end of the frame.
  void LoadScene(const std::string& name, const Template& scene, LoadSceneMode mode);
  // Destroys the scene's nodes at the end of the frame. False when no such scene is loaded.
  bool UnloadScene(std::string_view name);
  bool IsSceneLoaded(std::string_view name) const;
  // Lets a top node outlive its scene.
  void KeepAcrossScenes(Node& node);

  // Grows whenever something visible changes; while it stands still nothing needs drawing.
  uint64_t revision() const { return revision_; }
  void MarkChanged() { ++revision_; }

  // The steps of a frame. Behaviours get each hook in the order they were first enabled.
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void DestroyPending();

  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  void NotifyQuit();
  // Destroys every node now, last first.
  void Clear();

 private:
  friend class Behaviour;
  friend class Component;
  friend class Node;

  struct LoadedScene {
    std::string name;
    std::vector<Handle<Node>> nodes;
  };

  template <class Hook>
  void ForEachRunning(std::string_view hookName, Hook hook);
  bool Persists(const Node& node) const;
  static void DestroyComponent(Component& component);

  std::unique_ptr<Node> root_;
  std::vector<LoadedScene> scenes_;
  std::vector<Handle<Node>> persistent_;
  std::vector<Handle<Behaviour>> behaviours_;
  std::vector<Handle<Node>> doomedNodes_;
  std::vector<Handle<Component>> doomedComponents_;
  double fixedTime_ = 0.0;
  uint64_t revision_ = 0;
};

}  // namespace plinkora
