/*
 * Turns JSON text into brain-training event definitions and animation settings. Both entry points
 * go through Parse, then hand pieces of the document to small helpers that fall back to a given or
 * default value when a piece is absent. ReadDefinitions reads the art and theme once and gives
 * them to every week it builds, while ReadAnimationConfig walks tables that pair a JSON key with a
 * member and overwrites the caller's configuration in place.
 */
#include "events/braintraining/KVTBrainTrainingAssetsReader.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::BrainTraining {

namespace {

using Json = nlohmann::json;

// With exceptions switched off, a syntax error gives a discarded value instead of a throw. That
// value, like an array or a bare number, is not an object and becomes null, so callers need only
// the one is_object test.
Json Parse(const std::string& text) {
    Json j = Json::parse(text, nullptr, false);
    return j.is_object() ? j : Json();
}

// Needs an array of at least three numbers; a missing fourth means opaque. [0.2, 0.4, 0.6] gives
// alpha 1, while [0.2, 0.4] or null gives the fallback.
Engine::Color ColorOf(const Json& j, Engine::Color fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
            j.size() > 3 ? j[3].get<float>() : 1.0f};
}

// A missing key and a value that is not a string both give an empty string, so callers cannot tell
// the two apart.
std::string Text(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

KVTBrainTrainingEventAssets ArtOf(const Json& a) {
    KVTBrainTrainingEventAssets art;
    art.eventHubIconResource = Text(a, "eventHubIcon");
    art.eventHubIconCompletedResource = Text(a, "eventHubIconCompleted");
    art._eventHubIconShadow = Text(a, "eventHubIconShadow");
    art.emptyIcon.iconResource = Text(a, "emptyIcon");
    // Entries that are not strings are skipped and the rest keep their order: ["a", 3, "b"] gives
    // two icons, so positions in the list can differ from those in the document.
    if (auto it = a.find("eventHubIconBarIcons"); it != a.end() && it->is_array())
        for (const auto& i : *it)
            if (i.is_string()) art.eventHubIconBarIconsList.push_back({i.get<std::string>()});
    art.eventHubBackgroundResource = Text(a, "eventHubBackground");
    art.playfieldButtonIconResource = Text(a, "playfieldButtonIcon");
    art.eventPromptIconResource = Text(a, "eventPromptIcon");
    art.blankBadgeResource = Text(a, "blankBadge");
    // Each badge is a pair of tier number and resource name, such as [1, "x"]. The number is cast
    // straight to the enum, so the data must use the enum's own values. Pairs of another shape are
    // dropped without a log line.
    if (auto it = a.find("badges"); it != a.end() && it->is_array())
        for (const auto& b : *it)
            if (b.is_array() && b.size() == 2 && b[0].is_number_integer() && b[1].is_string())
                art.brainTrainingEventsBadgeConfigs.push_back(
                    {static_cast<KVTBrainTrainingEventBadgeTier>(b[0].get<int>()),
                     b[1].get<std::string>()});
    art.eventPageBackgroundResource = Text(a, "eventPageBackground");
    art.eventPageCardIconResource = Text(a, "eventPageCardIcon");
    art.eventPageMiniGameIconResource = Text(a, "eventPageMiniGameIcon");
    art.playfieldPointResource = Text(a, "playfieldPointSprite");
    art.miniGamePointResource = Text(a, "miniGamePointSprite");
    return art;
}

// Callers pass null when the week has no such entry, which gives a game type with its default
// values.
KVTBrainTrainingEventDefinition::BrainTrainingEventGameType GameTypeOf(const Json& g) {
    KVTBrainTrainingEventDefinition::BrainTrainingEventGameType t;
    if (!g.is_object()) return t;
    t.brainGameName = Text(g, "name");
    t.brainGameDescription = Text(g, "description");
    t.brainGameColor = ColorOf(g.value("color", Json()), t.brainGameColor);
    return t;
}

// Overwrites only what the object names: {"delay": 0.2} on a new record keeps the duration of 1
// and makes the sum 1.2. The curve is not read from JSON and stays as the caller had it.
void ReadParams(const Json& j, KVTBrainTrainingAnimationConfig::Params& p) {
    if (!j.is_object()) return;
    p.duration = j.value("duration", p.duration);
    p.delay = j.value("delay", p.delay);
}

}  // namespace

