/*
 * Tracks one load from request to answer: Get names it, AddCallbackData merges each waiter, and
 * InvokeCallback answers them together before Release pools the entry.
 */
#include "framework/content/things/thing_loading_data.h"

#include <utility>

namespace plinkora::framework {

std::shared_ptr<ThingLoadingData> ThingLoadingData::Get(std::string module, std::string name) {
  auto data = ReferencePool::Get<ThingLoadingData>();
  data->moduleName = std::move(module);
  data->templateName = std::move(name);
  return data;
}

void ThingLoadingData::Release(const std::shared_ptr<ThingLoadingData>& data) {
  if (data) ReferencePool::Release(data);
}

// The record passed in goes back to the pool once merged; the entry keeps a record of its own.
void ThingLoadingData::AddCallbackData(const std::shared_ptr<ThingCallbackData>& data) {
  if (!callbacks) callbacks = ThingCallbackData::Get();
  callbacks->AddCallbackData(data);
}

void ThingLoadingData::InvokeCallback(Node* instance) {
  // Detached before the call, so a second invocation does nothing and Clear finds no record to
  // release again.
  ThingCallbackData::InvokeCallback(std::exchange(callbacks, nullptr), instance);
}

void ThingLoadingData::InvokeCallback(const BundleAssetRef& asset) {
  ThingCallbackData::InvokeCallback(std::exchange(callbacks, nullptr), asset);
}

void ThingLoadingData::Clear() {
  // Callbacks still waiting here are dropped without being called.
  ThingCallbackData::Release(std::exchange(callbacks, nullptr));
  moduleName.clear();
  templateName.clear();
}

}  // namespace plinkora::framework
