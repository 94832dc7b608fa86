/*
 * Turns JSON text into the garden's typed objects. The file loaders go through ReadJson, which
 * ensures an object at the root, then pick out fields with Get, where a missing or mistyped value
 * becomes a fallback. In ParseDefinition the order counts: shapes and decorations are read first,
 * because grid sizes and levels refer to them by index and are checked against them.
 * LoadScreenTemplate pulls in the layout and board view files it names, and LoadCellTemplate needs
 * board view definitions already loaded, since it takes its clips from them.
 */
#include "events/royalgarden/KVTRoyalGardenAssets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClipField.h"
#include "engine/core/FieldTable.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::RoyalGarden {
namespace {

using Common::KVTLogger;
using nlohmann::json;

// Adds ".json" to the path itself, so a path "a/b" opens a/b.json under the root. A value that is
// returned is an object, which callers rely on when they look up keys without testing again.
std::optional<json> ReadJson(const std::filesystem::path& root, const std::string& path) {
    std::ifstream in(root / (path + ".json"), std::ios::binary);
    if (!in) {
        KVTLogger::LogError("Royal garden asset not found: " + path);
        return std::nullopt;
    }
    std::stringstream s;
    s << in.rdbuf();
    // The false turns exceptions off: malformed text comes back as a discarded value, which the
    // next line tests.
    auto v = json::parse(s.str(), nullptr, false);
    // An array or a bare number is valid JSON but is turned away too, because value() with a key
    // throws on anything but an object.
    if (v.is_discarded() || !v.is_object()) {
        KVTLogger::LogError("Royal garden asset does not parse: " + path);
        return std::nullopt;
    }
    return v;
}

// Reads one field and treats a wrong type like a missing key, so a number written as a string
// gives the fallback and no error.
template <typename T>
T Get(const json& o, const char* key, T fallback) {
    // The object test lets callers pass array elements of whatever type. The contains test must
    // come before the lookup, as operator[] on a const object may not be given a missing key.
    if (!o.is_object() || !o.contains(key)) return fallback;
    const json& v = o[key];
    // bool has to be tested first, because it counts as an integral type as well and would
    // otherwise be read as a number.
    if constexpr (std::is_same_v<T, bool>) {
        return v.is_boolean() ? v.get<bool>() : fallback;
    } else if constexpr (std::is_integral_v<T>) {
        // Only whole-number literals pass: 5 is read, while 5.0 is parsed as floating point and
        // gives the fallback.
        return v.is_number_integer() ? v.get<T>() : fallback;
    } else if constexpr (std::is_floating_point_v<T>) {
        // Takes integer literals too, so a duration may be written as 1 or 1.0.
        return v.is_number() ? v.get<T>() : fallback;
    } else {
        return v.is_string() ? v.get<std::string>() : fallback;
    }
}

// A missing coordinate, or a value that is no object, counts as 0. ReadLevel relies on this: an
// absent grid size becomes 0 x 0 and is refused there.
KVTVector2Int Vec(const json& o) {
    return {Get<std::int32_t>(o, "x", 0), Get<std::int32_t>(o, "y", 0)};
}

// Keeps the order and any duplicates, leaves out entries that are not integers, and gives an empty
// list when the key is missing or holds no array.
std::vector<std::int32_t> Ints(const json& o, const char* key) {
    std::vector<std::int32_t> list;
    if (o.contains(key) && o[key].is_array())
        for (const auto& v : o[key])
            if (v.is_number_integer()) list.push_back(v.get<std::int32_t>());
    return list;
}

// The size itself is outside: in a 5 x 4 grid (4, 3) is the last cell and (5, 0) is refused.
bool InGrid(KVTVector2Int p, KVTVector2Int size) {
    return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y;
}

// One limit for three uses: levels and grid size configs beyond it are refused, while shape masks
// are cut down to it.
constexpr std::int32_t kMaxSide = KVTRoyalGardenMiniGameData::MAX_GRID_SIDE;

// Only writes the log line; leaving out the entry is up to the caller.
void Refuse(const std::string& what) {
    KVTLogger::LogError("Royal garden definition: refused " + what);
}

// Builds the mask from strings, one per row, where '#' is a filled cell and any other character an
// empty one. The rows "##" and "#" give a 2 x 2 mask with (1, 1) empty.
KVTRoyalGardenShape ReadShape(const json& s) {
    KVTRoyalGardenShape shape;
    std::vector<std::string> rows;
    if (s.contains("cells") && s["cells"].is_array())
        for (const auto& r : s["cells"])
            if (r.is_string()) rows.push_back(r.get<std::string>());
    // The longest row sets the width, so rows may differ in length.
    std::size_t w = 0;
    for (const auto& r : rows) w = std::max(w, r.size());
    // The limit is applied while the sizes are still size_t, before the cast to 32 bits, so a huge
    // row cannot wrap. Cells past the limit are dropped.
    shape.cells =
        KVT2DBoolArray(static_cast<std::int32_t>(std::min<std::size_t>(w, kMaxSide)),
                       static_cast<std::int32_t>(std::min<std::size_t>(rows.size(), kMaxSide)));
    // The height never exceeds the number of rows, so rows[y] is in range. The length test on x
    // comes before rows[y][x] and makes the missing end of a short row empty.
    for (std::int32_t y = 0; y < shape.cells.height(); ++y)
        for (std::int32_t x = 0; x < shape.cells.width(); ++x)
            shape.cells.Set(x, y,
                            x < static_cast<std::int32_t>(rows[y].size()) && rows[y][x] == '#');
    shape.mirrorDirections = Get<std::int32_t>(s, "mirrorDirections", 0);
    shape._progressViewSprite = Get<std::string>(s, "progressViewSprite", "");
    shape._boardPieceCellViewPrefab = Get<std::string>(s, "cellViewPrefab", "");
    return shape;
}

// Needs the definition's shapes and decorations filled in already, as pieces and decorations are
// checked against their counts. A bad grid size refuses the whole level, a bad piece or decoration
// only itself.
std::optional<KVTRoyalGardenLevelData> ReadLevel(const json& l, const KVTRoyalGardenDefinition& d) {
    KVTRoyalGardenLevelData level;
    level.gridSize = Vec(l.value("gridSize", json::object()));
    if (level.gridSize.x < 1 || level.gridSize.y < 1 || level.gridSize.x > kMaxSide ||
        level.gridSize.y > kMaxSide) {
        Refuse("a level of " + std::to_string(level.gridSize.x) + " x " +
               std::to_string(level.gridSize.y));
        return std::nullopt;
    }
    // Cells named by the pieces read so far, used to keep pieces from overlapping.
    std::vector<KVTVector2Int> used;
    for (const auto& p : l.value("boardPieces", json::array())) {
        // FromJson takes text, so the parsed element is written out again for it.
        auto piece = KVTRoyalGardenMiniGamePiece::FromJson(p.dump());
        const bool known = piece && piece->shapeIndex >= 0 &&
                           piece->shapeIndex < static_cast<std::int32_t>(d.shapes.size());
        // known is false for a piece that did not parse, so positions is read only when there is a
        // piece. One without positions does not fit either.
        bool fits = known && !piece->positions.empty();
        // Each cell must lie in the grid and be unclaimed. It is recorded right after its own
        // test, so a piece that lists the same cell twice is refused as well. If one piece holds
        // (0, 0) and (1, 0), a later one with (1, 0) is refused.
        for (auto c : fits ? piece->positions : std::vector<KVTVector2Int>{}) {
            fits = fits && InGrid(c, level.gridSize) &&
                   std::find(used.begin(), used.end(), c) == used.end();
            used.push_back(c);
        }
        if (!fits) {
            Refuse("a level piece " + p.dump());
            continue;
        }
        level.boardPieces.push_back(std::make_shared<const KVTRoyalGardenMiniGamePiece>(*piece));
    }
    // Decorations are tested by index and by their top-left cell alone; their extent and the cells
    // of the pieces play no part here.
    for (const auto& e : l.value("boardDecorations", json::array())) {
        auto decoration = KVTRoyalGardenMiniGameDecoration::FromJson(e.dump());
        if (!decoration || decoration->decorationIndex < 0 ||
            decoration->decorationIndex >= static_cast<std::int32_t>(d.decorations.size()) ||
            !InGrid(decoration->topLeftPosition, level.gridSize)) {
            Refuse("a level decoration " + e.dump());
            continue;
        }
        level.boardDecorations.push_back(
            std::make_shared<const KVTRoyalGardenMiniGameDecoration>(*decoration));
    }
    return level;
}

// Reads pairs of aspect ratio and value in file order; a number missing from a pair counts as 0.
Playfield::KVTAspectRatioLerpedValue Lerped(const json& o, const char* key) {
    std::vector<Playfield::KVTAspectRatioLerpedValue::KVTAspectRatioValue> entries;
    if (o.contains(key) && o[key].is_array())
        for (const auto& e : o[key])
            entries.push_back({Get<float>(e, "aspectRatio", 0.0f), Get<float>(e, "value", 0.0f)});
    // Ensures that the lerped value is built from at least one entry, here a default one, when the
    // key is missing or its array is empty.
    if (entries.empty()) entries.push_back({});
    return Playfield::KVTAspectRatioLerpedValue(std::move(entries));
}

// Matches the name exactly, case included: "QuadIn" is found, "quadIn" gives the fallback, as does
// a missing key.
KVT::UI::KVTTweenerBase::TweenEasing Easing(const json& o, const char* key,
                                            KVT::UI::KVTTweenerBase::TweenEasing fallback) {
    using E = KVT::UI::KVTTweenerBase::TweenEasing;
    // Static, so the table is built once, on the first call. An easing not listed here cannot be
    // chosen from JSON.
    static const std::pair<const char*, E> names[] = {{"Linear", E::Linear},
                                                      {"BackIn", E::BackIn},
                                                      {"BackOut", E::BackOut},
                                                      {"BackInOut", E::BackInOut},
                                                      {"CubeIn", E::CubeIn},
                                                      {"CubeOut", E::CubeOut},
                                                      {"QuadIn", E::QuadIn},
                                                      {"QuadOut", E::QuadOut},
                                                      {"QuadInOut", E::QuadInOut},
                                                      {"ElasticOut", E::ElasticOut},
                                                      {"IOSEaseInOut", E::IOSEaseInOut}};
    const std::string name = Get<std::string>(o, key, "");
    for (const auto& [n, e] : names)
        if (name == n) return e;
    return fallback;
}

}  // namespace

