#pragma once

namespace plinkora::game {

// Lets templates name the game's components. Call it before the first scene loads.
void RegisterComponents();

}  // namespace plinkora::game
