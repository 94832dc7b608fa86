#include "online/lobbies/TBXOnlineNetworkLobbyRESTResponse.h"

#include "foundations/util/KVTTextFormat.h"

namespace TBX::Online::Network {

const nlohmann::json* TBXOnlineNetworkLobbyRESTResponse::dictionary() {
    if (dictionary_) return &*dictionary_;
    if (read_ || !responseText || responseText->empty()) return nullptr;
    read_ = true;
    try {
        nlohmann::json parsed = nlohmann::json::parse(*responseText);
        if (!parsed.is_object()) return nullptr;
        if (!responseDictKey) {
            dictionary_ = std::move(parsed);
        } else {
            auto member = parsed.find(*responseDictKey);
            if (member == parsed.end() || !member->is_object()) return nullptr;
            dictionary_ = std::move(*member);
        }
    } catch (const std::exception& exception) {
        error = KVT::Common::FormatLenient(
            "Failed to convert JSon string into dictionary. \n String: {0} \n \n Exception: {1}",
            *responseText, exception.what());
        return nullptr;
    }
    return &*dictionary_;
}

}  // namespace TBX::Online::Network
