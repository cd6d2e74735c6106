#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/core/ve_game_action.h"
#include "platform/io/web_request.h"
#include "platform/media/texture.h"

namespace plinkora::framework {

enum class WebRequestState { Prepare = 1, Requesting, Complate };
enum class WebBodyKind { Form = 1, Json = 2 };

// Named fields, sent URL-encoded.
struct WebForm {
  ExDictionary<std::string, std::string> fields;
};

// One request of the WebRequestManager, set up with chained setters before the next frame.
// Operations are pooled: to cancel one later, keep a Handle, which is empty once it is recycled.
class WebRequestOperation : public Owner {
 public:
  using TextMap = ExDictionary<std::string, std::string>;

  static constexpr std::string_view kDefaultUserAgent =
      "Mozilla/5.0 (Windows; U; Windows NT 6.1; en-US; rv:1.9.2.13) Chrome/88.0.4324.146 "
      "Safari/537.36";
  static constexpr int kDefaultAttempts = 3;

  // HTTP or HTTPS; any other address fails.
  void SetUrl(std::string url);
  // It is sent at least once, whatever the count.
  WebRequestOperation& SetCount(int attempts);
  // For each attempt; 0 is no limit.
  WebRequestOperation& SetTimeOut(int seconds);
  // The map stays the caller's, and is read at each attempt.
  WebRequestOperation& SetHeader(std::shared_ptr<const TextMap> headers);
  WebRequestOperation& SetHeader(const std::map<std::string, std::string>& headers);

  // Either makes it a POST. Of a form and a text, the first one set stays.
  WebRequestOperation& SetBody(WebForm form);
  WebRequestOperation& SetBody(std::string text);
  // Replaces both.
  WebRequestOperation& SetBody(const TextMap& fields, WebBodyKind kind);

  // Only the first of these three that is set is called, once. After the last failed attempt it
  // gets "" or null. The text is the body byte for byte; the bytes last only for the call.
  WebRequestOperation& OnComplete(VeGameAction<const std::string&> onText);
  WebRequestOperation& OnComplete(VeGameAction<const std::string*> onBytes);
  WebRequestOperation& OnComplete(VeGameAction<const TextureRef&> onTexture);
  // From 0 to 1. The last report may follow the completion.
  WebRequestOperation& OnProgress(VeGameAction<float> onProgress);

  // Sends without waiting for the next frame.
  WebRequestOperation& RequestNow();
  // Aborts the transfer and forgets the body, the headers and the callbacks.
  void Dispose();

  WebRequestState state = WebRequestState::Prepare;

 private:
  friend class WebRequestManager;

  void Prepare();
  void RequestAgain();
  WebRequest BuildRequest();
  void Watch();
  void Complete();
  void Fail(const std::string& reason);
  // Null for a failure.
  void Finish(const std::string* body);

  std::string mUrl;
  // `mUrl` is the path of a file in the app package.
  bool packaged_ = false;
  std::shared_ptr<const TextMap> mHeader;
  std::optional<std::string> mBody;
  std::string_view bodyType_;
  std::optional<WebForm> mForm;
  int mTimeOut = 0;
  int mLeftCount = 0;
  // The share downloaded, and the share last reported.
  float progress_ = 0.f;
  float mProgreeValue = 0.f;
  VeGameAction<const std::string&> mTextCallback;
  VeGameAction<const std::string*> mDataCallback;
  VeGameAction<const TextureRef&> mTextureCallback;
  VeGameAction<float> mProgressCallback;
  std::optional<Task<WebResponse>> mRequest;
};

}  // namespace plinkora::framework