std::shared_ptr<KVTBrainTrainingEventDefinitionCollectionSO>
KVTBrainTrainingAssetsReader::ReadDefinitions(const std::string& text) {
    const Json doc = Parse(text);
    if (!doc.is_object()) return nullptr;
    auto collection = std::make_shared<KVTBrainTrainingEventDefinitionCollectionSO>();
    const KVTBrainTrainingEventAssets art = ArtOf(doc.value("art", Json::object()));
    const Json theme = doc.value("theme", Json::object());
    // A document without weeks gives an empty collection, not null; null is kept for text that is
    // no object. The array is a temporary that the loop itself keeps alive, so w must not be held
    // beyond it.
    for (const auto& w : doc.value("weeks", Json::array())) {
        // The order of the tests matters: w is const, and indexing a const JSON object with a key
        // it lacks is undefined, so contains must come before w["id"].
        if (!w.is_object() || !w.contains("id") || !w["id"].is_number_integer()) {
            Common::KVTLogger::LogError("Brain training week without an id left out");
            continue;
        }
        auto d = std::make_shared<KVTBrainTrainingEventDefinition>();
        d->_definitionId = w["id"].get<int>();
        d->eventName.kvtKey = Text(w, "name");
        d->_cardGameTypeData = GameTypeOf(w.value("cardGame", Json()));
        d->_miniGameTypeData = GameTypeOf(w.value("miniGame", Json()));
        // The fallback is the colour the new definition already holds, so a missing or short array
        // changes nothing.
        d->_eventPageBackgroundColor =
            ColorOf(w.value("pageBackgroundColor", Json()), d->_eventPageBackgroundColor);
        d->_eventPageNewMiniGameButtonText = Text(w, "newMiniGameButtonText");
        d->_brainTrainingEventAssets = art;
        // Unlike the page colour, a missing theme colour becomes opaque black whatever the theme's
        // own default is.
        d->brainTrainingEventTheme.eventHubWidgetTheme.headerColor =
            ColorOf(theme.value("headerColor", Json()), {0, 0, 0, 1});
        d->brainTrainingEventTheme.eventHubWidgetTheme.footerColor =
            ColorOf(theme.value("footerColor", Json()), {0, 0, 0, 1});
        // A tier row must be exactly three integers, tier first: [1, 10, 5] builds tier 1 from 10
        // and 5 in that order. A row such as [1, 10] or [1, 10, 2.5] is dropped while the week
        // itself stays.
        for (const auto& t : w.value("tiers", Json::array()))
            if (t.is_array() && t.size() == 3 && t[0].is_number_integer() &&
                t[1].is_number_integer() && t[2].is_number_integer())
                d->brainTrainingTiers.emplace_back(
                    static_cast<KVTBrainTrainingEventBadgeTier>(t[0].get<int>()), t[1].get<int>(),
                    t[2].get<int>());
        collection->eventDefinitions.push_back(std::move(d));
    }
    return collection;
}

