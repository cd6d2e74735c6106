/*
 * Keeps stored balances and counters between 0 and the largest int. Adding to a balance and
 * spending from it both go through Change, which calls the GameData hooks around the store write
 * and then refreshes the main panel. The constructor or GetValue has to supply the name first, as
 * changes are stored under it.
 */
#include "game/board/player/local_assets.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "backend/tavoro.h"
#include "game/board/player/game_data.h"
#include "game/board/player/stored_keys.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/logger_ctr.h"
#include "game/screens/registry/find_panel.h"
#include "platform/io/stored_settings.h"

namespace plinkora::game {
namespace {

constexpr int kBeforeChange = 0;
constexpr int kAfterChange = 1;

}  // namespace

int LoadStoredAmount(std::string_view key) {
  return std::max(StoredSettings::Instance().GetInt(key), 0);
}

// The sum is made in 64 bits, so it cannot overflow before the clamp: 5 and -8 give 0, and
// 2147483000 and 1000 give 2147483647.
int AddAmounts(int amount, int change) {
  return static_cast<int>(
      std::clamp<int64_t>(int64_t{amount} + change, 0, std::numeric_limits<int>::max()));
}

LocalAssets::LocalAssets(std::string_view name, int number, bool needUpload) : Name(name) {
  // This runs before the flag is taken over, so needUpload has no say in whether the starting
  // amount is reported.
  AddValue(number, ShowType::Nil);
  NeedUpload = needUpload;
}

void LocalAssets::GetValue(std::string_view name, bool needUpload) {
  Name = name;
  Value = LoadStoredAmount(name);
  NeedUpload = needUpload;
  // A damaged balance counts as none, and is stored so rather than left beside the one in play.
  StoredSettings& settings = StoredSettings::Instance();
  if (settings.HasKey(name) && settings.GetInt(name) != Value) settings.SetInt(name, Value);
}

void LocalAssets::AddValue(int number, ShowType type) {
  const int added = Change(number, type);
  if (!NeedUpload) return;
  // Dollars are uploaded in whole units of the rate, which must not be 0: 250 added at a rate of
  // 100 reports 2. Spending bypasses this, as SubValue calls Change directly.
  const int rate = Name == keys::kDollar ? LangCtr::Instance().GetLangDeemRate() : 1;
  backend::Tavoro::Application().AddAsset(Name, added / rate);
}

bool LocalAssets::SubValue(int number, ShowType type) {
  if (Value < number) return false;
  Change(-number, type);
  return true;
}

void LocalAssets::UpdatAssetsUIValue(ShowType type, int start, int value) const {
  const Handle<MainPop> main = FindMainPanel();
  if (!main) return;
  if (type == ShowType::Increase) main->ChangeAssets(Name, start, value);
  if (type == ShowType::Update) UICtr::Instance().UpdatePlayerData();
}

int LocalAssets::Change(int number, ShowType type) {
  GameData::Instance().OnAssetsChanged(*this, kBeforeChange, number);
  const int start = Value;
  Value = AddAmounts(start, number);
  StoredSettings::Instance().SetInt(Name, Value);
  GameData::Instance().OnAssetsChanged(*this, kAfterChange, number);

  // Differs from number when the sum was clamped. The panel and the upload get this figure, while
  // the hooks get the number asked for.
  const int change = Value - start;
  UpdatAssetsUIValue(type, start, change);
  return change;
}

LocalCounter::LocalCounter(std::string_view name, bool needUpload)
    : Name(name), NeedUpload(needUpload) {
  StoredSettings::Instance().SetInt(Name, Value);
}

void LocalCounter::GetValue(std::string_view name, bool needUpload) {
  Name = name;
  Value = LoadStoredAmount(name);
  NeedUpload = needUpload;
}

void LocalCounter::AddValue() {
  GameData::Instance().OnCounterAdded(*this, kBeforeChange);
  Value = AddAmounts(Value, 1);
  StoredSettings::Instance().SetInt(Name, Value);
  GameData::Instance().OnCounterAdded(*this, kAfterChange);
  // The event carries the counter's name, not its count.
  if (NeedUpload) LoggerCtr::LogEvent(Name);
}

}  // namespace plinkora::game
