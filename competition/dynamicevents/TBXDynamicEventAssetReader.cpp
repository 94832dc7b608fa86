/*
 * Turns parsed JSON into event definitions, schedules and trophy pictures. Fields are fetched
 * through Member, which yields a null value for whatever is absent, and are then checked for type
 * and range before being stored or cast. A result that cannot be built comes back as false or an
 * empty optional after a call to Refuse, while lesser problems are logged or passed over and
 * reading goes on. The schedule templates in the header combine these readers with
 * NamesDefinition, which ties a schedule to its definition.
 */
#include "competition/dynamicevents/TBXDynamicEventAssetReader.h"

#include <nlohmann/json.hpp>

#include "content/localization/LocKeyNames.h"
#include "foundations/logging/KVTLogger.h"

namespace TBX::DynamicEvent {

namespace {

using json = nlohmann::json;

// One static value, so that Member can return a reference that stays valid after the call.
const json& Null() {
    static const json null;
    return null;
}

// A whole number that fits an int32, when the value is one.
std::optional<std::int32_t> Int(const json& j) {
    // A number written with a fraction, even 3.0, is not an integer to the JSON library and gives
    // none.
    if (!j.is_number_integer()) return std::nullopt;
    const auto v = j.get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// The text key of that name in the card-game, framework or game set.
std::optional<KVT::Content::LocString> TitleKey(const std::string& name) {
    using Type = KVT::Content::LocKey::Type;
    // The order decides when a name belongs to several sets: the first set that has the hashed
    // value as a member wins, and just that one key field of the text is filled.
    for (const Type type : {Type::TBX, Type::KVT, Type::Game}) {
        const std::int32_t raw = KVT::Content::HashLocKeyName(type, name);
        if (!KVT::Content::IsLocKeyMember(type, raw)) continue;
        KVT::Content::LocString text;
        switch (type) {
            case Type::TBX:
                text.tbxLocKey = static_cast<KVT::Content::LocKey::TBX>(raw);
                break;
            case Type::KVT:
                text.kvtLocKey = static_cast<KVT::Content::LocKey::KVT>(raw);
                break;
            default:
                text.gameLocKey = static_cast<KVT::Content::LocKey::Game>(raw);
                break;
        }
        return text;
    }
    return std::nullopt;
}

}  // namespace

// The result refers into j, so j must outlive it. Because a null value is itself accepted as j,
// nested lookups need no check in between: a missing "originalSchedule" simply gives a null
// "dailyResetHour".
const json& TBXDynamicEventAssetReader::Member(const json& j, const char* name) {
    if (!j.is_object()) return Null();
    const auto it = j.find(name);
    return it == j.end() ? Null() : *it;
}

void TBXDynamicEventAssetReader::Refuse(const std::string& what, const std::string& why) {
    KVT::Common::KVTLogger::LogError(what + ": " + why);
}

// Fills out in place and does not roll back: when the tier is refused, eventId has already been
// replaced. Callers should drop the object on false. Only a bad eventId or tier fails the whole
// definition.
bool TBXDynamicEventAssetReader::ReadDefinitionBase(const json& j,
                                                    TBXDynamicEventDefinitionBase& out) {
    const auto& id = Member(j, "eventId");
    if (!id.is_string() || id.get<std::string>().empty()) {
        Refuse("Dynamic event definition", "no eventId");
        return false;
    }
    out.eventId = id.get<std::string>();
    const std::string what = "Dynamic event definition " + out.eventId;
    // An absent or null tier leaves the value that out already holds.
    if (const auto& tier = Member(j, "minimumLeaguesTierRequirement"); !tier.is_null()) {
        const auto value = Int(tier);
        if (!value) {
            Refuse(what, "minimumLeaguesTierRequirement is not a whole number");
            return false;
        }
        out.minimumLeaguesTierRequirement = *value;
    }
    // A title that is not a string is passed over without a log line; an unknown name is logged
    // and leaves titleText as it was.
    if (const auto& title = Member(j, "titleText"); title.is_string()) {
        if (auto text = TitleKey(title.get<std::string>()))
            out.titleText = *text;
        else
            Refuse(what, "unknown title key \"" + title.get<std::string>() + "\"");
    }
    // Cleared even when the document has no pairs, so reading into a used object does not keep its
    // old ones.
    out.prefabLocationPairs.clear();
    if (const auto& pairs = Member(j, "prefabLocationPairs"); pairs.is_array()) {
        for (const auto& pair : pairs) {
            const auto& key = Member(pair, "locationKey");
            const auto& prefab = Member(pair, "prefabAsset");
            if (!key.is_string() || !prefab.is_string()) {
                Refuse(what, "a widget template without locationKey or prefabAsset");
                continue;
            }
            out.prefabLocationPairs.push_back({key.get<std::string>(), prefab.get<std::string>()});
        }
    }
    if (const auto& banner = Member(j, "resultsBannerControllerAsset"); banner.is_string())
        out.resultsBannerControllerAsset = banner.get<std::string>();
    return true;
}

// The period has no range check, because TBXDayEventSchedule takes any value below 1 as one reset
// a day. An hour of 24 is refused, as hours run from 0 to 23.
std::optional<TBXDayEventSchedule> TBXDynamicEventAssetReader::ReadDaySchedule(const json& j) {
    const auto hour = Int(Member(j, "dailyResetHour"));
    const auto period = Int(Member(j, "resetPeriodInHours"));
    if (!hour || !period) {
        Refuse("Daily schedule", "dailyResetHour or resetPeriodInHours is not a whole number");
        return std::nullopt;
    }
    if (*hour < 0 || *hour > 23) {
        Refuse("Daily schedule", "reset hour " + std::to_string(*hour) + " is outside the day");
        return std::nullopt;
    }
    return TBXDayEventSchedule(*hour, *period);
}

std::optional<TBXDaySingleEventSchedule> TBXDynamicEventAssetReader::ReadDaySingleSchedule(
    const json& j) {
    const auto start = Int(Member(j, "startDay"));
    const auto end = Int(Member(j, "endDay"));
    // Tests for a value before reading it. The casts to DayOfWeek below rely on this range; 7 is
    // refused.
    const auto isDay = [](const std::optional<std::int32_t>& d) { return d && *d >= 0 && *d <= 6; };
    if (!isDay(start) || !isDay(end)) {
        Refuse("Single-day-range schedule", "startDay and endDay must be days 0 to 6");
        return std::nullopt;
    }
    TBXDaySingleEventSchedule schedule;
    schedule.startDay = static_cast<KVT::System::DayOfWeek>(*start);
    schedule.endDay = static_cast<KVT::System::DayOfWeek>(*end);
    return schedule;
}

// One picture is enough: the trophy is refused only when both are missing. A path that is absent
// or no string, or an empty load function, gives no picture without a line of its own.
std::optional<TBXAvatarTrophySprites> TBXDynamicEventAssetReader::ReadAvatarTrophy(
    const json& j, const SpriteLoader& load) {
    TBXAvatarTrophySprites trophy;
    const auto picture = [&](const char* name) -> std::optional<Engine::Sprite> {
        const auto& path = Member(j, name);
        if (!path.is_string() || !load) return std::nullopt;
        auto sprite = load(path.get<std::string>());
        if (!sprite) Refuse("Avatar trophy", "no picture \"" + path.get<std::string>() + "\"");
        return sprite;
    };
    trophy.avatarTrophy = picture("avatarTrophy");
    trophy.avatarTrophyFrame = picture("avatarTrophyFrame");
    if (!trophy.avatarTrophy && !trophy.avatarTrophyFrame) {
        Refuse("Avatar trophy", "neither its crown nor its frame can be shown");
        return std::nullopt;
    }
    return trophy;
}

// A null definition is refused too. The schedule templates call this before they move the
// definition into the schedule, while the pointer can still be read.
bool TBXDynamicEventAssetReader::NamesDefinition(const json& j,
                                                 const TBXDynamicEventDefinitionBase* d) {
    const auto& id = Member(j, "eventDefinition");
    if (d && id.is_string() && id.get<std::string>() == d->eventId) return true;
    Refuse("Dynamic event schedule", "its eventDefinition does not name the definition");
    return false;
}

}  // namespace TBX::DynamicEvent
