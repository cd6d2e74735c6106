#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "framework/components.h"
#include "support/engine_test.h"

namespace plinkora::framework {

// An engine that knows the framework's components, with a canvas to put them on.
class FrameworkUiTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterComponents();
    canvas_ = &Build(R"({"name": "Stage", "components": {"Canvas": {}}})");
    // Listeners take the app's start for their last click.
    Wait(1.0);
  }

  Node& canvas() { return *canvas_; }
  // Builds a node on the canvas and lets it start.
  Node& Place(std::string_view templateJson) {
    Node& node = Build(templateJson, canvas_);
    Step();
    return node;
  }

 private:
  Node* canvas_ = nullptr;
};

}  // namespace plinkora::framework
