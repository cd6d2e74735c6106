/*
 * Fills a table of function pointers from a libcurl that is found by its soname at run time. Get
 * hands BindAll to SharedLibraryOnce, and callers reach curl through the table instead of through
 * linked names.
 */
#include "platform/io/curl_library.h"

#include "platform/core/shared_library.h"

namespace plinkora {
namespace {

// The name that libcurl has answered to since its seventh major release.
constexpr const char* kSoname = "libcurl.so.4";

// The chain stops at the first symbol that fails to bind and returns false, with the later
// pointers still null. A function added to CurlLibrary needs a line here too, or its pointer stays
// null. An older libcurl of the same soname can lack curl_multi_poll, for one.
bool BindAll(void* library, CurlLibrary& curl) {
  return BindSymbol(library, "curl_global_init", curl.global_init) &&
         BindSymbol(library, "curl_global_cleanup", curl.global_cleanup) &&
         BindSymbol(library, "curl_easy_init", curl.easy_init) &&
         BindSymbol(library, "curl_easy_cleanup", curl.easy_cleanup) &&
         BindSymbol(library, "curl_easy_setopt", curl.easy_setopt) &&
         BindSymbol(library, "curl_easy_getinfo", curl.easy_getinfo) &&
         BindSymbol(library, "curl_easy_strerror", curl.easy_strerror) &&
         BindSymbol(library, "curl_slist_append", curl.slist_append) &&
         BindSymbol(library, "curl_slist_free_all", curl.slist_free_all) &&
         BindSymbol(library, "curl_multi_init", curl.multi_init) &&
         BindSymbol(library, "curl_multi_cleanup", curl.multi_cleanup) &&
         BindSymbol(library, "curl_multi_add_handle", curl.multi_add_handle) &&
         BindSymbol(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
         BindSymbol(library, "curl_multi_perform", curl.multi_perform) &&
         BindSymbol(library, "curl_multi_info_read", curl.multi_info_read) &&
         BindSymbol(library, "curl_multi_poll", curl.multi_poll);
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
  return SharedLibraryOnce<CurlLibrary, BindAll>(kSoname, error);
}

}  // namespace plinkora
