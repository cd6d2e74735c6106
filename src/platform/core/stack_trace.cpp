/*
 * Describes the calling thread's stack by module and offset, without looking up function names.
 */
#include "platform/core/stack_trace.h"

#include <array>
#include <filesystem>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

namespace plinkora {

std::string CurrentStackTrace() {
  constexpr int kMaxFrames = 12;
  std::array<void*, kMaxFrames> frames{};
  const int count = backtrace(frames.data(), kMaxFrames);

  std::string trace;
  // The first frame is this function's own.
  for (int index = 1; index < count; ++index) {
    Dl_info module{};
    // An address in no loaded module is left out, so the trace can be empty.
    if (dladdr(frames[index], &module) == 0) continue;
    // Measured from where the module was loaded, so the offset does not change with the load
    // address.
    const auto offset = static_cast<char*>(frames[index]) - static_cast<char*>(module.dli_fbase);
    trace += fmt::format("{}at {}+{:#x}", trace.empty() ? "" : " ",
                         std::filesystem::path(module.dli_fname).filename().string(), offset);
  }
  return trace;
}

}  // namespace plinkora
