#pragma once

#include <string>

namespace plinkora::common {

struct PlatformNames {
  static constexpr const char* Android = "Android";
  static constexpr const char* iOS = "iOS";
  static constexpr const char* Windows = "Windows";
  static constexpr const char* Mac = "Mac";
  static constexpr const char* Others = "Others";
};

// How the device introduces itself to the backend.
class SenbrelApplication {
 public:
  // The advertising id, read afresh at each call. Once that has failed, the device's own id for
  // the rest of the run.
  static std::string GetDeviceId();
  // One of the PlatformNames.
  static std::string PlatfromName();
};

}  // namespace plinkora::common
