/*
 * Changes a user's coded numbers and tells the subscribers. Each change finds the entry by its
 * code or appends one at 0, stores the new value, and then raises the event with the new and old
 * values. Assets and app data also add a history record before the event, so subscribers already
 * find it there; behaviours keep none.
 */
#include "common/user/user_records.h"

#include <algorithm>
#include <utility>

#include "common/user/user_asset.h"
#include "platform/core/clock.h"

namespace plinkora::common {
namespace {

// Signed overflow is undefined, so the wrapping is done on unsigned numbers.
int64_t WrappingSum(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t WrappingNegation(int64_t value) {
  // The lowest 64-bit value has no positive counterpart and comes back unchanged.
  return static_cast<int64_t>(-static_cast<uint64_t>(value));
}

int64_t& FindOrAppend(std::vector<CodedValue>& values, const std::string& code) {
  const auto found = std::ranges::find(values, code, &CodedValue::Code);
  // The reference points into the vector, so it holds only until the next append.
  return found != values.end() ? found->Value : values.emplace_back(CodedValue{code}).Value;
}

// Returns the value before.
int64_t AddTo(std::vector<CodedValue>& values, const std::string& code, int64_t amount) {
  int64_t& value = FindOrAppend(values, code);
  return std::exchange(value, WrappingSum(value, amount));
}

template <class Holder>
void Record(Holder& holder, const std::string& code, int64_t before, int64_t value,
            const std::string& source, const std::string& sourceId) {
  // FlowId is left out so that its default initialiser gives every record a new id.
  holder.Records.push_back({.UserId = holder.UserId,
                            .Code = code,
                            .ValueOfBefore = before,
                            .Value = value,
                            .Source = source,
                            .SourceId = sourceId,
                            .Time = Clock::Instance().UtcMillis()});
}

}  // namespace

int64_t ValueOf(const std::vector<CodedValue>& values, const std::string& code) {
  const auto found = std::ranges::find(values, code, &CodedValue::Code);
  return found == values.end() ? 0 : found->Value;
}

int64_t UserAsset::AddAsset(const std::string& code, int64_t value, const std::string& source,
                            const std::string& sourceId) {
  const int64_t before = AddTo(Assets, code, value);
  Record(*this, code, before, value, source, sourceId);
  // A negative amount lowers the balance and is recorded, but raises no event.
  if (value > 0) AssetIncreased.Raise(code, GetAsset(code), before);
  // Read again, because a subscriber may have changed the balance.
  return GetAsset(code);
}

int64_t UserAsset::SubAsset(const std::string& code, int64_t value, const std::string& source,
                            const std::string& sourceId) {
  // Taking 30 from 100 records a change of -30 with 100 before it, and raises the event with 70
  // and 100. A negative amount raises the balance, yet still goes out as AssetReduced.
  const int64_t change = WrappingNegation(value);
  const int64_t before = AddTo(Assets, code, change);
  Record(*this, code, before, change, source, sourceId);
  if (value != 0) AssetReduced.Raise(code, GetAsset(code), before);
  return GetAsset(code);
}

int64_t UserBehaviour::Add(const std::string& code, int64_t value) {
  const int64_t before = AddTo(Behaviours, code, value);
  if (value > 0) BehaviourChanged.Raise(code, GetBehaviour(code), before);
  return GetBehaviour(code);
}

void UserAppData::Set(const std::string& code, int64_t value, const std::string& source,
                      const std::string& sourceId) {
  // Replaces the value instead of adding to it: setting 5 over 3 records 3 as the value before and
  // 5 as the value.
  const int64_t before = std::exchange(FindOrAppend(AppDatas, code), value);
  Record(*this, code, before, value, source, sourceId);
  AppDataChanged.Raise(code, value, before);
}

}  // namespace plinkora::common