// Gives null only when the text as a whole is not a JSON object. Refused configs, levels and
// pieces are left out, and the rest of the definition is still returned.
std::shared_ptr<KVTRoyalGardenDefinition> KVTRoyalGardenAssets::ParseDefinition(
    const std::string& text) {
    auto v = json::parse(text, nullptr, false);
    if (v.is_discarded() || !v.is_object()) {
        KVTLogger::LogError("Royal garden definition does not parse");
        return nullptr;
    }
    auto d = std::make_shared<KVTRoyalGardenDefinition>();
    d->_royalGardenScreenPrefab = Get<std::string>(v, "royalGardenScreenPrefab", "");
    d->_tooltipPrefab = Get<std::string>(v, "tooltipPrefab", "");
    d->_emptyCellViewPrefab = Get<std::string>(v, "emptyCellViewPrefab", "");
    d->_dirtCellViewPrefab = Get<std::string>(v, "dirtCellViewPrefab", "");
    d->_useWateringCanEffect = Get<std::string>(v, "useWateringCanEffect", "");
    // ReadShape returns a shape for every entry, even one without cells, so a shape's index here
    // equals its position in the file. Skipping an entry would shift the indices that pieces and
    // configs use.
    for (const auto& s : v.value("shapes", json::array())) d->shapes.push_back(ReadShape(s));
    // Decorations keep their file positions for the same reason. One without a size covers 1 x 1.
    for (const auto& e : v.value("decorations", json::array()))
        d->decorations.push_back({Get<std::string>(e, "cellViewPrefab", ""),
                                  Vec(e.value("size", json{{"x", 1}, {"y", 1}})),
                                  Get<std::int32_t>(e, "groupID", 0)});
    const auto shapeCount = static_cast<std::int32_t>(d->shapes.size());
    for (const auto& c : v.value("gridSizeConfigs", json::array())) {
        KVTRoyalGardenGridSizeConfig config;
        config.width = Get<std::int32_t>(c, "width", 0);
        config.height = Get<std::int32_t>(c, "height", 0);
        config.shapeIndicesAllowed = Ints(c, "shapeIndicesAllowed");
        config.tiersAllowed = Ints(c, "tiersAllowed");
        config.maxNumPieces = Get<std::int32_t>(c, "maxNumPieces", 0);
        config.maxUniquePieces = Get<std::int32_t>(c, "maxUniquePieces", 4);
        // The fallback of -1 keeps an absent key distinct from a written 0.
        config.totalNumFlowerSpots = Get<std::int32_t>(c, "totalNumFlowerSpots", -1);
        // A config needs sides from 1 to the limit, at least one allowed shape and room for at
        // least one unique piece.
        bool ok = config.width >= 1 && config.height >= 1 && config.width <= kMaxSide &&
                  config.height <= kMaxSide && !config.shapeIndicesAllowed.empty() &&
                  config.maxUniquePieces >= 1;
        // ok stays false once it has failed, and the index is tested before d->shapes is accessed
        // with it. A single bad shape refuses the whole config: a shape 3 wide in a config 2 wide
        // does not fit, even if the others do.
        for (std::int32_t i : config.shapeIndicesAllowed) {
            ok = ok && i >= 0 && i < shapeCount;
            if (ok) {
                const KVTVector2Int size = d->shapes[i].GetSize();
                ok = size.x >= 1 && size.x <= config.width && size.y <= config.height;
            }
        }
        if (!ok) {
            Refuse("a grid size config " + c.dump());
            continue;
        }
        d->gridSizeConfigs.push_back(std::move(config));
    }
    // Runs after the shapes and decorations, which ReadLevel looks up in the definition.
    for (const auto& t : v.value("tiers", json::array())) {
        KVTRoyalGardenTierDefinition tier;
        // A refused level leaves no gap: if the second of three is refused, the third becomes the
        // second.
        for (const auto& l : t.value("levels", json::array()))
            if (auto level = ReadLevel(l, *d))
                tier._levelDatas.push_back(
                    std::make_shared<const KVTRoyalGardenLevelData>(std::move(*level)));
        // The tier is added even when it has no levels left, so that later tiers keep their
        // numbers.
        d->_tierDatas.push_back(std::move(tier));
    }
    // A tier without levels should be named by some grid size config. This only logs when none
    // does; the tier stays in the definition.
    for (std::size_t i = 0; i < d->_tierDatas.size(); ++i) {
        if (!d->_tierDatas[i].levelDatas().empty()) continue;
        // tiersAllowed counts tiers from 1, so the tier at index 0 is looked up as 1.
        const auto number = static_cast<std::int32_t>(i + 1);
        const bool sized =
            std::any_of(d->gridSizeConfigs.begin(), d->gridSizeConfigs.end(), [&](const auto& c) {
                return std::find(c.tiersAllowed.begin(), c.tiersAllowed.end(), number) !=
                       c.tiersAllowed.end();
            });
        if (!sized)
            Refuse("nothing: tier " + std::to_string(number) + " has no levels and no grid size");
    }
    return d;
}

