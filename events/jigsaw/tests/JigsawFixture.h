#pragma once
// The jigsaw tests' fixture: the framework tests' settable app clock in UTC,
// weekly definitions with Sunday ids and three small pictures each, a cut
// pool for 3 x 3 and 4 x 4, the kind placed with recorded sounds, prompts,
// toasts and screens, a recording hub, remote values and analytics, and the
// log.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/framework/tests/RecordingEventsHub.h"
#include "events/framework/tests/WeeklyKindFixture.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "events/jigsaw/KVTJigsawScreenController.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/data/KVTDealBase.h"

namespace KVT::Events::Jigsaw::Testing {

using Events::Testing::TestDeal;
using System::DateTime;
using System::TimeSpan;

// A picture of distinct colour quadrants, so a cut-out shows where it came from.
inline std::shared_ptr<Engine::Texture> Picture(int size = 64) {
    auto t = std::make_shared<Engine::Texture>(size, size, "picture");
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            t->SetPixel(x, y,
                        Engine::Color32(x < size / 2 ? 220 : 30, y < size / 2 ? 200 : 40,
                                        static_cast<std::uint8_t>(x * 255 / size), 255));
    return t;
}

// A cut of rows x cols whose pieces use atlas cells in turn.
inline Common::KVTPuzzleShape Cut(std::int32_t side, std::int32_t firstCell = 0) {
    Common::KVTPuzzleShape s;
    s.numPuzzlePieceRows = side;
    s.numPuzzlePieceCols = side;
    for (std::int32_t i = 0; i < side * side; ++i) s.pieceArray.push_back((firstCell + i) % 25);
    return s;
}

inline std::shared_ptr<KVTJigsawEventDefinition> Week(std::int32_t sundayId,
                                                      std::int32_t puzzles = 3,
                                                      bool badgeOnly = false) {
    auto d = std::make_shared<KVTJigsawEventDefinition>();
    d->_definitionId = sundayId;
    d->name = "Jigsaw " + std::to_string(sundayId);
    d->eventName.kvtKey = "JIGSAW_" + std::to_string(sundayId);
    d->badgeCollectionOnly = badgeOnly;
    d->_jigsawEventRewards.puzzleReward.emplace();
    for (std::int32_t i = 0; i < puzzles; ++i) {
        auto art = std::make_shared<KVTJigsawPuzzleAssets>();
        art->name = d->name + " puzzle " + std::to_string(i);
        art->puzzleImageResourceDefinition = "jigsaw/pictures/test";
        art->puzzleImageResource = Picture();
        art->puzzleThumbnailResourceDefinition = "jigsaw/thumbnails/test";
        d->_jigsawPuzzleAssets.push_back(art);
    }
    return d;
}

// A kind that lets the tests reach its protected steps.
class TestJigsawManager : public KVTJigsawEventsManager {
public:
    using KVTJigsawEventsManager::activeEvents;
    using KVTJigsawEventsManager::CreateEventInstance;
    using KVTJigsawEventsManager::expiredEvents;
    using KVTJigsawEventsManager::upcomingEvents;
};

class JigsawFixture : public Events::Testing::WeeklyKindFixture {
protected:
    JigsawFixture() : WeeklyKindFixture(DateTime(2026, 6, 10, 12, 0, 0)) {  // a Wednesday
        Common::KVTUtil::GetSharedRandom().Reseed(70);
        definitions->eventDefinitions = {Week(20260531), Week(20260607), Week(20260614),
                                         Week(20260621)};
    }

