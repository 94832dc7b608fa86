/*
 * Reads the app lists from JSON and keeps a per-day count of the tray's showings. Parsing
 * tolerates bad input: a wrong field falls back to its default and a wrong row is dropped. The
 * count and its date belong together and are loaded, saved and updated as a pair.
 */
#include "services/crosspromo/KVTGallionCrossPromoManager.h"

#include <nlohmann/json.hpp>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::CrossPromotion {
namespace {

std::string Text(const nlohmann::json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Rows that are not objects are skipped, which moves later entries up: a list holding a number and
// then an app puts the app at index 0. Buttons address entries by this final position.
std::vector<KVTGallionCrossPromoSpotData> Entries(const nlohmann::json& doc, const char* key) {
    std::vector<KVTGallionCrossPromoSpotData> out;
    const auto list = doc.find(key);
    if (list == doc.end() || !list->is_array()) return out;
    for (const auto& row : *list) {
        if (!row.is_object()) continue;
        KVTGallionCrossPromoSpotData d;
        d.appTitle = Text(row, "appTitle");
        d.appIconResourceDefinition = Text(row, "appIcon");
        d.popupURL = Text(row, "popupURL");
        d.resultsTrayURL = Text(row, "resultsTrayURL");
        const auto id = row.find("appleStoreID");
        // An id written as text or as a fraction stays 0, and IsValid rejects such an entry.
        if (id != row.end() && id->is_number_integer()) d.appleStoreID = id->get<std::int64_t>();
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace

KVTGallionCrossPromoConfig KVTGallionCrossPromoConfig::Parse(std::string_view json) {
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so ends in the empty lists below.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) return {};
    return {Entries(doc, "crossPromoTrayAppDataList"), Entries(doc, "crossPromoPopupAppDataList")};
}

KVTGallionCrossPromoManager::KVTGallionCrossPromoManager(Edition edition)
    : gallionCrossPromoTrayLastDateDisplayed(Common::KVTDateTime::Now()) {
    if (edition == Edition::Gallion) return;
    // The creation hook of an edition without Gallion: out of the registry at once.
    removedAtCreation_ = true;
    // Clears the registry only if it holds this object, so another registered instance is left in
    // place.
    if (instance() == this) SetInstance(nullptr);
}

void KVTGallionCrossPromoManager::LoadMyData(Common::KVTIStorageReader& reader) {
    gallionCrossPromoTrayDisplayCountToday =
        reader.GetInt(GALLION_CROSS_PROMO_RESULTS_TRAY_DISPLAY_COUNT_TODAY, 0);
    gallionCrossPromoTrayLastDateDisplayed = reader.GetDateTime(
        GALLION_CROSS_PROMO_RESULTS_TRAY_LAST_DATE_DISPLAYED, Common::KVTDateTime::Now());
}

void KVTGallionCrossPromoManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetDateTime(GALLION_CROSS_PROMO_RESULTS_TRAY_LAST_DATE_DISPLAYED,
                       gallionCrossPromoTrayLastDateDisplayed);
    writer.SetInt(GALLION_CROSS_PROMO_RESULTS_TRAY_DISPLAY_COUNT_TODAY,
                  gallionCrossPromoTrayDisplayCountToday);
}

void KVTGallionCrossPromoManager::UpdateGallionCrossPromoParamsAfterWinning() {
    const System::DateTime now = Common::KVTDateTime::Now();
    // Only calendar days are compared. With a stored count of 4, a win on the same day makes it 5,
    // while a win on another day stores the new date and starts again at 1.
    if (now.Date() == gallionCrossPromoTrayLastDateDisplayed.Date()) {
        ++gallionCrossPromoTrayDisplayCountToday;
        return;
    }
    gallionCrossPromoTrayLastDateDisplayed = now;
    gallionCrossPromoTrayDisplayCountToday = 1;
}

}  // namespace KVT::CrossPromotion
