#pragma once

#include <string>

#include <curl/curl.h>

namespace plinkora {

// libcurl, opened by name on a thread of its own while the first frame is made. Linked into the
// app, it and the TLS, directory and Kerberos libraries that it brings would all be loaded, and
// their constructors run, before anything could be drawn.
struct CurlLibrary {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_global_cleanup) global_cleanup = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_poll) multi_poll = nullptr;

  // The process's one copy, loaded on first use and never unloaded; null if it cannot be had, and
  // then `error` says why. Safe to call from any thread.
  static const CurlLibrary* Get(std::string& error);
};

}  // namespace plinkora