std::shared_ptr<KVTRoyalGardenDefinition> KVTRoyalGardenAssets::LoadDefinition(
    const std::filesystem::path& root, const std::string& path) {
    auto v = ReadJson(root, path);
    // Goes back through text so that files and plain strings are read by the same code.
    return v ? ParseDefinition(v->dump()) : nullptr;
}

// Gives null when the file cannot be read; otherwise a collection, which may hold no definitions.
std::shared_ptr<KVTRoyalGardenEventDefinitionCollection> KVTRoyalGardenAssets::LoadEventDefinitions(
    const std::filesystem::path& root, const std::string& path) {
    auto v = ReadJson(root, path);
    if (!v) return nullptr;
    auto c = std::make_shared<KVTRoyalGardenEventDefinitionCollection>();
    c->sharedEventHubBackgroundResource = Get<std::string>(*v, "sharedEventHubBackground", "");
    c->_bronzePot = Get<std::string>(*v, "bronzePot", "");
    c->_silverPot = Get<std::string>(*v, "silverPot", "");
    c->_goldPot = Get<std::string>(*v, "goldPot", "");
    const json theme = v->value("sharedEventHubTheme", json::object());
    // Expects an array of exactly four numbers in the order the Color takes them. A missing key or
    // another length gives black with alpha 1.
    auto colour = [&](const char* key) {
        Engine::Color col{0, 0, 0, 1};
        if (theme.contains(key) && theme[key].is_array() && theme[key].size() == 4)
            col = {theme[key][0].get<float>(), theme[key][1].get<float>(),
                   theme[key][2].get<float>(), theme[key][3].get<float>()};
        return col;
    };
    c->_sharedEventHubTheme.headerColor = colour("headerColor");
    c->_sharedEventHubTheme.footerColor = colour("footerColor");
    for (const auto& e : v->value("definitions", json::array())) {
        auto d = std::make_shared<KVTRoyalGardenEventDefinition>();
        d->_definitionId = Get<std::int32_t>(e, "definitionId", 0);
        // 0 stands for "no id", so a written 0 and an id that is not an integer are refused like a
        // missing one.
        if (d->_definitionId == 0) {
            KVTLogger::LogError("Royal garden event definition without an id refused");
            continue;
        }
        d->eventName.kvtKey = Get<std::string>(e, "eventName", "");
        auto& a = d->_royalGardenEventAssets;
        a.finishedBadgeResourceDefinition = Get<std::string>(e, "finishedBadge", "");
        a.lockedOverlayResourceDefinition = Get<std::string>(e, "lockedOverlay", "");
        a.bushResourceDefinition = Get<std::string>(e, "bush", "");
        a.smallFlowerResourceDefinition = Get<std::string>(e, "smallFlower", "");
        a.mediumFlowerResourceDefinition = Get<std::string>(e, "mediumFlower", "");
        a.largeFlowerResourceDefinition = Get<std::string>(e, "largeFlower", "");
        d->_royalGardenEventRewards._hasBadgeReward = Get<bool>(e, "hasBadgeReward", false);
        d->badgeCollectionOnly = Get<bool>(e, "badgeCollectionOnly", false);
        c->eventDefinitions.push_back(std::move(d));
    }
    return c;
}

