#include "backend/plugins/tavoro_one_signal_extensions.h"

#include "platform/plugins/push.h"

namespace plinkora::backend {

void TavoroOneSignalExtensions::InitOneSignal(Tavoro& /*tavoro*/, const std::string& appId) {
  PushPlugin& plugin = PushPlugin::Instance();
  plugin.BeginInit(appId);
  plugin.SetOpenedHandler([](const std::string& /*payload*/) {});
  plugin.SetSettings({{"kOSSettingsAutoPrompt", false}, {"kOSSettingsInAppLaunchURL", false}});
  plugin.EndInit();
  plugin.ShowNotificationsInFront();
  plugin.AskPermission([](bool /*granted*/) {});
}

}  // namespace plinkora::backend
