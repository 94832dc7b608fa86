#pragma once
// A parsed address in libcurl's own URL form, shared by the address check and
// the transfer so that the address checked is exactly the address fetched.
// Private to engine/net: it pulls in the libcurl header. Made only once
// the library is loaded (CurlLibrary::Get).
#include "engine/net/CurlLibrary.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine::Net {

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { Curl().url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlDeleter>;

// Parses `url` and checks it against the address policy. On success `error`
// is empty and the parsed address is returned; otherwise nullptr.
CurlUrl ParseAllowedUrl(std::string_view url, std::string& error);

}  // namespace Engine::Net