// Starts from the struct's own defaults and passes each as the fallback, so the file needs to list
// only the values that differ.
std::optional<KVTRoyalGardenScreenAnimationParameters>
KVTRoyalGardenAssets::LoadAnimationParameters(const std::filesystem::path& root,
                                              const std::string& path) {
    auto v = ReadJson(root, path);
    if (!v) return std::nullopt;
    KVTRoyalGardenScreenAnimationParameters p;
// #name makes the member's name the JSON key, so renaming a member also renames the key that the
// data must use.
#define KVT_GARDEN_FLOAT(name) p.name = Get<float>(*v, #name, p.name)
// The same for easings, so an unknown easing name keeps the struct's default.
#define KVT_GARDEN_EASING(name) p.name = Easing(*v, #name, p.name)
    KVT_GARDEN_FLOAT(newBoardTransitionSlideOutDuration);
    KVT_GARDEN_EASING(newBoardTransitionSlideOutEaseType);
    KVT_GARDEN_FLOAT(newBoardTransitionSlideInDuration);
    KVT_GARDEN_EASING(newBoardTransitionSlideInEaseType);
    KVT_GARDEN_FLOAT(gameWonClearWeedsInterval);
    KVT_GARDEN_FLOAT(gameWonClearWeedsPhaseEndDelay);
    KVT_GARDEN_FLOAT(gameWonGrassRevealInterval);
    KVT_GARDEN_FLOAT(gameWonDecorationRevealInterval);
    KVT_GARDEN_FLOAT(gameWonPathRevealInterval);
    KVT_GARDEN_FLOAT(flowerPotGrowthDelay);
    KVT_GARDEN_FLOAT(flowerPotGrowthDuration);
    KVT_GARDEN_FLOAT(gameWonFinalCelebrationEffectStartDelay);
    KVT_GARDEN_FLOAT(sparkleMovementIntroDelay);
    KVT_GARDEN_FLOAT(sparkleMovementDuration);
    KVT_GARDEN_FLOAT(sparkleMovementFinishedDelay);
    KVT_GARDEN_FLOAT(eventCompleteMessageTextScaleInDuration);
    KVT_GARDEN_FLOAT(eventCompleteMessageTextScaleInAmount);
    KVT_GARDEN_EASING(eventCompleteMessageTextScaleInTweenEasing);
    KVT_GARDEN_FLOAT(progressViewCheckmarkScaleInDuration);
    KVT_GARDEN_FLOAT(progressViewCheckmarkScaleInAmount);
    KVT_GARDEN_EASING(progressViewCheckmarkScaleInTweenEasing);
    KVT_GARDEN_FLOAT(progressViewCheckmarkFadeInDuration);
    KVT_GARDEN_FLOAT(finalBadgeDimmerFadeInDuration);
    KVT_GARDEN_FLOAT(finalBadgeFadeInDuration);
    KVT_GARDEN_FLOAT(finalBadgeAppearDuration);
    KVT_GARDEN_FLOAT(finalBadgeHoldDuration);
    KVT_GARDEN_FLOAT(finalBadgeMoveToTabDuration);
    KVT_GARDEN_FLOAT(finalBadgeFadeOutDuration);
    KVT_GARDEN_FLOAT(finalBadgeFlowerScale);
    KVT_GARDEN_FLOAT(finalBadgeDimmerAlpha);
    KVT_GARDEN_FLOAT(finalBadgeAppearTweenElasticity);
    KVT_GARDEN_FLOAT(finalBadgeMinimumBadgeScale);
    KVT_GARDEN_FLOAT(delayToMoveAwardedCan);
    KVT_GARDEN_FLOAT(awardedCanToBadgeDuration);
    KVT_GARDEN_EASING(awardedCanToBadgeTweening);
    KVT_GARDEN_FLOAT(delayBetweenCansToMove);
#undef KVT_GARDEN_FLOAT
#undef KVT_GARDEN_EASING
    return p;
}

