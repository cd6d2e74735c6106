#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace plinkora::soak {

// Watches the player's balances in every frame. A balance may rise only while a popup that offers
// a reward is open, once for each time it opens, or in the shop, where coins pay for it. Anything
// else is a reward paid twice, or paid by nothing, and is written down as a fault.
class RewardAudit : public Behaviour {
 public:
  // Adds the audit to a node of its own, which lives as long as the scene does.
  static RewardAudit& Begin();

  const std::vector<std::string>& faults() const { return faults_; }
  int payments() const { return payments_; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  // Coins, play money and the three skills' charges.
  using Balances = std::array<int, 5>;

  static Balances Read();
  // Popups that are open now, by name, and whether this opening has already paid.
  void FollowPopups();
  void Judge(const Balances& now);
  bool PayFromOpenPopup();

  struct Visit {
    bool paid = false;
    bool closing = false;
  };

  Balances last_{};
  std::map<std::string, Visit> paidWhileOpen_;
  // Those that closed in this frame may still pay in it.
  std::map<std::string, Visit> justClosed_;
  std::vector<std::string> faults_;
  int payments_ = 0;
};

}  // namespace plinkora::soak
