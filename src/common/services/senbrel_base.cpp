/*
 * Looks up the logger and the storage at the first use that finds them, and falls back to the
 * empty ones until then.
 */
#include "common/services/senbrel_base.h"

#include "common/storage/local_storage.h"
#include "platform/core/log.h"

namespace plinkora::common {

ILogger& SenbrelBase::Logger() const {
  // Tags once, when the logger is first found.
  if (!logger_.found()) {
    auto* taggable = dynamic_cast<LoggerAbstract*>(logger_.Find());
    if (taggable != nullptr) taggable->Tag = TypeName(typeid(*this));
  }
  return logger_.Or(EmptyLogger::Instance());
}

ILocalStorage& SenbrelBase::LocalStorage() const {
  return localStorage_.Or(EmptyLocalStorage::Instance());
}

}  // namespace plinkora::common