std::optional<KVTRoyalGardenScreenLayoutParameters> KVTRoyalGardenAssets::LoadLayoutParameters(
    const std::filesystem::path& root, const std::string& path) {
    auto v = ReadJson(root, path);
    if (!v) return std::nullopt;
    KVTRoyalGardenScreenLayoutParameters p;
    // Without the key the struct's own size stays; with it, a missing side becomes 8.5.
    if (v->contains("gameBoardWorldSpaceSize")) {
        const json& s = (*v)["gameBoardWorldSpaceSize"];
        p.gameBoardWorldSpaceSize = {Get<float>(s, "x", 8.5f), Get<float>(s, "y", 8.5f)};
    }
    p.moveCounterWorldSpaceHeight = Get<float>(*v, "moveCounterWorldSpaceHeight", 1.0f);
    // Unlike the board size, these are assigned in any case: a missing key replaces the struct's
    // value with Lerped's single default entry.
    p.minHeaderAreaHeight = Lerped(*v, "minHeaderAreaHeight");
    p.maxHeaderAreaHeight = Lerped(*v, "maxHeaderAreaHeight");
    p.headerToBoardSpacingHeight = Lerped(*v, "headerToBoardSpacingHeight");
    p.minFooterAreaHeight = Lerped(*v, "minFooterAreaHeight");
    p.maxFooterAreaHeight = Lerped(*v, "maxFooterAreaHeight");
    p.minSidePanelAreaWidth = Lerped(*v, "minSidePanelAreaWidth");
    p.maxSidePanelAreaWidth = Lerped(*v, "maxSidePanelAreaWidth");
    return p;
}

