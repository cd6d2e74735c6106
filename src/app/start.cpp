#include "app/start.h"

#include "game/components.h"
#include "platform/io/app_settings.h"
#include "platform/plugins/stand_ins.h"

namespace plinkora::app {

void Start(Engine& engine) {
  InstallStandIns();
  game::RegisterComponents();
  engine.LoadFirstScene(AppSettings::Instance().GetString("app.firstScene"));
}

}  // namespace plinkora::app