// Keys that are absent leave the member as the caller passed it, so a partial document can be laid
// over defaults or over an earlier configuration.
bool KVTBrainTrainingAssetsReader::ReadAnimationConfig(const std::string& text,
                                                       KVTBrainTrainingAnimationConfig& c) {
    const Json j = Parse(text);
    if (!j.is_object()) return false;
    using C = KVTBrainTrainingAnimationConfig;
    // Pairs each key with a pointer to member, so one loop can fill all the records. A timing
    // added to the configuration is read only once it has a row here.
    const std::pair<const char*, C::Params C::*> params[] = {
        {"cardPointsBrainImageSlider", &C::cardPointsBrainImageSlider},
        {"miniGamePointsBrainImageSlider", &C::miniGamePointsBrainImageSlider},
        {"brainBulbImageGlowUp", &C::brainBulbImageGlowUp},
        {"brainBulbImageGlowDown", &C::brainBulbImageGlowDown},
        {"introFadeIn", &C::introFadeIn},
        {"badgeSpawnScaleUp", &C::badgeSpawnScaleUp},
        {"badgeSpawnScaleDown", &C::badgeSpawnScaleDown},
        {"badgeMoveUp", &C::badgeMoveUp},
        {"brainBulbLightRaysFadeOut", &C::brainBulbLightRaysFadeOut},
        {"nextBadgeFadeIn", &C::nextBadgeFadeIn},
        {"cardPointsBrainImageSliderDrain", &C::cardPointsBrainImageSliderDrain},
        {"miniGamePointsBrainImageSliderDrain", &C::miniGamePointsBrainImageSliderDrain},
        {"cardPointsTextDrain", &C::cardPointsTextDrain},
        {"miniGamePointsTextDrain", &C::miniGamePointsTextDrain},
        {"pointsTextShake", &C::pointsTextShake},
        {"awardAnimationBrainMovementParams", &C::awardAnimationBrainMovementParams},
        {"spawnScaleUp", &C::spawnScaleUp},
        {"spawnScaleDown", &C::spawnScaleDown},
        {"iconToPlayfieldButtonPosition", &C::iconToPlayfieldButtonPosition},
        {"outroScaleDown", &C::outroScaleDown},
        {"outroFadeOut", &C::outroFadeOut},
        {"playfieldButtonPulse", &C::playfieldButtonPulse},
        {"playfieldButtonShake", &C::playfieldButtonShake},
    };
    // A missing key yields null, which ReadParams ignores, so that record keeps its timing.
    for (const auto& [key, member] : params) ReadParams(j.value(key, Json()), c.*member);
    const std::pair<const char*, float C::*> floats[] = {
        {"brainTrainingBadgeAnimationSequenceDelay", &C::brainTrainingBadgeAnimationSequenceDelay},
        {"badgeDefaultScale", &C::badgeDefaultScale},
        {"badgeScaleUpScale", &C::badgeScaleUpScale},
        {"pointsTextShakeDistance", &C::pointsTextShakeDistance},
        {"awardAnimationDelayBeforeAnimatingPoints", &C::awardAnimationDelayBeforeAnimatingPoints},
        {"awardAnimationBrainMovementSpreadRatio", &C::awardAnimationBrainMovementSpreadRatio},
        {"awardAnimationAllBrainsMovementMinDuration",
         &C::awardAnimationAllBrainsMovementMinDuration},
        {"awardAnimationAllBrainsMovementMaxDuration",
         &C::awardAnimationAllBrainsMovementMaxDuration},
        {"awardAnimationAllBrainsMovementCountMax", &C::awardAnimationAllBrainsMovementCountMax},
        {"awardAnimationBrainFadeInOutDurationRatio",
         &C::awardAnimationBrainFadeInOutDurationRatio},
        {"sequenceDelay", &C::sequenceDelay},
        {"playfieldButtonResetDelay", &C::playfieldButtonResetDelay},
        {"defaultScale", &C::defaultScale},
        {"scaleUpScale", &C::scaleUpScale},
        {"playfieldButtonScaleUpScale", &C::playfieldButtonScaleUpScale},
        {"playfieldButtonShakeDistance", &C::playfieldButtonShakeDistance},
    };
    // Whole numbers are accepted too, so 2 is stored as 2.0f; a value of another type leaves the
    // member alone.
    for (const auto& [key, member] : floats)
        if (auto it = j.find(key); it != j.end() && it->is_number()) c.*member = it->get<float>();
    // The two counts are integers and so cannot go through the float table.
    c.pointsTextShakeNumTimes = j.value("pointsTextShakeNumTimes", c.pointsTextShakeNumTimes);
    c.playfieldButtonShakeNumTimes =
        j.value("playfieldButtonShakeNumTimes", c.playfieldButtonShakeNumTimes);
    c.defaultColor = ColorOf(j.value("defaultColor", Json()), c.defaultColor);
    c.glowColor = ColorOf(j.value("glowColor", Json()), c.glowColor);
    return true;
}

}  // namespace KVT::Events::BrainTraining
