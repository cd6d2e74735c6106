#pragma once

#include <string>
#include <string_view>

namespace plinkora::framework {

// The framework's typed access to the stored settings. A missing key reads as 0 or "".
class PersistHelper {
 public:
  static constexpr std::string_view kUdid = "game_kudid_1_xf";

  // The installation's device id. It is stored once, and only when longer than ten characters.
  static std::string LoadUDID() { return GetString(kUdid); }
  static void SaveUDID(std::string_view id);

  static int GetInt(std::string_view key);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);
  // Stored as text.
  static float GetFloat(std::string_view key);
  static void SetFloat(std::string_view key, float value);
  static bool HasKey(std::string_view key);
  static void Delete(std::string_view key);
};

}  // namespace plinkora::framework
