#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/handle.h"
#include "platform/scene/component.h"

namespace plinkora {

// How a node's rectangle follows its parent's.
struct RectLayout {
  // Fractions of the parent's rectangle; the node stretches along an axis where they differ.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  // The node's origin, as a fraction of its own rectangle.
  Vec2 pivot{0.5f, 0.5f};
  // The pivot's offset from its place between the anchors.
  Vec2 anchoredPosition;
  // The size beyond the span of the anchors.
  Vec2 sizeDelta;

  friend bool operator==(const RectLayout&, const RectLayout&) = default;
};

// What stays the same when a node changes parent.
enum class Keep { WorldPlacement, LocalPlacement };

// An object of the scene. It owns its children and components; hold it by Handle unless it is a
// fixed part of the holder's own template.
//
// The world is measured in the units of the 720x1280 canvas, from the middle of the window.
class Node final : public Owner {
 public:
  using Children = std::vector<std::unique_ptr<Node>>;
  using Components = std::vector<std::unique_ptr<Component>>;

  // A new, active, empty node at its parent's origin; with no parent, at the top of the scene.
  static Node& Create(std::string name, Node* parent = nullptr);
  // A deep copy of this node, woken as the last child of `parent`. It keeps the name and the local
  // placement; fields that refer to nodes and components inside the copy point into the copy.
  Node& Clone(Node* parent) const;
  // At the end of the frame, with its children.
  void Destroy();
  // At once. Never from a hook or callback of the node itself or of anything under it.
  void DestroyNow();
  ~Node();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  const std::string& layer() const { return layer_; }
  void SetLayer(std::string layer) { layer_ = std::move(layer); }
  // The names from the top of the scene down to this node, joined by "/".
  std::string Path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // A blocked node and all under it still catch the pointer, but their handlers hear nothing.
  bool inputBlocked() const { return inputBlocked_; }
  void SetInputBlocked(bool blocked) { inputBlocked_ = blocked; }
  bool InputBlockedInHierarchy() const;

  // Null at the top of the scene.
  Node* parent() const;
  // Makes this node the last child of `parent`.
  void SetParent(Node* parent, Keep keep = Keep::WorldPlacement);
  // For walks that change nothing. ListChildren is the copy to walk while nodes may come and go.
  const Children& children() const { return children_; }
  std::vector<Node*> ListChildren() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  // Throws std::out_of_range.
  Node& Child(int index) const;
  int SiblingIndex() const;
  // Later siblings draw over earlier ones. The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent_->childCount() - 1); }
  // True for the node itself too.
  bool IsInside(const Node& ancestor) const;

  // The descendant at a path like "Board/Combo/Value", active or not; null when there is none.
  Node* Find(std::string_view path) const;
  // The same for a node that must be there: throws an error naming the path and the template.
  Node& At(std::string_view path) const;
  template <class T>
  T& At(std::string_view path) const {
    return At(path).Get<T>();
  }

  const Components& components() const { return components_; }
  // Wakes at once if the node is active in the hierarchy.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(&MakeComponent<T>));
  }
  Component& AddComponent(Component::Factory factory);
  // The first component that is a T (a class or an interface), or null.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // The same for a component that must be there: throws an error naming it and the node.
  template <class T>
  T& Get() const {
    T* component = GetComponent<T>();
    if (component == nullptr) ThrowMissingComponent(typeid(T));
    return *component;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> matches;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
  }
  // On this node or its nearest ancestor.
  template <class T>
  T* GetComponentInParent() const {
    T* match = GetComponent<T>();
    return match || !parent() ? match : parent()->GetComponentInParent<T>();
  }
  // On this node or, depth first, under it; inactive nodes count.
  template <class T>
  T* GetComponentInChildren() const {
    if (T* match = GetComponent<T>()) return match;
    for (const auto& child : children_) {
      if (T* match = child->GetComponentInChildren<T>()) return match;
    }
    return nullptr;
  }

  // The pivot's place, measured from the parent's pivot.
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 localScale() const { return scale_; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2::Both(scale)); }
  // Degrees anticlockwise; never wrapped.
  float localRotation() const { return rotation_; }
  void SetLocalRotation(float degrees);
  // Depth is carried for callers that lay things out in it; it does not change the picture.
  float localZ() const { return z_; }
  void SetLocalZ(float z) { z_ = z; }

  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  float WorldZ() const;
  void SetWorldZ(float z) { z_ += z - WorldZ(); }
  Affine LocalToParent() const { return Affine::Compose(localPosition(), rotation_, scale_); }
  Affine LocalToWorld() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

  // Nodes from templates have a rectangle. A created node is a mere point, which ignores anchors,
  // until it gets one here or through any of the setters below.
  bool hasRect() const { return hasRect_; }
  void AddRect();
  const RectLayout& layout() const { return layout_; }
  void SetLayout(const RectLayout& layout);
  Vec2 anchoredPosition() const { return layout_.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 sizeDelta() const { return layout_.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  // Sets the size delta that gives this size under the present anchors.
  void SetSize(Vec2 size);
  // Fills the parent's rectangle, less the margins.
  void Stretch(const Insets& margins = {});
  Vec2 size() const;
  // In the node's own space, where the pivot is (0, 0).
  Rect rect() const;
  Rect WorldRect() const { return LocalToWorld().Bounds(rect()); }

  // Says that the picture has changed. Components call it from their setters.
  void MarkChanged() const;

 private:
  friend class Component;
  friend class TemplateBuilder;
  friend class World;
  struct CloneWork;
  struct Placement {
    Vec2 position;
    Vec2 scale;
    float rotation;
    float z;
  };

  explicit Node(std::string name) : name_(std::move(name)) {}

  static Node& ParentOrRoot(Node* parent);
  std::unique_ptr<Node> DormantCopy() const;
  std::unique_ptr<Node> CopyTree(CloneWork& work) const;
  Component& Attach(Component::Factory factory);
  // Links without waking, so that a whole tree can be built first.
  Node& Link(std::unique_ptr<Node> child);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Unlink();
  void RefreshActive();
  void SpreadActive(std::vector<Handle<Component>>& affected);
  void CollectComponents(std::vector<Handle<Component>>& all) const;
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  Placement WorldPlacement() const;
  void SetWorldPlacement(const Placement& placement);
  std::string Whereabouts() const;
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  std::string name_;
  std::string tag_;
  std::string layer_ = "Default";
  // Set on the root of a template's copy.
  std::string templateName_;
  Node* parent_ = nullptr;
  Children children_;
  Components components_;
  RectLayout layout_;
  Vec2 scale_{1.f, 1.f};
  float rotation_ = 0.f;
  float z_ = 0.f;
  bool hasRect_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool inputBlocked_ = false;
  bool isWorldRoot_ = false;
};

}  // namespace plinkora
