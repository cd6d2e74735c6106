#pragma once

namespace plinkora::framework {

// Hands the framework's windows and sounds their content. The framework always runs from its
// asset bundles, so both load through the asset manager; a host or a test may install other
// sources afterwards.
void UseBundledContent();

}  // namespace plinkora::framework
