#pragma once
// A promotion of the manifest that announces downloadable backgrounds: a
// popup shown at start-up inside its date window, once (the manager
// remembers the last ten shown), and whether declining it badges the
// backgrounds it names.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundations/time/DateTime.h"
#include "services/remoteconfig/dlc/KVTDynamicContentJson.h"

namespace KVT::Common {
class KVTWebImageCache;
}

namespace KVT::DynamicContent {

class KVTDynamicContentPromo {
public:
    std::string promotionId;
    // Local times; both ends belong to the window.
    System::DateTime minDate, maxDate;
    std::string popupTitle, popupBody, popupImageUrl;
    bool badgeSettings = false;
    std::vector<std::int32_t> targetBackgroundIds;

    // None for an entry without an id or with a date that does not read;
    // with a cache, its popup image starts caching.
    static std::shared_ptr<KVTDynamicContentPromo> CreateFromJson(
        const KVTDynamicContentJsonPromo& entry, Common::KVTWebImageCache* imageCache);

    // An ISO 8601 date-time as local time: one with "Z" or an offset is
    // turned into local time, one without a zone is local already; a date
    // alone is its midnight. None when the text is none of these.
    static std::optional<System::DateTime> ParseLocalDateTime(const std::string& text);
};

}  // namespace KVT::DynamicContent