std::optional<KVTRoyalGardenBoardViewDefinitions> KVTRoyalGardenAssets::LoadBoardViewDefinitions(
    const std::filesystem::path& root, const std::string& path) {
    auto v = ReadJson(root, path);
    if (!v) return std::nullopt;
    KVTRoyalGardenBoardViewDefinitions d;
    d._boardTilePrefab = Get<std::string>(*v, "boardTilePrefab", "");
    d._borderTilePrefab = Get<std::string>(*v, "borderTilePrefab", "");
    d._boardTileBackgroundSprite = Get<std::string>(*v, "boardTileBackgroundSprite", "");
    d.tapHintSprite = Get<std::string>(*v, "tapHintSprite", "");
    d.tapHintClip = Get<std::string>(*v, "tapHintClip", "");
    d.celebrationAnimation = Get<std::string>(*v, "celebrationAnimation", "");
    // The clip library, keyed by name; LoadCellTemplate later takes clips from it through GetClip.
    const json clips = v->value("clips", json::object());
    for (auto it = clips.begin(); it != clips.end(); ++it) {
        // The try stands inside the loop so that a clip whose reading throws costs only itself; it
        // is logged by name and the next one is read.
        try {
            Engine::FieldReadContext context(path, nullptr);
            KVTRoyalGardenBoardViewDefinitions::Clip clip;
            Engine::Anim::ReadValue(*it, clip, context);
            // A clip that reads without an exception but comes out empty is not stored and not
            // logged.
            if (clip) d.clipLibrary[it.key()] = std::move(clip);
        } catch (const std::exception& e) {
            Common::KVTLogger::LogError("[RoyalGarden] clip \"" + it.key() +
                                        "\" refused: " + e.what());
        }
    }
    const json b = v->value("borderSpriteDefinitions", json::object());
    auto& s = d.borderSpriteDefinitions;
    // Pairs each key with the address of its member, so one loop fills them all. The pointers lead
    // into the local d and are used up before it is returned. A new border piece needs one more
    // row here.
    for (auto [key, field] : std::initializer_list<std::pair<const char*, std::string*>>{
             {"outerCornerUpLeft", &s.outerCornerUpLeft},
             {"outerCornerUpRight", &s.outerCornerUpRight},
             {"outerCornerDownLeft", &s.outerCornerDownLeft},
             {"outerCornerDownRight", &s.outerCornerDownRight},
             {"innerCornerUpLeft", &s.innerCornerUpLeft},
             {"innerCornerUpRight", &s.innerCornerUpRight},
             {"innerCornerDownLeft", &s.innerCornerDownLeft},
             {"innerCornerDownRight", &s.innerCornerDownRight},
             {"edgeUp", &s.edgeUp},
             {"edgeDown", &s.edgeDown},
             {"edgeRight", &s.edgeRight},
             {"edgeLeft", &s.edgeLeft},
             {"catercornerLeft", &s.catercornerLeft},
             {"catercornerRight", &s.catercornerRight}})
        *field = Get<std::string>(b, key, "");
    return d;
}

