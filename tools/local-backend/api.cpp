/*
 * Answers the game's backend calls from a local store. Handle takes one call at a time, opens a
 * transaction and lets Route choose the handler by path and method. A handler reads its input from
 * the body or the query, checks it, uses the store and wraps the result with Success. Bad input is
 * thrown as BadRequest from anywhere below Handle, which turns it into a 400 answer and other
 * exceptions into a 500.
 */
#include "local-backend/api.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "backend/transport/tavoro_http_response.h"
#include "common/data/json_mapping.h"
#include "common/http/http_request.h"

namespace plinkora::local_backend {
namespace {

using common::HttpMethods;
using common::HttpStatusCodes;

// Stripped in Route, so /Prod/application/config and /application/config reach the same handler.
constexpr std::string_view kSandboxStage = "/Prod";
constexpr int kLeaderboardRows = 500;
// Dividing the call's time by this gives a day number that changes at midnight UTC: 86,399,999 is
// still day 0 and 86,400,000 is day 1.
constexpr int64_t kMillisPerDay = 86'400'000;
// Names and addresses come back in every leaderboard, and 500 rows of them must stay below what a
// client takes.
constexpr size_t kMaxTextBytes = 256;

// A type of its own, so that Handle can tell the caller's mistakes from the server's failures.
class BadRequest : public std::runtime_error {
  using runtime_error::runtime_error;
};

// The HTTP status and the envelope's code come from the same value, and the timestamp from the
// call, not from a second look at the clock.
template <class Data>
Answer Success(const Call& call, Data data) {
  const backend::TavoroHttpResponse<Data> envelope{
      {.Code = HttpStatusCodes::OK, .IsSuccessful = true, .Timestamp = call.nowMillis},
      std::move(data)};
  return {envelope.Code, common::ToJson(envelope)};
}

// Text that cannot be parsed and a body without a value both become a BadRequest. The result is a
// whole record, but its fields may still be missing, so handlers check those they need.
template <class Record>
Record BodyOf(const Call& call) {
  std::optional<Record> record;
  try {
    record = common::FromJson<Record>(call.body);
  } catch (const std::runtime_error& error) {
    throw BadRequest(error.what());
  }
  if (!record) throw BadRequest("the request has no body");
  return std::move(*record);
}

// Keeps a missing parameter apart from an empty one, which Leaderboard needs for the name.
OptionalText QueryValue(const Call& call, std::string_view name) {
  const std::string* value = call.query.Find(name);
  return value ? OptionalText(*value) : std::nullopt;
}

// Counts bytes, not characters: Zoë has 4. A missing text passes, and so does one of exactly 256
// bytes.
void LimitLength(const OptionalText& text, std::string_view name) {
  if (text && text->size() > kMaxTextBytes) throw BadRequest(fmt::format("{} is too long", name));
}

// For fields that must be there: a missing or empty one is refused, as is one over the length
// limit.
std::string Require(const OptionalText& text, std::string_view name) {
  if (common::IsEmpty(text)) throw BadRequest(fmt::format("{} is missing", name));
  LimitLength(text, name);
  return *text;
}

backend::TavoroCoreConfig ParseConfig(const std::string& json) {
  auto config = common::FromJson<backend::TavoroCoreConfig>(json);
  // Not a BadRequest, as no caller is at fault: it leaves the constructor and no Api comes into
  // being.
  if (!config) throw std::runtime_error("the configuration is empty");
  return std::move(*config);
}

}  // namespace

// Needs no Api object, so an answer can also be made for a request that never reaches a handler.
// It carries a message and no data of its own.
Answer Answer::Failure(int status, const std::string& message, int64_t nowMillis) {
  const backend::TavoroHttpResponse<std::string> envelope{
      {.Code = status, .Message = message, .Timestamp = nowMillis}};
  return {status, common::ToJson(envelope)};
}

Api::Api(const std::filesystem::path& dataDir, const std::string& configJson)
    : config_(ParseConfig(configJson)), store_(dataDir) {}

Answer Api::Handle(const Call& call) {
  // Held for the whole call, so the steps of two requests never mix in the store.
  const std::lock_guard lock(mutex_);
  try {
    Answer answer;
    // Exceptions have to pass through Transact before they are caught, or it would take a refused
    // request for a finished one. This is what keeps a report with a bad second asset from leaving
    // its first one behind.
    store_.Transact([&] { answer = Route(call); });
    return answer;
  } catch (const BadRequest& error) {
    return Answer::Failure(HttpStatusCodes::BadRequest, error.what(), call.nowMillis);
  } catch (const std::exception& error) {
    return Answer::Failure(HttpStatusCodes::InternalServerError, error.what(), call.nowMillis);
  }
}

common::TextList Api::EventNames(const std::string& accountId) {
  // This does not go through Handle, so it takes the lock itself.
  const std::lock_guard lock(mutex_);
  return store_.EventNames(accountId);
}

Answer Api::Route(const Call& call) {
  static constexpr struct {
    std::string_view method;
    std::string_view path;
    Answer (Api::*handle)(const Call&);
  } kRoutes[] = {
      {HttpMethods::Get, "/application/config", &Api::Config},
      {HttpMethods::Post, "/application/userInfo", &Api::UserInfo},
      {HttpMethods::Post, "/thirdPartyUser/bind", &Api::Bind},
      {HttpMethods::Get, "/thirdPartyUser/isBound", &Api::IsBound},
      {HttpMethods::Post, "/account/appLogin", &Api::AppLogin},
      {HttpMethods::Get, "/account/appDataLeaderboard", &Api::Leaderboard},
      {HttpMethods::Post, "/logEvent/logEvent", &Api::LogEvent},
  };

  std::string_view path = call.path;
  if (path.starts_with(kSandboxStage)) path.remove_prefix(kSandboxStage.size());
  for (const auto& route : kRoutes) {
    // Each path stands in the table once, so a match with the wrong method can be answered at once
    // with the method to use.
    if (route.path != path) continue;
    if (route.method == call.method) return (this->*route.handle)(call);
    return Answer::Failure(HttpStatusCodes::MethodNotAllowed, fmt::format("use {}", route.method),
                           call.nowMillis);
  }
  return Answer::Failure(HttpStatusCodes::NotFound, "no such call", call.nowMillis);
}

Answer Api::Config(const Call& call) { return Success(call, config_); }

Answer Api::Bind(const Call& call) {
  const auto request = BodyOf<backend::ThirdPartyBindRequestInfo>(call);
  backend::ThirdPartyBindResponseInfo bound;
  // A device bind looks up the account that belongs to the device; any other type ties a user id
  // to an account the client already has.
  if (Require(request.Type, "type") == backend::kDeviceAccountType) {
    // Not by the app id, which differs between a client's two device binds.
    bound.AccountId = store_.AccountOfDevice(Require(request.DeviceId, "deviceId"));
  } else {
    bound.AccountId = Require(request.AccountId, "accountId");
    Require(request.UserId, "userId");
    // Names and addresses may be missing but not too long, since they come back in the
    // leaderboard.
    LimitLength(request.UserName, "userName");
    LimitLength(request.UserHeader, "userHeader");
    store_.Bind(request);
  }
  return Success(call, bound);
}

Answer Api::IsBound(const Call& call) {
  // A missing accountId is not refused but looked up as an empty one; only thirdParty is required.
  return Success(call, store_.FindBinding(QueryValue(call, "accountId").value_or(""),
                                          Require(QueryValue(call, "thirdParty"), "thirdParty")));
}

Answer Api::AppLogin(const Call& call) {
  const auto login = BodyOf<backend::AppLoginInfoDto>(call);
  const std::string accountId = Require(login.AccountId, "accountId");
  // Counts as a visit on this day, just as a report does, but adds no online time.
  return Success(call, store_.Visit(accountId, call.nowMillis / kMillisPerDay, 0));
}

Answer Api::UserInfo(const Call& call) {
  const auto report = BodyOf<backend::UserInfoDto>(call);
  const std::string accountId = Require(report.AccountId, "accountId");
  for (const backend::AssetDto& asset : report.Assets) {
    // Each asset is stored as soon as it is checked, so a fault in a later one relies on the
    // transaction to undo those before it.
    Require(asset.Code, "code");
    store_.SetAsset(accountId, asset, call.nowMillis);
  }
  const int64_t day = call.nowMillis / kMillisPerDay;
  // The reply describes the player after this visit, with the reported online time included.
  return Success(call, store_.Visit(accountId, day, report.OnlineTimeIncreased));
}

Answer Api::LogEvent(const Call& call) {
  const auto events = BodyOf<std::vector<backend::LogEventDto>>(call);
  // The whole batch is checked before anything is stored.
  for (const backend::LogEventDto& event : events) {
    Require(event.Id, "id");
    Require(event.AccountId, "accountId");
  }
  store_.AddEvents(events);
  // Left empty: once the batch is stored, the client has nothing to repeat.
  const common::TextList idsToSendAgain;
  return Success(call, idsToSendAgain);
}

Answer Api::Leaderboard(const Call& call) {
  const std::string code = Require(QueryValue(call, "code"), "code");
  const OptionalText accountId = QueryValue(call, "accountId");
  const OptionalText name = QueryValue(call, "name");
  // This GET can also write: with an account and a name it renames the player before ranking, so
  // the rows already show the new name. An empty name counts as given, an empty account does not.
  if (name && !common::IsEmpty(accountId)) {
    LimitLength(name, "name");
    store_.Rename(Require(accountId, "accountId"), *name);
  }
  // Descending unless the parameter is exactly false; a missing one means descending too.
  const bool descending = QueryValue(call, "desc") != "false";
  return Success(call, store_.Rank(code, descending, kLeaderboardRows));
}

}  // namespace plinkora::local_backend
