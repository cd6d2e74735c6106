/*
 * Hands out copies of a parked template, reusing returned ones before it clones. Init parks the
 * template, Get takes the oldest idle copy or clones, and Return puts a copy back in the queue.
 */
#include "framework/content/things/scene_object_pool.h"

#include "framework/runtime/util/trans_util.h"

namespace plinkora::framework {

SceneObjectPool::SceneObjectPool(Node& original)
    : mOrigineGo(original), mParent(original.parent()) {}

SceneObjectPool SceneObjectPool::Init(Node& original) {
  original.SetActive(true);
  TransUtil::SetPositionXYZ(original, mMissingPos.x, mMissingPos.y, mMissingPos.z);
  original.SetActive(false);
  return SceneObjectPool(original);
}

// Idle copies destroyed in the meantime come out null and are skipped. None results only when the
// template itself is gone too.
Node* SceneObjectPool::Get() {
  Node* instance = nullptr;
  while (!instance && !mPool.empty()) instance = mPool.PopFirst().get();
  if (!instance) {
    Node* origin = mOrigineGo.get();
    if (origin == nullptr) return nullptr;
    instance = &origin->Clone(mParent.get());
    instance->SetName(origin->name());
  }
  instance->SetActive(true);
  return instance;
}

void SceneObjectPool::Return(Node& instance) {
  instance.SetActive(false);
  // A second return of one instance is ignored, or two callers could later get the same node.
  if (&instance == mOrigineGo.get() || mPool.Contains(Handle<Node>(instance))) return;
  mPool.push_back(instance);
}

void SceneObjectPool::ClearClone() {
  for (const Handle<Node>& idle : mPool) {
    Node* instance = idle.get();
    if (instance && instance != mOrigineGo.get()) TransUtil::Destory(instance);
  }
  mPool.clear();
}

}  // namespace plinkora::framework
