/*
 * Builds a KVTWeeklyEventsData from a main JSON document and the further JSON documents it names:
 * themes, the goal library and the objective lists. Themes are read before the event definitions,
 * which link to them by name, and the goal library before the list of goal ids that picks from it.
 * Small helpers turn absent or malformed fields into fallbacks, so one bad value seldom costs more
 * than its own field. Metadata files are only noted by path here; LoadDealMetadata has to be
 * called on the result to read them.
 */
#include "events/weekly/KVTWeeklyEventsDataReader.h"

#include <fstream>
#include <map>
#include <sstream>

#include "content/localization/TextByKeyName.h"
#include "events/objectives/KVTObjectiveGoal.h"
#include "events/objectives/KVTObjectiveHeaderDisplaySO.h"
#include "events/objectives/KVTObjectiveHeaderTheme.h"
#include "foundations/json/KVTJson.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/goals/KVTGoalLibraryReader.h"

namespace KVT::Events {

using Common::KVTJsonValue;
using Common::KVTLogger;
namespace fs = std::filesystem;

namespace {

// Paths in the data are relative to root and written without extension, which is added here. A
// file that cannot be opened and one that does not parse both give no value, each with its own log
// line.
std::optional<KVTJsonValue> ReadJson(const fs::path& root, const std::string& path) {
    std::ifstream in(root / (path + ".json"), std::ios::binary);
    if (!in) {
        KVTLogger::LogErrorFormat("Weekly events data: {0} cannot be read.", path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto doc = Common::ParseJsonSafely(text.str(), &error);
    if (!doc) KVTLogger::LogErrorFormat("Weekly events data: {0} is not JSON ({1}).", path, error);
    return doc;
}

template <typename Definition>
Definition ResourceDefinition(const KVTJsonValue& j) {
    // A definition is written as an array of exactly three strings. Anything else, including the
    // null that callers pass for an absent key, gives a default definition without a log line.
    if (!j.is_array() || j.size() != 3 || !j[0].is_string() || !j[1].is_string() ||
        !j[2].is_string())
        return Definition();
    return Definition(j[0].get<std::string>(), j[1].get<std::string>(), j[2].get<std::string>());
}

Engine::Color ColorOf(const KVTJsonValue& j, Engine::Color fallback) {
    // All four components must be present and numeric: [1, 0.5, 0, 1] is taken, while [1, 0.5, 0]
    // gives the whole fallback rather than a partly filled colour.
    if (!j.is_array() || j.size() != 4) return fallback;
    for (const auto& c : j)
        if (!c.is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

Engine::Color Member(const KVTJsonValue& j, const char* key, Engine::Color fallback = {}) {
    auto it = j.find(key);
    return it == j.end() ? fallback : ColorOf(*it, fallback);
}

template <typename T>
T Value(const KVTJsonValue& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // A value of the wrong type makes get throw, and the catch turns that into the fallback:
    // maxObjectivesPerWeek written as the text "5" is read as 0, its fallback, and not as 5.
    try {
        return it->get<T>();
    } catch (const std::exception&) {
        return fallback;
    }
}

std::vector<KVTDealObjective> Objectives(const KVTJsonValue& j, const char* key) {
    std::vector<KVTDealObjective> list;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return list;
    for (const auto& entry : *it) {
        // FromJsonText takes text, so the parsed entry is written out again first. A refused entry
        // is dropped with a warning and the later ones move up, which shifts their positions in
        // the list.
        if (auto objective = KVTDealObjective::FromJsonText(entry.dump()))
            list.push_back(std::move(*objective));
        else
            KVTLogger::LogWarningFormat("Weekly events data: an objective of {0} is left out.",
                                        key);
    }
    return list;
}

std::shared_ptr<Objectives::KVTObjectiveGoal> Goal(const KVTJsonValue& j) {
    auto goal = std::make_shared<Objectives::KVTObjectiveGoal>();
    Goals::KVTGoalLibraryReader::ReadGoalBase(j, *goal);
    goal->objectiveHeaderDisplaySO = Objectives::KVTObjectiveHeaderDisplayBaseSO::Named(
        Value<std::string>(j, "objectiveHeaderDisplaySO", ""));
    return goal;
}

}  // namespace

std::shared_ptr<KVTWeeklyEventsData> KVTWeeklyEventsDataReader::ReadFile(
    const fs::path& root, const std::string& dataPath) {
    auto data = std::make_shared<KVTWeeklyEventsData>();
    const auto doc = ReadJson(root, dataPath);
    // Without a usable main document the caller still gets an object, just an empty one, so the
    // result is never null.
    if (!doc || !doc->is_object()) return data;

    // These maps last only for this call. Definitions keep shared pointers to the themes, so
    // definitions that name the same theme share one object, and a change made through one shows
    // in the others.
    std::map<std::string, std::shared_ptr<KVTEventMapTheme>> maps;
    std::map<std::string, std::shared_ptr<Objectives::KVTObjectiveHeaderTheme>> headers;
    if (auto themes = ReadJson(root, Value<std::string>(*doc, "themes", ""));
        themes && themes->is_object()) {
        // The section is held in a named local because value returns a copy, and items() refers to
        // the object it is called on, which must live through the loop.
        const KVTJsonValue mapThemes = themes->value("mapThemes", KVTJsonValue::object());
        const KVTJsonValue headerThemes = themes->value("headerThemes", KVTJsonValue::object());
        for (const auto& [name, t] : mapThemes.items()) {
            auto theme = std::make_shared<KVTEventMapTheme>();
            // Map colours that are absent become a default-constructed Color, unlike the header
            // decoration colours below, which become white.
            theme->mapBackgroundColor = Member(t, "mapBackgroundColor");
            theme->mapPathColor = Member(t, "mapPathColor");
            theme->mapPathFilledColor = Member(t, "mapPathFilledColor");
            theme->StartColor = Member(t, "StartColor");
            theme->nodeBaseColor = Member(t, "nodeBaseColor");
            theme->nodeDarkColor = Member(t, "nodeDarkColor");
            theme->nodeOuterCircleColor = Member(t, "nodeOuterCircleColor");
            theme->nodeOutlineColor = Member(t, "nodeOutlineColor");
            theme->nodeOutlineFilledColor = Member(t, "nodeOutlineFilledColor");
            theme->subheaderColor = Member(t, "subheaderColor");
            theme->dividerColor = Member(t, "dividerColor");
            theme->progressionColor = Member(t, "progressionColor");
            theme->buttonColor = Member(t, "buttonColor");
            maps[name] = theme;
        }
        for (const auto& [name, t] : headerThemes.items()) {
            auto theme = std::make_shared<Objectives::KVTObjectiveHeaderTheme>();
            theme->headerDecorationLeftResourceDefinition =
                ResourceDefinition<Assets::KVTAssetBundleSpriteResourceDefinition>(
                    t.value("headerDecorationLeft", KVTJsonValue()));
            theme->headerDecorationRightResourceDefinition =
                ResourceDefinition<Assets::KVTAssetBundleSpriteResourceDefinition>(
                    t.value("headerDecorationRight", KVTJsonValue()));
            theme->leftHeaderDecorationColor =
                Member(t, "leftHeaderDecorationColor", Engine::Color::White());
            theme->rightHeaderDecorationColor =
                Member(t, "rightHeaderDecorationColor", Engine::Color::White());
            headers[name] = theme;
        }
    }

    // Each entry adds a definition even when its fields fall back, so positions in
    // eventDefinitions follow the order in the document.
    for (const auto& d : doc->value("eventDefinitions", KVTJsonValue::array())) {
        auto definition = std::make_shared<KVTWeeklyEventDefinition>();
        // The location is a text key; a name that is no key shows as written.
        const std::string location = Value<std::string>(d, "locationName", "");
        if (auto key = Content::FindLocStringByKeyName(location)) {
            definition->locationName = *key;
        } else {
            if (!location.empty())
                KVTLogger::LogWarningFormat(
                    "Weekly event definition: location \"{0}\" is no text key; shown as written",
                    location);
            definition->locationNameText = location;
        }
        // A theme name that is not in the map leaves the definition's theme as constructed,
        // without a log line.
        if (auto it = maps.find(Value<std::string>(d, "mapTheme", "")); it != maps.end())
            definition->mapTheme = it->second;
        if (auto it = headers.find(Value<std::string>(d, "headerTheme", "")); it != headers.end())
            definition->headerTheme = it->second;
        // The blocker theme is stored as a name and not resolved here, unlike the two themes
        // above.
        definition->blockerTheme = Value<std::string>(d, "blockerTheme", "");
        const auto r = d.value("eventResources", KVTJsonValue::object());
        // Nothing here creates eventResources, so the definition must already own one when it is
        // constructed.
        auto& res = *definition->eventResources;
        res.badgeResourceDefinition =
            ResourceDefinition<Assets::KVTAssetBundleTextureResourceDefinition>(
                r.value("badge", KVTJsonValue()));
        res.grayscaleBadgeResourceDefinition =
            ResourceDefinition<Assets::KVTAssetBundleTextureResourceDefinition>(
                r.value("grayscaleBadge", KVTJsonValue()));
        res.markerResourceDefinition =
            ResourceDefinition<Assets::KVTAssetBundleSpriteResourceDefinition>(
                r.value("marker", KVTJsonValue()));
        for (const auto& decoration : r.value("decorationsRevealed", KVTJsonValue::array())) {
            // A malformed decoration still adds a container with a default definition, so the
            // remaining decorations keep their positions.
            DecorationResourcesContainer container;
            container.decorationRevealedResourceDefinition =
                ResourceDefinition<Assets::KVTAssetBundleTextureResourceDefinition>(decoration);
            res.decorationRevealedResources.push_back(std::move(container));
        }
        data->eventDefinitions.push_back(definition);
    }

    if (auto goals = ReadJson(root, Value<std::string>(*doc, "objectiveGoalsLibrary", ""))) {
        for (const auto& g : goals->value("goals", KVTJsonValue::array()))
            if (g.is_object()) data->objectiveGoalsLibrary.push_back(Goal(g));
    }
    // The ids pick goals out of the library, so this must follow the loop that fills it. The
    // chosen goals are shared with the library, not copied. An id without a goal adds nothing, and
    // one listed twice adds its goal twice.
    for (const auto& id : doc->value("objectiveGoalsWithoutAutoComplete", KVTJsonValue::array())) {
        if (!id.is_number_integer()) continue;
        for (const auto& goal : data->objectiveGoalsLibrary)
            if (goal->goalID == id.get<int>())
                data->objectiveGoalsWithoutAutoComplete.push_back(goal);
    }
    for (const auto& path : doc->value("allEventObjectives", KVTJsonValue::array())) {
        if (!path.is_string()) continue;
        auto o = ReadJson(root, path.get<std::string>());
        if (!o || !o->is_object()) continue;
        auto objectives = std::make_shared<KVTWeeklyEventsObjectives>();
        // An absent limit becomes 0, which GetMaxObjectivesPerWeek later reports as an error.
        objectives->maxObjectivesPerWeek = Value<std::int32_t>(*o, "maxObjectivesPerWeek", 0);
        objectives->tutorialDealObjectives = Objectives(*o, "tutorialDealObjectives");
        objectives->allDealObjectives = Objectives(*o, "allDealObjectives");
        objectives->easyDealObjectives = Objectives(*o, "easyDealObjectives");
        data->allEventObjectives.push_back(objectives);
    }
    // Unlike the JSON paths, these are stored with root in front and no extension added, so the
    // entry must contain the full file name.
    for (const auto& path : doc->value("dealMetadataFilePaths", KVTJsonValue::array()))
        if (path.is_string())
            data->dealMetadataFilePaths.push_back((root / path.get<std::string>()).string());

    const auto node = doc->value("sagaMapBadgeNodeConfig", KVTJsonValue::object());
    auto& config = data->sagaMapBadgeNodeConfig;
    for (const auto& b : node.value("sagaMapBadgeConfigs", KVTJsonValue::array())) {
        WeeklyEventsSagaMapBadgeConfig c;
        const int status = Value<int>(b, "badgeStatus", 1);
        // The range is tested before the cast, so no number outside the enum's range gets in; a
        // status of -1 drops the whole config. An absent status counts as 1.
        if (status < 0 || status > WEEKLY_EVENT_BADGE_STATUS_MAX) continue;
        c.badgeStatus = static_cast<KVTWeeklyEventBadgeStatus>(status);
        using Sprite = Assets::KVTAssetBundleSpriteResourceDefinition;
        c.mapBadgeBorderSprite =
            ResourceDefinition<Sprite>(b.value("mapBadgeBorderSprite", KVTJsonValue()));
        c.mapBadgePathFillSprite =
            ResourceDefinition<Sprite>(b.value("mapBadgePathFillSprite", KVTJsonValue()));
        c.mapBadgeLockedSprite =
            ResourceDefinition<Sprite>(b.value("mapBadgeLockedSprite", KVTJsonValue()));
        c.mapBadgeBorderShadow =
            ResourceDefinition<Sprite>(b.value("mapBadgeBorderShadow", KVTJsonValue()));
        c.badgeColor = Member(b, "badgeColor", Engine::Color::White());
        const int mode = Value<int>(b, "badgeRecolorMode", 0);
        // Here a number out of range does not drop the config: a mode of 4 becomes NoRecolor and
        // the other fields are kept.
        c.badgeRecolorMode = mode >= 0 && mode <= 3 ? static_cast<BadgeRecolorMode>(mode)
                                                    : BadgeRecolorMode::NoRecolor;
        c.shouldRecolorBorder = Value<bool>(b, "shouldRecolorBorder", false);
        // Order matters, because GetBadgeConfigForBadgeStatus takes the first config for a status
        // and a later duplicate is not reached.
        config.sagaMapBadgeConfigs.push_back(c);
    }
    // Each timing passes its present value as the fallback, so an absent or unreadable key keeps
    // the default from KVTEventBadgeAnimationTimings.
    config.dimmerFadeInDuration =
        Value<float>(node, "dimmerFadeInDuration", config.dimmerFadeInDuration);
    config.badgeFadeInDuration =
        Value<float>(node, "badgeFadeInDuration", config.badgeFadeInDuration);
    config.badgeAppearDuration =
        Value<float>(node, "badgeAppearDuration", config.badgeAppearDuration);
    config.holdDuration = Value<float>(node, "holdDuration", config.holdDuration);
    config.moveToTabDuration = Value<float>(node, "moveToTabDuration", config.moveToTabDuration);
    config.badgeFadeOutDuration =
        Value<float>(node, "badgeFadeOutDuration", config.badgeFadeOutDuration);
    config.dimmerAlpha = Value<float>(node, "dimmerAlpha", config.dimmerAlpha);
    config.appearTweenElasticity =
        Value<float>(node, "appearTweenElasticity", config.appearTweenElasticity);
    config.minimumBadgeScale = Value<float>(node, "minimumBadgeScale", config.minimumBadgeScale);
    return data;
}

}  // namespace KVT::Events
