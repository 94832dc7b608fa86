#pragma once
// What the loading screen's promotion view reads at the next start, kept in
// the engine's preferences (not in the save store): whether the view may show
// ("RUVOZID_LoadingScreenCPXIsAllowed" = 1; deleted when it may not) and the
// promotions ("bursts") current when they were stored, as a JSON object.
// Dates are in tick form: the low 62 bits count 100-nanosecond ticks since
// 0001-01-01, the top two bits give the kind (0 unspecified, 1 UTC, 2 local,
// a local time stored as its UTC ticks).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundations/time/DateTime.h"

namespace KVT::Platform {
class KVTIPreferenceStore;
}

namespace KVT::Assets {

class KVTLoadingCPXDataStoreAccess {
public:
    static constexpr const char* IS_ALLOWED_KEY = "RUVOZID_LoadingScreenCPXIsAllowed";
    static constexpr const char* CURRENT_BURSTS_KEY = "RUVOZID_LoadingScreenCPXCurrentBurstList";

    struct BurstData {
        std::string burstAppTitle;
        std::int64_t rawStart = 0;
        std::int64_t rawEnd = 0;
        std::string iconPath;
        std::string iOsAppUrl;
        std::string androidBundleId;

        System::DateTime dateStart() const { return FromTickForm(rawStart); }
        System::DateTime dateEnd() const { return FromTickForm(rawEnd); }
        // Whether the promoted app can be launched here (an empty id cannot).
        bool GetIsGetXPromoInstalled() const;
    };
    struct BurstContainer {
        std::string hostAppTitle;
        std::int64_t rawFreshInstall = 0;
        std::vector<BurstData> currentBursts;
    };

    // The engine's preference store of the running app (none: nothing kept).
    static bool GetIsAllowed();
    static void SetIsAllowed(bool allowed);
    // None when nothing is stored or the text is not such an object.
    static std::optional<BurstContainer> GetCurrentBursts();
    static void SetCurrentBursts(const BurstContainer& container);

    static std::int64_t ToTickForm(const System::DateTime& date);
    // A local time comes back in the device's current time zone.
    static System::DateTime FromTickForm(std::int64_t raw);
};

}  // namespace KVT::Assets
