/*
 * Reads a promotion out of JSON and answers lookups about its avatar variants. FromJson fills a
 * plain value, and SetKVTCrossPromoPlayMenuButtonPromoObject later copies the app's fields into a
 * separate shared record that also holds the click action. The lookups by id go through an index
 * built from the avatar list at the first call, and the text and analytics getters rest on that
 * index. Texts stay translation keys until GetDescriptionTextByAvatarId passes them through the
 * shared translate function.
 */
#include "services/crosspromo/TBXCrossPromoPlayMenuButtonScriptableObject.h"

#include <nlohmann/json.hpp>

#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"

namespace TBX {

std::function<std::string(const std::string&)>
    TBXCrossPromoPlayMenuButtonScriptableObject::translate;

namespace {

// A missing key and a value that is not a string both read as empty, so callers have one case to
// test.
std::string Text(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Engine::Color ColorOf(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_array() || it->size() != 4) return {0, 0, 0, 0};
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
            (*it)[3].get<float>()};
}

std::string Translate(const std::string& key) {
    if (key.empty()) return {};
    const auto& t = TBXCrossPromoPlayMenuButtonScriptableObject::translate;
    return t ? t(key) : key;
}

}  // namespace

std::optional<TBXCrossPromoPlayMenuButtonScriptableObject>
TBXCrossPromoPlayMenuButtonScriptableObject::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    TBXCrossPromoPlayMenuButtonScriptableObject o;
    o.name = Text(j, "name");
    o.androidPackageName = Text(j, "androidPackageName");
    // Only these two fields are required; a missing one of the others just leaves its default,
    // such as a colour of four zeros.
    if (o.name.empty() || o.androidPackageName.empty()) return std::nullopt;
    o.typeId = Text(j, "typeId");
    o.appIcon = Text(j, "appIcon");
    o.iOSAppUrl = Text(j, "iOSAppUrl");
    o.iTunesProductIdentifier = Text(j, "iTunesProductIdentifier");
    o.qvxClickLinkAndroid = Text(j, "qvxClickLinkAndroid");
    o.qvxImpressionLinkAndroid = Text(j, "qvxImpressionLinkAndroid");
    o.qvxClickLinkIOS = Text(j, "qvxClickLinkIOS");
    o.qvxImpressionLinkIOS = Text(j, "qvxImpressionLinkIOS");
    o.analyticsAppName = Text(j, "analyticsAppName");
    o.backgroundColor = ColorOf(j, "backgroundColor");
    o.buttonColor = ColorOf(j, "buttonColor");
    o.buttonText = Text(j, "buttonText");
    o.fallbackResponse = Text(j, "fallbackResponse");
    if (auto it = j.find("avatars"); it != j.end() && it->is_array())
        for (const auto& a : *it) {
            if (!a.is_object()) continue;
            TBXCrossPromoButtonAvatarConfig c;
            // An absent id or bundle type reads as 0, and bundle type 0 is
            // RELAXED_AVATARS_ASSET_BUNDLE_ID.
            c.avatarId = a.value("avatarId", 0);
            c.analyticsName = Text(a, "analyticsName");
            c.avatarAssetBundleTypeID = a.value("avatarAssetBundleTypeID", 0);
            c.text = Text(a, "text");
            o.avatars.push_back(std::move(c));
        }
    return o;
}

void TBXCrossPromoPlayMenuButtonScriptableObject::SetKVTCrossPromoPlayMenuButtonPromoObject(
    std::function<void()> clickAction) {
    // Each call makes a new record, so a holder of the earlier shared pointer keeps the old
    // strings and the old click action. Later changes to this object's fields don't reach the
    // record either.
    auto promo = std::make_shared<KVT::CrossPromotion::KVTCrossPromoPlayMenuButtonPromo>(name);
    promo->appIcon = appIcon;
    promo->androidPackageName = androidPackageName;
    promo->iOSAppUrl = iOSAppUrl;
    promo->iTunesProductIdentifier = iTunesProductIdentifier;
    promo->qvxClickLinkAndroid = qvxClickLinkAndroid;
    promo->qvxImpressionLinkAndroid = qvxImpressionLinkAndroid;
    promo->qvxClickLinkIOS = qvxClickLinkIOS;
    promo->qvxImpressionLinkIOS = qvxImpressionLinkIOS;
    promo->analyticsAppName = analyticsAppName;
    promo->clickAction = std::move(clickAction);
    promoPlayButton = std::move(promo);
}

// The pointer leads into the avatars vector, so it is valid only while that vector is neither
// changed nor destroyed.
const TBXCrossPromoButtonAvatarConfig*
TBXCrossPromoPlayMenuButtonScriptableObject::PickRandomConfig() const {
    if (avatars.empty()) return nullptr;
    return &avatars[static_cast<std::size_t>(
        KVT::Common::KVTUtil::GetRandomIndex(static_cast<int>(avatars.size())))];
}

const TBXCrossPromoButtonAvatarConfig*
TBXCrossPromoPlayMenuButtonScriptableObject::GetAvatarConfigById(int id) const {
    if (avatars.empty()) return nullptr;
    // The index holds copies and is built once, so avatars must be complete before the first
    // lookup; entries added afterwards are not found.
    if (!avatarsById) {
        avatarsById.emplace();
        for (const auto& a : avatars) (*avatarsById)[a.avatarId] = a;  // a later one replaces
    }
    auto it = avatarsById->find(id);
    return it == avatarsById->end() ? nullptr : &it->second;
}

std::string TBXCrossPromoPlayMenuButtonScriptableObject::GetDescriptionTextByAvatarId(
    int id) const {
    // A known variant with an empty text gives an empty description; the fallback serves unknown
    // ids only.
    if (const auto* a = GetAvatarConfigById(id)) return Translate(a->text);
    return Translate(fallbackResponse);
}

std::optional<std::string> TBXCrossPromoPlayMenuButtonScriptableObject::GetTextWithAvatarID(
    int id) const {
    if (const auto* a = GetAvatarConfigById(id)) return a->text;
    return std::nullopt;
}

std::optional<std::string> TBXCrossPromoPlayMenuButtonScriptableObject::GetAnalyticsWithAvatarId(
    int id) const {
    if (const auto* a = GetAvatarConfigById(id)) return a->analyticsName;
    return std::nullopt;
}

}  // namespace TBX
