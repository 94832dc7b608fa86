/*
 * Fills the holiday manager and its data from JSON texts: configuration, event definitions, and
 * objectives with their goal groups. Small typed getters handle missing or mistyped members, so
 * one bad value costs only itself or its entry. A read fails only when its text is not a JSON
 * object, and it then changes nothing. The goal library must be filled before the objectives are
 * read, because goals are named there by id. Deal metadata is handed on as text for the data
 * object to load.
 */
#include "events/holiday/KVTHolidayEventsAssetsReader.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "events/holiday/KVTHolidayEventsManager.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::Holiday {
namespace {

using Json = nlohmann::json;
using Common::KVTLogger;

std::optional<Json> Document(const std::string& text, const char* what) {
    // The false argument turns parse exceptions off; broken text comes back as a discarded value,
    // which the next check catches.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        KVTLogger::LogError(std::string("Holiday events: ") + what + " is not a JSON object");
        return std::nullopt;
    }
    return j;
}

// The pointer leads into `j` itself, so it holds only while that document lives unchanged. On a
// value that is not an object, find gives end and the result is null.
const Json* Member(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

std::int32_t Int(const Json& j, const char* key, std::int32_t def) {
    const Json* v = Member(j, key);
    // A number written with a fraction part, such as 7.0, is not an integer here and gives the
    // default.
    return v && v->is_number_integer() ? v->get<std::int32_t>() : def;
}

float Float(const Json& j, const char* key, float def) {
    const Json* v = Member(j, key);
    return v && v->is_number() ? v->get<float>() : def;
}

std::string Text(const Json& j, const char* key) {
    const Json* v = Member(j, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

// The default stands in only when there is no array at all. An empty array gives an empty list,
// and [1, "x", 3] gives 1 and 3.
std::vector<std::int32_t> Ints(const Json& j, const char* key, std::vector<std::int32_t> def) {
    const Json* v = Member(j, key);
    if (!v || !v->is_array()) return def;
    std::vector<std::int32_t> out;
    for (const auto& e : *v)
        if (e.is_number_integer()) out.push_back(e.get<std::int32_t>());
    return out;
}

// "#RRGGBB" (opaque) or "#RRGGBBAA"; `def` for anything else.
Engine::Color Colour(const Json& j, const char* key, Engine::Color def) {
    const std::string s = Text(j, key);
    unsigned r = 0, g = 0, b = 0, a = 255;
    // Receives the number of characters read, through %n, which sscanf leaves out of its returned
    // count. It catches short digits: "#FF000G" yields three values but stops after 6 characters,
    // so it is refused. "#FF8000" passes and gives red 1, green 128/255 and blue 0.
    int used = 0;
    if (s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x%n", &r, &g, &b, &used) == 3 &&
        used == 7)
        return Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
    if (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x%n", &r, &g, &b, &a, &used) == 4 &&
        used == 9)
        return Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    return def;
}

// A missing or malformed colour becomes white and does not affect the others. Each key is the
// field's name, except "mapBackground" for the picture's path.
KVTHolidayEventMapTheme Theme(const Json& j) {
    KVTHolidayEventMapTheme t;
    const Engine::Color w = Engine::Color::White();
    t.mapBackgroundColor = Colour(j, "mapBackgroundColor", w);
    t.mapPathColor = Colour(j, "mapPathColor", w);
    t.mapPathFilledColor = Colour(j, "mapPathFilledColor", w);
    t.StartColor = Colour(j, "StartColor", w);
    t.mapBackgroundResourceDefinition = Text(j, "mapBackground");
    t.nodeBaseColor = Colour(j, "nodeBaseColor", w);
    t.nodeDarkColor = Colour(j, "nodeDarkColor", w);
    t.nodeOuterCircleColor = Colour(j, "nodeOuterCircleColor", w);
    t.nodeOutlineColor = Colour(j, "nodeOutlineColor", w);
    t.nodeOutlineFilledColor = Colour(j, "nodeOutlineFilledColor", w);
    t.nodeChallengeBaseColor = Colour(j, "nodeChallengeBaseColor", w);
    t.nodeChallengeDarkColor = Colour(j, "nodeChallengeDarkColor", w);
    t.nodeChallengeOuterCircleColor = Colour(j, "nodeChallengeOuterCircleColor", w);
    t.nodeChallengeOutlineColor = Colour(j, "nodeChallengeOutlineColor", w);
    t.nodeChallengeOutlineFilledColor = Colour(j, "nodeChallengeOutlineFilledColor", w);
    t.decorationNodeCenterColor = Colour(j, "decorationNodeCenterColor", w);
    t.decorationNodeIconLockedColor = Colour(j, "decorationNodeIconLockedColor", w);
    t.decorationNodeIconUnlockedColor = Colour(j, "decorationNodeIconUnlockedColor", w);
    t.decorationCardBackColor = Colour(j, "decorationCardBackColor", w);
    t.decorationCardBackOutlineColor = Colour(j, "decorationCardBackOutlineColor", w);
    t.subheaderColor = Colour(j, "subheaderColor", w);
    t.dividerColor = Colour(j, "dividerColor", w);
    t.progressionColor = Colour(j, "progressionColor", w);
    t.buttonColor = Colour(j, "buttonColor", w);
    return t;
}

std::optional<KVTHolidayEventDealObjective> Objective(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    // Written back to text so that the objective's own parser, with its range checks, decides what
    // is valid.
    return KVTHolidayEventDealObjective::FromJsonText(j.dump());
}

// A missing list is simply empty, and a bad entry is logged and skipped while the rest keep their
// order.
std::vector<KVTHolidayEventDealObjective> Objectives(const Json& set, const char* key) {
    std::vector<KVTHolidayEventDealObjective> out;
    const Json* list = Member(set, key);
    if (!list || !list->is_array()) return out;
    for (const auto& e : *list) {
        if (auto o = Objective(e))
            out.push_back(std::move(*o));
        else
            KVTLogger::LogError(std::string("Holiday events: an objective of ") + key +
                                " does not parse; left out");
    }
    return out;
}

}  // namespace

// Reads the settings into the manager. Most missing keys keep the value the manager already has,
// but the schedule's keys fall back to fixed defaults. The result is true even when no known key
// is present.
bool KVTHolidayEventsAssetsReader::ReadConfiguration(const std::string& text,
                                                     KVTHolidayEventsManager& m) {
    const auto j = Document(text, "the configuration");
    if (!j) return false;
    const std::int32_t day = Int(*j, "eventRefreshDayOfWeek", 0);
    // A day outside 0 to 6 leaves the schedule's day alone, whereas a missing key counts as day 0.
    if (day >= 0 && day <= 6)
        m.schedule.eventRefreshDayOfWeek = static_cast<System::DayOfWeek>(day);
    // Out-of-range numbers are pulled to the nearest limit: hour 30 becomes 23, and a duration of
    // 0 days becomes 1.
    m.schedule.eventRefreshHour = std::clamp(Int(*j, "eventRefreshHour", 0), 0, 23);
    m.schedule.eventDurationInDays = std::clamp(Int(*j, "eventDurationInDays", 7), 1, 7);
    m.endingSoonPopupHoursLeft = Int(*j, "endingSoonPopupHoursLeft", m.endingSoonPopupHoursLeft);
    m.defaultNumberOfNodes = Int(*j, "defaultNumberOfNodes", m.defaultNumberOfNodes);
    m.dealsToBadgeStatus = Ints(*j, "dealsToBadgeStatus", m.dealsToBadgeStatus);
    m.dealsToDecorationNodeStatus =
        Ints(*j, "dealsToDecorationNodeStatus", m.dealsToDecorationNodeStatus);
    if (const Json* b = Member(*j, "defaultBlocker"); b && b->is_object()) {
        // Once a blocker object is present it replaces the old settings: a missing distance
        // becomes -1 and the old ranges are dropped. Only entries of exactly two integers, such as
        // [10, 20], are taken.
        m.defaultBlockerDefinition.blockerLevelsDistance = Int(*b, "blockerLevelsDistance", -1);
        m.defaultBlockerDefinition.excludedBlockerLevels.clear();
        if (const Json* ranges = Member(*b, "excludedBlockerLevels"); ranges && ranges->is_array())
            for (const auto& r : *ranges)
                if (r.is_array() && r.size() == 2 && r[0].is_number_integer() &&
                    r[1].is_number_integer())
                    m.defaultBlockerDefinition.excludedBlockerLevels.push_back(
                        {r[0].get<std::int32_t>(), r[1].get<std::int32_t>()});
    }
    if (const Json* v = Member(*j, "defaultEnableChallengeLevels"); v && v->is_boolean())
        m.defaultEnableChallengeLevels = v->get<bool>();
    m.challengeLevelIndexes = Ints(*j, "challengeLevelIndexes", m.challengeLevelIndexes);
    m.badgeScale = Float(*j, "badgeScale", m.badgeScale);
    // The timings live in the holiday data, so that must be attached to the manager before this
    // read or they are skipped.
    if (m._holidayEventsData)
        if (const Json* t = Member(*j, "badgeNodeTimings"); t && t->is_object()) {
            auto& c = m._holidayEventsData->sagaMapBadgeNodeConfig;
            c.dimmerFadeInDuration = Float(*t, "dimmerFadeInDuration", c.dimmerFadeInDuration);
            c.badgeFadeInDuration = Float(*t, "badgeFadeInDuration", c.badgeFadeInDuration);
            c.badgeAppearDuration = Float(*t, "badgeAppearDuration", c.badgeAppearDuration);
            c.holdDuration = Float(*t, "holdDuration", c.holdDuration);
            c.moveToTabDuration = Float(*t, "moveToTabDuration", c.moveToTabDuration);
            c.badgeFadeOutDuration = Float(*t, "badgeFadeOutDuration", c.badgeFadeOutDuration);
            c.dimmerAlpha = Float(*t, "dimmerAlpha", c.dimmerAlpha);
            c.appearTweenElasticity = Float(*t, "appearTweenElasticity", c.appearTweenElasticity);
            c.minimumBadgeScale = Float(*t, "minimumBadgeScale", c.minimumBadgeScale);
        }
    // Kept last, so that whatever it takes from the manager's fields is what was just read.
    m.SetFirebaseSagaMapValueToDefaultValue();
    return true;
}

// Builds a whole new collection and then swaps it in, so the manager does not hold a half-read
// list. A document without a "definitions" array still succeeds and leaves an empty collection.
bool KVTHolidayEventsAssetsReader::ReadDefinitions(const std::string& text,
                                                   KVTHolidayEventsManager& m) {
    const auto j = Document(text, "the definitions");
    if (!j) return false;
    auto collection = std::make_shared<KVTHolidayEventDefinitionCollectionSO>();
    const Json* list = Member(*j, "definitions");
    if (list && list->is_array())
        for (const auto& e : *list) {
            // The id is tested here because the integer getter would quietly turn a missing one
            // into 0.
            if (!e.is_object() || !Member(e, "id") || !Member(e, "id")->is_number_integer()) {
                KVTLogger::LogError("Holiday events: a definition without an id; left out");
                continue;
            }
            auto d = std::make_shared<KVTHolidayEventDefinition>();
            d->_definitionId = Int(e, "id", 0);
            d->eventName.kvtKey = Text(e, "nameKey");
            auto& a = d->_holidayEventAssets;
            a._badgeSprite = Text(e, "badge");
            a._grayscaleBadgeSprite = Text(e, "grayscaleBadge");
            a.markerResourceDefinition = Text(e, "marker");
            a._eventHubIcon = Text(e, "hubIcon");
            a._eventHubIconCompleted = Text(e, "hubIconCompleted");
            // The one "hubIcon" path serves the hub, the prompt and the playfield button. The
            // shadow, locked overlay and hub background have no key and stay empty.
            a._eventPromptIcon = Text(e, "hubIcon");
            a._playfieldButtonIcon = Text(e, "hubIcon");
            if (const Json* decorations = Member(e, "decorations");
                decorations && decorations->is_array())
                for (const auto& p : *decorations)
                    if (p.is_string())
                        a.decorationRevealedResources.push_back({p.get<std::string>()});
            // Without a theme object the optional stays unset, and the hub theme then uses its
            // defaults.
            if (const Json* theme = Member(e, "mapTheme"); theme && theme->is_object())
                d->mapTheme = Theme(*theme);
            d->blockerTheme = Text(e, "blockerTheme");
            const Json* reward = Member(e, "hasBadgeReward");
            d->_holidayEventRewards._hasBadgeReward =
                reward && reward->is_boolean() && reward->get<bool>();
            collection->eventDefinitions.push_back(std::move(d));
        }
    m.eventDefinitionCollection = collection;
    return true;
}

// Replaces the objective sets and resolves goal ids against the library already in `data`. Text
// that fails to parse returns before anything is cleared.
bool KVTHolidayEventsAssetsReader::ReadObjectives(const std::string& text,
                                                  KVTHolidayEventsData& data) {
    const auto j = Document(text, "the objectives");
    if (!j) return false;
    data.allEventObjectives.clear();
    if (const Json* sets = Member(*j, "sets"); sets && sets->is_array())
        for (const auto& s : *sets) {
            if (!s.is_object()) continue;
            KVTHolidayEventsObjectives set;
            set.maxObjectivesPerWeek = Int(s, "maxObjectivesPerWeek", 0);
            set.tutorialDealObjectives = Objectives(s, "tutorialDealObjectives");
            set.allDealObjectives = Objectives(s, "allDealObjectives");
            set.easyDealObjectives = Objectives(s, "easyDealObjectives");
            set.challengeDealObjectives = Objectives(s, "challengeDealObjectives");
            data.allEventObjectives.push_back(std::move(set));
        }
    // Searches the library in order, skipping null entries, and returns a shared pointer to the
    // same goal, not a copy. An unknown id is logged and gives null, which both users below leave
    // out.
    const auto goal = [&data](std::int32_t id) {
        for (const auto& g : data.objectiveGoalsLibrary)
            if (g && g->goalID == id) return g;
        KVTLogger::LogErrorFormat("Holiday events: goal {0} is not in the goal library; left out",
                                  id);
        return std::shared_ptr<Objectives::KVTObjectiveGoal>();
    };
    data.objectiveGoalsWithoutAutoComplete.clear();
    for (std::int32_t id : Ints(*j, "goalsWithoutAutoComplete", {}))
        if (auto g = goal(id)) data.objectiveGoalsWithoutAutoComplete.push_back(g);
    // Without this object the groups already in `data` stay as they are, unlike the two lists
    // above, which are cleared first.
    if (const Json* groups = Member(*j, "objectiveGroups"); groups && groups->is_object()) {
        KVTHolidayEventsObjectiveGroups g;
        g.objectivesBetweenDuplicates = Int(*groups, "objectivesBetweenDuplicates", 3);
        if (const Json* list = Member(*groups, "groups"); list && list->is_array())
            for (const auto& ids : *list) {
                if (!ids.is_array()) continue;
                KVTHolidayEventsObjectiveGroup group;
                for (const auto& id : ids)
                    if (id.is_number_integer())
                        if (auto found = goal(id.get<std::int32_t>()))
                            group.objectives.push_back(found);
                // The group is added even if none of its ids was found, so it may be empty; an
                // entry that is not an array adds no group.
                g.objectiveGroups.push_back(std::move(group));
            }
        data.objectiveGroups = std::move(g);
    }
    return true;
}

void KVTHolidayEventsAssetsReader::ReadMetadata(std::vector<std::optional<std::string>> texts,
                                                KVTHolidayEventsData& data) {
    data.dealMetadataFilePaths = std::move(texts);
    // Called after the texts are stored, since it takes no argument and has only what `data` holds
    // to work from.
    data.LoadDealMetadata();
}

}  // namespace KVT::Events::Holiday
