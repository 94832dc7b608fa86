/*
 * Builds a garden events manager that runs without a scene. The constructor installs the recording
 * analytics, seeds the shared random generator and sets the clock; Place then wires a new manager
 * to lambdas over the fixture's own fields, and Started also runs its first update. From there
 * Tick moves the clock and updates the manager, whose sounds, prompts, message boxes, toasts and
 * UI calls land in fields that a test reads back. The free functions above the fixture build the
 * definitions it feeds in.
 */
#pragma once
// The royal garden's test fixture: the framework tests' settable app clock in
// UTC, a small garden definition (shapes, a generated tier, a tier with one
// level), weekly definitions with Sunday ids, the kind placed with recorded
// sounds and prompts, a recording hub and analytics, and the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/framework/tests/EventTestKind.h"
#include "events/framework/tests/RecordingEventsHub.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "foundations/engine_bound/KVTILocalizationTexts.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/data/KVTDealBase.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace KVT::Events::RoyalGarden::Testing {

using System::DateTime;
using System::TimeSpan;

// Texts as "<KEY {0} {1}>" so tests see the key and its arguments.
class GardenTexts : public Common::KVTILocalizationTexts {
public:
    // Installs itself as the shared texts for as long as it lives. The destructor sets null and
    // does not bring back an earlier instance, so two of these should not overlap.
    GardenTexts() { SetInstance(this); }
    ~GardenTexts() override { SetInstance(nullptr); }
    std::string GetTranslatedValue(std::string_view key) const override {
        const std::string k(key);
        if (k == "EVENT_TIMER_FORMAT_DAYS_HOURS") return "<DH {0} {1}>";
        if (k == "EVENT_TIMER_FORMAT_HOURS_MINUTES") return "<HM {0} {1}>";
        if (k == "EVENT_TIMER_FORMAT_MINUTES") return "<M {0}>";
        if (k == "EVENT_TIMER_FORMAT_SECONDS") return "<S {0}>";
        if (k == "ROYAL_GARDEN_EVENTS_PROMPT_STARTED") return "<STARTED {0}>";
        if (k == "ROYAL_GARDEN_EVENT_GARDEN_NUMBER") return "<GARDEN {0}>";
        // Any other key comes back in angle brackets without argument slots: "FOO" gives "<FOO>".
        // A new format key needs its own line above if a test is to see its arguments.
        return "<" + k + ">";
    }
    std::string CurrentLoadedLanguage() const override { return "EN"; }
};

using Events::Testing::TestDeal;

// A shape from rows of text ('#' set), row 0 on top.
inline KVTRoyalGardenShape Shape(std::vector<std::string> rows, std::int32_t mirror) {
    KVTRoyalGardenShape s;
    const auto h = static_cast<std::int32_t>(rows.size());
    // The first row sets the width for the whole shape, so no later row may be shorter: the loop
    // below indexes each row up to this width. No rows give a 0 x 0 shape.
    const auto w = static_cast<std::int32_t>(rows.empty() ? 0 : rows[0].size());
    s.cells = KVT2DBoolArray(w, h);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) s.cells.Set(x, y, rows[y][x] == '#');
    s.mirrorDirections = mirror;
    // The prefab name follows the number of rows, not the shape: "#" and "##" both get flower1,
    // while the two-row L gets flower2.
    s._boardPieceCellViewPrefab = "royalgarden/cells/flower" + std::to_string(rows.size());
    return s;
}

// The shape argument is a position in the definition's shapes list, and the cells are the board
// cells the piece covers. The caller must keep the two consistent, as nothing here compares them.
inline std::shared_ptr<const KVTRoyalGardenMiniGamePiece> Piece(std::int32_t shape,
                                                                std::vector<KVTVector2Int> cells) {
    return std::make_shared<const KVTRoyalGardenMiniGamePiece>(
        KVTRoyalGardenMiniGamePiece{std::move(cells), shape});
}

