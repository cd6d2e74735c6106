#include "platform/io/url_opener.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/engine_owned.h"
#include "platform/core/log.h"

extern char** environ;

namespace plinkora {

UrlOpener& UrlOpener::Instance() { return EngineOwned<UrlOpener>(); }

bool UrlOpener::IsWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsWebAddress(url) || url.find_first_of(std::string_view("\0\n\r", 3)) != url.npos) {
    Log::Warning(fmt::format("Not opening the address \"{}\": only http and https are.", url));
    return false;
  }
  const std::string address(url);
  if (!Launch(address)) return false;
  opened_.push_back(address);
  return true;
}

// xdg-open is given the address as its one argument, so no character of it is interpreted. It is
// not waited for, which could stall a frame; the children that have ended are reaped here.
bool UrlOpener::Launch(const std::string& url) {
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  std::string program = "xdg-open";
  std::string argument = url;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    Log::Warning("No browser could be started.");
    return false;
  }
  children_.push_back(child);
  return true;
}

}  // namespace plinkora
