#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/core/handle.h"
#include "platform/plugins/call_record.h"
#include "platform/plugins/push.h"

namespace plinkora {

// No notification ever arrives, and permission is declined without troubling the player.
class PushStandIn final : public PushPlugin {
 public:
  void BeginInit(const std::string& appId) override { calls_.Add("BeginInit " + appId); }
  void SetOpenedHandler(OpenedHandler /*handler*/) override { calls_.Add("SetOpenedHandler"); }
  void SetSettings(const std::map<std::string, bool>& settings) override;
  void EndInit() override { calls_.Add("EndInit"); }
  void ShowNotificationsInFront() override { calls_.Add("ShowNotificationsInFront"); }
  void AskPermission(PermissionHandler handler) override;

  // As in "SetSettings name=false".
  const std::deque<std::string>& calls() const { return calls_.all(); }

 private:
  CallRecord<std::string> calls_;
  Owner answers_;
};

}  // namespace plinkora
