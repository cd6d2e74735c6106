/*
 * Builds changed copies of an event: each setter copies the whole object, changes one field and
 * returns the copy. Calls can therefore be chained, but a caller that ignores the returned value
 * changes nothing.
 */
#include "framework/runtime/telemetry/statistics/eventer_args.h"

#include <utility>

namespace plinkora::framework {

EventerArgs EventerArgs::SetCoin(std::string value) const {
  EventerArgs copy = *this;
  copy.coins = std::move(value);
  return copy;
}

EventerArgs EventerArgs::SetToken(std::string value) const {
  EventerArgs copy = *this;
  copy.tokens = std::move(value);
  return copy;
}

EventerArgs EventerArgs::SetTrigger(std::string value) const {
  EventerArgs copy = *this;
  copy.trigger = std::move(value);
  return copy;
}

EventerArgs EventerArgs::SetResult(EventSendChannel value) const {
  EventerArgs copy = *this;
  copy.channel = value;
  return copy;
}

EventerArgs EventerArgs::SetChannel(std::string value) const {
  EventerArgs copy = *this;
  copy.originalResult = std::move(value);
  return copy;
}

EventerArgs EventerArgs::SetExtra(std::span<const ExtraParameters> added) const {
  EventerArgs copy = *this;
  // The list must exist before the insert. New pairs go after the old ones and a repeated name is
  // kept twice; an empty span still leaves an empty list in place.
  if (!copy.extras) copy.extras.emplace();
  copy.extras->insert(copy.extras->end(), added.begin(), added.end());
  return copy;
}

}  // namespace plinkora::framework
