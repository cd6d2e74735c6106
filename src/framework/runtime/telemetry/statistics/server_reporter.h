#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/telemetry/statistics/event_reporter.h"
#include "framework/runtime/telemetry/statistics/server_event_data.h"
#include "platform/core/handle.h"

namespace plinkora::framework {

// Collects the server's events in a batch, which it keeps in a file until the server has taken it.
// Once the batch holds enough events and the address is known, it sends the whole batch; events
// that come meanwhile wait, and join the batch when the answer is in.
class ServerReporter final : public EventReporter, public Owner {
 public:
  static constexpr std::string_view kLogFileName = "o_g_l_1_a";
  static constexpr int kDefaultLimit = 20;
  // A refused batch is tried again after this many more events.
  static constexpr int kLimitStep = 3;
  // For each attempt of a send. A server that never answers would otherwise hold the send open for
  // good, and every later event would wait in memory.
  static constexpr int kSendTimeOutSeconds = 30;

  static std::filesystem::path FilePath();

  // Reads the batch that the last run left.
  void Init() override;
  void SetUrl(std::string url) { mUrl = std::move(url); }
  using EventReporter::Report;
  // Takes events of the server channel only. Throws a VeGameException when the file cannot be
  // written.
  void Report(const EventerArgs& args) override;
  // The server's answer: only an "errorCode" of 0 takes the batch off our hands.
  void SendEventCallback(const std::string& answer);

  const ServerEventData& batch() const { return mMainData; }
  int limit() const { return mCurrentLimit; }
  bool sending() const { return mIsSending; }
  int waiting() const { return static_cast<int>(mWaitList.size()); }

 private:
  void Write(const std::string& text) const;
  void CheckSend(const std::string& text);

  ServerEventData mMainData;
  int mCurrentLimit = kDefaultLimit;
  std::string mUrl;
  // Per reporter: the answer to a send that a dropped reporter opened goes nowhere.
  bool mIsSending = false;
  std::vector<EventerArgs> mWaitList;
};

}  // namespace plinkora::framework
