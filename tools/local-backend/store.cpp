#include "local-backend/store.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/core/strings.h"

namespace plinkora::local_backend {
namespace {

// Every shot is an event, and the file lies on a player's disk.
constexpr int64_t kKeptEvents = 10'000;

constexpr const char* kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY,
    device_id TEXT UNIQUE,
    name TEXT,
    head_image TEXT,
    online_millis INTEGER NOT NULL DEFAULT 0,
    login_days INTEGER NOT NULL DEFAULT 0,
    last_day INTEGER);
  CREATE TABLE IF NOT EXISTS bindings (
    account_id TEXT, type TEXT, user_id TEXT,
    PRIMARY KEY (account_id, type));
  CREATE TABLE IF NOT EXISTS assets (
    account_id TEXT, code TEXT, value INTEGER NOT NULL, reached_at INTEGER NOT NULL,
    PRIMARY KEY (code, account_id));
  CREATE TABLE IF NOT EXISTS events (
    arrival INTEGER PRIMARY KEY,
    id TEXT UNIQUE, account_id TEXT, name TEXT, parameters TEXT,
    event_time INTEGER, local_time INTEGER);
)sql";

std::filesystem::path DatabaseFile(const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir);
  return dataDir / "backend.db";
}

}  // namespace

Store::Store(const std::filesystem::path& dataDir) : database_(DatabaseFile(dataDir), kSchema) {}

void Store::Adopt(const std::string& accountId) {
  database_.Run("INSERT OR IGNORE INTO accounts (id) VALUES (?)", {accountId});
}

std::string Store::AccountOfDevice(const std::string& deviceId) {
  database_.Run("INSERT OR IGNORE INTO accounts (id, device_id) VALUES (?, ?)",
                {ReplaceAll(NewGuid(), "-", ""), deviceId});
  return *database_.Run("SELECT id FROM accounts WHERE device_id = ?", {deviceId}).at(0).Text(0);
}

void Store::Bind(const backend::ThirdPartyBindRequestInfo& request) {
  Adopt(request.AccountId.value());
  database_.Run("INSERT OR REPLACE INTO bindings VALUES (?, ?, ?)",
                {request.AccountId, request.Type, request.UserId});
  database_.Run(
      "UPDATE accounts SET name = coalesce(nullif(name, ''), ?),"
      " head_image = coalesce(nullif(head_image, ''), ?) WHERE id = ?",
      {request.UserName, request.UserHeader, request.AccountId});
}

backend::IsBoundDto Store::FindBinding(const std::string& accountId, const std::string& type) {
  const auto rows = database_.Run(
      "SELECT EXISTS (SELECT 1 FROM bindings WHERE account_id = ?1 AND type = ?2)"
      " OR (?2 = ?3 AND device_id IS NOT NULL), name, head_image FROM accounts WHERE id = ?1",
      {accountId, type, backend::kDeviceAccountType});
  if (rows.empty()) return {};
  return {rows[0].Integer(0) != 0, rows[0].Text(1), rows[0].Text(2)};
}

void Store::Rename(const std::string& accountId, const std::string& name) {
  Adopt(accountId);
  database_.Run("UPDATE accounts SET name = ? WHERE id = ?", {name, accountId});
}

backend::UserInfoResponseDto Store::Visit(const std::string& accountId, int64_t day,
                                          int onlineMillis) {
  Adopt(accountId);
  const auto newDay = database_.Run(
      "UPDATE accounts SET login_days = login_days + 1, last_day = ?1"
      " WHERE id = ?2 AND last_day IS NOT ?1 RETURNING id",
      {day, accountId});
  // A device whose clock was set back reports a negative time.
  const auto rows = database_.Run(
      "UPDATE accounts SET online_millis = online_millis + ? WHERE id = ?"
      " RETURNING login_days, online_millis, name, head_image",
      {int64_t{std::max(onlineMillis, 0)}, accountId});
  const Database::Row& account = rows.at(0);
  return {.IsNewLogin = !newDay.empty(),
          .LoginDays = static_cast<int>(account.Integer(0)),
          .TotalOnlineTime = account.Integer(1),
          .Name = account.Text(2),
          .HeadImage = account.Text(3)};
}

void Store::SetAsset(const std::string& accountId, const backend::AssetDto& asset,
                     int64_t nowMillis) {
  database_.Run(
      "INSERT INTO assets VALUES (?1, ?2, ?3, ?4)"
      " ON CONFLICT DO UPDATE SET value = ?3, reached_at = ?4 WHERE value <> ?3",
      {accountId, asset.Code, asset.Value, nowMillis});
}

std::vector<Ranked> Store::Rank(const std::string& code, bool descending, int limit) {
  const auto rows = database_.Run(
      "SELECT id, name, head_image, value FROM assets JOIN accounts ON id = account_id"
      " WHERE code = ?1"
      " ORDER BY iif(?2, value, 0) DESC, value, reached_at, assets.rowid LIMIT ?3",
      {code, int64_t{descending}, int64_t{limit}});
  std::vector<Ranked> ranking;
  ranking.reserve(rows.size());
  for (const Database::Row& row : rows) {
    ranking.push_back({*row.Text(0), row.Text(1).value_or(""), row.Text(2).value_or(""), code,
                       std::to_string(row.Integer(3))});
  }
  return ranking;
}

void Store::AddEvents(const std::vector<backend::LogEventDto>& events) {
  for (const backend::LogEventDto& event : events) {
    database_.Run("INSERT OR IGNORE INTO events VALUES (NULL, ?, ?, ?, ?, ?, ?)",
                  {event.Id, event.AccountId, event.EventName, event.ParametersJson,
                   event.EventTime, event.LocalTime});
  }
  database_.Run("DELETE FROM events WHERE arrival <= (SELECT max(arrival) FROM events) - ?",
                {kKeptEvents});
}

common::TextList Store::EventNames(const std::string& accountId) {
  common::TextList names;
  for (const Database::Row& row : database_.Run(
           "SELECT name FROM events WHERE account_id = ? ORDER BY arrival", {accountId})) {
    names.push_back(row.Text(0).value_or(""));
  }
  return names;
}

}  // namespace plinkora::local_backend
