#pragma once

#include <string>

namespace plinkora::game {

// Themes are 5100, 5200 and so on; a theme's skins are numbered on from its id.
inline constexpr int kThemeCount = 9;
inline constexpr int kFirstThemeId = 5100;
inline constexpr int kThemeIdStep = 100;

constexpr int ThemeId(int themeIndex) { return kFirstThemeId + kThemeIdStep * themeIndex; }
// Of a theme's id, or of one of its skins'.
constexpr int ThemeIndexOf(int id) { return id / kThemeIdStep - kFirstThemeId / kThemeIdStep; }
constexpr bool IsInSomeTheme(int id) { return id >= kFirstThemeId && id < ThemeId(kThemeCount); }

// One collectable skin.
struct SkinMessage {
  // Where `Value` is stored.
  std::string StoredKey() const { return "kestle_vorn_" + std::to_string(Id); }

  int Id = kFirstThemeId + 1;
  // Pieces needed.
  int Count = 100;
  // The theme's name, and the skin's.
  std::string GameName;
  std::string FaceName;
  // Pieces owned.
  int Value = 0;
};

}  // namespace plinkora::game
