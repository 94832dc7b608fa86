/*
 * Turns JSON texts into the souvenir manager's settings, event definitions and weekly deal
 * objectives, and into the scrapbook's animation values. Each reader parses its whole text first
 * and returns false before it writes anything when that fails. After that, bad list entries are
 * skipped one by one and the reader still returns true. The configuration has to come before the
 * schedule, because every deal objective is built with the manager's token goal id. Definitions,
 * goals and schedule replace what the manager held, so a second read does not add to the first.
 */
#include "events/travel/souvenir/KVTTravelSouvenirEventsAssetsReader.h"

#include "events/travel/KVTTravelJsonValues.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "events/travel/souvenir/KVTTravelSouvenirScrapbook.h"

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
    // The default goes in as its own number, so a missing key comes back as that default. The
    // upper bound is the last easing accepted here: one added to the enum after QuarticInOut would
    // be turned into the default until the bound moves with it.
    const auto n = Get<std::int32_t>(j, key, static_cast<std::int32_t>(def));
    return n >= 0 && n <= static_cast<std::int32_t>(Easing::QuarticInOut) ? static_cast<Easing>(n)
                                                                          : def;
}

void ReadTokenAnimation(const Travel::Json::Value& j,
                        KVTTravelSouvenirTokenAnimationParameters& p) {
// The field's own name becomes the JSON key through #name, so renaming a field also renames the
// key the data must use. The current value is the fallback, which lets partial data change single
// timings and leave the rest.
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

// A curve as a list of keys [time, value] or [time, value, in, out].
std::shared_ptr<const Engine::Anim::AnimationCurve> CurveOf(const Travel::Json::Value& j,
                                                            const char* key) {
    // A null result means "keep the curve you have": it covers a missing key, a value that is not
    // a list and a list without one usable key.
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return nullptr;
    std::vector<Engine::Anim::Keyframe> keys;
    for (const auto& k : *it) {
        // The sizes are checked before the elements are read below. [0, 1] and [0, 1, 2, 2] pass,
        // while [0, 1, 2] is dropped and the keys around it still count. Keys stay in the order of
        // the data; nothing sorts them here.
        if (!k.is_array() || (k.size() != 2 && k.size() != 4) ||
            !std::ranges::all_of(k, [](const auto& n) { return n.is_number(); }))
            continue;
        Engine::Anim::Keyframe f{k[0].get<float>(), k[1].get<float>()};
        // A two-number key leaves both tangents at the Keyframe's own defaults.
        if (k.size() == 4) {
            f.inTangent = k[2].get<float>();
            f.outTangent = k[3].get<float>();
        }
        keys.push_back(f);
    }
    if (keys.empty()) return nullptr;
    return std::make_shared<const Engine::Anim::AnimationCurve>(std::move(keys));
}

}  // namespace

bool KVTTravelSouvenirEventsAssetsReader::ReadScrapbookAnimationConfig(
    const std::string& text, KVTTravelSouvenirScrapbookAnimationConfig& p) {
    const auto j = ParseObject(text, "the scrapbook animation");
    if (!j) return false;
// The same helpers as in ReadTokenAnimation, defined again because j is dereferenced here; the
// #undef lines keep each pair local to its function.
#define SOUVENIR_FLOAT(name) p.name = Get<float>(*j, #name, p.name)
#define SOUVENIR_EASING(name) p.name = EasingOf(*j, #name, p.name)
    // HexColour is given no fallback here, so the key is tested first to keep the default colour
    // when the data has none.
    if (j->contains("dimmerEndColor")) p.dimmerEndColor = HexColour(*j, "dimmerEndColor");
    SOUVENIR_FLOAT(dimmerDuration);
    SOUVENIR_EASING(dimmerEasing);
    SOUVENIR_FLOAT(scrapbookSlideInDuration);
    SOUVENIR_FLOAT(scrapbookSlideInDelay);
    SOUVENIR_EASING(scrapbookSlideInEasing);
    SOUVENIR_FLOAT(badgeFlyToScrapbookDuration);
    SOUVENIR_FLOAT(badgeScaleDuration);
    SOUVENIR_FLOAT(badgeParticlesDelay);
    SOUVENIR_EASING(badgeFlyEasing);
    SOUVENIR_FLOAT(eventCompletedConfettiDelay);
    SOUVENIR_FLOAT(eventCompletedTextInDuration);
    SOUVENIR_FLOAT(eventCompletedTextOutDuration);
    SOUVENIR_FLOAT(eventCompletedTextInDelay);
    SOUVENIR_EASING(eventCompletedTextEasing);
#undef SOUVENIR_FLOAT
#undef SOUVENIR_EASING
    if (auto c = CurveOf(*j, "badgeToScrapbookStampedScaleCurve"))
        p.badgeToScrapbookStampedScaleCurve = std::move(c);
    if (auto c = CurveOf(*j, "badgeToScrapbookKeychainScaleCurve"))
        p.badgeToScrapbookKeychainScaleCurve = std::move(c);
    return true;
}

