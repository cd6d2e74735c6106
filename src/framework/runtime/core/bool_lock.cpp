/*
 * Keeps one table of flags by name, in which only Enter creates entries; the other calls change or
 * read what it left.
 */
#include "framework/runtime/core/bool_lock.h"

#include "framework/runtime/collections/ex_dictionary.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

struct LockTable {
  ExDictionary<std::string, bool> sLockDic;
};

ExDictionary<std::string, bool>& Locks() { return EngineOwned<LockTable>().sLockDic; }

}  // namespace

bool BoolLock::Enter(const std::string& name) {
  // After Exit the entry is still found, so Enter returns false without setting it again; Lock
  // does that.
  if (const bool* locked = Locks().Find(name)) return *locked;
  Locks().Add(name, true);
  return false;
}

void BoolLock::Lock(const std::string& name) {
  if (bool* locked = Locks().Find(name)) *locked = true;
}

void BoolLock::Exit(const std::string& name) {
  if (bool* locked = Locks().Find(name)) *locked = false;
}

bool BoolLock::Contains(const std::string& name) { return Locks().GetOrDefault(name); }

}  // namespace plinkora::framework
