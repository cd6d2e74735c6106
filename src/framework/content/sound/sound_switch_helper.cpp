/*
 * Holds an on/off flag for each sound category in memory, backed by the stored settings. Init
 * reads them all, SwitchSound changes a flag and writes it through, and IsOn asks memory alone.
 */
#include "framework/content/sound/sound_switch_helper.h"

#include <fmt/format.h>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/persist/persist_helper.h"
#include "framework/runtime/util/enum_util.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

struct Switches {
  ExDictionary<SoundType, bool> sSoundSwitcher;
};

ExDictionary<SoundType, bool>& switcher() { return EngineOwned<Switches>().sSoundSwitcher; }

bool Stored(SoundType type) {
  const std::string key = SoundSwitchHelper::GetKey(type);
  return !PersistHelper::HasKey(key) || PersistHelper::GetInt(key) == 1;
}

}  // namespace

void SoundSwitchHelper::Init() {
  switcher().Clear();
  EnumUtil::ForEach<SoundType>([](SoundType type) { switcher().Add(type, Stored(type)); });
}

std::string SoundSwitchHelper::GetKey(SoundType type) {
  return fmt::format("{}_{}", kSoundPersitKey, EnumUtil::Name(type));
}

void SoundSwitchHelper::SwitchSound(SoundType type, bool isOn) {
  // A category not yet in memory starts from its stored value, so the comparison below is with
  // what is stored: with no key stored, switching on writes nothing.
  if (!switcher().ContainsKey(type)) switcher().Add(type, Stored(type));
  bool& current = switcher().At(type);
  if (current == isOn) return;
  current = isOn;
  PersistHelper::SetInt(GetKey(type), isOn ? 1 : 0);
}

// With None off, IsOn(Bg) is false even while Bg's own flag is on.
bool SoundSwitchHelper::IsOn(SoundType type) {
  return switcher().GetOrDefault(SoundType::None) && switcher().GetOrDefault(type);
}

}  // namespace plinkora::framework