    // The kind as a scene places it: weekly from Sunday 00:00 for seven
    // days, a 3 x 3 and a 4 x 4 puzzle, two pieces per won deal.
    TestJigsawManager& Place() {
        manager.emplace();
        auto& m = *manager;
        m.defaultEventRefreshDayOfWeek = System::DayOfWeek::Sunday;
        m.eventRefreshHour = 0;
        m.defaultEventDurationInDays = 7;
        m.defaultNumPuzzles = 2;
        m.defaultPuzzleSize = {3, 4};
        m.defaultPiecesAwarded = 2;
        m.defaultAutoPlacementFeatureAvailable = true;
        m.puzzleToastPrefab = "jigsaw/KVTJigsawToast";
        m.jigsawEventsData.puzzleShapes = {Cut(3), Cut(4, 3), Cut(5)};
        m.eventDefinitionCollection = definitions;
        m.ResetFirebaseEventInstanceParamsToDefault();
        m.services.currentDeal = [this]() -> const Common::KVTDealBase* {
            return deal ? &*deal : nullptr;
        };
        auto& s = m.jigsawServices;
        s.isGameInProgress = [this] { return gameInProgress; };
        s.isWinningSequencePlaying = [] { return false; };
        s.eventsEnabled = [this] { return eventsEnabled; };
        s.hasUserSettings = [] { return true; };
        s.isExistingUser = [this] { return existingUser; };
        s.hubShouldShowPlayfieldButton = [] { return true; };
        s.hubHasPlayfieldButton = [] { return true; };
        s.hubSuppressFeaturesDate = [] { return DateTime(2026, 1, 1); };
        s.hubLogRewardEarnedAnalytics = [this] { calls.push_back("reward earned"); };
        s.playAudioHook = [this](std::string_view h) { sounds.emplace_back(h); };
        s.showEventsPrompt = [this](KVTJigsawPromptRequest r) { prompts.push_back(std::move(r)); };
        s.queueToast = [this](const KVTEventPlayfieldButtonToastConfig&) { ++toasts; };
        // A bare board without layouts, dismissed as the UI manager does.
        s.makeBoardScreen = [this](const std::string& path) -> KVTJigsawScreenController* {
            calls.push_back("board made from " + path);
            if (!boardWorld) boardWorld.emplace();
            return &boardWorld->CreateObject("Board").Add<KVTJigsawScreenController>();
        };
        s.presentBoardScreen = [this](KVTJigsawScreenController&) {
            calls.push_back("board shown");
        };
        s.dismissBoardScreen = [this](KVTJigsawScreenController& screen) {
            calls.push_back("board dismissed");
            screen.ViewWillBeDismissed();
            screen.ViewWasDismissed();
        };
        s.showPieceEarnedPopup = [this](std::function<void()> collect) {
            popupCollect = std::move(collect);
            calls.push_back("popup");
        };
        s.dismissPieceEarnedPopup = [this] { calls.push_back("popup dismissed"); };
        s.setUIForAfterGame = [this] { calls.push_back("after game UI"); };
        s.showPlayMenu = [this] { calls.push_back("play menu"); };
        s.dealNextGame = [this] { calls.push_back("deal next"); };
        s.dealNewWinnableDeal = [this] { calls.push_back("deal winnable"); };
        return m;
    }
    TestJigsawManager& Started() {
        auto& m = Place();
        m.DoFirstUpdate();
        return m;
    }
    void Tick(TestJigsawManager& m, DateTime t) {
        clock.Set(t);
        m.DoUpdate({1.5f, 1.5f});
    }
    // Plays an event deal that is won.
    void WinDeal(TestJigsawManager& m) {
        deal.emplace(Common::KVTDealBase::Type::Winning);
        m.OnDealComplete();
    }
    std::shared_ptr<KVTJigsawEventDefinitionCollection> definitions =
        std::make_shared<KVTJigsawEventDefinitionCollection>();
    std::optional<Events::Testing::RecordingEventsHub> hub;
    std::optional<TestJigsawManager> manager;
    std::optional<TestDeal> deal;
    bool gameInProgress = false, eventsEnabled = true, existingUser = true;
    // Where the fixture makes the bare board.
    std::optional<Engine::World> boardWorld;
    std::vector<std::string> sounds, calls;
    std::vector<KVTJigsawPromptRequest> prompts;
    std::function<void()> popupCollect;
    int toasts = 0;
};

}  // namespace KVT::Events::Jigsaw::Testing
