#pragma once

namespace plinkora::framework {

// Lets templates name the framework's components.
void RegisterComponents();

}  // namespace plinkora::framework
