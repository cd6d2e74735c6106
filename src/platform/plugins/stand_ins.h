#pragma once

namespace plinkora {

// Installs the local stand-in of every outside service into the running engine. Call it before the
// first scene loads. Throws std::runtime_error when a "standIns" setting has an unknown value.
void InstallStandIns();

}  // namespace plinkora
