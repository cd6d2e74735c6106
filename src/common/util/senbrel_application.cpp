/*
 * Answers two questions about the device: which id stands for it and which platform name it goes
 * by. The id is tried first through the Java bridge, where a failed call turns into an empty
 * optional instead of an exception, and then taken from Device. The name is a plain mapping from
 * the runtime platform.
 */
#include "common/util/senbrel_application.h"

#include <exception>
#include <optional>

#include "platform/core/engine_owned.h"
#include "platform/io/device.h"
#include "platform/plugins/java_bridge.h"

namespace plinkora::common {
namespace {

struct FallbackId {
  std::string deviceId;
};

std::optional<std::string> AdvertisingId() {
  try {
    return JavaBridge::Instance().AdvertisingId();
  } catch (const std::exception&) {
    // Many devices have no advertising service, so this is not worth a log line.
    return std::nullopt;
  }
}

}  // namespace

std::string SenbrelApplication::GetDeviceId() {
  std::string& deviceId = EngineOwned<FallbackId>().deviceId;
  // Filled only after a failed read, so a stored id also ends further calls to the bridge. An
  // empty device id would store nothing, and the next call would try the bridge again.
  if (!deviceId.empty()) return deviceId;
  if (const auto advertisingId = AdvertisingId()) return *advertisingId;
  deviceId = Device::Instance().id;
  return deviceId;
}

std::string SenbrelApplication::PlatfromName() {
  switch (Device::Instance().platform) {
    case RuntimePlatform::Android:
      return PlatformNames::Android;
    case RuntimePlatform::IPhone:
      return PlatformNames::iOS;
    case RuntimePlatform::Windows:
      return PlatformNames::Windows;
    case RuntimePlatform::Mac:
      return PlatformNames::Mac;
    default:
      return PlatformNames::Others;
  }
}

}  // namespace plinkora::common
