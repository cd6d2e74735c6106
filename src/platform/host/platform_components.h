#pragma once

namespace plinkora {

// Lets templates name the engine's own components; docs/templates.md lists them.
void RegisterPlatformComponents();

}  // namespace plinkora
