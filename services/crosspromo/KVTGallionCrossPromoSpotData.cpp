/*
 * Checks an app entry, loads its icon and turns it into a store link to open. The browser route
 * uses a link stored per entry point, while the overlay route builds one from the store id. Both
 * hand the result to the platform's URL opener, and without an opener nothing happens.
 */
#include "services/crosspromo/KVTGallionCrossPromoSpotData.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/system/KVTIUrlOpener.h"

namespace KVT::CrossPromotion {
namespace {

// Empty text counts as blank, since all_of holds for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative values, which plain char can give for non-ASCII
// bytes.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

bool Open(const std::string& url) {
    auto* opener = Platform::KVTIUrlOpener::Instance();
    return opener && opener->OpenURL(url);
}

}  // namespace

bool KVTGallionCrossPromoSpotData::IsValid() const {
    // The links are not part of this test, so a valid entry can still have a blank one, which
    // OpenStorePageBrowser checks for itself.
    return appleStoreID != 0 && !Blank(appTitle) && !appIconResourceDefinition.empty();
}

std::shared_ptr<Engine::Texture> KVTGallionCrossPromoSpotData::GetImageTexture(
    Engine::World& world) const {
    if (appIconResourceDefinition.empty()) return nullptr;
    return world.GetResources().Load<Engine::Texture>(appIconResourceDefinition);
}

const char* KVTGallionCrossPromoSpotData::EntryPointName(GallionCrossPromoEntryPoint entryPoint) {
    return entryPoint == GallionCrossPromoEntryPoint::Popup ? "Popup" : "ResultsTray";
}

bool KVTGallionCrossPromoSpotData::OpenStorePageBrowser(
    GallionCrossPromoEntryPoint entryPoint) const {
    const std::string& url =
        entryPoint == GallionCrossPromoEntryPoint::ResultsTray ? resultsTrayURL : popupURL;
    if (Blank(url)) {
        Common::KVTLogger::LogErrorFormat(
            "App Store URL not defined for Gallion Cross Promo entry point {0}",
            std::string(EntryPointName(entryPoint)));
        return false;
    }
    Open(url);
    return true;
}

bool KVTGallionCrossPromoSpotData::OpenStorePageOverlay() const {
    std::string url(Common::KVTUtil::GetAppStoreLaunchUrlFormatString());
    const auto at = url.find("{0}");
    // Replaces the three characters of the first placeholder: "id{0}" with store id 42 becomes
    // "id42". A format without a placeholder is opened unchanged.
    if (at != std::string::npos) url.replace(at, 3, std::to_string(appleStoreID));
    Open(url);
    return true;
}

}  // namespace KVT::CrossPromotion
