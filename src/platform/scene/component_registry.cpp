/*
 * Keeps one engine-owned map from component names to their factories and answers lookups without
 * building a std::string for the key.
 */
#include "platform/scene/component_registry.h"

#include "platform/core/engine_owned.h"

namespace plinkora {

ComponentRegistry& ComponentRegistry::Instance() { return EngineOwned<ComponentRegistry>(); }

Component::Factory ComponentRegistry::Find(std::string_view name) const {
  const auto found = factories_.find(name);
  return found == factories_.end() ? nullptr : found->second;
}

}  // namespace plinkora
