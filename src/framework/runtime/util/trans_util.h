#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "framework/runtime/core/ve_game_action.h"
#include "platform/scene/node.h"

namespace plinkora::framework {

// Makes, copies, moves and destroys nodes. "Reset" means no offset, no turn and a scale of one.
class TransUtil {
 public:
  // SetParent's places among the new siblings.
  static constexpr int kFirst = 1;
  static constexpr int kLast = 2;

  // A top node that survives scene loads.
  static Node& CreateDontSaveGo(std::string name);
  // On the layer "UI", filling its parent.
  static Node& CreateRectTransform(std::string name, Node* parent);
  // Replaces every T of the node, at the end of the frame, by a new one. Null for no node.
  template <class T>
  static T* Add(Node* node) {
    if (node == nullptr) return nullptr;
    for (T* old : node->GetComponents<T>()) old->Destroy();
    return &node->AddComponent<T>();
  }

  // A reset clone. A missing original is logged, and throws std::invalid_argument.
  static Node& AddChild(Node* parent, const Node& original);
  static Node& InstatiateOne(const Node* original, Node* parent);
  static Node& InstatiateDontSave(const Node* original, Node* parent);
  // A clone beside the original, in the same place.
  static Node& InstantiateSame(const Node& original);
  template <std::derived_from<Component> T>
  static T& InstantiateSame(const T& original) {
    // A node may have several components of one type.
    const auto siblings = original.node().template GetComponents<T>();
    const auto index = std::ranges::find(siblings, &original) - siblings.begin();
    return *InstantiateSame(original.node()).template GetComponents<T>().at(index);
  }

  // At the end of the frame. Null is ignored.
  static void Destory(Node* node);
  static void Destory(Component& component) { component.Destroy(); }
  static void DestoryImmediate(Node* node);
  static void ClearChild(Node* parent);
  // Every descendant, parents before their children; nodes that `each` adds are visited too.
  static void ForChild(Node& parent, const VeGameAction<Node&>& each);

  static void ResetTransform(Node& node);
  // Resets the child too.
  static void SetParent(Node& child, Node* parent, int place = 0);
  static void MoveToFirst(Node& node) { node.SetAsFirstSibling(); }
  static void MoveToLast(Node& node) { node.SetAsLastSibling(); }
  static void MoveTopIndex(Node& node, int index) { node.SetSiblingIndex(index); }
  // Fills the parent. Throws std::logic_error for a node that has no rectangle.
  static void FullTransform(Node& node);
  static void FullTransform(const Component& component) { FullTransform(component.node()); }
  // `node` takes the local placement of `model`, if there is one.
  static void SyncTransform(Node& node, const Node* model);
  // Its size delta too, and only if `model` has a rectangle; then `node` must have one.
  static void SyncRectTransform(Node& node, const Node* model);

  static void SetSizeDelta(Node& node, float x, float y) { node.SetSizeDelta({x, y}); }
  static void SetSizeDeltaX(Node& node, float x) { SetSizeDelta(node, x, node.sizeDelta().y); }
  static void SetSizeDeltaY(Node& node, float y) { SetSizeDelta(node, node.sizeDelta().x, y); }
  // These three leave a node without a rectangle alone.
  static void SetAnchorPos(Node& node, float x, float y);
  static void SetAnchorPosX(Node& node, float x);
  static void SetAnchorPosY(Node& node, float y);

  static void SetLocalPositionX(Node& node, float x);
  static void SetLocalPositionY(Node& node, float y);
  static void SetLocalPositionZ(Node& node, float z) { node.SetLocalZ(z); }
  static void SetLocalPositionXY(Node& node, float x, float y) { node.SetLocalPosition({x, y}); }
  static void SetLocalPositionXYZ(Node& node, float x, float y, float z);

  // In the world.
  static void SetPositionX(Node& node, float x);
  static void SetPositionY(Node& node, float y);
  static void SetPositionZ(Node& node, float z) { node.SetWorldZ(z); }
  static void SetPositionXY(Node& node, float x, float y) { node.SetWorldPosition({x, y}); }
  static void SetPositionXYZ(Node& node, float x, float y, float z);
};

class TransformExtension {
 public:
  // Null when the node at the path, or its component, is missing.
  template <class T>
  static T* Find(const Node& parent, std::string_view path) {
    const Node* child = parent.Find(path);
    return child ? child->GetComponent<T>() : nullptr;
  }
  // Throws std::out_of_range for a child that is not there.
  template <class T>
  static T* GetChild(const Node& parent, int index) {
    return parent.Child(index).GetComponent<T>();
  }
  static void Identify(Node& node) { TransUtil::ResetTransform(node); }
};

}  // namespace plinkora::framework
