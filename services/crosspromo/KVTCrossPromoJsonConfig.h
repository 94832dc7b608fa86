#pragma once
// The cross-promotion configuration as the endpoint sends it and the file
// "xpromoconfig.json" keeps it. Keys are read by exact name; a missing key,
// or one of another type, reads as empty text, 0, false or an empty list,
// which every reader treats as absent; unknown keys are ignored.
//
// Parse refuses a whole configuration (with the reason) when it is not JSON,
// not an object, holds none of "getx", "tray" and "resultscreen" or holds one
// of them in the wrong form, or repeats an id within one list (a "getXId"
// among the get-X entries, an "id" among one tray's promotions). Single
// entries with missing fields stay in the lists; the records built from them
// are invalid and skipped one by one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::CrossPromotion {

// The eight app-store ad-network values of the iOS store sheet.
struct KVTSkAdNetworkValues {
    static constexpr std::array<std::string_view, 8> KEYS = {"skVersion",
                                                             "skAdNetworkIdentifier",
                                                             "skAdNetworkCampaignId",
                                                             "skiTunesItemIdentifier",
                                                             "skAdNetworkNonce",
                                                             "skAdNetworkSourceAppIdentifier",
                                                             "skAdNetworkTimestamp",
                                                             "skAdNetworkAttributionSignature"};
    std::array<std::string, 8> values;

    const std::string& Get(std::string_view key) const;
    // A flat JSON object of the eight keys and values when none is empty,
    // else the empty text. Written by the JSON writer, so quotes and
    // backslashes in a value stay inside it.
    std::string ToParamsJson() const;
};

struct CreativeJsonObject {
    std::int32_t id = 0;
    std::string url;
};

struct SpotPromoJsonObject {
    bool present = false;  // the entry is a JSON object
    bool hasId = false;
    std::int32_t id = 0;
    std::string titleText, imageUrl, androidBundleId, androidStoreUrl, androidAppUrl, iOsStoreId,
        iOsAppUrl, kochavaAttribution, qvxImpressionTracker, qvxClickTracker, analyticsAppName;
    bool clientSortWhenInstalled = false;
    std::optional<CreativeJsonObject> creative;
    KVTSkAdNetworkValues skAdNetwork;
};

struct GetXPromoJsonObject {
    bool present = false;
    std::string getXId, titleText, descriptionText, startDate, endDate, getButtonLabel,
        cancelButtonLabel, imageUrl, bundleId, iOsStoreId, kochavaAttribution, iOsAppUrl,
        androidStoreUrl, analyticsAppName, qvxDismissTracker, qvxImpressionTracker, qvxClickTracker,
        specialTags;
    std::optional<CreativeJsonObject> creative;
    KVTSkAdNetworkValues skAdNetwork;
};

struct CrossPromoTrayPromotionOrdering {
    std::vector<std::int32_t> orderedPromotionIds;
};

// The parts shared by the toolbar tray and the results screen.
struct CrossPromoSpotsJsonConfigObject {
    bool present = false;        // the key names an object
    bool hasPromotions = false;  // it holds "promotions"
    std::string qvxPromotionOrderTracker;
    std::vector<SpotPromoJsonObject> promotions;
    std::vector<CrossPromoTrayPromotionOrdering> promotionOrderings;
};

struct CrossPromoTrayJsonConfigObject : CrossPromoSpotsJsonConfigObject {
    std::string badgeId, qvxTrayOpenTracker;
};

struct CrossPromoResultsJsonConfigObject : CrossPromoSpotsJsonConfigObject {
    std::string resetIndexId;
};

struct CrossPromoJsonConfigObject {
    std::string validationId;
    std::vector<GetXPromoJsonObject> getx;
    CrossPromoTrayJsonConfigObject tray;
    CrossPromoResultsJsonConfigObject resultscreen;

    // None, with the reason, for a configuration refused as a whole.
    static std::optional<CrossPromoJsonConfigObject> Parse(std::string_view text,
                                                           std::string* reason = nullptr);
};

}  // namespace KVT::CrossPromotion
