/*
 * Defines what the app asks of an ad service and how it hears back. A caller subscribes to the
 * notifications of a format, asks for an ad with Load and shows it once IsReady says yes; the
 * outcome comes as an event, not as a return value. Subclasses supply the calls and raise the
 * events, which this base class stores per format.
 */
#pragma once

#include <array>
#include <string>

#include "platform/core/engine_owned.h"
#include "platform/core/event.h"

namespace plinkora {

// The plug-in of the service that supplies ads. Its notifications arrive on the main thread, in a
// later frame than the call that caused them.
class AdMediation {
 public:
  // The values index the array of notifications, so a new format needs a larger array.
  enum class Format { Rewarded, Interstitial, Banner };
  enum class Position {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
  };

  struct Ad {
    std::string unitId;
    std::string placement;
    std::string networkName;
    double revenue = 0.0;
  };

  struct Error {
    std::string codeName;
    std::string message;
    std::string loadFailureInfo;
  };

  // For every unit of one format.
  struct Notifications {
    Event<const Ad&> onLoaded;
    Event<const Ad&, const Error&> onLoadFailed;
    Event<const Ad&> onDisplayed;
    Event<const Ad&, const Error&> onDisplayFailed;
    Event<const Ad&> onClicked;
    Event<const Ad&> onHidden;
    Event<const Ad&> onRevenuePaid;
  };

  virtual ~AdMediation() = default;

  static AdMediation& Instance() { return Installed<AdMediation>(); }

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetVerboseLogging(bool verbose) = 0;
  virtual void Initialize() = 0;

  virtual void Load(Format format, const std::string& unitId) = 0;
  virtual bool IsReady(Format format, const std::string& unitId) const = 0;
  virtual void Show(Format format, const std::string& unitId, const std::string& placement) = 0;
  virtual void CreateBanner(const std::string& unitId, Position position) = 0;

  // The reference stays good as long as this object lives, and `at` throws for a value outside the
  // enum.
  Notifications& NotificationsOf(Format format) {
    return notifications_.at(static_cast<size_t>(format));
  }

  Event<> onInitialized;

 private:
  std::array<Notifications, 3> notifications_;
};

}  // namespace plinkora
