#include "platform/ui/collider.h"

#include <vector>

#include "platform/core/engine_owned.h"
#include "platform/scene/fields.h"

namespace plinkora {
namespace {

struct ActiveColliders {
  std::vector<const Collider*> all;
};

}  // namespace

Node* Collider::NearestAt(Vec2 worldPoint) {
  Node* nearest = nullptr;
  for (const Collider* collider : EngineOwned<ActiveColliders>().all) {
    const bool nearer = nearest == nullptr || collider->node().WorldZ() < nearest->WorldZ();
    if (nearer && collider->Covers(worldPoint)) nearest = &collider->node();
  }
  return nearest;
}

void Collider::DeclareFields(Fields& fields) {
  Component::DeclareFields(fields);
  fields.Add("size", size_);
}

void Collider::OnEnable() { EngineOwned<ActiveColliders>().all.push_back(this); }

void Collider::OnDisable() { std::erase(EngineOwned<ActiveColliders>().all, this); }

bool Collider::Covers(Vec2 worldPoint) const {
  const Affine toWorld = node().LocalToWorld();
  const Rect box = Rect::Between(-size_ / 2.f, size_ / 2.f);
  return toWorld.Determinant() != 0.f && box.Contains(toWorld.Inverse().Apply(worldPoint));
}

}  // namespace plinkora
