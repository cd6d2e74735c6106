#pragma once

#include <string>

#include <dlfcn.h>
#include <fmt/format.h>

namespace plinkora {

// Looks up a function of a library opened with dlopen, in the type of its declaration.
template <class Function>
bool BindSymbol(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// A table of a library's functions, or why it cannot be had.
template <class Functions>
struct SharedLibrary {
  Functions functions;
  bool usable = false;
  std::string error;
};

// Opens a system library by its soname, for good, and fills in its table with `bindAll(library,
// table)`.
template <class Functions, class BindAll>
SharedLibrary<Functions> OpenSharedLibrary(const char* soname, BindAll bindAll) {
  SharedLibrary<Functions> library;
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    library.error = fmt::format("{} does not load: {}", soname, dlerror());
  } else if (!bindAll(handle, library.functions)) {
    library.error = fmt::format("{} lacks a function: {}", soname, dlerror());
  } else {
    library.usable = true;
  }
  return library;
}

// The process's one copy of a system library, opened on first use and never closed; null if it
// cannot be had, and then `error` says why. A static's first initialisation is thread-safe, so
// callers on several threads open it once, and one that comes during the loading waits for it.
template <class Functions, bool (*BindAll)(void*, Functions&)>
const Functions* SharedLibraryOnce(const char* soname, std::string& error) {
  static const auto library = OpenSharedLibrary<Functions>(soname, BindAll);
  error = library.error;
  return library.usable ? &library.functions : nullptr;
}

}  // namespace plinkora
