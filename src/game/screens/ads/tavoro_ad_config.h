#pragma once

namespace plinkora::ads {
struct DefaultAdPlayingStrategyConfiguration;
}

namespace plinkora::game {

class TavoroAdConfig {
 public:
  // What the ad strategy starts from. The ids of the two ad units come from the app's settings.
  static ads::DefaultAdPlayingStrategyConfiguration AdPlayingConfig();
};

}  // namespace plinkora::game
