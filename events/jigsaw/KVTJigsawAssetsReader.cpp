/*
 * Turns two JSON texts into a filled KVTJigsawEventsManager. Read parses both texts and requires
 * each to be an object. It then passes sections of the first to the small readers, which overwrite
 * fields on the manager's own members. Definitions and puzzle shapes are checked one entry at a
 * time, so one refused entry costs only itself and a log line. A key absent from the scene
 * sections keeps the value the manager already had, with the refresh day as the exception.
 */
#include "events/jigsaw/KVTJigsawAssetsReader.h"

#include <nlohmann/json.hpp>

#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::Jigsaw {
namespace {

using nlohmann::json;

// Anything that is not an object, including the null the callers pass for a missing key, leaves
// both values of p as they were. Inside an object a missing key keeps its value, while a value of
// the wrong type throws and is caught in Read.
void Params(const json& j, KVTJigsawAnimationParameters::JigsawEventAnimationParams& p) {
    if (!j.is_object()) return;
    p.duration = j.value("duration", p.duration);
    p.delay = j.value("delay", p.delay);
}

void ReadManager(const json& j, KVTJigsawEventsManager& m) {
    m.eventRefreshHour = j.value("eventRefreshHour", m.eventRefreshHour);
    // Unlike the other fields, a missing day does not keep the manager's value but reads as 0.
    // Numbers 0 to 6 are cast to the enum; others, such as 7 or -1, become Sunday, so no
    // out-of-range enum value is stored.
    const int day = j.value("defaultEventRefreshDayOfWeek", 0);
    m.defaultEventRefreshDayOfWeek =
        day >= 0 && day <= 6 ? static_cast<System::DayOfWeek>(day) : System::DayOfWeek::Sunday;
    m.defaultEventDurationInDays =
        j.value("defaultEventDurationInDays", m.defaultEventDurationInDays);
    m.defaultNumPuzzles = j.value("defaultNumPuzzles", m.defaultNumPuzzles);
    m.defaultPuzzleSize = j.value("defaultPuzzleSize", m.defaultPuzzleSize);
    m.defaultPiecesAwarded = j.value("defaultPiecesAwarded", m.defaultPiecesAwarded);
    m.defaultAutoPlacementFeatureAvailable =
        j.value("defaultAutoPlacementFeatureAvailable", m.defaultAutoPlacementFeatureAvailable);
    m.puzzleToastPrefab = j.value("puzzleToastPrefab", m.puzzleToastPrefab);
}

void ReadEventsData(const json& j, KVTJigsawEventsData& d) {
    // The JSON object is flat, but its values go to two places: puzzleScale belongs to d itself,
    // the rest to d.badgeTimings. Some keys are shorter than their fields, for example
    // "fadeInDuration" fills badgeFadeInDuration, so renaming a field must not change its key.
    auto& t = d.badgeTimings;
    t.dimmerFadeInDuration = j.value("dimmerFadeInDuration", t.dimmerFadeInDuration);
    t.badgeFadeInDuration = j.value("fadeInDuration", t.badgeFadeInDuration);
    t.badgeAppearDuration = j.value("appearDuration", t.badgeAppearDuration);
    t.holdDuration = j.value("holdDuration", t.holdDuration);
    t.moveToTabDuration = j.value("moveToTabDuration", t.moveToTabDuration);
    t.badgeFadeOutDuration = j.value("fadeOutDuration", t.badgeFadeOutDuration);
    d.puzzleScale = j.value("puzzleScale", d.puzzleScale);
    t.dimmerAlpha = j.value("dimmerAlpha", t.dimmerAlpha);
    t.appearTweenElasticity = j.value("appearTweenElasticity", t.appearTweenElasticity);
    t.minimumBadgeScale = j.value("minimumBadgeScale", t.minimumBadgeScale);
}

void ReadAnimation(const json& j, KVTJigsawAnimationParameters& a) {
    // A missing group arrives as a null json, which Params ignores, so the group keeps its current
    // duration and delay. The plain numbers in this function get the same effect from the default
    // given to value().
    Params(j.value("transitionViewScaleUp", json()), a.transitionViewScaleUp);
    Params(j.value("transitionPuzzleScaleUp", json()), a.transitionPuzzleScaleUp);
    a.playfieldButtonScaleUpScale =
        j.value("playfieldButtonScaleUpScale", a.playfieldButtonScaleUpScale);
    Params(j.value("playfieldButtonPulse", json()), a.playfieldButtonPulse);
    Params(j.value("collectPuzzlePosition", json()), a.collectPuzzlePosition);
    Params(j.value("collectPuzzleScale", json()), a.collectPuzzleScale);
    Params(j.value("collectPuzzleFadeOut", json()), a.collectPuzzleFadeOut);
    a.puzzleCollectModifier = j.value("puzzleCollectModifier", a.puzzleCollectModifier);
    a.collect2XTextYPosition = j.value("collect2XTextYPosition", a.collect2XTextYPosition);
    Params(j.value("showCollect2XText", json()), a.showCollect2XText);
    a.toggleAnimationDelay = j.value("toggleAnimationDelay", a.toggleAnimationDelay);
    Params(j.value("toggleSlideLeft", json()), a.toggleSlideLeft);
    Params(j.value("newToggleScaleUp", json()), a.newToggleScaleUp);
    a.nextPuzzleUpdateDelay = j.value("nextPuzzleUpdateDelay", a.nextPuzzleUpdateDelay);
}

// Builds one definition with one art object per puzzle, in the order of the "puzzles" list.
// "definitionId" and "puzzles" are required: at() throws when either is missing, and Read then
// drops the whole definition. The other keys have defaults.
std::shared_ptr<KVTJigsawEventDefinition> ReadDefinition(
    const json& j, const KVTJigsawPuzzleAssets::TextureLoader& loader) {
    auto d = std::make_shared<KVTJigsawEventDefinition>();
    d->_definitionId = j.at("definitionId").get<int>();
    d->name = "Jigsaw " + std::to_string(d->_definitionId);
    d->eventName.kvtKey = j.value("eventName", std::string());
    d->badgeCollectionOnly = j.value("badgeCollectionOnly", false);
    d->_jigsawEventRewards.puzzleReward.emplace();
    std::int32_t index = 0;
    for (const auto& p : j.at("puzzles")) {
        auto art = std::make_shared<KVTJigsawPuzzleAssets>();
        // Names are derived from the id and the position: definition 7 is "Jigsaw 7" and its first
        // two puzzles are "Jigsaw 7 puzzle 0" and "Jigsaw 7 puzzle 1".
        art->name = d->name + " puzzle " + std::to_string(index++);
        art->puzzleImageResourceDefinition = p.value("picture", std::string());
        art->puzzleThumbnailResourceDefinition = p.value("thumbnail", std::string());
        // A missing rectangle reads as 0, 0, 1, 1. A list with any other length than four is
        // ignored, and the art keeps the rectangle it was constructed with.
        const auto r = p.value("iconUVRect", std::vector<float>{0, 0, 1, 1});
        if (r.size() == 4) art->iconUVRect = Engine::Rect(r[0], r[1], r[2], r[3]);
        art->loader = loader;
        d->_jigsawPuzzleAssets.push_back(art);
    }
    return d;
}

}  // namespace

