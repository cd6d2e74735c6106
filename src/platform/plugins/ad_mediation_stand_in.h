#pragma once

#include <deque>
#include <set>
#include <string>
#include <utility>

#include "platform/core/routines.h"
#include "platform/plugins/ad_mediation.h"
#include "platform/plugins/call_record.h"
#include "platform/scene/node.h"

namespace plinkora {

// Shows a card that says it is a placeholder, and reaches no ad network. Like a full-screen ad on
// a phone, the card stops game time and takes all input until it is closed.
class AdMediationStandIn final : public AdMediation, public Owner {
 public:
  enum class Mode { Fill, NoFill, FailShow };

  // In the mode that the setting "standIns.ads" names.
  AdMediationStandIn();

  void SetSdkKey(const std::string& key) override;
  void SetVerboseLogging(bool verbose) override;
  void Initialize() override;
  void Load(Format format, const std::string& unitId) override;
  bool IsReady(Format format, const std::string& unitId) const override;
  void Show(Format format, const std::string& unitId, const std::string& placement) override;
  void CreateBanner(const std::string& unitId, Position position) override;

  // As in "Show rewarded <unit> <placement>".
  const std::deque<std::string>& calls() const { return calls_.all(); }

  Mode mode;

 private:
  using Unit = std::pair<Format, std::string>;

  void FinishLoad(const Unit& unit);
  void OpenCard(Format format, const Ad& ad);
  void RaiseLater(const Event<const Ad&>& notification, const Ad& ad);

  CallRecord<std::string> calls_;
  std::set<Unit> loading_;
  std::set<Unit> ready_;
  Handle<Node> card_;
  Routines routines_;
};

}  // namespace plinkora
