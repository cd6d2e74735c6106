/*
 * Sends HTTP requests through curl without waiting for them, and hands the replies back as tasks.
 * Send wraps a request in a Transfer and queues it; once the library has loaded, StartWaiting adds
 * the queued ones to the shared multi handle. Pump lets curl move data, which fills the responses
 * through callbacks and marks them finished, and then calls Deliver, so progress and replies reach
 * the callers from Pump. AwaitTransfers moves data too, but leaves the delivery to a later Pump.
 * Refusals and a missing library take the same path, as finished transfers with an error.
 */
#include "platform/io/web_request.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/engine_owned.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/io/curl_library.h"

namespace plinkora {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Bounds how long one transfer can hold up AwaitTransfers, counted from its Send by the steady
// clock, whatever its own timeout is.
constexpr auto kRealTimeAllowance = std::chrono::seconds(1);
constexpr int kPollMillis = 10;
constexpr long kMaxRedirects = 8;
constexpr size_t kMaxHeaderBytes = size_t{256} << 10;

bool SameName(std::string_view a, std::string_view b) { return ToLowerAscii(a) == ToLowerAscii(b); }

bool HasControlCharacter(std::string_view text) {
  // Taking each byte as unsigned keeps the bytes of UTF-8 text above 127 from turning negative and
  // counting as control characters.
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' && c != '\t'; });
}

bool IsToken(std::string_view text) {
  return !text.empty() && !HasControlCharacter(text) &&
         text.find_first_of(" \t:") == std::string_view::npos;
}

// A line break in any of these would let its author write a header, or a whole request, of their
// own.
std::optional<std::string> FindRefusal(const WebRequest& request) {
  if (!IsWebAddress(request.url)) return "Only http and https addresses are supported";
  if (!IsToken(request.method)) return "Invalid method";
  for (const auto& [name, value] : request.headers) {
    if (!IsToken(name) || HasControlCharacter(value)) return "Invalid header";
  }
  return std::nullopt;
}

// A proxy cannot reach this machine's own loopback, whatever the environment says.
std::string HostsWithoutProxy() {
  std::string hosts = "localhost,127.0.0.1,::1";
  // Setting curl's own option makes it ignore these variables, so their lists are added by hand:
  // no_proxy=intranet gives a list that ends in ::1,intranet.
  for (const char* variable : {"no_proxy", "NO_PROXY"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr) continue;
    // curl takes the star as every host only when it stands alone, so it cannot be appended.
    if (std::string_view(value) == "*") return value;
    hosts.append(",").append(value);
  }
  return hosts;
}

}  // namespace