bool KVTJigsawAssetsReader::Read(const std::string& eventsText, const std::string& shapesText,
                                 KVTJigsawEventsManager& m,
                                 KVTJigsawPuzzleAssets::TextureLoader loader) {
    // With exceptions turned off, a syntax error yields a discarded value, for which is_object()
    // is false. Broken text and a top-level array therefore both end in the return below, before
    // the manager has been touched.
    const json doc = json::parse(eventsText, nullptr, false);
    const json shapes = json::parse(shapesText, nullptr, false);
    if (!doc.is_object() || !shapes.is_object()) {
        Common::KVTLogger::LogError("The jigsaw events document is not a JSON object");
        return false;
    }
    try {
        // The three readers share one try block. A value of the wrong type stops the reader it
        // occurs in and skips those after it; fields assigned before the throw keep their new
        // values, and loading goes on with the collection.
        ReadManager(doc.value("manager", json::object()), m);
        ReadEventsData(doc.value("eventsData", json::object()), m.jigsawEventsData);
        ReadAnimation(doc.value("animationParameters", json::object()), m.animationParameters);
    } catch (const json::exception&) {
        Common::KVTLogger::LogError("Jigsaw events: refused malformed scene values");
    }
    auto collection = std::make_shared<KVTJigsawEventDefinitionCollection>();
    const json c = doc.value("collection", json::object());
    collection->sharedEventHubBackgroundResource =
        c.value("sharedEventHubBackground", std::string());
    collection->_eventHubIconShadow = c.value("eventHubIconShadow", std::string());
    collection->_eventHubLockedOverlay = c.value("eventHubLockedOverlay", std::string());
    collection->_eventHubIconBarEmptyIcon = c.value("eventHubIconBarEmptyIcon", std::string());
    collection->eventHubIconBarIcon = c.value("eventHubIconBarIcon", std::string());
    for (const auto& j : doc.value("definitions", json::array())) {
        try {
            // ReadDefinition returns only a complete definition, so a throw inside it adds nothing
            // to the list and the loop moves on to the next entry.
            collection->eventDefinitions.push_back(ReadDefinition(j, loader));
        } catch (const json::exception&) {
            Common::KVTLogger::LogError("Jigsaw events: refused a malformed definition");
        }
    }
    // The manager gets the new collection only after the definition loop has ended, and the shape
    // list is emptied before it is refilled. A second Read thus replaces the earlier data instead
    // of adding to it.
    m.eventDefinitionCollection = collection;
    m.jigsawEventsData.puzzleShapes.clear();
    for (const auto& j : shapes.value("puzzleShapes", json::array())) {
        try {
            Common::KVTPuzzleShape s;
            s.numPuzzlePieceRows = j.at("numPuzzlePieceRows").get<std::int32_t>();
            s.numPuzzlePieceCols = j.at("numPuzzlePieceCols").get<std::int32_t>();
            s.pieceArray = j.at("pieceArray").get<std::vector<std::int32_t>>();
            // A shape needs 1 to 9 rows, 1 to 9 columns and exactly as many cells as numPieces()
            // reports. Each cell must lie between 0 and 24, so a single 25 refuses the shape.
            const bool sized = s.numPuzzlePieceRows > 0 && s.numPuzzlePieceRows <= 9 &&
                               s.numPuzzlePieceCols > 0 && s.numPuzzlePieceCols <= 9 &&
                               static_cast<std::int32_t>(s.pieceArray.size()) == s.numPieces();
            bool cells = true;
            for (auto cell : s.pieceArray) cells = cells && cell >= 0 && cell < 25;
            // The throw sends a failed check to the same handler as a missing key or a wrong type,
            // since json exceptions also derive from std::exception. The shape is stored only
            // after this point.
            if (!sized || !cells) throw std::invalid_argument("shape");
            m.jigsawEventsData.puzzleShapes.push_back(std::move(s));
        } catch (const std::exception&) {
            Common::KVTLogger::LogError("Jigsaw events: refused a malformed puzzle shape");
        }
    }
    // Called last, once the manager's default values have been read. Refused entries do not change
    // the result: true means that both texts were objects.
    m.ResetFirebaseEventInstanceParamsToDefault();
    return true;
}

}  // namespace KVT::Events::Jigsaw
