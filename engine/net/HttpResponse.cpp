/*
 * Finds a reply header by linear, case-insensitive search; the pointer returned lasts only while
 * `headers` stays unchanged.
 */
#include "engine/net/HttpResponse.h"

#include <strings.h>

namespace Engine::Net {

const std::string* HttpResponse::FindHeader(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) {
            return &value;
        }
    }
    return nullptr;
}

}  // namespace Engine::Net
