/*
 * Carries one request from its setters to its callback. Each attempt builds a fresh WebRequest
 * from the stored settings, or reads a packaged file, and keeps the running task in mRequest. The
 * manager calls Watch once per tick while the state is Requesting; a finished task leads through
 * Complete to Finish, or to Fail, which either puts the state back to Prepare for another attempt
 * or finishes with null. Records are reused, so Dispose, Prepare and SetUrl together must reset
 * whatever a former request left behind.
 */
#include "framework/runtime/core/web_request_operation.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/runtime/persist/file_helper.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/util/texture_util.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/io/files.h"

namespace plinkora::framework {
namespace {

// Patches and videos come this way, and are far larger than the answers of an API.
constexpr size_t kMaxReplyBytes = size_t{256} << 20;

// Fields a=1 and b=2 give "a=1&b=2". Names and values are encoded separately, so that an "&" or
// "=" inside them cannot be taken for a separator.
std::string EncodeForm(const WebForm& form) {
  std::string text;
  for (const auto& [name, value] : form.fields) {
    if (!text.empty()) text += '&';
    text += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return text;
}

std::string EncodeAsciiJson(const WebRequestOperation::TextMap& fields) {
  Json object = Json::object();
  for (const auto& [name, value] : fields) object[name] = value;
  return object.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

WebResponse ReadPackaged(const std::string& path) {
  auto bytes = FileHelper::IsPackaged(path) ? ReadFile(path) : std::nullopt;
  // Starts with a space because Complete puts the address in front of it.
  if (!bytes) return {.error = " is not a readable file of the app package"};
  return {.outcome = WebOutcome::Success, .body = std::move(*bytes)};
}

// Wraps the read in a task, so that Watch and Complete treat a packaged file like a download. The
// path is taken by value, so the coroutine owns its copy.
Task<WebResponse> FetchPackaged(std::string path) { co_return ReadPackaged(path); }

}  // namespace

void WebRequestOperation::SetUrl(std::string url) {
  mUrl = std::move(url);
  // Neither Dispose nor Prepare clears this flag, so a recycled record would otherwise keep it
  // from a packaged request.
  packaged_ = false;
}

WebRequestOperation& WebRequestOperation::SetCount(int attempts) {
  // A count of 0 still sends once: RequestAgain lowers it to -1 without a test, and Fail then
  // finds nothing left.
  mLeftCount = std::max(attempts, 0);
  return *this;
}

WebRequestOperation& WebRequestOperation::SetTimeOut(int seconds) {
  mTimeOut = std::max(seconds, 0);
  return *this;
}

WebRequestOperation& WebRequestOperation::SetHeader(std::shared_ptr<const TextMap> headers) {
  mHeader = std::move(headers);
  return *this;
}

WebRequestOperation& WebRequestOperation::SetHeader(
    const std::map<std::string, std::string>& headers) {
  auto copy = std::make_shared<TextMap>();
  for (const auto& [name, value] : headers) copy->Add(name, value);
  return SetHeader(std::move(copy));
}

WebRequestOperation& WebRequestOperation::SetBody(WebForm form) {
  // An empty text does not block a form, and BuildRequest prefers the form when both are present.
  if (mBody && !mBody->empty()) {
    QLogger::Error("已经设置了Body, 请不要使用Form");
  } else {
    mForm = std::move(form);
  }
  return *this;
}

WebRequestOperation& WebRequestOperation::SetBody(std::string text) {
  if (mForm) {
    QLogger::Error("已经设置了Form, 请不要使用Body");
  } else {
    mBody = std::move(text);
    bodyType_ = "application/octet-stream";
  }
  return *this;
}

WebRequestOperation& WebRequestOperation::SetBody(const TextMap& fields, WebBodyKind kind) {
  if (kind == WebBodyKind::Form) {
    mForm = WebForm{fields};
    // The other kind is dropped, so that the body and its content type come from one source.
    mBody.reset();
  } else if (kind == WebBodyKind::Json) {
    mBody = EncodeAsciiJson(fields);
    bodyType_ = "application/json";
    mForm.reset();
  }
  return *this;
}

WebRequestOperation& WebRequestOperation::OnComplete(VeGameAction<const std::string&> onText) {
  mTextCallback = std::move(onText);
  return *this;
}

WebRequestOperation& WebRequestOperation::OnComplete(VeGameAction<const std::string*> onBytes) {
  mDataCallback = std::move(onBytes);
  return *this;
}

WebRequestOperation& WebRequestOperation::OnComplete(VeGameAction<const TextureRef&> onTexture) {
  mTextureCallback = std::move(onTexture);
  return *this;
}

WebRequestOperation& WebRequestOperation::OnProgress(VeGameAction<float> onProgress) {
  mProgressCallback = std::move(onProgress);
  return *this;
}

WebRequestOperation& WebRequestOperation::RequestNow() {
  // Set before the next tick sees the operation, which then watches this transfer instead of
  // sending a second one.
  state = WebRequestState::Requesting;
  RequestAgain();
  return *this;
}

void WebRequestOperation::Dispose() {
  // Goes with the rest because the request's progress callback points at this record, which the
  // pool may hand out again.
  mRequest.reset();
  mForm.reset();
  mBody.reset();
  mHeader.reset();
  mTextCallback = nullptr;
  mDataCallback = nullptr;
  mTextureCallback = nullptr;
  mProgressCallback = nullptr;
  progress_ = mProgreeValue = 0.f;
}

void WebRequestOperation::Prepare() {
  mTimeOut = 0;
  mLeftCount = kDefaultAttempts;
  state = WebRequestState::Prepare;
}

void WebRequestOperation::RequestAgain() {
  --mLeftCount;
  progress_ = mProgreeValue = 0.f;
  mRequest = packaged_ ? FetchPackaged(mUrl) : WebClient::Instance().Send(BuildRequest());
}

WebRequest WebRequestOperation::BuildRequest() {
  WebRequest request{.url = mUrl, .timeoutSeconds = mTimeOut, .maxReplyBytes = kMaxReplyBytes};
  // Only stores the share; Watch passes it on to the user's callback.
  request.onProgress = [this](float share) { progress_ = share; };
  request.body = mForm ? EncodeForm(*mForm) : mBody;
  // Tests for presence, not length: a body that was set to an empty text still makes a POST.
  if (request.body) {
    request.method = "POST";
    request.SetHeader("Content-Type",
                      mForm ? "application/x-www-form-urlencoded" : std::string(bodyType_));
  }
  request.SetHeader("User-Agent", std::string(kDefaultUserAgent));
  // Read again at each attempt, so a change the caller makes to a shared map between two attempts
  // goes out with the later one.
  if (mHeader) {
    for (const auto& [name, value] : *mHeader) request.SetHeader(name, value);
  }
  return request;
}

void WebRequestOperation::Watch() {
  // The completion callback may cancel this operation, and a new request may then take its record.
  const Handle<WebRequestOperation> self = *this;
  if (!mRequest || mRequest->done()) Complete();
  // An empty handle means that the record is no longer this request's, so its members must not be
  // used. Prepare means that the attempt failed and will be repeated, so its progress is not
  // reported.
  if (!self || state == WebRequestState::Prepare || progress_ == mProgreeValue) return;
  mProgreeValue = progress_;
  QLogger::Guard<VeGameException>([this] { mProgressCallback(mProgreeValue); });
}

void WebRequestOperation::Complete() {
  if (!mRequest) {
    Fail("Request Error mRequest Obj Is Error");
    return;
  }
  // Emptying mRequest first lets the callback start a new transfer without losing it afterwards.
  // The response is a local, so the body outlives a cancel made from inside the callback.
  const WebResponse response = std::exchange(mRequest, std::nullopt)->TakeResult();
  if (response.ok()) {
    // Makes Watch report a full 1 after the completion, even if the last share received was lower.
    progress_ = 1.f;
    Finish(&response.body);
  } else {
    Fail(mUrl + response.error);
  }
}

void WebRequestOperation::Fail(const std::string& reason) {
  QLogger::Error(reason);
  // With the default of 3, the failures find 2, 1 and 0 attempts left: the first two go back to
  // Prepare and are sent again by a later tick, the third finishes with null.
  if (mLeftCount > 0) {
    state = WebRequestState::Prepare;
  } else {
    Finish(nullptr);
  }
}

void WebRequestOperation::Finish(const std::string* body) {
  // Set before the callback, so that a RequestNow made there is not overwritten with the finished
  // state.
  state = WebRequestState::Complate;
  QLogger::Guard([this, body] {
    const std::string nothing;
    if (mTextCallback) {
      mTextCallback(body ? *body : nothing);
    } else if (mDataCallback) {
      mDataCallback(body);
    } else if (mTextureCallback) {
      mTextureCallback(TextureUtil::ByteToTexture(body ? *body : nothing));
    }
  });
}

}  // namespace plinkora::framework
