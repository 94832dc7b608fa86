/*
 * Reads the configuration text into plain structs in two layers. Small readers fetch one typed
 * value by key and fall back to an empty value, so entry builders such as Spot and GetX cannot
 * fail. The list level is strict: Parse and Spots refuse the whole text for a list of the wrong
 * form or a repeated id, passing a reason upward. Parse checks the top level first, then "getx",
 * then the two spot lists, and reports the first problem it meets. Nothing partly read is
 * returned, because the config is handed out only at the end.
 */
#include "services/crosspromo/KVTCrossPromoJsonConfig.h"

#include <limits>
#include <set>

#include <nlohmann/json.hpp>

namespace KVT::CrossPromotion {

namespace {

using Json = nlohmann::json;

// The pointer leads into the parsed document and is valid only while that lives. A key whose value
// is JSON null still gives a non-null pointer, so callers can tell "present but wrong" from
// "missing".
const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The type is tested before get, which would throw on a mismatch.
std::string Text(const Json& object, std::string_view key) {
    const Json* v = Member(object, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

// Only a JSON true counts; 1 or "true" reads as false.
bool Flag(const Json& object, std::string_view key) {
    const Json* v = Member(object, key);
    return v && v->is_boolean() && v->get<bool>();
}

// An integer within 32 bits; none otherwise.
std::optional<std::int32_t> Int32(const Json& value) {
    // A number written as 5.0 is a floating-point value in the JSON library and gives none, as
    // does 3000000000, which exceeds the 32-bit range.
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<std::int32_t>::min() &&
            n <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(n);
    }
    return std::nullopt;
}

// An unusable id leaves 0 and a missing address leaves empty text; the creative is still returned,
// and FromJson of the creative record drops it if the address is empty.
std::optional<CreativeJsonObject> Creative(const Json& object) {
    const Json* c = Member(object, "creative");
    if (!c || !c->is_object()) return std::nullopt;
    CreativeJsonObject out;
    if (const Json* id = Member(*c, "id"))
        if (auto n = Int32(*id)) out.id = *n;
    out.url = Text(*c, "url");
    return out;
}

// Values are stored by position, values[i] belonging to KEYS[i]; Get and ToParamsJson rely on the
// same pairing.
KVTSkAdNetworkValues SkValues(const Json& object) {
    KVTSkAdNetworkValues out;
    for (std::size_t i = 0; i < out.values.size(); ++i)
        out.values[i] = Text(object, KVTSkAdNetworkValues::KEYS[i]);
    return out;
}

SpotPromoJsonObject Spot(const Json& o) {
    SpotPromoJsonObject p;
    // An entry that is no object yields a record with present false instead of being dropped, so
    // the list keeps its length and positions.
    p.present = o.is_object();
    if (!p.present) return p;
    if (const Json* id = Member(o, "id"))
        if (auto n = Int32(*id)) {
            p.id = *n;
            // Tells a real id of 0 from a missing or unusable one, which also leaves 0 in the
            // field.
            p.hasId = true;
        }
    p.titleText = Text(o, "titleText");
    p.imageUrl = Text(o, "imageUrl");
    p.androidBundleId = Text(o, "androidBundleId");
    p.androidStoreUrl = Text(o, "androidStoreUrl");
    p.androidAppUrl = Text(o, "androidAppUrl");
    p.iOsStoreId = Text(o, "iOsStoreId");
    p.iOsAppUrl = Text(o, "iOsAppUrl");
    p.kochavaAttribution = Text(o, "kochavaAttribution");
    p.qvxImpressionTracker = Text(o, "qvxImpressionTracker");
    p.qvxClickTracker = Text(o, "qvxClickTracker");
    p.analyticsAppName = Text(o, "analyticsAppName");
    p.clientSortWhenInstalled = Flag(o, "clientSortWhenInstalled");
    p.creative = Creative(o);
    p.skAdNetwork = SkValues(o);
    return p;
}

// Dates stay as text here; they are parsed when the promotion record is built.
GetXPromoJsonObject GetX(const Json& o) {
    GetXPromoJsonObject g;
    g.present = o.is_object();
    if (!g.present) return g;
    g.getXId = Text(o, "getXId");
    g.titleText = Text(o, "titleText");
    g.descriptionText = Text(o, "descriptionText");
    g.startDate = Text(o, "startDate");
    g.endDate = Text(o, "endDate");
    g.getButtonLabel = Text(o, "getButtonLabel");
    g.cancelButtonLabel = Text(o, "cancelButtonLabel");
    g.imageUrl = Text(o, "imageUrl");
    g.bundleId = Text(o, "bundleId");
    g.iOsStoreId = Text(o, "iOsStoreId");
    g.kochavaAttribution = Text(o, "kochavaAttribution");
    g.iOsAppUrl = Text(o, "iOsAppUrl");
    g.androidStoreUrl = Text(o, "androidStoreUrl");
    g.analyticsAppName = Text(o, "analyticsAppName");
    g.qvxDismissTracker = Text(o, "qvxDismissTracker");
    g.qvxImpressionTracker = Text(o, "qvxImpressionTracker");
    g.qvxClickTracker = Text(o, "qvxClickTracker");
    g.specialTags = Text(o, "specialTags");
    g.creative = Creative(o);
    g.skAdNetwork = SkValues(o);
    return g;
}

// False (with the reason) for a spots object in the wrong form or with a
// repeated promotion id.
bool Spots(const Json& top, std::string_view key, CrossPromoSpotsJsonConfigObject& out,
           std::string& reason) {
    const Json* o = Member(top, key);
    // A missing key is no error: present stays false and the lists stay empty.
    if (!o) return true;
    if (!o->is_object()) {
        reason = "\"" + std::string(key) + "\" is not an object";
        return false;
    }
    out.present = true;
    out.qvxPromotionOrderTracker = Text(*o, "qvxPromotionOrderTracker");
    if (const Json* list = Member(*o, "promotions")) {
        if (!list->is_array()) {
            reason = "\"" + std::string(key) + ".promotions\" is not an array";
            return false;
        }
        out.hasPromotions = true;
        std::set<std::int32_t> ids;
        for (const Json& entry : *list) {
            SpotPromoJsonObject p = Spot(entry);
            // Entries without an id skip the test, so several of them may stand in one list. With
            // ids 4, 7, 4 the third insert fails and the configuration is refused.
            if (p.hasId && !ids.insert(p.id).second) {
                reason =
                    "\"" + std::string(key) + "\" repeats promotion id " + std::to_string(p.id);
                return false;
            }
            out.promotions.push_back(std::move(p));
        }
    }
    // Orderings are read leniently, unlike the promotions: a wrong form is passed over without a
    // reason. Ids that do not fit are dropped, so [3, "x", 5] becomes [3, 5], and an entry without
    // a list still adds an empty ordering, which keeps the positions of the others.
    if (const Json* list = Member(*o, "promotionOrderings"); list && list->is_array())
        for (const Json& entry : *list) {
            CrossPromoTrayPromotionOrdering ordering;
            if (const Json* ids = Member(entry, "orderedPromotionIds"); ids && ids->is_array())
                for (const Json& id : *ids)
                    if (auto n = Int32(id)) ordering.orderedPromotionIds.push_back(*n);
            out.promotionOrderings.push_back(std::move(ordering));
        }
    return true;
}

}  // namespace

// An unknown key gives a shared empty string that lives on, so returning a reference is possible
// in either case. A found value is a reference into this object.
const std::string& KVTSkAdNetworkValues::Get(std::string_view key) const {
    static const std::string none;
    for (std::size_t i = 0; i < KEYS.size(); ++i)
        if (KEYS[i] == key) return values[i];
    return none;
}

// A single empty value makes the whole result empty, so a partial set is never written. The JSON
// library sorts object keys by name, so the text does not follow the order of KEYS.
std::string KVTSkAdNetworkValues::ToParamsJson() const {
    Json object = Json::object();
    for (std::size_t i = 0; i < KEYS.size(); ++i) {
        if (values[i].empty()) return {};
        object[std::string(KEYS[i])] = values[i];
    }
    return object.dump();
}

std::optional<CrossPromoJsonConfigObject> CrossPromoJsonConfigObject::Parse(std::string_view text,
                                                                            std::string* reason) {
    std::string why;
    // The caller may pass no reason pointer. On success the reason is left untouched.
    const auto fail = [&](std::string r) -> std::optional<CrossPromoJsonConfigObject> {
        if (reason) *reason = std::move(r);
        return std::nullopt;
    };
    // The last argument turns off exceptions, so bad text gives a discarded value to test for.
    const Json top = Json::parse(text, nullptr, false);
    if (top.is_discarded()) return fail("not JSON");
    if (!top.is_object()) return fail("not a JSON object");
    // Only the presence of a key counts here: {"tray": null} passes this test and is refused later
    // because "tray" is not an object.
    if (!Member(top, "getx") && !Member(top, "tray") && !Member(top, "resultscreen"))
        return fail("none of \"getx\", \"tray\" and \"resultscreen\"");
    CrossPromoJsonConfigObject config;
    config.validationId = Text(top, "validationId");
    if (const Json* list = Member(top, "getx")) {
        if (!list->is_array()) return fail("\"getx\" is not an array");
        std::set<std::string> ids;
        for (const Json& entry : *list) {
            GetXPromoJsonObject g = GetX(entry);
            // An entry without an id is kept and not compared; the record built from it will be
            // invalid.
            if (!g.getXId.empty() && !ids.insert(g.getXId).second)
                return fail("\"getx\" repeats getXId " + g.getXId);
            config.getx.push_back(std::move(g));
        }
    }
    // The second call runs only if the first succeeds, so the reason belongs to the first list
    // that failed.
    if (!Spots(top, "tray", config.tray, why) ||
        !Spots(top, "resultscreen", config.resultscreen, why))
        return fail(why);
    // Spots fills only the shared base part, so each list's own fields are read afterwards. By now
    // a present "tray" or "resultscreen" is known to be an object.
    if (const Json* tray = Member(top, "tray")) {
        config.tray.badgeId = Text(*tray, "badgeId");
        config.tray.qvxTrayOpenTracker = Text(*tray, "qvxTrayOpenTracker");
    }
    if (const Json* results = Member(top, "resultscreen"))
        config.resultscreen.resetIndexId = Text(*results, "resetIndexId");
    return config;
}

}  // namespace KVT::CrossPromotion
