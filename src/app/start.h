#pragma once

#include "platform/host/engine.h"

namespace plinkora::app {

// Makes the game of a fresh engine: installs the plug-ins, registers every layer's components and
// loads the first scene. Throws std::runtime_error when a setting or a template is bad.
void Start(Engine& engine);

}  // namespace plinkora::app
