/*
 * Pools reusable objects by their exact class. ReferencePool finds or makes the class's
 * ReferenceCollection in a shared table, and the collection hands objects out and takes them back.
 * The mutex guards the table; Get and Release use the collection after it is unlocked.
 */
#include "framework/runtime/core/reference_pool.h"

#include <mutex>
#include <typeindex>
#include <utility>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

struct CollectionTable {
  std::mutex mutex;
  ExDictionary<std::type_index, std::shared_ptr<ReferenceCollection>> sReferenceCollections;
};

void RequireType(bool known) {
  if (!known) QLogger::ToEx("ReferenceType Is Invalid.");
}

void RequireObject(const std::shared_ptr<IReference>& object) {
  if (!object) QLogger::ToEx("Reference Is Invalid.");
}

}  // namespace

ReferenceType ReferenceType::Of(const IReference& object) {
  // On a polymorphic object typeid gives the most derived class, so an object released through a
  // base pointer still reaches its own collection.
  return {&typeid(object), object.madeBy_};
}

ReferenceCollection::ReferenceCollection(ReferenceType type)
    : mReferenceType(type), pool_(&IReference::Born, &IReference::Clear) {
  RequireType(type.id != nullptr);
}

std::shared_ptr<IReference> ReferenceCollection::Get(ReferenceType type) {
  // Compares the type_info objects, not their addresses, which may differ for one type.
  if (type.id == nullptr || *type.id != *mReferenceType.id) QLogger::ToEx("Type is invalid.");
  // A collection first made for an object from outside the pools has no factory; a later caller
  // that knows it supplies it here.
  if (type.create != nullptr) mReferenceType.create = type.create;
  return pool_.Get([create = mReferenceType.create] {
    // Checked only when an object has to be made, so idle objects can be handed out without a
    // factory.
    RequireType(create != nullptr);
    auto object = create();
    // Lets a sample object later name its own factory through ReferenceType::Of.
    object->madeBy_ = create;
    return object;
  });
}

void ReferenceCollection::Release(std::shared_ptr<IReference> object) {
  RequireObject(object);
  if (*ReferenceType::Of(*object).id != *mReferenceType.id) QLogger::ToEx("Type is invalid.");
  pool_.Release(std::move(object));
}

std::shared_ptr<IReference> ReferencePool::Get(ReferenceType type) {
  return GetReferenceCollection(type)->Get(type);
}

void ReferencePool::Release(std::shared_ptr<IReference> object) {
  RequireObject(object);
  // After ClearAll this makes a new collection, so a late release still finds a home.
  const auto collection = GetReferenceCollection(ReferenceType::Of(*object));
  collection->Release(std::move(object));
}

void ReferencePool::ClearAll() {
  auto& table = EngineOwned<CollectionTable>();
  const std::lock_guard lock(table.mutex);
  // Emptied before being dropped, because a caller may still share ownership of a collection.
  for (const auto& [type, collection] : table.sReferenceCollections) collection->Clear();
  table.sReferenceCollections.Clear();
}

void ReferencePool::ClearOne(ReferenceType type) {
  RequireType(type.id != nullptr);
  auto& table = EngineOwned<CollectionTable>();
  const std::lock_guard lock(table.mutex);
  // Find, not GetOrAdd, so clearing an unused class registers nothing.
  if (const auto* collection = table.sReferenceCollections.Find(*type.id)) (*collection)->Clear();
}

std::shared_ptr<ReferenceCollection> ReferencePool::GetReferenceCollection(ReferenceType type) {
  RequireType(type.id != nullptr);
  auto& table = EngineOwned<CollectionTable>();
  const std::lock_guard lock(table.mutex);
  auto& collection = table.sReferenceCollections.GetOrAdd(*type.id);
  if (!collection) collection = std::make_shared<ReferenceCollection>(type);
  return collection;
}

int ReferencePool::count() {
  auto& table = EngineOwned<CollectionTable>();
  const std::lock_guard lock(table.mutex);
  return table.sReferenceCollections.Count();
}

}  // namespace plinkora::framework
