#include "events/travel/souvenir/KVTTravelSouvenirEventsAssetsReader.h"

#include "events/travel/KVTTravelJsonValues.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"

namespace KVT::Events::TravelSouvenir {
namespace {

using Common::KVTLogger;
using Travel::Json::Get;
using Travel::Json::HexColour;
using Travel::Json::IntList;
using Travel::Json::ParseObject;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

// An easing by its number in the tween engine's list; the default outside it.
Easing EasingOf(const Travel::Json::Value& j, const char* key, Easing def) {
    const auto n = Get<std::int32_t>(j, key, static_cast<std::int32_t>(def));
    return n >= 0 && n <= static_cast<std::int32_t>(Easing::QuarticInOut) ? static_cast<Easing>(n)
                                                                          : def;
}

void ReadTokenAnimation(const Travel::Json::Value& j,
                        KVTTravelSouvenirTokenAnimationParameters& p) {
#define SOUVENIR_FLOAT(name) p.name = Get<float>(j, #name, p.name)
#define SOUVENIR_EASING(name) p.name = EasingOf(j, #name, p.name)
    SOUVENIR_FLOAT(flareTapDelay);
    SOUVENIR_FLOAT(flareDragDelay);
    SOUVENIR_FLOAT(flareDuration);
    SOUVENIR_EASING(flareOpacityEasing);
    SOUVENIR_FLOAT(coinGrowTapDelay);
    SOUVENIR_FLOAT(coinGrowDragDelay);
    SOUVENIR_FLOAT(coinGrowDuration);
    SOUVENIR_FLOAT(coinGrowEndScale);
    SOUVENIR_EASING(coinGrowEasing);
    SOUVENIR_FLOAT(finalCoinGrowDuration);
    SOUVENIR_FLOAT(finalCoinGrowEndScale);
    SOUVENIR_EASING(finalCoinGrowEasing);
    SOUVENIR_EASING(finalCoinGrowPositionEasing);
    SOUVENIR_FLOAT(finalCoinShrinkDelay);
    SOUVENIR_FLOAT(finalCoinShrinkDuration);
    SOUVENIR_FLOAT(finalCoinShrinkEndScale);
    SOUVENIR_EASING(finalCoinShrinkEasing);
    SOUVENIR_FLOAT(coinFlyDelay);
    SOUVENIR_FLOAT(coinFlyDuration);
    SOUVENIR_FLOAT(coinFlyEndScale);
    SOUVENIR_EASING(coinFlyScaleEasing);
    SOUVENIR_EASING(coinFlyPositionEasing);
    SOUVENIR_FLOAT(finalCoinFlyDelay);
    SOUVENIR_FLOAT(gameWonDelay);
#undef SOUVENIR_FLOAT
#undef SOUVENIR_EASING
}

}  // namespace

bool KVTTravelSouvenirEventsAssetsReader::ReadConfiguration(const std::string& text,
                                                            KVTTravelSouvenirEventsManager& m) {
    const auto j = ParseObject(text, "the souvenir configuration");
    if (!j) return false;
    m.schedule.eventRefreshHour = std::clamp(Get<std::int32_t>(*j, "eventRefreshHour", 0), 0, 23);
    m.defaultBlockerDefinition.blockedLevels = IntList(*j, "blockedLevels", {});
    m.tokenGoalId = Get<std::int32_t>(*j, "tokenGoalId", m.tokenGoalId);
    // The goal that finds the tokens, shown in the header as found of all.
    auto goal = std::make_shared<KVTDealObjectiveFindTravelTokenGoal>();
    goal->goalID = m.tokenGoalId;
    goal->name = "TravelSouvenirFindTokens";
    goal->displayFormatText = Get<std::string>(*j, "tokenGoalText", "TRAVEL_SOUVENIR_FIND_TOKENS");
    auto stat = std::make_unique<KVTDealObjectiveStatFindTravelTokens>();
    stat->useStatProgress = true;
    goal->stats.push_back(std::move(stat));
    m.objectiveGoalsLibrary = {goal};
    if (const auto t = j->find("tokenAnimationParameters"); t != j->end() && t->is_object()) {
        ReadTokenAnimation(*t, m.tokenAnimationParameters);
        m.hasTokenAnimationParameters = true;
    }
    return true;
}

bool KVTTravelSouvenirEventsAssetsReader::ReadDefinitions(const std::string& text,
                                                          KVTTravelSouvenirEventsManager& m) {
    const auto j = ParseObject(text, "the souvenir definitions");
    if (!j) return false;
    auto collection = std::make_shared<KVTTravelSouvenirEventDefinitionCollectionSO>();
    const auto list = j->find("definitions");
    std::int32_t index = 0;
    if (list != j->end() && list->is_array())
        for (const auto& e : *list) {
            ++index;
            if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer()) {
                KVTLogger::LogErrorFormat(
                    "Travel souvenir events: definition {0} has no id; left out", index);
                continue;
            }
            auto d = std::make_shared<KVTTravelSouvenirEventDefinition>();
            d->_definitionId = e["id"].get<std::int32_t>();
            d->eventName.kvtKey = Get<std::string>(e, "nameKey", "");
            auto& a = d->_travelSouvenirEventAssets;
            a._eventHubIcon = Get<std::string>(e, "hubIcon", "");
            a._eventHubIconCompleted = Get<std::string>(e, "hubIconCompleted", "");
            a._eventHubIconShadow = Get<std::string>(e, "hubIconShadow", "");
            a._eventHubLockedOverlay = Get<std::string>(e, "hubLockedOverlay", "");
            a._eventHubBackground = Get<std::string>(e, "hubBackground", "");
            a._playfieldButtonIcon = Get<std::string>(e, "playfieldButtonIcon", a._eventHubIcon);
            a._eventPromptIcon = Get<std::string>(e, "promptIcon", a._eventHubIcon);
            a._markerSprite = Get<std::string>(e, "marker", "");
            // One picture serves the three souvenirs unless each is named.
            const std::string badge = Get<std::string>(e, "badge", "");
            a.stickerSprite = Get<std::string>(e, "sticker", badge);
            a.stampSprite = Get<std::string>(e, "stamp", badge);
            a.keychainSprite = Get<std::string>(e, "keychain", badge);
            auto& theme = d->mapTheme;
            theme.mapBackgroundBaseColor = HexColour(e, "mapBackgroundBaseColor");
            theme.mapBackgroundGradientColor = HexColour(e, "mapBackgroundGradientColor");
            theme.pathSegmentBaseColor = HexColour(e, "pathSegmentBaseColor");
            theme.blockerSpriteResourceDefinition = Get<std::string>(e, "blockerSprite", "");
            collection->eventDefinitions.push_back(std::move(d));
        }
    m.eventDefinitionCollection = collection;
    return true;
}