// Never returns null: with an empty path or an unreadable file the caller gets a template with a
// name and default values.
std::shared_ptr<const KVTRoyalGardenCellTemplate> KVTRoyalGardenAssets::LoadCellTemplate(
    const std::filesystem::path& root, const std::string& path,
    const KVTRoyalGardenBoardViewDefinitions& definitions) {
    auto t = std::make_shared<KVTRoyalGardenCellTemplate>();
    // The part after the last slash: "cells/Dirt" gives "Dirt". Without a slash find_last_of
    // returns npos, and npos + 1 wraps to 0, so the whole path is taken.
    t->name = path.substr(path.find_last_of('/') + 1);
    // Returns before ReadJson, so a view that names no template logs no error.
    if (path.empty()) return t;
    auto v = ReadJson(root, path);
    if (!v) return t;
    auto layer = [](const json& o) {
        KVTRoyalGardenLayerTemplate l;
        l.sprite = Get<std::string>(o, "sprite", "");
        // Needs at least two numbers, x and y; further entries are ignored and z is 0. Otherwise
        // the layer keeps its default position.
        const json p = o.value("position", json::array());
        if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
            l.position = {p[0].get<float>(), p[1].get<float>(), 0.0f};
        l.scale = Get<float>(o, "scale", 1.0f);
        l.sortingOrder = Get<std::int32_t>(o, "sortingOrder", 0);
        return l;
    };
    // Takes an array of exactly two numbers; anything else gives the fallback, which the calls
    // below set to the template's own default.
    auto range = [&](const char* key, Engine::Vector2 fallback) {
        const json r = v->value(key, json::array());
        if (r.is_array() && r.size() == 2 && r[0].is_number() && r[1].is_number())
            return Engine::Vector2{r[0].get<float>(), r[1].get<float>()};
        return fallback;
    };
    // The object test is needed because it.key() exists only when iterating an object. Entries
    // that are not objects are skipped without a log line.
    const json layers = v->value("layers", json::object());
    if (layers.is_object())
        for (auto it = layers.begin(); it != layers.end(); ++it)
            if (it->is_object()) t->layers[it.key()] = layer(*it);
    for (const auto& f : v->value("smallFlowers", json::array()))
        if (f.is_object()) t->smallFlowers.push_back(layer(f));
    t->flowerRandomScaleRange = range("flowerRandomScaleRange", t->flowerRandomScaleRange);
    t->flowerRandomRotationRange = range("flowerRandomRotationRange", t->flowerRandomRotationRange);
    for (const auto& o : v->value("gridOffsetPositions", json::array()))
        if (o.is_object()) t->gridOffsetPositions.push_back(Vec(o));
    t->flipDecorationForSymmetryX = Get<bool>(*v, "flipDecorationForSymmetryX", false);
    t->flipDecorationForSymmetryY = Get<bool>(*v, "flipDecorationForSymmetryY", false);
    // Maps the template's own key to a library clip: {"grow": "GrassGrow"} stores the clip named
    // GrassGrow under "grow". A name the library lacks is logged and its key left out.
    const json clips = v->value("clips", json::object());
    if (clips.is_object())
        for (auto it = clips.begin(); it != clips.end(); ++it) {
            if (!it->is_string()) continue;
            if (auto clip = definitions.GetClip(it->get<std::string>()))
                t->clips[it.key()] = std::move(clip);
            else
                KVTLogger::LogError("[RoyalGarden] " + path + ": no clip named \"" +
                                    it->get<std::string>() + "\"");
        }
    return t;
}

