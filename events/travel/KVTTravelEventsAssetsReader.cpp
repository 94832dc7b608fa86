/*
 * Fills the travel events manager from three JSON texts: the configuration, the weekly definitions
 * and the objective sets. Each method returns false only when its text does not parse, and does so
 * before changing the manager. Past that point, unusable entries are skipped or replaced by
 * defaults and the read still succeeds. The definitions' badge rewards reach the node
 * configuration made by ReadConfiguration through the manager's instance, when they are drawn.
 */
#include "events/travel/KVTTravelEventsAssetsReader.h"

#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/KVTTravelJsonValues.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::Travel {
namespace {

using Common::KVTLogger;
using Json::HexColour;
using Json::IntList;
using Json::ParseObject;

template <typename T>
T Value(const Json::Value& j, const char* key, T def) {
    return Json::Get<T>(j, key, def);
}

}  // namespace

bool KVTTravelEventsAssetsReader::ReadConfiguration(const std::string& text,
                                                    KVTTravelEventsManager& m) {
    const auto j = ParseObject(text, "the configuration");
    if (!j) return false;
    const auto day = Value<std::int32_t>(*j, "eventRefreshDayOfWeek", 2);
    // An absent day becomes 2, Tuesday. A number outside 0 to 6 is no weekday, so the schedule
    // keeps the day it had.
    if (day >= 0 && day <= 6)
        m.schedule.eventRefreshDayOfWeek = static_cast<System::DayOfWeek>(day);
    // Clamped to an hour of the day: 25 becomes 23 and -1 becomes 0.
    m.schedule.eventRefreshHour = std::clamp(Value<std::int32_t>(*j, "eventRefreshHour", 0), 0, 23);
    // An event lasts at least one day and at most the week between two refreshes: 0 becomes 1 and
    // 10 becomes 7.
    m.schedule.eventDurationInDays =
        std::clamp(Value<std::int32_t>(*j, "eventDurationInDays", 3), 1, 7);
    m.endingSoonPopupHoursLeft = Value<std::int32_t>(*j, "endingSoonPopupHoursLeft", 24);
    m.defaultNumberOfNodes = Value<std::int32_t>(*j, "defaultNumberOfNodes", 30);
    // The manager's current levels are passed as the fallback, unlike the fixed numbers used
    // above.
    m.dealsToBadgeStatus = IntList(*j, "dealsToBadgeStatus", m.dealsToBadgeStatus);
    // Without a "defaultBlocker" object the manager's blocker stays as it is; with one, all three
    // of its fields are replaced.
    if (const auto b = j->find("defaultBlocker"); b != j->end() && b->is_object()) {
        auto& blocker = m.defaultBlockerDefinition;
        blocker.blockerLevelsDistance = Value<std::int32_t>(*b, "blockerLevelsDistance", -1);
        // Only 1 selects NextLevel; any other number, known or not, gives SkipPosition.
        blocker.blockerExclusionMode =
            Value<std::int32_t>(*b, "blockerExclusionMode", 0) == 1
                ? KVTSagaMapBlockerDefinition::BlockerExclusionMode::NextLevel
                : KVTSagaMapBlockerDefinition::BlockerExclusionMode::SkipPosition;
        // Cleared first so that reading a second configuration does not add to the earlier ranges.
        blocker.excludedBlockerLevels.clear();
        // Each range must be a pair of integers: [10, 20] is taken, while [10] or [10, "x"] is
        // skipped without a log line.
        if (const auto r = b->find("excludedBlockerLevels"); r != b->end() && r->is_array())
            for (const auto& range : *r)
                if (range.is_array() && range.size() == 2 && range[0].is_number_integer() &&
                    range[1].is_number_integer())
                    blocker.excludedBlockerLevels.push_back(
                        {range[0].get<std::int32_t>(), range[1].get<std::int32_t>()});
    }
    // An existing configuration object is kept and updated in place, so pointers already handed
    // out by badgeNodeConfig still refer to the current one.
    if (!m.sagaMapBadgeNodeConfig)
        m.sagaMapBadgeNodeConfig = std::make_shared<KVTTravelEventsSagaMapBadgeNodeConfig>();
    if (const auto t = j->find("badgeNodeTimings"); t != j->end() && t->is_object()) {
        // Each timing defaults to the value already held, so the text needs to list only those it
        // changes.
        auto& c = *m.sagaMapBadgeNodeConfig;
        c.dimmerFadeInDuration = Value<float>(*t, "dimmerFadeInDuration", c.dimmerFadeInDuration);
        c.badgeFadeInDuration = Value<float>(*t, "badgeFadeInDuration", c.badgeFadeInDuration);
        c.badgeAppearDuration = Value<float>(*t, "badgeAppearDuration", c.badgeAppearDuration);
        c.holdDuration = Value<float>(*t, "holdDuration", c.holdDuration);
        c.moveToTabDuration = Value<float>(*t, "moveToTabDuration", c.moveToTabDuration);
        c.badgeFadeOutDuration = Value<float>(*t, "badgeFadeOutDuration", c.badgeFadeOutDuration);
        c.dimmerAlpha = Value<float>(*t, "dimmerAlpha", c.dimmerAlpha);
        c.appearTweenElasticity =
            Value<float>(*t, "appearTweenElasticity", c.appearTweenElasticity);
        c.minimumBadgeScale = Value<float>(*t, "minimumBadgeScale", c.minimumBadgeScale);
    }
    // Runs last, once the level count, badge levels and blocker above are in place.
    m.SetFirebaseSagaMapValueToDefaultValue();
    return true;
}

