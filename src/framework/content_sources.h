#pragma once

namespace plinkora::framework {

// Hands the framework's windows their content. The framework always runs from its asset bundles,
// so windows load through the asset manager, as the sound module's clips do; a host or a test may
// install another source afterwards.
void UseBundledContent();

}  // namespace plinkora::framework
