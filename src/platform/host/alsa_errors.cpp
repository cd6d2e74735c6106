#include "platform/host/alsa_errors.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include <dlfcn.h>
#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/shared_library.h"

namespace plinkora {
namespace {

// The name that SDL loads ALSA by.
constexpr const char* kSoname = "libasound.so.2";

// ALSA's own declarations, unchanged since its first stable release. Spelt out here, they spare the
// build ALSA's headers; the game reaches the library only through the copy that SDL has loaded.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                              const char* format, ...);
using LocalHandler = void (*)(const char* file, int line, const char* function, int error,
                              const char* format, va_list arguments);
using SetErrorHandler = int (*)(ErrorHandler handler);
using SetLocalHandler = LocalHandler (*)(LocalHandler handler);

// A function of the loaded ALSA, set with the handler. Should ALSA be unloaded and loaded again,
// its handler is its default one until the next start sets both anew.
std::atomic<SetLocalHandler> setLocalHandler = nullptr;

std::string Formatted(const char* format, va_list arguments) {
  va_list measuring;
  va_copy(measuring, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length < 0) return format;
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, arguments);
  text.pop_back();
  return text;
}

// Words a line as ALSA's own handler does, so that it reads the same in the log. ALSA passes a
// system error number with either sign.
std::string Worded(const char* file, int line, const char* function, int error, const char* format,
                   va_list arguments) {
  std::string message = Formatted(format, arguments);
  if (error != 0) message += ": " + std::generic_category().message(std::abs(error));
  return fmt::format("ALSA lib {}:{}:({}) {}", file, line, function, message);
}

// ALSA lets a thread hush its errors for a while with a handler of its own, as it does while it
// lists the devices, and its default handler defers to that one. So does this.
void LogAlsaError(const char* file, int line, const char* function, int error, const char* format,
                  ...) {
  va_list arguments;
  va_start(arguments, format);
  const SetLocalHandler setLocal = setLocalHandler.load();
  const LocalHandler local = setLocal(nullptr);
  setLocal(local);
  if (local != nullptr) {
    local(file, line, function, error, format, arguments);
  } else {
    Log::Debug(Worded(file, line, function, error, format, arguments));
  }
  va_end(arguments);
}

}  // namespace

// SDL holds the library for as long as its audio runs. When it lets go the handler goes with the
// library, and the next start sets it again.
void SendAlsaErrorsToLog() {
  void* alsa = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  if (alsa == nullptr) return;
  SetErrorHandler setHandler = nullptr;
  SetLocalHandler setLocal = nullptr;
  if (BindSymbol(alsa, "snd_lib_error_set_handler", setHandler) &&
      BindSymbol(alsa, "snd_lib_error_set_local", setLocal)) {
    setLocalHandler = setLocal;
    setHandler(LogAlsaError);
  }
  dlclose(alsa);
}

}  // namespace plinkora