bool KVTTravelEventsAssetsReader::ReadDefinitions(const std::string& text,
                                                  KVTTravelEventsManager& m) {
    const auto j = ParseObject(text, "the definitions");
    if (!j) return false;
    // Built apart and handed to the manager only at the end, so the previous collection stays in
    // use while this one is filled.
    auto collection = std::make_shared<KVTTravelEventDefinitionCollectionSO>();
    const auto list = j->find("definitions");
    if (list != j->end() && list->is_array()) {
        std::int32_t index = 0;
        for (const auto& e : *list) {
            // Counted before the checks, so the logged number is the entry's position in the list,
            // from 1, including entries left out.
            ++index;
            if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer()) {
                KVTLogger::LogErrorFormat("Travel events: definition {0} has no id; left out",
                                          index);
                continue;
            }
            auto d = std::make_shared<KVTTravelEventDefinition>();
            d->_definitionId = e["id"].get<std::int32_t>();
            d->eventName.kvtKey = Value<std::string>(e, "nameKey", "");
            auto& a = d->_travelEventAssets;
            a._eventHubIcon = Value<std::string>(e, "hubIcon", "");
            a._eventHubIconCompleted = Value<std::string>(e, "hubIconCompleted", "");
            a._eventHubIconShadow = Value<std::string>(e, "hubIconShadow", "");
            a._eventHubLockedOverlay = Value<std::string>(e, "hubLockedOverlay", "");
            a._eventHubBackground = Value<std::string>(e, "hubBackground", "");
            // The button and prompt icons fall back to the hub icon, which therefore has to be
            // read before them.
            a._playfieldButtonIcon = Value<std::string>(e, "playfieldButtonIcon", a._eventHubIcon);
            a._eventPromptIcon = Value<std::string>(e, "promptIcon", a._eventHubIcon);
            a._badgeSprite = Value<std::string>(e, "badge", "");
            a._grayscaleBadgeSprite = Value<std::string>(e, "grayscaleBadge", "");
            a._markerSprite = Value<std::string>(e, "marker", "");
            auto& theme = d->mapTheme;
            theme.mapBackgroundBaseColor = HexColour(e, "mapBackgroundBaseColor");
            theme.mapBackgroundGradientColor = HexColour(e, "mapBackgroundGradientColor");
            theme.pathSegmentBaseColor = HexColour(e, "pathSegmentBaseColor");
            theme.blockerSpriteResourceDefinition = Value<std::string>(e, "blockerSprite", "");
            theme.propsResource = KVTSagaMapPropsResource(Value<std::string>(e, "props", ""));
            d->_travelEventRewards._hasBadgeReward = Value<bool>(e, "hasBadgeReward", false);
            // The manager is looked up at each call rather than captured, so the definition holds
            // no pointer to it and picks up a configuration set later. The returned pointer is not
            // owning.
            d->_travelEventRewards._travelEventBadgeReward.badgeNodeConfig = [] {
                auto* manager = KVTTravelEventsManager::instance();
                return manager ? manager->sagaMapBadgeNodeConfig.get() : nullptr;
            };
            collection->eventDefinitions.push_back(std::move(d));
        }
    }
    // A text without a "definitions" array still replaces the old collection, with an empty one.
    m.eventDefinitionCollection = collection;
    return true;
}

bool KVTTravelEventsAssetsReader::ReadObjectives(const std::string& text,
                                                 KVTTravelEventsManager& m) {
    const auto j = ParseObject(text, "the objectives");
    if (!j) return false;
    // Old sets are dropped as soon as the text parses, so a text without a "sets" array leaves
    // none and still returns true.
    m.travelEventObjectives.clear();
    const auto sets = j->find("sets");
    if (sets == j->end() || !sets->is_array()) return true;
    for (const auto& s : *sets) {
        KVTTravelEventsObjectives set;
        // find is meant for objects, so an entry of another type takes end() and gives an empty
        // set.
        const auto list = s.is_object() ? s.find("objectives") : s.end();
        if (s.is_object() && list != s.end() && list->is_array()) {
            for (const auto& o : *list) {
                // Both numbers are required; a missing solution is accepted as empty text.
                if (!o.is_object() || !o.contains("dealNumber") || !o.contains("goalId") ||
                    !o["dealNumber"].is_number_integer() || !o["goalId"].is_number_integer()) {
                    KVTLogger::LogError(
                        "Travel events: an objective without deal or goal; left out");
                    continue;
                }
                KVTTravelEventDealObjective objective(o["dealNumber"].get<std::int32_t>(),
                                                      o["goalId"].get<std::int32_t>(),
                                                      Value<std::string>(o, "solution", ""));
                // Set after construction, because the constructor takes the solution text as it
                // comes and leaves the flag false.
                objective.isSolutionStringCompressed = Value<bool>(o, "compressed", false);
                // The objective declares its own copy constructor and so has no move constructor:
                // this call copies, and the copy unpacks a compressed solution. The set therefore
                // holds plain text, unless the text was refused.
                set.objectives.push_back(std::move(objective));
            }
        }
        // Pushed even when empty, so each set keeps the index it has in the text.
        m.travelEventObjectives.push_back(std::move(set));
    }
    return true;
}

}  // namespace KVT::Events::Travel
