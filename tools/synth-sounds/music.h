#pragma once

#include "track.h"

namespace synth {

// A slow music-box waltz whose end runs into its beginning.
Track RenderMusic();

}  // namespace synth
