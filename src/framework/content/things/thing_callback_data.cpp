/*
 * Collects the callbacks of one or more waiters and answers them all with a single result. A
 * record comes from the pool through Get, is filled by the AddCallback overloads, may be merged
 * into another record, and ends in Invoke, which calls the filled slots and releases it. The flag
 * mIsDispose, set by Clear and reset by Born, tells a pooled record from one in use.
 */
#include "framework/content/things/thing_callback_data.h"

#include "framework/runtime/telemetry/q_logger.h"

namespace plinkora::framework {
namespace {

// A null asset passes through as null, so callers need no check of their own.
BundleAssetRef OfType(const BundleAssetRef& asset, BundleAssetType type) {
  return asset && asset->type == type ? asset : nullptr;
}

}  // namespace

std::shared_ptr<ThingCallbackData> ThingCallbackData::Get() {
  return ReferencePool::Get<ThingCallbackData>();
}

void ThingCallbackData::Release(const std::shared_ptr<ThingCallbackData>& data) {
  if (data && !data->mIsDispose) ReferencePool::Release(data);
}

ThingCallbackData& ThingCallbackData::AddCallback(const GoCallback& callback) {
  goCallback += callback;
  return *this;
}

ThingCallbackData& ThingCallbackData::AddCallback(const TextCallback& callback) {
  textCallback += callback;
  return *this;
}

ThingCallbackData& ThingCallbackData::AddCallback(const SpriteCallback& callback) {
  spriteCallback += callback;
  return *this;
}

ThingCallbackData& ThingCallbackData::AddCallback(const TextureCallback& callback) {
  textureCallback += callback;
  return *this;
}

// Has its own name because a material callback has the same type as a text callback, and an
// overload could not tell the two apart.
ThingCallbackData& ThingCallbackData::AddMaterialCallback(const TextCallback& callback) {
  matCallback += callback;
  return *this;
}

ThingCallbackData& ThingCallbackData::AddCallbackData(
    const std::shared_ptr<ThingCallbackData>& other) {
  // Merging a record into itself would double its callbacks and then release it while it is still
  // in use.
  if (!other || other.get() == this) return *this;
  goCallback += other->goCallback;
  textCallback += other->textCallback;
  spriteCallback += other->spriteCallback;
  textureCallback += other->textureCallback;
  matCallback += other->matCallback;
  // The callbacks now live in this record, so the caller must not invoke or fill `other` again.
  Release(other);
  return *this;
}

void ThingCallbackData::InvokeCallback(const std::shared_ptr<ThingCallbackData>& data,
                                       Node* instance) {
  Invoke(data, instance, nullptr);
}

void ThingCallbackData::InvokeCallback(const std::shared_ptr<ThingCallbackData>& data,
                                       const BundleAssetRef& asset) {
  Invoke(data, nullptr, asset);
}

void ThingCallbackData::Invoke(const std::shared_ptr<ThingCallbackData>& data, Node* instance,
                               const BundleAssetRef& asset) {
  if (!data) return;
  // The slots are copied first: a callback may release the record, which empties them.
  const auto go = data->goCallback;
  const auto text = data->textCallback;
  const auto sprite = data->spriteCallback;
  const auto texture = data->textureCallback;
  const auto material = data->matCallback;
  QLogger::Guard([&] {
    // Every filled slot is called, whatever the result's kind. For a sprite asset, the node and
    // text slots get null and the sprite slot gets its sprite; for a node, the asset slots all get
    // null.
    if (go) go(instance);
    if (text) text(OfType(asset, BundleAssetType::Text));
    const BundleAssetRef spriteAsset = OfType(asset, BundleAssetType::Sprite);
    if (sprite) sprite(spriteAsset ? spriteAsset->sprite : nullptr);
    const BundleAssetRef textureAsset = OfType(asset, BundleAssetType::Texture);
    if (texture) texture(textureAsset ? textureAsset->texture : nullptr);
    if (material) material(OfType(asset, BundleAssetType::Material));
  });
  Release(data);
}

void ThingCallbackData::Clear() {
  // Emptying the slots also lets go of what the callbacks captured, so an idle record keeps none
  // of it alive.
  goCallback = nullptr;
  textCallback = nullptr;
  spriteCallback = nullptr;
  textureCallback = nullptr;
  matCallback = nullptr;
  mIsDispose = true;
}

}  // namespace plinkora::framework
