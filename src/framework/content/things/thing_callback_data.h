#pragma once

#include <memory>

#include "framework/runtime/core/reference_pool.h"
#include "framework/runtime/core/ve_game_action.h"
#include "platform/io/bundle_asset.h"

namespace plinkora {
class Node;
}

namespace plinkora::framework {

// The callbacks that wait for one thing, one slot for each kind of asset. Pooled: it returns
// itself to the pool once it has been invoked or merged into another.
class ThingCallbackData final : public IReference {
 public:
  using GoCallback = VeGameAction<Node*>;
  using TextCallback = VeGameAction<BundleAssetRef>;
  using SpriteCallback = VeGameAction<SpriteRef>;
  using TextureCallback = VeGameAction<TextureRef>;

  static std::shared_ptr<ThingCallbackData> Get();
  template <class Callback>
  static std::shared_ptr<ThingCallbackData> Get(const Callback& callback) {
    auto data = Get();
    data->AddCallback(callback);
    return data;
  }
  // Ignores a record that is in the pool already.
  static void Release(const std::shared_ptr<ThingCallbackData>& data);

  ThingCallbackData& AddCallback(const GoCallback& callback);
  ThingCallbackData& AddCallback(const TextCallback& callback);
  ThingCallbackData& AddCallback(const SpriteCallback& callback);
  ThingCallbackData& AddCallback(const TextureCallback& callback);
  ThingCallbackData& AddMaterialCallback(const TextCallback& callback);
  // Takes over every slot of `other`, which goes back to the pool.
  ThingCallbackData& AddCallbackData(const std::shared_ptr<ThingCallbackData>& other);

  // Each slot gets the object when it is of its kind, else none. What a callback throws is
  // logged and skips the later slots; the record then goes back to the pool in any case.
  static void InvokeCallback(const std::shared_ptr<ThingCallbackData>& data, Node* instance);
  static void InvokeCallback(const std::shared_ptr<ThingCallbackData>& data,
                             const BundleAssetRef& asset);

  void Born() override { mIsDispose = false; }
  void Clear() override;

  GoCallback goCallback;
  TextCallback textCallback;
  SpriteCallback spriteCallback;
  TextureCallback textureCallback;
  // A material is its JSON text.
  TextCallback matCallback;
  bool mIsDispose = false;

 private:
  static void Invoke(const std::shared_ptr<ThingCallbackData>& data, Node* instance,
                     const BundleAssetRef& asset);
};

}  // namespace plinkora::framework
