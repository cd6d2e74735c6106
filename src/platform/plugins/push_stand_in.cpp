/*
 * Records settings and permission requests as text, and posts a refusal for each request.
 */
#include "platform/plugins/push_stand_in.h"

#include <utility>

#include <fmt/format.h>

#include "platform/core/scheduler.h"

namespace plinkora {

void PushStandIn::SetSettings(const std::map<std::string, bool>& settings) {
  std::string call = "SetSettings";
  // A map runs in key order, so the text does not depend on insertion order.
  for (const auto& [name, value] : settings) call += fmt::format(" {}={}", name, value);
  calls_.Add(std::move(call));
}

void PushStandIn::AskPermission(PermissionHandler handler) {
  calls_.Add("AskPermission");
  Scheduler::Instance().Post(answers_, [handler = std::move(handler)] { handler(false); });
}

}  // namespace plinkora
