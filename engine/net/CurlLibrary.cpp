#include "engine/net/CurlLibrary.h"

#include "engine/core/LoadedOnce.h"
#include "engine/core/SharedLibrary.h"

namespace Engine::Net {
namespace {

// The run-time name of the library the headers belong to.
constexpr const char* kLibraryName = "libcurl.so.4";

bool OpenAll(SharedLibrary& l, CurlLibrary& f, std::string& e) {
    return l.Open(kLibraryName, &e) && l.Bind(f.global_init, "curl_global_init", &e) &&
           l.Bind(f.global_cleanup, "curl_global_cleanup", &e) && l.Bind(f.free, "curl_free", &e) &&
           l.Bind(f.easy_init, "curl_easy_init", &e) &&
           l.Bind(f.easy_cleanup, "curl_easy_cleanup", &e) &&
           l.Bind(f.easy_setopt, "curl_easy_setopt", &e) &&
           l.Bind(f.easy_getinfo, "curl_easy_getinfo", &e) &&
           l.Bind(f.easy_strerror, "curl_easy_strerror", &e) &&
           l.Bind(f.slist_append, "curl_slist_append", &e) &&
           l.Bind(f.slist_free_all, "curl_slist_free_all", &e) &&
           l.Bind(f.multi_init, "curl_multi_init", &e) &&
           l.Bind(f.multi_cleanup, "curl_multi_cleanup", &e) &&
           l.Bind(f.multi_add_handle, "curl_multi_add_handle", &e) &&
           l.Bind(f.multi_remove_handle, "curl_multi_remove_handle", &e) &&
           l.Bind(f.multi_perform, "curl_multi_perform", &e) &&
           l.Bind(f.multi_poll, "curl_multi_poll", &e) &&
           l.Bind(f.multi_info_read, "curl_multi_info_read", &e) &&
           l.Bind(f.multi_wakeup, "curl_multi_wakeup", &e) && l.Bind(f.url, "curl_url", &e) &&
           l.Bind(f.url_cleanup, "curl_url_cleanup", &e) && l.Bind(f.url_get, "curl_url_get", &e) &&
           l.Bind(f.url_set, "curl_url_set", &e) && l.Bind(f.url_strerror, "curl_url_strerror", &e);
}

LoadedOnce<CurlLibrary, SharedLibrary> curl(kLibraryName, OpenAll);

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    return curl.Get(error);
}

const CurlLibrary& Curl() {
    return curl.Bound();
}

}  // namespace Engine::Net