// Only an unreadable screen file gives none. A layout or board view file that fails to load is
// logged, and the template keeps its default for that part.
std::optional<KVTRoyalGardenScreenTemplate> KVTRoyalGardenAssets::LoadScreenTemplate(
    const std::filesystem::path& root, const std::string& path) {
    auto v = ReadJson(root, path);
    if (!v) return std::nullopt;
    const json layouts = v->value("layouts", json::object());
    KVTRoyalGardenScreenTemplate t;
    // Writes to the target only after a successful load, so a failed one leaves it as constructed.
    auto layout = [&](const char* key, KVTRoyalGardenScreenLayoutParameters& out) {
        if (auto p = LoadLayoutParameters(root, Get<std::string>(layouts, key, "")))
            out = std::move(*p);
    };
    layout("phonePortrait", t.phonePortraitLayoutParameters);
    layout("phoneLandscape", t.phoneLandscapeLayoutParameters);
    layout("tabletPortrait", t.tabletPortraitLayoutParameters);
    layout("tabletLandscape", t.tabletLandscapeLayoutParameters);
    if (auto b = LoadBoardViewDefinitions(root, Get<std::string>(*v, "boardViewDefinitions", "")))
        t.boardViewDefinitions = std::move(*b);
    t.layer = Get<std::int32_t>(*v, "layer", 12);
    if (const json c = v->value("moveCounter", json::object()); c.is_object()) {
        t.moveCounterSprite = Get<std::string>(c, "sprite", "");
        t.moveCounterWiggleClip = Get<std::string>(c, "wiggleClip", "");
    }
    t.headerPrefab = Get<std::string>(*v, "headerPrefab", "");
    t.infoScreenPrefab = Get<std::string>(*v, "infoScreenPrefab", "");
    // Keeps the layers in file order. Only the exact text "FitToScreen" selects that mode; a
    // missing or different one means PreserveAspect.
    for (const auto& b : v->value("backgroundLayers", json::array()))
        t.backgroundLayers.push_back({Get<std::string>(b, "sprite", ""),
                                      Get<std::string>(b, "scalingMode", "") == "FitToScreen"
                                          ? BackgroundSpriteScalingMode::FitToScreen
                                          : BackgroundSpriteScalingMode::PreserveAspect});
    const json materials = v->value("backgroundMaterials", json::object());
    // Leaves the optional empty when the entry is missing or no object, which keeps "no material"
    // apart from a material with default values.
    auto material = [&](const char* key,
                        std::optional<KVTRoyalGardenScreenTemplate::BackgroundMaterial>& out) {
        const auto m = materials.find(key);
        if (m == materials.end() || !m->is_object()) return;
        KVTRoyalGardenScreenTemplate::BackgroundMaterial b;
        // The colour is taken only as four numbers; otherwise the material keeps its default
        // colour but still gets its texture.
        const json c = m->value("color", json::array());
        if (c.is_array() && c.size() == 4 &&
            std::all_of(c.begin(), c.end(), [](const json& x) { return x.is_number(); }))
            b.color = Engine::Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                                    c[3].get<float>());
        b.texture = Get<std::string>(*m, "texture", "");
        out = std::move(b);
    };
    material("portrait", t.portraitBackgroundMaterial);
    material("landscape", t.landscapeBackgroundMaterial);
    return t;
}

// Writes straight into the manager. The file is read first, so a false result means that nothing
// in the manager was changed.
bool KVTRoyalGardenAssets::ApplySceneValues(const std::filesystem::path& root,
                                            const std::string& path,
                                            KVTRoyalGardenEventsManager& m) {
    auto v = ReadJson(root, path);
    if (!v) return false;
    // Out-of-range hours go to the nearest end: 25 becomes 23 and -1 becomes 0.
    m.eventRefreshHour = std::clamp(Get<std::int32_t>(*v, "eventRefreshHour", 0), 0, 23);
    // Clamped before the cast, so the enum gets a number from 0 to 6, one for each weekday.
    m.eventRefreshDayOfWeek = static_cast<System::DayOfWeek>(
        std::clamp(Get<std::int32_t>(*v, "eventRefreshDayOfWeek", 0), 0, 6));
    // Keeps an event at least one day and at most a week long.
    m.eventDurationInDays = std::clamp(Get<std::int32_t>(*v, "eventDurationInDays", 7), 1, 7);
    // Without the key the manager keeps its present config. With it the config is replaced as a
    // whole, so giving only startingWateringCans sets the other value to 3.
    if (v->contains("defaultCansConfig")) {
        const json& c = (*v)["defaultCansConfig"];
        m.defaultCansConfig = KVTRoyalGardenAwardedCansConfig{
            Get<std::int32_t>(c, "startingWateringCans", 5),
            Get<std::int32_t>(c, "defaultWateringCansAwardedPerDeal", 3)};
    }
    m.gardenToastPrefab = Get<std::string>(*v, "gardenToastPrefab", "");
    return true;
}

}  // namespace KVT::Events::RoyalGarden
