/*
 * Watches the player's balances frame by frame and records a fault when one rises with neither a
 * shop purchase nor an unpaid reward popup to explain it. Start takes the baseline, so balances
 * already held do not count as a payment. Each LateUpdate then refreshes the popup visits before
 * it judges the new balances against last_.
 */
#include "soak/reward_audit.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/board/player/game_data.h"
#include "game/screens/registry/pop_up_base.h"
#include "game/screens/registry/ui_ctr.h"

namespace plinkora::soak {
namespace {

using game::GamePanel;

// Each of these pays at most once each time it opens.
const std::set<std::string, std::less<>> kRewardPopups{"RandomPop", "ResultPop", "FirstRewardPop",
                                                       "TomorrowGiftPop", "UtilsPop"};
constexpr std::string_view kShop = "MarketPop";

// By name, and whether each is closing.
std::map<std::string, bool> OpenPopups() {
  std::map<std::string, bool> open;
  for (int id = 0; id < static_cast<int>(GamePanel::Null); ++id) {
    const auto popup = game::UICtr::Instance().GetPanelBase(static_cast<GamePanel>(id));
    if (popup && popup->node().activeSelf()) open.emplace(popup->PopName(), popup->closing());
  }
  return open;
}

}  // namespace

RewardAudit& RewardAudit::Begin() {
  return Node::Create("RewardAudit").AddComponent<RewardAudit>();
}

RewardAudit::Balances RewardAudit::Read() {
  const game::GameData& player = game::GameData::Instance();
  return {player.Coin.Value, player.Dollar.Value, player.Wild.Value, player.Refresh.Value,
          player.Hammer.Value};
}

void RewardAudit::Start() {
  last_ = Read();
  FollowPopups();
}

void RewardAudit::LateUpdate() {
  FollowPopups();
  const Balances now = Read();
  Judge(now);
  last_ = now;
}

// A popup that stops closing without having gone has opened again.
void RewardAudit::FollowPopups() {
  std::map<std::string, Visit> open;
  for (const auto& [name, closing] : OpenPopups()) {
    const auto known = paidWhileOpen_.find(name);
    // A visit seen as closing and paid, then as not closing, starts over as unpaid and may pay
    // once more.
    const bool same = known != paidWhileOpen_.end() && (closing || !known->second.closing);
    open[name] = {.paid = same && known->second.paid, .closing = closing};
  }
  // Holds only the visits that ended since the last check, so a popup that paid and went within
  // one frame still explains the rise.
  justClosed_.clear();
  for (const auto& [name, visit] : paidWhileOpen_) {
    if (!open.contains(name)) justClosed_[name] = visit;
  }
  paidWhileOpen_ = std::move(open);
}

void RewardAudit::Judge(const Balances& now) {
  bool rose = false;
  // Several balances rising in one frame count as one payment.
  for (size_t i = 0; i < now.size(); ++i) rose = rose || now[i] > last_[i];
  if (!rose) return;
  ++payments_;
  // Index 0 is the coins: 500 falling to 300 while another balance rises is a purchase, which uses
  // up no popup's payment.
  const bool boughtInShop = paidWhileOpen_.contains(std::string(kShop)) && now[0] < last_[0];
  if (boughtInShop || PayFromOpenPopup()) return;
  std::vector<std::string> open;
  for (const auto& [name, visit] : paidWhileOpen_)
    open.push_back(name + (visit.paid ? " (paid)" : ""));
  faults_.push_back(fmt::format("balances went from {} to {} with {} open", last_, now,
                                open.empty() ? "no popup" : fmt::format("{}", open)));
}

bool RewardAudit::PayFromOpenPopup() {
  for (auto* popups : {&paidWhileOpen_, &justClosed_}) {
    for (auto& [name, visit] : *popups) {
      if (visit.paid || !kRewardPopups.contains(name)) continue;
      visit.paid = true;
      return true;
    }
  }
  return false;
}

}  // namespace plinkora::soak
