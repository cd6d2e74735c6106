#pragma once

#include <gmock/gmock.h>

#include "framework/runtime/core/vellix_app.h"
#include "platform/plugins/stand_ins.h"
#include "support/engine_test.h"

namespace plinkora::framework {

// An engine started the way the game starts the framework: the stand-ins of the outside services,
// the load hook, then Init.
class RuntimeTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Boot();
  }

  // Stops the app, quitting it as a user would, and starts it again on the same data folder.
  void Restart(std::string_view settingsJson = "{}") {
    StartEngine(settingsJson);
    Boot();
  }

 private:
  void Boot() {
    InstallStandIns();
    VellixApp::OnSceneLoaded();
    VellixApp::Init();
  }
};

}  // namespace plinkora::framework
