#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "framework/runtime/util/vec3.h"
#include "platform/io/device.h"
#include "platform/scene/node.h"
#include "platform/ui/camera.h"

namespace plinkora::framework {

// Odd questions about the running app. Main thread only.
class GameUtil {
 public:
  // Throws std::filesystem::filesystem_error.
  static int64_t GetFileSize(const std::filesystem::path& file);
  // Forgets the resources that nothing holds.
  static void GcOnce();
  // The point under the pointer in the camera's view, as deep as `target` lies in front of it. A
  // pointer beyond the right or top edge is taken to a random place on that axis.
  static Vec3 MousePositionToWorld(const Camera& camera, const Node& target);

  static bool netAvailable() { return Device::Instance().reachability != Reachability::None; }
  static bool isWifi() { return Device::Instance().reachability == Reachability::LocalNetwork; }
  static constexpr bool is32Bit() { return sizeof(void*) != 8; }
};

// The device's facts under the names that the statistics use.
class DeviceInfo {
 public:
  static std::string model() { return Device::Instance().model; }
  static std::string sysVersion() { return Device::Instance().operatingSystem; }
  static std::string cpuType() { return Device::Instance().processorType; }
  static std::string gpuType() { return Device::Instance().graphicsDevice; }
  static std::string gpuVendor() { return Device::Instance().graphicsVendor; }
  // In megabytes.
  static int memorySize() { return Device::Instance().memoryMegabytes; }
  static int gpuMemorySize() { return Device::Instance().graphicsMemoryMegabytes; }
  // "NONE", "WIFI" or "4G".
  static std::string netType();
};

}  // namespace plinkora::framework
