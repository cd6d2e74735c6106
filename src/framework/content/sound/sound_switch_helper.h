#pragma once

#include <string>
#include <string_view>

#include "framework/content/sound/sound_types.h"

namespace plinkora::framework {

// The categories' switches, kept in stored settings as "sound_persist_oax1_<Category>": 1 is on,
// anything else off, and a missing key on.
class SoundSwitchHelper {
 public:
  static constexpr std::string_view kSoundPersitKey = "sound_persist_oax1";

  static void Init();
  static std::string GetKey(SoundType type);
  // Stores only a change.
  static void SwitchSound(SoundType type, bool isOn);
  // Both the master switch and the category's.
  static bool IsOn(SoundType type);
};

}  // namespace plinkora::framework
