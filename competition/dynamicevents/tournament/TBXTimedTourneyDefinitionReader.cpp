/*
 * Turns the JSON of a tournament definition into the fields of a definition object that the caller
 * already owns. ReadDefinition lets the shared dynamic-event reader take the common fields first
 * and stops if they are refused; after that a tournament field with an unusable value does not
 * fail the whole read. Sound hooks go through a table that pairs each accepted JSON name with a
 * member of the hooks struct, so the parsing loop names no hook itself. Refused hooks and view
 * templates are logged through the shared reader and skipped.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyDefinitionReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "competition/dynamicevents/TBXDynamicEventAssetReader.h"

namespace TBX::DynamicEvent::TimedTourney {

namespace {

using json = nlohmann::json;
using Reader = TBXDynamicEventAssetReader;
using Hooks = TBXTimedTourneyAudioHooks;

// Builds both halves of the pair from one token, so TOURNEY_HOOK(vsFinal) becomes {"vsFinal",
// &Hooks::vsFinal}. Renaming a struct member therefore also renames the key that is looked up in
// the data.
#define TOURNEY_HOOK(name)                         \
    std::pair<const char*, std::string Hooks::*> { \
#name, &Hooks::name                        \
    }
// A hook that is in the struct but not in this table is refused as unknown, so a new sound needs a
// line in both places. The order is free, since the lookup scans the table by name.
constexpr std::pair<const char*, std::string Hooks::*> kHooks[] = {
    TOURNEY_HOOK(announcementShown),
    TOURNEY_HOOK(announcementPlayNowButton),
    TOURNEY_HOOK(announcementTryLayerButton),
    TOURNEY_HOOK(vsQualifier),
    TOURNEY_HOOK(vsFinal),
    TOURNEY_HOOK(hubShownDefault),
    TOURNEY_HOOK(hubShownWithEnterAnimation),
    TOURNEY_HOOK(hubShownWithEnterIdle),
    TOURNEY_HOOK(hubPlayQualifierButton),
    TOURNEY_HOOK(hubPlayFinalButton),
    TOURNEY_HOOK(hubXCloseButton),
    TOURNEY_HOOK(hubStatsButton),
    TOURNEY_HOOK(hubRvReplayButton),
    TOURNEY_HOOK(hubDoneButton),
    TOURNEY_HOOK(hubDoneWinnerButton),
    TOURNEY_HOOK(hubOnImmediateQualifierLoss),
    TOURNEY_HOOK(hubOnImmediateFinalLoss),
    TOURNEY_HOOK(hubOnImmediateQualifierWin),
    TOURNEY_HOOK(hubOnImmediateFinalWin),
    TOURNEY_HOOK(hubOnPodiumLoss),
    TOURNEY_HOOK(hubOnBannerQualifierWin),
    TOURNEY_HOOK(hubOnBannerFinalWin),
    TOURNEY_HOOK(hubOnPlayerQualifierWin),
    TOURNEY_HOOK(hubOnPlayerQualifierMoveUp),
    TOURNEY_HOOK(hubOnPlayerQualifierReachNext),
    TOURNEY_HOOK(hubOnPlayerFinalWin),
    TOURNEY_HOOK(hubOnPlayerFinalMoveUp),
    TOURNEY_HOOK(hubOnPlayerFinalReachNext),
    TOURNEY_HOOK(hubDoubleLeaguesAnimation),
    TOURNEY_HOOK(hubLeaguesMiniPanelFinal),
    TOURNEY_HOOK(hubLeaguesMiniPanelDefault),
    TOURNEY_HOOK(statsShown),
    TOURNEY_HOOK(statsDoneButton),
    TOURNEY_HOOK(expirationShown),
    TOURNEY_HOOK(expirationCloseButton),
};
#undef TOURNEY_HOOK

// Writes only when the value is a JSON string, so otherwise out keeps what it held before. An
// empty string is still a string and does overwrite.
void ReadText(const json& j, const char* name, std::string& out) {
    if (const auto& v = Reader::Member(j, name); v.is_string()) out = v.get<std::string>();
}

// Needs exactly four integers: [1, 0, 2] is too short and a fractional 1.5 is not an integer, so
// both give no layout.
std::optional<KVT::UI::KVTLayout> ReadLayout(const json& j) {
    if (!j.is_array() || j.size() != 4) return std::nullopt;
    for (const auto& v : j)
        if (!v.is_number_integer()) return std::nullopt;
    using L = KVT::UI::KVTLayout;
    // The numbers are the enums' own values, so renumbering one of those enums changes the meaning
    // of data already written.
    return L(static_cast<L::LayoutDevices>(j[0].get<int>()),
             static_cast<L::LayoutOrientations>(j[1].get<int>()),
             static_cast<L::LayoutAspectRatios>(j[2].get<int>()),
             static_cast<L::LayoutPlatforms>(j[3].get<int>()));
}

}  // namespace

// Starts from empty hooks and not from those already in a definition, so a name missing in j comes
// out empty.
std::optional<Hooks> TBXTimedTourneyDefinitionReader::ReadAudioHooks(const json& j) {
    if (!j.is_object()) {
        Reader::Refuse("Tournament sound hooks", "not an object");
        return std::nullopt;
    }
    Hooks hooks;
    for (const auto& [name, value] : j.items()) {
        const auto* entry = std::find_if(std::begin(kHooks), std::end(kHooks),
                                         [&name](const auto& h) { return name == h.first; });
        // An unknown name and a known name with a value that is no string are treated alike: one
        // log line, and the remaining hooks are still read.
        if (entry == std::end(kHooks) || !value.is_string()) {
            Reader::Refuse("Tournament sound hooks", "\"" + name + "\" is not a sound hook");
            continue;
        }
        // The table holds a pointer to member, so for "statsShown" this line writes
        // hooks.statsShown.
        hooks.*(entry->second) = value.get<std::string>();
    }
    return hooks;
}

bool TBXTimedTourneyDefinitionReader::ReadDefinition(const json& j,
                                                     TBXTimedTourneyEventDefinition& out) {
    // Has to come first: a refusal ends the read before a tournament field is touched, and the log
    // prefix below uses out.eventId.
    if (!Reader::ReadDefinitionBase(j, out)) return false;
    const std::string what = "Tournament definition " + out.eventId;
    // A quoted "7" or a 7.0 is not a JSON integer and leaves the id as it was.
    if (const auto& id = Reader::Member(j, "_tournamentCustomizationId"); id.is_number_integer())
        out._tournamentCustomizationId = id.get<std::int32_t>();
    ReadText(j, "qualifierDecalAsset", out.qualifierDecalAsset);
    ReadText(j, "finalDecalAsset", out.finalDecalAsset);
    if (const auto& alpha = Reader::Member(j, "decalAlpha"); alpha.is_number())
        out.decalAlpha = alpha.get<float>();
    ReadText(j, "eventScreenControllerPrefabAsset", out.eventScreenControllerPrefabAsset);
    ReadText(j, "eventStartPopupControllerAsset", out.eventStartPopupControllerAsset);
    ReadText(j, "eventStatsPopupControllerAsset", out.eventStatsPopupControllerAsset);
    ReadText(j, "eventBannerViewAsset", out.eventBannerViewAsset);
    // Emptied before the key is looked at, so reading into the same object again replaces the
    // templates instead of appending to them.
    out.eventVSViewsByLayoutAssets.clear();
    if (const auto& views = Reader::Member(j, "eventVSViewsByLayoutAssets"); views.is_array())
        for (const auto& view : views) {
            const auto layout = ReadLayout(Reader::Member(view, "layout"));
            const auto& prefab = Reader::Member(view, "prefabAsset");
            // A bad entry drops only itself. The others keep their order in the data, which
            // GetVSViewPrefab relies on when more than one fits.
            if (!layout || !prefab.is_string()) {
                Reader::Refuse(what, "a VS view template without its layout or path");
                continue;
            }
            out.eventVSViewsByLayoutAssets.push_back({*layout, prefab.get<std::string>()});
        }
    // A null value keeps the hooks already in out, and so does a value that is no object, though
    // ReadAudioHooks logs that one. An object replaces the whole set, including hooks it does not
    // name.
    if (const auto& hooks = Reader::Member(j, "tourneyAudioHooks"); !hooks.is_null())
        if (auto read = ReadAudioHooks(hooks)) out.tourneyAudioHooks = std::move(*read);
    return true;
}

}  // namespace TBX::DynamicEvent::TimedTourney