// Missing values are treated in two ways: eventRefreshHour falls to 0 and blockedLevels to an
// empty list, while the token goal id, the token animation and the music flags keep what the
// manager already holds.
bool KVTTravelSouvenirEventsAssetsReader::ReadConfiguration(const std::string& text,
                                                            KVTTravelSouvenirEventsManager& m) {
    const auto j = ParseObject(text, "the souvenir configuration");
    if (!j) return false;
    // Clamped to an hour of the day: 25 becomes 23 and -3 becomes 0.
    m.schedule.eventRefreshHour = std::clamp(Get<std::int32_t>(*j, "eventRefreshHour", 0), 0, 23);
    m.defaultBlockerDefinition.blockedLevels = IntList(*j, "blockedLevels", {});
    // The levels a video past a blocked level opens, which its reward
    // reports; -1 (none) when the data names none.
    m.defaultBlockerDefinition.blockerLevelsDistance =
        Get<std::int32_t>(*j, "blockerLevelsDistance", -1);
    m.tokenGoalId = Get<std::int32_t>(*j, "tokenGoalId", m.tokenGoalId);
    // The goal that finds the tokens, shown in the header as found of all.
    auto goal = std::make_shared<KVTDealObjectiveFindTravelTokenGoal>();
    // The goal takes the id just read, the same one ReadSchedule gives to the deals, so that a
    // lookup by goal id finds it.
    goal->goalID = m.tokenGoalId;
    goal->name = "TravelSouvenirFindTokens";
    goal->displayFormatText = Get<std::string>(*j, "tokenGoalText", "TRAVEL_SOUVENIR_FIND_TOKENS");
    auto stat = std::make_unique<KVTDealObjectiveStatFindTravelTokens>();
    stat->useStatProgress = true;
    goal->stats.push_back(std::move(stat));
    // The library holds this one goal. LoadMyData looks up a saved objective's goal here and drops
    // the objective when none is found, so the configuration must be read before saved data is
    // loaded.
    m.objectiveGoalsLibrary = {goal};
    if (const auto t = j->find("tokenAnimationParameters"); t != j->end() && t->is_object()) {
        ReadTokenAnimation(*t, m.tokenAnimationParameters);
        m.hasTokenAnimationParameters = true;
    }
    if (const auto music = j->find("musicStartValues"); music != j->end() && music->is_object()) {
        m.musicStartValues.fadeIn = Get<bool>(*music, "fadeIn", m.musicStartValues.fadeIn);
        m.musicStartValues.fromTheBeginning =
            Get<bool>(*music, "fromTheBeginning", m.musicStartValues.fromTheBeginning);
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
            // Counted before the checks, so the log names the entry's place in the list starting
            // at 1, skipped entries included.
            ++index;
            // The order matters: contains guards the const operator[], which must not be asked for
            // a missing key. An id such as 3.5 or "3" is no integer, so that entry is left out
            // too.
            if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer()) {
                KVTLogger::LogErrorFormat(
                    "Travel souvenir events: definition {0} has no id; left out", index);
                continue;
            }
            auto d = std::make_shared<KVTTravelSouvenirEventDefinition>();
            d->_definitionId = e["id"].get<std::int32_t>();
            d->eventName.kvtKey = Get<std::string>(e, "nameKey", "");
            auto& a = d->_travelSouvenirEventAssets;
            a.eventHubIconResourceDef = Get<std::string>(e, "hubIcon", "");
            a.eventHubIconCompletedResourceDef = Get<std::string>(e, "hubIconCompleted", "");
            a._eventHubIconShadow = Get<std::string>(e, "hubIconShadow", "");
            a.eventHubLockedResourceDef = Get<std::string>(e, "hubLockedOverlay", "");
            a.eventHubBackgroundResourceDef = Get<std::string>(e, "hubBackground", "");
            // The playfield button and the prompt fall back to the hub icon, so
            // eventHubIconResourceDef has to be filled before these two reads.
            a.playfieldButtonIconResourceDef =
                Get<std::string>(e, "playfieldButtonIcon", a.eventHubIconResourceDef);
            a.eventPromptIconResourceDef =
                Get<std::string>(e, "promptIcon", a.eventHubIconResourceDef);
            a._markerSprite = Get<std::string>(e, "marker", "");
            // One picture serves the three souvenirs unless each is named.
            const std::string badge = Get<std::string>(e, "badge", "");
            a.stickerResourceDefinition = Get<std::string>(e, "sticker", badge);
            a.stampsResourceDefinition = Get<std::string>(e, "stamp", badge);
            a.keychainResourceDefinition = Get<std::string>(e, "keychain", badge);
            auto& theme = d->mapTheme;
            theme.mapBackgroundBaseColor = HexColour(e, "mapBackgroundBaseColor");
            theme.mapBackgroundGradientColor = HexColour(e, "mapBackgroundGradientColor");
            theme.pathSegmentBaseColor = HexColour(e, "pathSegmentBaseColor");
            theme.blockerSpriteResourceDefinition = Get<std::string>(e, "blockerSprite", "");
            theme.propsResource = KVTSagaMapPropsResource(Get<std::string>(e, "props", ""));
            collection->eventDefinitions.push_back(std::move(d));
        }
    // Set even when the list is missing or all its entries were left out; the manager then has an
    // empty collection and the result is still true.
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
            // An entry that is not an object arrives here as index 0 with no cards, so this one
            // test rejects it together with real weeks that lack either value.
            if (index < 1 || cards.empty()) {
                KVTLogger::LogError(
                    "Travel souvenir events: a week without index or token cards; left out");
                continue;
            }
            std::string tokens;
            // Joins the cards with commas and no leading one: 5, 12 and 40 become "5,12,40". All
            // deals of the week get this same text.
            for (std::int32_t c : cards) tokens += (tokens.empty() ? "" : ",") + std::to_string(c);
            KVTWeeksEventObjectives<KVTTravelSouvenirEventDealObjective> week;
            // Every deal of the week has its own shuffle and the week's cards.
            for (std::int32_t d = 0; d < m.defaultNumberOfNodes; ++d)
                week.weekObjectives.push_back(std::make_unique<KVTTravelSouvenirEventDealObjective>(
                    index * 100 + d + 1, m.tokenGoalId, tokens));
            year.yearObjectives.push_back(std::move(week));
        }
    // The data describes a single year, and its weeks stand in the order they were listed. Each
    // deal's number comes from weekIndex: with 30 nodes, week 2 gets 201 to 230. More than 100
    // nodes would run into the next week's numbers.
    schedule->scheduledObjectives.push_back(std::move(year));
    m.travelEventObjectives = {schedule};
    return true;
}

}  // namespace KVT::Events::TravelSouvenir