// Three shapes (a single cell, a domino, an L), a 6 x 5 generated first tier,
// a second tier with one 4 x 3 level (two pieces and a decoration) and a
// generated third tier on 8 x 8.
inline std::shared_ptr<KVTRoyalGardenDefinition> MakeGardenDefinition() {
    auto d = std::make_shared<KVTRoyalGardenDefinition>();
    // The order matters: the allowed shape indices and the level's pieces below refer to these by
    // position, 0 for the single cell, 1 for the domino and 2 for the L.
    d->shapes = {Shape({"#"}, 1), Shape({"##"}, 5), Shape({"#.", "##"}, 7)};
    d->decorations = {{"royalgarden/cells/fountain", {1, 1}, 1},
                      {"royalgarden/cells/path", {1, 1}, 3}};
    KVTRoyalGardenGridSizeConfig first;
    first.width = 6;
    first.height = 5;
    first.shapeIndicesAllowed = {0, 1, 2};
    // Tiers are counted from 1 here but from 0 in _tierDatas below, so {1} goes with _tierDatas[0]
    // and the {3} of the larger grid with _tierDatas[2].
    first.tiersAllowed = {1};
    first.maxNumPieces = 6;
    KVTRoyalGardenGridSizeConfig big;
    big.width = 8;
    big.height = 8;
    big.shapeIndicesAllowed = {0, 1, 2};
    big.tiersAllowed = {3};
    big.maxNumPieces = 12;
    d->gridSizeConfigs = {first, big};
    auto level = std::make_shared<KVTRoyalGardenLevelData>();
    level->gridSize = {4, 3};
    // On this 4 x 3 grid x runs from 0 to 3 and y from 0 to 2. The domino lies on (0,0) and (1,0),
    // the single cell sits in the far corner (3,2), and the decoration at (2,1) overlaps neither.
    level->boardPieces = {Piece(1, {{0, 0}, {1, 0}}), Piece(0, {{3, 2}})};
    level->boardDecorations = {std::make_shared<const KVTRoyalGardenMiniGameDecoration>(
        KVTRoyalGardenMiniGameDecoration{{2, 1}, 0})};
    // Three tiers exist but just the middle one is given a level. The first and third keep empty
    // level lists, which leaves them to the grid size configurations.
    d->_tierDatas.resize(3);
    d->_tierDatas[1]._levelDatas = {level};
    return d;
}

// A definition whose id is the Sunday of its week.
inline std::shared_ptr<KVTRoyalGardenEventDefinition> Week(std::int32_t sundayId,
                                                           bool badgeOnly = false) {
    auto d = std::make_shared<KVTRoyalGardenEventDefinition>();
    d->_definitionId = sundayId;
    // The id is also part of the name key, so a test can tell from a text which week it came from:
    // 20260607 gives "GARDEN_20260607".
    d->eventName.kvtKey = "GARDEN_" + std::to_string(sundayId);
    auto& art = d->_royalGardenEventAssets;
    art.finishedBadgeResourceDefinition = "royalgarden/badge";
    art.bushResourceDefinition = "Images/RoyalGarden/garden_grass";
    art.smallFlowerResourceDefinition = "Images/RoyalGarden/garden_flower_0";
    art.mediumFlowerResourceDefinition = "Images/RoyalGarden/garden_flower_1";
    art.largeFlowerResourceDefinition = "Images/RoyalGarden/garden_flower_2";
    d->badgeCollectionOnly = badgeOnly;
    return d;
}

// A kind that lets the tests reach its protected steps.
class TestGardenManager : public KVTRoyalGardenEventsManager {
public:
    using KVTRoyalGardenEventsManager::activeEvents;
    using KVTRoyalGardenEventsManager::CheckForActiveEvents;
    using KVTRoyalGardenEventsManager::expiredEvents;
    using KVTRoyalGardenEventsManager::upcomingEvents;
};

// The fixture creates no manager by itself, so a test can change the garden, the definitions or
// the flags before it calls Place or Started.
class RoyalGardenFixture : public ::testing::Test {
protected:
    RoyalGardenFixture() {
        Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        // A fixed seed makes draws from the shared generator repeat from run to run. Changing it,
        // or drawing more numbers before a test's own steps, can change the boards that get
        // generated.
        Common::KVTUtil::GetSharedRandom().Reseed(71);
        clock.Set(DateTime(2026, 6, 10, 12, 0, 0));  // a Wednesday
        // Four Sundays in a row, two before the clock's date and two after it, so that there are
        // past and coming weeks around the current one.
        definitions->eventDefinitions = {Week(20260531), Week(20260607), Week(20260614),
                                         Week(20260621)};
        definitions->_bronzePot = "Images/RoyalGarden/garden_pot_bronze";
        definitions->_silverPot = "Images/RoyalGarden/garden_pot_silver";
        definitions->_goldPot = "Images/RoyalGarden/garden_pot_gold";
    }
    // Runs before the members are destroyed, so the shared pointer is cleared while the analytics
    // object it names still exists.
    ~RoyalGardenFixture() override { Platform::KVTIAnalyticsManager::SetInstance(nullptr); }

