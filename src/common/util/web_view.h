#pragma once

#include <functional>
#include <string>

#include "common/data/text.h"
#include "platform/core/event.h"

namespace plinkora::common {

// What a page's script sends to the app.
struct SenbrelWebViewMessage {
  static void MapJson(auto& self, auto& member) {
    member("name", self.Name);
    member("args", self.Args);
  }

  OptionalText Name;
  TextMap Args;
};

using PageErrorHandler = std::function<void(int code, const std::string& message)>;
using PageProgressHandler = std::function<void(float progress)>;

// The contract for a port that shows web pages inside the app.
class IWebView {
 public:
  virtual ~IWebView() = default;

  virtual void SetUserAgent(const std::string& agent) = 0;
  virtual std::string GetUserAgent() const = 0;
  virtual void Load(const std::string& url) = 0;
  virtual void Show() = 0;
  virtual void Reload() = 0;
  virtual void ClearCookies() = 0;
  virtual void ClearCache() = 0;
  virtual void Close() = 0;
  virtual void SetPosition(int x, int y, int width, int height) = 0;
  virtual void EvaluateJavaScript(const std::string& js,
                                  std::function<void(const std::string& result)> callback) = 0;

  Event<> OnWebViewCloseCommandFromJs;
  // These two carry the URL.
  Event<const std::string&> OnOpenUrlCommandFromJs;
  Event<const std::string&> OnPageFinished;
  Event<const SenbrelWebViewMessage&> OnMessageReceived;
};

}  // namespace plinkora::common
