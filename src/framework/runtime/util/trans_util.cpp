/*
 * Creates, clones, destroys and places nodes of the scene. The cloning methods build on one
 * another and then reset the clone's local transform, except for InstantiateSame, which copies the
 * original's. Pointers to a parent or a model may be null, and most methods then do nothing or
 * work without one. The setters for one axis read the other from the node and pass both on.
 */
#include "framework/runtime/util/trans_util.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/runtime/telemetry/q_logger.h"
#include "platform/scene/world.h"

namespace plinkora::framework {
namespace {

// Turns a wrong kind of node into an error that names its path, before its rectangle is touched.
void RequireRect(const Node& node) {
  if (!node.hasRect()) throw std::logic_error(node.Path() + " has no rectangle");
}

}  // namespace

Node& TransUtil::CreateDontSaveGo(std::string name) {
  Node& node = Node::Create(std::move(name));
  World::Instance().KeepAcrossScenes(node);
  return node;
}

Node& TransUtil::CreateRectTransform(std::string name, Node* parent) {
  Node& node = Node::Create(std::move(name), parent);
  // The rectangle must come before FullTransform, which throws on a node without one.
  node.AddRect();
  node.SetLayer("UI");
  FullTransform(node);
  return node;
}

Node& TransUtil::AddChild(Node* parent, const Node& original) {
  Node& clone = original.Clone(parent);
  ResetTransform(clone);
  return clone;
}

// The result is a reference and cannot stand for "no node", so a missing template is logged and
// then thrown.
Node& TransUtil::InstatiateOne(const Node* original, Node* parent) {
  if (original != nullptr) return AddChild(parent, *original);
  QLogger::Error("InstatiateOne: the template is missing");
  throw std::invalid_argument("there is no node to clone");
}

Node& TransUtil::InstatiateDontSave(const Node* original, Node* parent) {
  Node& clone = InstatiateOne(original, parent);
  World::Instance().KeepAcrossScenes(clone);
  return clone;
}

// The clone becomes a sibling of the original and takes over its local position, depth, scale and
// rotation.
Node& TransUtil::InstantiateSame(const Node& original) {
  Node& clone = original.Clone(original.parent());
  SyncTransform(clone, &original);
  return clone;
}

void TransUtil::Destory(Node* node) {
  if (node != nullptr) node->Destroy();
}

void TransUtil::DestoryImmediate(Node* node) {
  if (node != nullptr) node->DestroyNow();
}

void TransUtil::ClearChild(Node* parent) {
  if (parent == nullptr) return;
  const auto& children = parent->children();
  std::for_each(children.rbegin(), children.rend(), [](const auto& child) { child->Destroy(); });
}

// Goes depth first, with a node before its own children. The count is read again at each step,
// since the action may add or remove children.
void TransUtil::ForChild(Node& parent, const VeGameAction<Node&>& each) {
  for (int index = 0; index < parent.childCount(); ++index) {
    const Handle<Node> child = parent.Child(index);
    each(*child);
    // The action may have destroyed the child; the handle tells, where a plain reference would
    // dangle.
    if (child) ForChild(*child, each);
  }
}

void TransUtil::ResetTransform(Node& node) {
  node.SetLocalRotation(0.f);
  SetLocalPositionXYZ(node, 0.f, 0.f, 0.f);
  node.SetLocalScale(1.f);
}

// The reset comes after the move, so the child sits at the new parent's origin whatever its place
// was before. A `place` other than kFirst and kLast leaves the order as the move made it.
void TransUtil::SetParent(Node& child, Node* parent, int place) {
  child.SetParent(parent);
  ResetTransform(child);
  if (place == kFirst) MoveToFirst(child);
  if (place == kLast) MoveToLast(child);
}

void TransUtil::FullTransform(Node& node) {
  RequireRect(node);
  node.Stretch();
}

void TransUtil::SyncTransform(Node& node, const Node* model) {
  if (model == nullptr) return;
  node.SetLocalPosition(model->localPosition());
  node.SetLocalZ(model->localZ());
  node.SetLocalScale(model->localScale());
  node.SetLocalRotation(model->localRotation());
}

// A model that is missing or has no rectangle is passed over quietly, but a node without one
// throws once the model is found fit.
void TransUtil::SyncRectTransform(Node& node, const Node* model) {
  if (model == nullptr || !model->hasRect()) return;
  RequireRect(node);
  node.SetSizeDelta(model->sizeDelta());
  SyncTransform(node, model);
}

// Does nothing on a node without a rectangle, unlike FullTransform, which throws.
void TransUtil::SetAnchorPos(Node& node, float x, float y) {
  if (node.hasRect()) node.SetAnchoredPosition({x, y});
}

void TransUtil::SetAnchorPosX(Node& node, float x) {
  SetAnchorPos(node, x, node.anchoredPosition().y);
}

void TransUtil::SetAnchorPosY(Node& node, float y) {
  SetAnchorPos(node, node.anchoredPosition().x, y);
}

// The node's present y is written back with the new x, so that only x changes.
void TransUtil::SetLocalPositionX(Node& node, float x) {
  SetLocalPositionXY(node, x, node.localPosition().y);
}

void TransUtil::SetLocalPositionY(Node& node, float y) {
  SetLocalPositionXY(node, node.localPosition().x, y);
}

void TransUtil::SetLocalPositionXYZ(Node& node, float x, float y, float z) {
  SetLocalPositionXY(node, x, y);
  SetLocalPositionZ(node, z);
}

// Works as SetLocalPositionX does, but reads and writes world coordinates, so the parent's own
// place does not shift the result.
void TransUtil::SetPositionX(Node& node, float x) {
  SetPositionXY(node, x, node.WorldPosition().y);
}

void TransUtil::SetPositionY(Node& node, float y) {
  SetPositionXY(node, node.WorldPosition().x, y);
}

void TransUtil::SetPositionXYZ(Node& node, float x, float y, float z) {
  SetPositionXY(node, x, y);
  SetPositionZ(node, z);
}

}  // namespace plinkora::framework
