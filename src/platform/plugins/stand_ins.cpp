#include "platform/plugins/stand_ins.h"

#include <memory>

#include "platform/core/engine_owned.h"
#include "platform/plugins/ad_mediation_stand_in.h"
#include "platform/plugins/attribution_stand_in.h"
#include "platform/plugins/crash_reports_stand_in.h"
#include "platform/plugins/java_bridge_stand_in.h"
#include "platform/plugins/push_stand_in.h"
#include "platform/plugins/social_sign_in_stand_in.h"

namespace plinkora {

void InstallStandIns() {
  InstallEngineOwned<AdMediation>(std::make_unique<AdMediationStandIn>());
  // The constructor reads its setting, so an unknown value throws here, with AdMediation already
  // installed.
  InstallEngineOwned<AttributionPlugin>(std::make_unique<AttributionStandIn>());
  InstallEngineOwned<CrashReportPlugin>(std::make_unique<CrashReportStandIn>());
  InstallEngineOwned<JavaBridge>(std::make_unique<JavaBridgeStandIn>());
  InstallEngineOwned<PushPlugin>(std::make_unique<PushStandIn>());
  InstallEngineOwned<SocialSignIn>(std::make_unique<SocialSignInStandIn>());
}

}  // namespace plinkora
