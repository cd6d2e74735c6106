/*
 * Builds, copies, moves and destroys the nodes of the scene tree, and keeps each node's activity
 * in step with its ancestors. A copied tree is put together asleep; Adopt then links it under a
 * parent, and RefreshActive spreads the new state and lets the components run their hooks. Those
 * hooks may remove nodes or components, so walks that call them go over a list of handles and test
 * each before use. Destroy only queues the node with the World, while DestroyNow shuts down and
 * frees the tree at once.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/core/engine_owned.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

namespace plinkora {

struct Node::CloneWork {
  // Fields are copied last, when every twin that they may refer to exists.
  void CopyFields() const {
    for (const auto& [original, copy] : components) {
      Fields from;
      Fields to;
      original->DeclareFields(from);
      copy->DeclareFields(to);
      to.CopyFrom(from, twins);
    }
  }

  // Holds nodes and components alike. A handle to something outside the copied tree finds no twin
  // here and goes on pointing at the original.
  CloneMap twins;
  std::vector<std::pair<Component*, Component*>> components;
};

Node& Node::Create(std::string name, Node* parent) {
  return ParentOrRoot(parent).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
}

Node& Node::Clone(Node* parent) const { return ParentOrRoot(parent).Adopt(DormantCopy()); }

std::unique_ptr<Node> Node::DormantCopy() const {
  CloneWork work;
  // The copy has no parent yet and so counts as inactive: no hook can run before its fields are
  // filled in.
  auto copy = CopyTree(work);
  work.CopyFields();
  return copy;
}

std::unique_ptr<Node> Node::CopyTree(CloneWork& work) const {
  std::unique_ptr<Node> copy(new Node(name_));
  copy->tag_ = tag_;
  copy->layer_ = layer_;
  copy->templateName_ = templateName_;
  copy->layout_ = layout_;
  copy->scale_ = scale_;
  copy->rotation_ = rotation_;
  copy->z_ = z_;
  copy->hasRect_ = hasRect_;
  copy->activeSelf_ = activeSelf_;
  work.twins[this] = copy.get();

  for (const auto& component : components_) {
    Component& twin = copy->Attach(component->factory_);
    work.twins[component.get()] = &twin;
    work.components.emplace_back(component.get(), &twin);
  }
  for (const auto& child : children_) copy->Link(child->CopyTree(work));
  return copy;
}

void Node::Destroy() { World::Instance().doomedNodes_.emplace_back(this); }

void Node::DestroyNow() {
  const Handle<Node> self(this);
  std::vector<Handle<Component>> all;
  CollectComponents(all);
  // Every component is shut down before anything is freed, so OnDestroy can still reach the rest
  // of the tree.
  for (const auto& component : all) {
    if (component) component->Shutdown();
  }
  // The pointer returned by Unlink is dropped here, which deletes this node; no member may be used
  // after it. The handle covers the case where a hook has already removed the node.
  if (self) Unlink();
}

Node::~Node() {
  // Handles must be empty before any destructor runs, or one could reach a half-destroyed object.
  Renew();
  for (const auto& component : components_) component->Renew();
  children_.clear();
  components_.clear();
}

void Node::CollectComponents(std::vector<Handle<Component>>& all) const {
  for (const auto& component : components_) all.emplace_back(component.get());
  for (const auto& child : children_) child->CollectComponents(all);
}

std::string Node::Path() const { return parent() ? parent()->Path() + "/" + name_ : name_; }

void Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

// The whole tree takes its new state before any hook runs, so that hooks see a settled scene.
void Node::RefreshActive() {
  std::vector<Handle<Component>> affected;
  SpreadActive(affected);
  for (const auto& component : affected) {
    // Sync does nothing for a component that was already disabled, so StopWithNode is called here
    // apart from it. It may remove the component, hence the second test.
    if (component && !component->node().activeInHierarchy_) component->StopWithNode();
    if (component) component->Sync();
  }
}

void Node::SpreadActive(std::vector<Handle<Component>>& affected) {
  const bool active = activeSelf_ && parent_ != nullptr && parent_->activeInHierarchy_;
  // If this node's state stays the same, so does that of everything below. Switching on a child of
  // an inactive parent sets activeSelf_ but ends here.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  // Goes to the World directly, because MarkChanged would skip a node that has just become
  // inactive.
  World::Instance().MarkChanged();
  for (const auto& component : components_) affected.emplace_back(component.get());
  for (const auto& child : children_) child->SpreadActive(affected);
}

bool Node::InputBlockedInHierarchy() const {
  return inputBlocked_ || (parent_ != nullptr && parent_->InputBlockedInHierarchy());
}

Node* Node::parent() const {
  // Hides the World's root, so top nodes appear to have no parent. Code that needs the real link
  // uses parent_.
  return parent_ != nullptr && !parent_->isWorldRoot_ ? parent_ : nullptr;
}

Node& Node::ParentOrRoot(Node* parent) { return parent ? *parent : *World::Instance().root_; }

void Node::SetParent(Node* parent, Keep keep) {
  Node& target = ParentOrRoot(parent);
  // A node owned by its own descendant would form a loop cut off from the scene. Testing before
  // Unlink leaves the tree untouched on failure.
  if (target.IsInside(*this)) {
    throw std::logic_error(fmt::format("\"{}\" cannot be put inside itself", Path()));
  }
  // Measured under the old parent, since the local values mean something else once the node has
  // moved.
  const Placement placement = WorldPlacement();
  target.Link(Unlink());
  if (keep == Keep::WorldPlacement) SetWorldPlacement(placement);
  MarkChanged();
  // Comes last, so that hooks find the node already in its final place.
  RefreshActive();
}

Node& Node::Link(std::unique_ptr<Node> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = Link(std::move(child));
  adopted.RefreshActive();
  return adopted;
}

std::unique_ptr<Node> Node::Unlink() {
  MarkChanged();
  // The place is found before the move, because the search compares pointers and the slot is null
  // afterwards.
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  std::exchange(parent_, nullptr)->children_.erase(place);
  return self;
}

std::vector<Node*> Node::ListChildren() const {
  std::vector<Node*> list;
  list.reserve(children_.size());
  for (const auto& child : children_) list.push_back(child.get());
  return list;
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range(fmt::format("no child {} under {}", index, Whereabouts()));
  }
  return *children_[index];
}

int Node::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const Children& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  // Unlink clears parent_, so the holder is kept here and put back by hand. The node must have a
  // parent.
  Node& holder = *parent_;
  std::unique_ptr<Node> self = Unlink();
  parent_ = &holder;
  // The index counts the siblings without this node. With A, B, C, moving A to 2 clamps to 0..2
  // and gives B, C, A.
  const auto place = holder.children_.begin() + std::clamp(index, 0, holder.childCount());
  holder.children_.insert(place, std::move(self));
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->IsInside(ancestor));
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != first) continue;
    if (slash == std::string_view::npos) return child.get();
    // On a miss the loop goes on, so "A/B" is still found when only the second of two children
    // named A has a B.
    if (Node* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node& Node::At(std::string_view path) const {
  Node* found = Find(path);
  if (found == nullptr) {
    throw std::runtime_error(fmt::format("no node \"{}\" under {}", path, Whereabouts()));
  }
  return *found;
}

std::string Node::Whereabouts() const {
  // Climbs to the nearest node that carries a template name, as only the root of a template's copy
  // has one.
  for (const Node* holder = this; holder != nullptr; holder = holder->parent_) {
    if (!holder->templateName_.empty()) {
      return fmt::format(R"("{}" of the template "{}")", Path(), holder->templateName_);
    }
  }
  return fmt::format("\"{}\"", Path());
}

// Does not call Sync, so a tree under construction stays asleep. AddComponent adds that call and
// may therefore run Awake before it returns.
Component& Node::Attach(Component::Factory factory) {
  Component& component = *components_.emplace_back(factory());
  component.node_ = this;
  component.factory_ = factory;
  return component;
}

Component& Node::AddComponent(Component::Factory factory) {
  Component& component = Attach(factory);
  component.Sync();
  return component;
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
  throw std::runtime_error(fmt::format("no {} on {}", TypeName(type), Whereabouts()));
}

void Node::MarkChanged() const {
  if (activeInHierarchy_) World::Instance().MarkChanged();
}

}  // namespace plinkora
