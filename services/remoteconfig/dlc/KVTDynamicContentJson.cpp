/*
 * Reads the manifest text into plain records and starts caching the images they name. Parse checks
 * the outer object and passes each array through ReadEach, which calls ReadPromotion or
 * ReadBackground per entry; these fill their fields through the Read overloads. A wrong type
 * throws, and ReadEach catches it, so the damage stays within one entry, whereas errors in the
 * outer structure leave Parse. Caching is a separate step that the caller starts on the parsed
 * records.
 */
#include "services/remoteconfig/dlc/KVTDynamicContentJson.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "content/images/KVTWebImageCache.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::DynamicContent {

namespace {

using Json = nlohmann::json;

// Images are cached with this time-out unless the caller asks for its own.
constexpr float IMAGE_TIMEOUT_SECONDS = 60.0f;

// A whole number read into an integer: a fraction, or a number past what an
// integer can hold as a double (1e300), is of the wrong type too, since its
// conversion would be undefined.
template <typename T>
T WholeNumber(const Json& value, const char* name) {
    // The test looks at how the number was written: 3 passes, but 3.0 is stored as floating point
    // and is refused like 3.5.
    if (!value.is_number_integer())
        throw std::runtime_error(std::string(name) + " is not a whole number");
    return value.get<T>();
}

// A member of the object, when present and not null: read as T, throwing
// when it is of another type.
template <typename T>
void Read(const Json& object, const char* name, T& into) {
    const auto it = object.find(name);
    // Missing and null are treated alike: the field keeps the default its record was built with.
    if (it == object.end() || it->is_null()) return;
    // bool counts as an integral type in C++, so it is excluded here and goes through get, which
    // throws on a value that is not true or false.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        into = WholeNumber<T>(*it, name);
    else
        into = it->template get<T>();
}

// Chosen over the template for id lists. One bad element throws and so costs the whole promotion,
// not just that id.
void Read(const Json& object, const char* name, std::vector<std::int32_t>& into) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    if (!it->is_array()) throw std::runtime_error(std::string(name) + " is not an array");
    into.clear();
    for (const Json& value : *it) into.push_back(WholeNumber<std::int32_t>(value, name));
}

void Read(const Json& object, const char* name, KVTDynamicContentJsonBgCropData& crop) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    // find on a value that is not an object simply reports nothing found, so without this check a
    // wrong shape would pass as an empty crop. The other is_object checks serve the same end.
    if (!it->is_object()) throw std::runtime_error(std::string(name) + " is not an object");
    Read(*it, "xOffset", crop.xOffset);
    Read(*it, "yOffset", crop.yOffset);
    Read(*it, "xScale", crop.xScale);
    Read(*it, "yScale", crop.yScale);
}

// The modes stay as text here and are judged later by CreateFromJson. They must be JSON strings:
// "1" is read, while a bare 1 throws and the entry is skipped.
KVTDynamicContentJsonBg ReadBackground(const Json& entry) {
    if (!entry.is_object()) throw std::runtime_error("a background is not an object");
    KVTDynamicContentJsonBg bg;
    Read(entry, "name", bg.name);
    Read(entry, "uniqueId", bg.uniqueId);
    Read(entry, "thumbnailImage", bg.thumbnailImage);
    Read(entry, "isActive", bg.isActive);
    Read(entry, "displayOrder", bg.displayOrder);
    // Without a mainAsset, asset1x stays empty and Cache passes over it.
    if (const auto it = entry.find("mainAsset"); it != entry.end() && !it->is_null()) {
        if (!it->is_object()) throw std::runtime_error("mainAsset is not an object");
        Read(*it, "asset1x", bg.mainAsset.asset1x);
    }
    Read(entry, "scaleMode", bg.scaleMode);
    Read(entry, "rotationMode", bg.rotationMode);
    Read(entry, "portraitCropMode", bg.portraitCropMode);
    Read(entry, "landscapeCropMode", bg.landscapeCropMode);
    Read(entry, "cropPortrait", bg.cropPortrait);
    Read(entry, "cropLandscape", bg.cropLandscape);
    return bg;
}

// The popup dates are kept as plain text; their format is not checked here.
KVTDynamicContentJsonPromo ReadPromotion(const Json& entry) {
    if (!entry.is_object()) throw std::runtime_error("a promotion is not an object");
    KVTDynamicContentJsonPromo promo;
    Read(entry, "promoId", promo.promoId);
    Read(entry, "popupMinDate", promo.popupMinDate);
    Read(entry, "popupMaxDate", promo.popupMaxDate);
    Read(entry, "popupTitle", promo.popupTitle);
    Read(entry, "popupBody", promo.popupBody);
    Read(entry, "popupImage", promo.popupImage);
    Read(entry, "badgeSettings", promo.badgeSettings);
    Read(entry, "targetBackgrounds", promo.targetBackgrounds);
    return promo;
}

// Each entry of the array through `read`; an entry that throws is logged and skipped.
template <typename Record, typename Reader>
void ReadEach(const Json& manifest, const char* name, std::vector<Record>& into, Reader read) {
    const auto it = manifest.find(name);
    if (it == manifest.end() || it->is_null()) return;
    if (!it->is_array()) throw std::runtime_error(std::string(name) + " is not an array");
    for (const Json& entry : *it) {
        // The try sits inside the loop so that one failure does not end it. With three entries of
        // which the second is bad, the first and third are kept in their order; push_back runs
        // only once the read has succeeded, so no half-filled record gets in.
        try {
            into.push_back(read(entry));
        } catch (const std::exception& e) {
            Common::KVTLogger::LogWarning(std::string("KVTDynamicContentManager - skipped an entry "
                                                      "of ") +
                                          name + ": " + e.what());
        }
    }
}

void Cache(Common::KVTWebImageCache& cache, const std::string& url) {
    // An empty address means the entry names no image, so nothing is requested. No callback is
    // passed: the outcome is found later by asking the cache.
    if (!url.empty()) cache.CacheImage(url, IMAGE_TIMEOUT_SECONDS, nullptr);
}

}  // namespace

void KVTDynamicContentJsonBg::CacheRequiredImages(Common::KVTWebImageCache& cache) const {
    Cache(cache, thumbnailImage);
}

void KVTDynamicContentJsonPromo::CacheRequiredImages(Common::KVTWebImageCache& cache) const {
    Cache(cache, popupImage);
}

KVTDynamicContentJsonManifest KVTDynamicContentJsonManifest::Parse(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // either, so broken JSON and a wrong top-level type end in the same error below.
    const Json manifest = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!manifest.is_object()) throw std::runtime_error("the manifest is not a JSON object");
    KVTDynamicContentJsonManifest parsed;
    // If "promotions" is present but not an array, this throws and no backgrounds are returned
    // either; a missing or null member just leaves its list empty.
    ReadEach(manifest, "promotions", parsed.promotions, ReadPromotion);
    ReadEach(manifest, "backgrounds", parsed.backgrounds, ReadBackground);
    return parsed;
}

void KVTDynamicContentJsonManifest::CacheRequiredImages(Common::KVTWebImageCache& cache,
                                                        std::int32_t currentBackgroundId) const {
    for (const auto& promo : promotions) promo.CacheRequiredImages(cache);
    for (const auto& bg : backgrounds) {
        bg.CacheRequiredImages(cache);
        // Other backgrounds' main images are left until DownloadMainAsset asks for them. The one
        // fetched here uses this file's 60-second time-out, not the definition's longer one.
        if (bg.uniqueId == currentBackgroundId) Cache(cache, bg.mainAsset.asset1x);
    }
}

}  // namespace KVT::DynamicContent