bool KVTTravelSouvenirEventsAssetsReader::ReadSchedule(const std::string& text,
                                                       KVTTravelSouvenirEventsManager& m) {
    const auto j = ParseObject(text, "the souvenir schedule");
    if (!j) return false;
    auto schedule = std::make_shared<KVTTravelSouvenirEventObjectives>();
    KVTYearsEventObjectives<KVTTravelSouvenirEventDealObjective> year;
    const auto weeks = j->find("weeks");
    if (weeks != j->end() && weeks->is_array())
        for (const auto& w : *weeks) {
            const auto index = w.is_object() ? Get<std::int32_t>(w, "weekIndex", 0) : 0;
            const auto cards =
                w.is_object() ? IntList(w, "tokenCards", {}) : std::vector<std::int32_t>{};
            if (index < 1 || cards.empty()) {
                KVTLogger::LogError(
                    "Travel souvenir events: a week without index or token cards; left out");
                continue;
            }
            std::string tokens;
            for (std::int32_t c : cards) tokens += (tokens.empty() ? "" : ",") + std::to_string(c);
            KVTWeeksEventObjectives<KVTTravelSouvenirEventDealObjective> week;
            // Every deal of the week has its own shuffle and the week's cards.
            for (std::int32_t d = 0; d < m.defaultNumberOfNodes; ++d)
                week.weekObjectives.push_back(std::make_unique<KVTTravelSouvenirEventDealObjective>(
                    index * 100 + d + 1, m.tokenGoalId, tokens));
            year.yearObjectives.push_back(std::move(week));
        }
    schedule->scheduledObjectives.push_back(std::move(year));
    m.travelEventObjectives = {schedule};
    return true;
}

}  // namespace KVT::Events::TravelSouvenir
