/*
 * Gathers server events in mMainData, rewrites the file after each one taken, and posts the whole
 * batch when it reaches the current limit. While a send is open new events go to mWaitList, so the
 * batch stays equal to what was sent. SendEventCallback ends the send: it clears the batch or
 * raises the limit, then adds the waiting events and updates the file.
 */
#include "framework/runtime/telemetry/statistics/server_reporter.h"

#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/runtime/core/web_request_manager.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/io/device.h"
#include "platform/io/files.h"

namespace plinkora::framework {
namespace {

// Batches shorter than this hold nothing worth keeping.
constexpr size_t kShortestBatch = 10;

// Nothing for an answer that is no JSON object with an integer "errorCode".
std::optional<int64_t> ErrorCodeOf(const std::string& answer) {
  const std::optional<Json> json = TryParseJson(answer);
  // The code must be a JSON integer: {"errorCode":0} gives 0, while {"errorCode":"0"} gives
  // nothing and so counts as a failure.
  if (!json || !json->is_object()) return std::nullopt;
  const auto code = json->find("errorCode");
  if (code == json->end() || !code->is_number_integer()) return std::nullopt;
  return code->get<int64_t>();
}

}  // namespace

std::filesystem::path ServerReporter::FilePath() {
  return Device::Instance().dataDir / kLogFileName;
}

void ServerReporter::Init() {
  // Set first, so that every early return below leaves a usable batch without events.
  mMainData = ServerEventData::Current();
  const std::filesystem::path path = FilePath();
  std::error_code missing;
  // The overload with an error code does not throw; a check that fails counts as no file.
  if (!std::filesystem::exists(path, missing)) return;
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    QLogger::Error("Can Not Read " + path.string());
    return;
  }
  // A batch that was taken leaves an empty file behind, which must not be reported as damaged.
  if (text->size() <= kShortestBatch) return;
  try {
    // When Parse throws, the assignment does not happen and the fresh batch from above stays.
    mMainData = ServerEventData::Parse(*text);
  } catch (const std::exception& error) {
    QLogger::Error(error.what());
  }
}

void ServerReporter::Report(const EventerArgs& args) {
  if (!HasChannel(args.channel, EventSendChannel::Server)) return;
  // An event added to the batch now would be lost, because a successful answer clears all of its
  // events though this one was not sent.
  if (mIsSending) {
    mWaitList.push_back(args);
    return;
  }
  mMainData.AddEvent(args);
  // The file holds what is sent, request id and all.
  const std::string text = mMainData.GetSendStr();
  // Stored before the send, so a batch on its way to the server is already in the file if the app
  // ends before the answer.
  Write(text);
  CheckSend(text);
}

void ServerReporter::SendEventCallback(const std::string& answer) {
  mIsSending = false;
  const std::vector<EventerArgs> waiting = std::exchange(mWaitList, {});
  const std::optional<int64_t> code = ErrorCodeOf(answer);
  if (code == 0) {
    mMainData.events.clear();
    mCurrentLimit = kDefaultLimit;
  } else {
    // A refusal and an answer that cannot be read alike keep the batch for a later try.
    if (!code) QLogger::Warning("the statistics server's answer cannot be read: " + answer);
    // No send starts here; the next Report does it. If 20 events are refused while 2 wait, the
    // limit becomes 23 and the batch 22, so the next event makes 23 and triggers the send.
    mCurrentLimit += kLimitStep;
  }
  // Must follow the clear above, or the waiting events would be wiped with those that were sent.
  for (const EventerArgs& args : waiting) mMainData.AddEvent(args);
  // Emptying the file keeps the next run from loading a batch that the server already has. After a
  // failure with nobody waiting, the file still holds the batch and needs no write.
  if (code == 0 && waiting.empty()) {
    Write("");
  } else if (!waiting.empty()) {
    Write(mMainData.GetSendStr());
  }
}

void ServerReporter::Write(const std::string& text) const {
  if (!WriteFile(FilePath(), text)) QLogger::ToEx("Can Not Write " + FilePath().string());
}

void ServerReporter::CheckSend(const std::string& text) {
  // Without an address the batch just grows in memory and in the file; the first Report after
  // SetUrl checks it again.
  if (mUrl.empty() || std::ssize(mMainData.events) < mCurrentLimit) return;
  // Raised before the request is made, so that an answer can lower it whenever it comes.
  mIsSending = true;
  const VeGameAction<const std::string&> answered(
      *this, [this](const std::string& answer) { SendEventCallback(answer); });
  ModuleHub::Web()
      .Request(mUrl)
      .SetHeader({{"Content-Type", "application/json"}})
      .SetTimeOut(kSendTimeOutSeconds)
      .SetBody(text)
      .OnComplete(answered);
}

}  // namespace plinkora::framework
