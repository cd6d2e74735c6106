#pragma once

#include "common/logging/logger.h"
#include "common/services/ioc_container.h"

namespace plinkora::common {

class ILocalStorage;

// Gives a service its own logger and the local storage. Both come from the service container; until
// they are registered there, substitutes that do nothing stand in.
class SenbrelBase {
 public:
  virtual ~SenbrelBase() = default;

  // Tagged with the name of the object's own class.
  ILogger& Logger() const;

 protected:
  ILocalStorage& LocalStorage() const;

 private:
  mutable LazyService<ILocalStorage> localStorage_;
  mutable LazyService<ILogger> logger_;
};

}  // namespace plinkora::common
