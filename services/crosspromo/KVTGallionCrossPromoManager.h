#pragma once
// The Gallion edition's simpler cross-promotion: a fixed list of the maker's
// apps for a results tray of Gallion buttons and for a popup of more games.
// This game's edition does not keep it: created without the edition switch
// it takes itself out of the registry at once, so it never has an instance
// and the Gallion buttons stay hidden. An edition that keeps it counts the
// tray's showings per day and saves the count.
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/time/DateTime.h"
#include "services/crosspromo/KVTGallionCrossPromoSpotData.h"

namespace KVT::CrossPromotion {

struct KVTGallionCrossPromoConfig {
    std::vector<KVTGallionCrossPromoSpotData> crossPromoTrayAppDataList;
    std::vector<KVTGallionCrossPromoSpotData> crossPromoPopupAppDataList;

    // {"crossPromoTrayAppDataList": [...], "crossPromoPopupAppDataList": [...]},
    // each entry {"appTitle", "appIcon", "popupURL", "resultsTrayURL",
    // "appleStoreID"}; a text that is no JSON object gives empty lists.
    static KVTGallionCrossPromoConfig Parse(std::string_view json);
};

class KVTGallionCrossPromoManager
    : public Common::KVTSingletonManagerBehaviour<KVTGallionCrossPromoManager> {
public:
    static constexpr const char* GALLION_CROSS_PROMO_RESULTS_TRAY_DISPLAY_COUNT_TODAY =
        "gallionCrossPromoTrayDisplayCountToday";
    static constexpr const char* GALLION_CROSS_PROMO_RESULTS_TRAY_LAST_DATE_DISPLAYED =
        "gallionCrossPromoTrayLastDateDisplayed";

    // Whether the app's edition keeps the manager; this game's does not.
    enum class Edition { WithoutGallion, Gallion };

    explicit KVTGallionCrossPromoManager(Edition edition = Edition::WithoutGallion);
    bool removedAtCreation() const { return removedAtCreation_; }

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    bool ShouldShowGallionCrossPromoTray() const { return false; }
    void UpdateGallionCrossPromoParamsAfterWinning();

    KVTGallionCrossPromoConfig gallionCrossPromoConfig;
    float resultsScreenTrayMinAspectRatioPhone = 1.75f;
    bool useAlternateResultScreenUIForCrossPromoTray = false;
    // Not consulted: the tray is never shown.
    std::int32_t maxDailyWinsBeforeTraySuppression = 5;
    std::int32_t gallionCrossPromoTrayDisplayCountToday = 0;
    System::DateTime gallionCrossPromoTrayLastDateDisplayed;

private:
    bool removedAtCreation_ = false;
};

}  // namespace KVT::CrossPromotion
