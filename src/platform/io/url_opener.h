#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace plinkora {

// Opens web addresses in the system's browser. Only http and https addresses are opened, and the
// browser is started directly, never through a shell. A test installs one that only records.
class UrlOpener {
 public:
  static UrlOpener& Instance();
  virtual ~UrlOpener() = default;

  static bool IsWebAddress(std::string_view url);
  // False, with a warning, for any other address or when no browser starts.
  bool Open(std::string_view url);
  // What was opened, in order.
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  virtual bool Launch(const std::string& url);

 private:
  std::vector<std::string> opened_;
  std::vector<pid_t> children_;
};

}  // namespace plinkora
