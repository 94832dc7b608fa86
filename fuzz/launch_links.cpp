// The links the app is opened with, as anything on the device could send
// them: the text dropped on the window or named on the command line, the
// launch URL's form test and its query, and the link router's query parse.
// None throws; names come out lower-case; a URL the engine accepts has no
// white space around or inside it.
#include <cctype>
#include <string>

#include "app/links/KVTLaunchLinks.h"
#include "engine/backend/DeepLinks.h"
#include "fuzz/FuzzSupport.h"
#include "game/base/services/KVTLinkManager.h"

namespace {

bool HasUpperCase(const std::string& text) {
    for (const char c : text)
        if (std::isupper(static_cast<unsigned char>(c))) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    const std::string url = Engine::DeepLinks::TrimmedUrl(text);
    if (!url.empty()) {
        Fuzz::Check(Engine::DeepLinks::LooksLikeUrl(url));
        for (const char c : url) Fuzz::Check(!std::isspace(static_cast<unsigned char>(c)));
    }
    KVT::Common::KVTLaunchLinks::IsValidLaunchUrl(text);
    for (const auto& [name, value] : KVT::Common::KVTLaunchLinks::QueryParameters(text))
        Fuzz::Check(!HasUpperCase(name));
    for (const auto& [name, value] : KVT::Common::KVTLinkManager::ParseUrlQueryString(text))
        Fuzz::Check(!HasUpperCase(name));
    return 0;
}
