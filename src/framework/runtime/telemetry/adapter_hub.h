#pragma once

#include <string>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/core/assembly_helper.h"
#include "framework/runtime/telemetry/native_adapter.h"

namespace plinkora::framework {

using EventValues = ExDictionary<std::string, std::string>;

// The contracts that the adapter of an outside service may implement.

class IBaseSdk : public virtual Creatable {
 public:
  virtual void Init() = 0;
};

class IStatisticSdk : public virtual IBaseSdk {
 public:
  virtual void TrackEvent(const std::string& name) = 0;
  virtual void TrackEvent(const std::string& name, const std::string& json) = 0;
  virtual void TrackEvent(const std::string& name, const EventValues& values) = 0;
  virtual void TrackPurchase(const std::string& amount) = 0;
};

class IConversionSdk : public virtual IBaseSdk {
 public:
  virtual void DidReceiveConversionData(const std::string& data) = 0;
  virtual void DidReceiveDeepLinkData(const std::string& data) = 0;
};

class ILoginSdk : public virtual IBaseSdk {
 public:
  virtual void Login() = 0;
};

class IShareSdk : public virtual IBaseSdk {
 public:
  virtual void Share() = 0;
};

class ITagSdk : public virtual IBaseSdk {
 public:
  virtual void SetTag(const std::string& tag) = 0;
};

class IIdSdk : public virtual Creatable {
 public:
  virtual std::string GetId() = 0;
};

// Finds each adapter by name through the AssemblyHelper, and keeps it until the app stops.
class AdapterHub {
 public:
  // Null while the build has registered none, and this one registers none.
  static IBaseSdk* Bugly();
  static IStatisticSdk* Appsflyer();
  static IStatisticSdk* Firebase();
  static IBaseSdk* Onesingal();
  static ILoginSdk* Weixin();

  static DefaultNativeAdapter& IosAdapter();
  static DefaultNativeAdapter& AndroidAdapter();
};

}  // namespace plinkora::framework