void WebRequest::SetHeader(std::string name, std::string value) {
  std::erase_if(headers, [&name](const auto& each) { return SameName(each.first, name); });
  headers.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> WebResponse::Header(std::string_view name) const {
  for (const auto& [each, value] : headers) {
    if (SameName(each, name)) return value;
  }
  return std::nullopt;
}

bool IsWebAddress(std::string_view url) {
  const std::string start = ToLowerAscii(url.substr(0, 8));
  return (start.starts_with("http://") || start == "https://") && !HasControlCharacter(url);
}

// One request, from its start to the reply that is ready to hand over.
class WebClient::Transfer {
 public:
  explicit Transfer(WebRequest request) : request_(std::move(request)) {}
  ~Transfer() {
    // curl wants an easy handle out of its multi handle before it is cleaned up, which easy_ does
    // after this body. multi_ is set only once adding has worked, so a handle that was never added
    // is left alone.
    if (multi_ != nullptr) curl_->multi_remove_handle(multi_, easy_.get());
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool started() const { return started_; }

  // With no library, `multi` is null and `error` says why.
  void Start(const CurlLibrary* curl, CURLM* multi, const std::string& error) {
    // Set before any check, so that a refused request is not started again by the next
    // StartWaiting.
    started_ = true;
    if (const auto refusal = FindRefusal(request_)) return Fail(*refusal);
    if (curl == nullptr) return Fail(error);
    curl_ = curl;
    easy_ = {curl->easy_init(), curl->easy_cleanup};
    SetSafetyOptions();
    SetRequestOptions();
    SetCallbacks();
    if (curl->multi_add_handle(multi, easy_.get()) != CURLM_OK)
      return Fail("Cannot start the request");
    multi_ = multi;
  }

  void Finish(CURLcode result) {
    if (finished_) return;
    if (result != CURLE_OK)
      return Fail(tooLarge_ ? "The reply is too large" : curl_->easy_strerror(result));
    long status = 0;
    curl_->easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // A 304 counts as success; 400 is the first status that is a protocol error. The body is kept
    // in both cases.
    response_.outcome = status < 400 ? WebOutcome::Success : WebOutcome::ProtocolError;
    if (!response_.ok()) response_.error = statusLine_;
    finished_ = true;
  }

  // Reports the progress, and the reply if it is ready.
  void Deliver() {
    const double deadline = sentAt_ + request_.timeoutSeconds;
    // sentAt_ is taken when the transfer is created, so time spent waiting for the library counts.
    // A timeout of zero or less means none.
    if (!finished_ && request_.timeoutSeconds > 0 &&
        IsDue(deadline, Clock::Instance().realTime())) {
      Fail("Request timeout");
    }
    const float progress = Progress();
    // The exchange stores the new value as it compares, so a callback hears of each change once.
    // progress_ begins at 0, so a first 0 is not reported.
    if (source.wanted() && request_.onProgress && progress != std::exchange(progress_, progress)) {
      Guarded("a download's progress", [&] { request_.onProgress(progress); });
    }
    if (finished_) source.Complete(std::move(response_));
  }

  bool WorthWaitingFor() const {
    return !finished_ && source.wanted() && SteadyClock::now() < sentAtSteady_ + kRealTimeAllowance;
  }

  TaskSource<WebResponse> source;

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_->easy_setopt(easy_.get(), option, value);
  }

  void SetSafetyOptions() {
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up a request waits for its name look-up, in the middle of a frame.
    Set(CURLOPT_QUICK_EXIT, 1L);
  }

  void SetRequestOptions() {
    Set(CURLOPT_URL, request_.url.c_str());
    // An empty body makes curl send a real POST of length 0; without one, the method would only be
    // a name put on a GET.
    if (request_.method == "POST" && !request_.body) request_.body.emplace();
    if (request_.body) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
      Set(CURLOPT_POSTFIELDS, request_.body->data());
    }
    if (request_.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
    // curl picks POST when there is a body and GET when there is none, so the name is given only
    // where it differs: PUT with a body, or DELETE without one.
    if (request_.method != (request_.body ? "POST" : "GET")) {
      Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }

    // To curl, "Name:" removes a header and "Name;" sends an empty one.
    AddHeaderLine("Expect:");
    for (const auto& [name, value] : request_.headers) {
      AddHeaderLine(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
    }
    Set(CURLOPT_HTTPHEADER, headerLines_.get());
  }

  void AddHeaderLine(const std::string& line) {
    headerLines_ = {curl_->slist_append(headerLines_.release(), line.c_str()),
                    curl_->slist_free_all};
  }

  template <bool (Transfer::*Take)(std::string_view)>
  static size_t Receive(char* bytes, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    transfer.tooLarge_ = !(transfer.*Take)({bytes, size * count});
    // Taking fewer bytes than were given makes curl abort the transfer; tooLarge_ then lets Finish
    // name the real reason rather than a write error.
    return transfer.tooLarge_ ? 0 : size * count;
  }

  void SetCallbacks() {
    // curl keeps this address, so a Transfer must not move; the client holds each through a
    // unique_ptr.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::TakeBody>);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::TakeHeaderLine>);
  }

  bool TakeBody(std::string_view bytes) {
    // A chunk that would pass the limit is refused whole; a reply of exactly maxReplyBytes is
    // still taken.
    if (response_.body.size() + bytes.size() > request_.maxReplyBytes) return false;
    response_.body.append(bytes);
    return true;
  }

  bool TakeHeaderLine(std::string_view line) {
    headerBytes_ += line.size();
    if (line.starts_with("HTTP/")) {
      // Each redirect starts a new reply.
      statusLine_ = Trim(line);
      // Looks for the second space: HTTP/1.1 404 Not Found gives Not Found, while HTTP/2 200 has
      // none and gives an empty phrase.
      const size_t blank = statusLine_.find(' ', statusLine_.find(' ') + 1);
      response_.reasonPhrase = blank == std::string::npos ? "" : statusLine_.substr(blank + 1);
      response_.headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
      response_.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    return headerBytes_ <= kMaxHeaderBytes;
  }

  float Progress() const {
    if (finished_) return response_.ok() ? 1.f : progress_;
    // Past this check easy_ is set, as a start that failed has finished_ true. An unknown length
    // is -1 and gives 0; 250 of 1000 bytes give 0.25.
    if (!started_) return 0.f;
    curl_off_t total = 0;
    curl_->easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    return total > 0 ? static_cast<float>(response_.body.size()) / static_cast<float>(total) : 0.f;
  }

  void Fail(std::string error) {
    response_ = {.outcome = WebOutcome::ConnectionError, .error = std::move(error)};
    finished_ = true;
  }

  WebRequest request_;
  WebResponse response_;
  std::string statusLine_;
  size_t headerBytes_ = 0;
  float progress_ = 0.f;
  bool tooLarge_ = false;
  bool started_ = false;
  bool finished_ = false;
  double sentAt_ = Clock::Instance().realTime();
  SteadyClock::time_point sentAtSteady_ = SteadyClock::now();
  const CurlLibrary* curl_ = nullptr;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerLines_{nullptr, nullptr};
  // Declared after headerLines_ and request_, so it is destroyed first; until then curl still
  // refers to the header list and the body.
  std::unique_ptr<CURL, void (*)(CURL*)> easy_{nullptr, nullptr};
  CURLM* multi_ = nullptr;
};

// The sockets that all transfers share.
class WebClient::Connections {
 public:
  explicit Connections(const CurlLibrary& curl) : curl_(curl) {
    curl_.global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_.multi_init();
  }
  ~Connections() {
    curl_.multi_cleanup(multi_);
    curl_.global_cleanup();
  }
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;

  CURLM* multi() const { return multi_; }

  void Advance() {
    int remaining = 0;
    curl_.multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_.multi_info_read(multi_, &remaining)) {
      Transfer* transfer = nullptr;
      curl_.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      transfer->Finish(message->data.result);
    }
  }

  void WaitForTraffic() { curl_.multi_poll(multi_, nullptr, 0, kPollMillis, nullptr); }

 private:
  const CurlLibrary& curl_;
  CURLM* multi_;
};

WebClient::WebClient(bool loadAtOnce) {
  if (loadAtOnce) BeginLoading();
}

WebClient::~WebClient() = default;

WebClient& WebClient::Instance() { return EngineOwned<WebClient>(); }

Task<WebResponse> WebClient::Send(WebRequest request) {
  Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>(std::move(request)));
  if (Loaded()) StartWaiting();
  return transfer.source.MakeTask();
}

int WebClient::inFlight() const {
  return static_cast<int>(
      std::ranges::count_if(transfers_, [](const auto& each) { return each->source.wanted(); }));
}

void WebClient::Pump() {
  const auto unwanted = [](const auto& each) { return !each->source.wanted(); };
  std::erase_if(transfers_, unwanted);
  if (transfers_.empty()) return;
  // Those still waiting for the library may run out of time meanwhile.
  if (Loaded()) {
    StartWaiting();
    if (connections_) connections_->Advance();
  }
  // Whoever gets a reply may send the next request, which must wait for a later frame.
  const size_t count = transfers_.size();
  // By index, because a callback that calls Send may make the vector move its elements.
  for (size_t i = 0; i < count; ++i) transfers_[i]->Deliver();
  std::erase_if(transfers_, unwanted);
}

void WebClient::AwaitTransfers() {
  const auto waiting = [this] {
    return std::ranges::any_of(transfers_, &Transfer::WorthWaitingFor);
  };
  std::erase_if(transfers_, [](const auto& each) { return !each->source.wanted(); });
  BeginLoading();
  if (loading_.valid()) loading_.get();
  loaded_ = true;
  StartWaiting();
  // A transfer still waiting here has started, so the library has loaded and connections_ is set;
  // without the library, StartWaiting has finished them all with an error.
  while (waiting()) {
    connections_->Advance();
    if (waiting()) connections_->WaitForTraffic();
  }
}

void WebClient::BeginLoading() {
  if (loaded_ || loading_.valid()) return;
  // The result is dropped: this only gets the loading done off the caller's thread, and
  // StartWaiting asks again for the library or the error.
  loading_ = std::async(std::launch::async, [] {
    std::string error;
    CurlLibrary::Get(error);
  });
}

bool WebClient::Loaded() {
  // A wait of zero seconds merely asks, so a frame does not stall on the load.
  if (!loaded_ && loading_.valid() &&
      loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    loading_.get();
    loaded_ = true;
  }
  return loaded_;
}

void WebClient::StartWaiting() {
  std::string error;
  const CurlLibrary* curl = CurlLibrary::Get(error);
  if (curl != nullptr && !connections_) connections_ = std::make_unique<Connections>(*curl);
  for (const auto& transfer : transfers_) {
    if (!transfer->started()) {
      transfer->Start(curl, connections_ ? connections_->multi() : nullptr, error);
    }
  }
}

}  // namespace plinkora