    // The kind as a scene places it: weekly from Monday 00:00 for seven days.
    TestGardenManager& Place() {
        // Calling Place again destroys the previous manager and builds a new one in the same
        // optional, so references from an earlier call must not be used afterwards.
        manager.emplace();
        auto& m = *manager;
        m.eventRefreshDayOfWeek = System::DayOfWeek::Monday;
        m.eventRefreshHour = 0;
        m.eventDurationInDays = 7;
        m.defaultCansConfig = KVTRoyalGardenAwardedCansConfig{};
        m.gardenToastPrefab = "royalgarden/KVTRoyalGardenToast";
        m.eventDefinitionCollection = definitions;
        m.SetRoyalGardenDefinition(garden);
        // Looks at the deal at call time: null while the optional is empty, otherwise a pointer
        // into the fixture, which is good until the deal is reset or replaced.
        m.services.currentDeal = [this]() -> const Common::KVTDealBase* {
            return deal ? &*deal : nullptr;
        };
        auto& s = m.gardenServices;
        // The lambdas that capture this read the flags when they are called, so a test can flip
        // gameInProgress, eventsEnabled or existingUser after Place and the manager sees the new
        // value.
        s.isGameInProgress = [this] { return gameInProgress; };
        s.isWinningSequencePlaying = [] { return false; };
        s.eventsEnabled = [this] { return eventsEnabled; };
        s.isExistingUser = [this] { return existingUser; };
        s.hubShouldShowPlayfieldButton = [] { return true; };
        // Lies months before the fixture's starting clock of 10 June 2026, so at that time the
        // date has already passed.
        s.hubSuppressFeaturesDate = [] { return DateTime(2026, 1, 1); };
        s.playAudioHook = [this](std::string_view h) { sounds.emplace_back(h); };
        // Requests are stored instead of shown. A test inspects them in prompts, in the order in
        // which they arrived.
        s.showEventsPrompt = [this](KVTRoyalGardenPromptRequest r) {
            prompts.push_back(std::move(r));
        };
        s.showMessageBox = [this](const Common::KVTMessageBoxConfig& b) { boxes.push_back(b); };
        s.queueToast = [this](const KVTEventPlayfieldButtonToastConfig&) { ++toasts; };
        s.setUIForAfterGame = [this] { calls.push_back("after game UI"); };
        s.showPlayMenu = [this] { calls.push_back("play menu"); };
        return m;
    }
    TestGardenManager& Started() {
        auto& m = Place();
        // The first update runs with the clock and flags as they are now, so set those before
        // calling this rather than after.
        m.DoFirstUpdate();
        return m;
    }
    // The clock is set first so that the update already sees the new time. The step passed to
    // DoUpdate stays 1.5 however far the clock jumps.
    void Tick(TestGardenManager& m, DateTime t) {
        clock.Set(t);
        m.DoUpdate({1.5f, 1.5f});
    }
    std::vector<std::string> EventNames() const {
        // Names keep the order of recording, and duplicates stay, so a test can check both
        // sequence and count.
        std::vector<std::string> n;
        for (const auto& e : analytics.events) n.push_back(e.name);
        return n;
    }

    // Members are built in this order and destroyed in reverse: the clock, texts, analytics and
    // definitions exist before the manager and outlive it.
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    Events::Testing::TestClock clock{"UTC0"};
    GardenTexts texts;
    Platform::RecordingAnalyticsManager analytics;
    std::shared_ptr<KVTRoyalGardenDefinition> garden = MakeGardenDefinition();
    std::shared_ptr<KVTRoyalGardenEventDefinitionCollection> definitions =
        std::make_shared<KVTRoyalGardenEventDefinitionCollection>();
    // Stays empty unless a test fills it; Place does not need it, since it answers the hub
    // questions with its own lambdas.
    std::optional<Events::Testing::RecordingEventsHub> hub;
    std::optional<TestGardenManager> manager;
    std::optional<TestDeal> deal;
    bool gameInProgress = false, eventsEnabled = true, existingUser = true;
    std::vector<std::string> sounds, calls;
    std::vector<KVTRoyalGardenPromptRequest> prompts;
    std::vector<Common::KVTMessageBoxConfig> boxes;
    int toasts = 0;
};

}  // namespace KVT::Events::RoyalGarden::Testing
