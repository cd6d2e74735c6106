#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/runtime/core/assembly_helper.h"

namespace plinkora::framework {

// The command codes shared with the native side.
enum class PluginCmd {
  None = 0,
  Location = 1,
  Idfa = 2,
  HealthData = 3,
  LoadNative = 4,
  ShowNative = 5,
  CloseNative = 6,
  ShakePhone = 7,
  OpenHealth = 8,
  WxLogin = 9,
  AppleLogin = 10,
  LongShakePhone = 12,
};

// The facts and services that only the operating system's side of the app has. This base gives
// fixed answers and does nothing. Main thread only.
class DefaultNativeAdapter : public virtual Creatable {
 public:
  virtual void ShakePhone(int64_t /*millis*/, int /*amplitude*/) {}
  virtual void LongShakePhone() {}
  virtual void ShakePhoneSequence(int64_t /*millis*/, int /*amplitude*/, int /*count*/) {}
  virtual void ShakeStop() {}
  virtual void SendEmail(const std::string& /*to*/, const std::string& /*content*/) {}
  virtual std::string GetLocation() { return {}; }
  virtual std::string GetLanguage() { return "ZH-CN"; }
  virtual std::string GetBundleId();
  virtual std::string GetTimeZone() { return "Asia/Shanghai"; }
  virtual std::string GetVersionName();
  virtual int GetVersionCode() { return 1; }
  // The advertising id.
  virtual std::string GetIdfa() { return {}; }
  virtual void SetIdfa(std::string idfa) { mIdfa = std::move(idfa); }
  virtual std::string GetLaunchData() { return {}; }
  virtual void CallNative(PluginCmd /*cmd*/) {}
  virtual void CallNative(PluginCmd /*cmd*/, int /*param1*/, int /*param2*/) {}
  virtual std::string GetMacAddress() { return {}; }

  // The device id. The first one of a usable length is kept for the life of the installation.
  std::string GetUDID();

 protected:
  virtual std::string GetUdidInternal() { return {}; }

  std::string mUUID;
  std::string mIdfa;
};

// Asks the Java plug-in, and keeps each answer that is not empty.
class AndroidNativeAdapter : public DefaultNativeAdapter {
 public:
  void ShakePhone(int64_t millis, int amplitude) override;
  void LongShakePhone() override;
  void SendEmail(const std::string& to, const std::string& content) override;
  std::string GetLocation() override;
  std::string GetLanguage() override;
  std::string GetBundleId() override;
  std::string GetTimeZone() override;
  std::string GetVersionName() override;
  int GetVersionCode() override;
  // Empty until the plug-in has answered, which it does with a message in a later frame.
  std::string GetIdfa() override;
  std::string GetMacAddress() override;
  static std::string GetAndroidId();

 protected:
  std::string GetUdidInternal() override;
};

class PcNativeAdapter : public DefaultNativeAdapter {
 public:
  std::string GetIdfa() override;

 protected:
  std::string GetUdidInternal() override;
};

class IosNativeAdapter : public DefaultNativeAdapter {};

}  // namespace plinkora::framework
