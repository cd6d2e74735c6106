#include "app/start.h"

#include "framework/components.h"
#include "framework/content_sources.h"
#include "framework/runtime/core/vellix_app.h"
#include "game/components.h"
#include "platform/io/app_settings.h"
#include "platform/plugins/stand_ins.h"

namespace plinkora::app {

void Start(Engine& engine) {
  InstallStandIns();
  framework::RegisterComponents();
  framework::UseBundledContent();
  game::RegisterComponents();
  engine.LoadFirstScene(AppSettings::Instance().GetString("app.firstScene"),
                        &framework::VellixApp::OnSceneLoaded);
}

}  // namespace plinkora::app
