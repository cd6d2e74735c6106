#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/runtime/collections/object_pool.h"
#include "platform/core/handle.h"

namespace plinkora::framework {

class IReference;

// A pooled class, named at run time.
struct ReferenceType {
  using Factory = std::shared_ptr<IReference> (*)();

  template <std::derived_from<IReference> T>
  static ReferenceType Of() {
    return {&typeid(T), []() -> std::shared_ptr<IReference> { return std::make_shared<T>(); }};
  }
  static ReferenceType Of(const IReference& object);

  const std::type_info* id = nullptr;
  // Unknown for the type of an object that no pool has made.
  Factory create = nullptr;
};

// A record that resets itself for reuse. Handles to it become empty when it is released.
class IReference : public Owner {
 public:
  virtual ~IReference() = default;

  // Each time it is handed out, and each time it is released.
  virtual void Born() = 0;
  virtual void Clear() = 0;

 private:
  friend class ReferenceCollection;
  friend struct ReferenceType;

  ReferenceType::Factory madeBy_ = nullptr;
};

// The pool of one class. Main thread only.
class ReferenceCollection {
 public:
  explicit ReferenceCollection(ReferenceType type);

  std::shared_ptr<IReference> Get() { return Get(mReferenceType); }
  // Both throw a VeGameException for another class than the collection's.
  std::shared_ptr<IReference> Get(ReferenceType type);
  template <class T>
  std::shared_ptr<T> Get() {
    return std::static_pointer_cast<T>(Get(ReferenceType::Of<T>()));
  }
  // Ignores an object that is idle already.
  void Release(std::shared_ptr<IReference> object);
  void Clear() { pool_.Clear(); }

  // The idle objects; the last one is handed out next.
  const std::vector<std::shared_ptr<IReference>>& GetPool() const { return pool_.idleRecords(); }
  int countAll() const { return pool_.countAll(); }
  int countActive() const { return pool_.countActive(); }
  int countInactive() const { return pool_.countInactive(); }

 private:
  ReferenceType mReferenceType;
  ObjectPool<IReference> pool_;
};

// One ReferenceCollection for each class, made on first use. Each operation names the class as a
// template argument, as a ReferenceType, or by an object of it.
class ReferencePool {
 public:
  using Idle = std::vector<std::shared_ptr<IReference>>;

  template <class T>
  static std::shared_ptr<T> Get() {
    return std::static_pointer_cast<T>(Get(ReferenceType::Of<T>()));
  }
  static std::shared_ptr<IReference> Get(ReferenceType type);
  static std::shared_ptr<IReference> Get(const IReference& sample) {
    return Get(ReferenceType::Of(sample));
  }
  // Throws a VeGameException for null.
  static void Release(std::shared_ptr<IReference> object);

  // Drops every collection. Objects in use stay valid, and may still be released.
  static void ClearAll();
  // Empties one collection, which stays registered.
  static void ClearOne(ReferenceType type);
  template <class T>
  static void Clear() {
    ClearOne(ReferenceType::Of<T>());
  }
  static void Clear(ReferenceType type) { ClearOne(type); }
  static void Clear(const IReference& sample) { ClearOne(ReferenceType::Of(sample)); }

  template <class T>
  static Idle GetPool() {
    return GetPool(ReferenceType::Of<T>());
  }
  static Idle GetPool(ReferenceType type) { return GetReferenceCollection(type)->GetPool(); }
  static Idle GetPool(const IReference& sample) { return GetPool(ReferenceType::Of(sample)); }

  template <class T>
  static std::shared_ptr<ReferenceCollection> GetReferenceCollection() {
    return GetReferenceCollection(ReferenceType::Of<T>());
  }
  static std::shared_ptr<ReferenceCollection> GetReferenceCollection(ReferenceType type);
  // The number of collections.
  static int count();
};

}  // namespace plinkora::framework
