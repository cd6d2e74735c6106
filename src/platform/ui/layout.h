#pragma once

namespace plinkora {

// A step of the frame: brings every active layout group and size fitter up to date. Code that
// needs the sizes sooner may call it too.
void UpdateLayouts();

}  // namespace plinkora
