#pragma once
// The controller's stand-in table for tests and benchmarks: the table deck in
// an engine world, one hand stand-in per seat, deal animations that complete
// on the next frame, and a game manager record with the shipped bot assets.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "game/base/KVTDeck.h"
#include "game/bots/data/RummyBotAssetReader.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/table/RummyIAnimationStacksDeal.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIHandCardStack.h"
#include "game/controller/table/RummyILeaguesVersusAnimationController.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/controller/table/RummyResultsPresenter.h"

namespace ControllerTest {

using namespace Rummy::Controller;

// The source tree, from this file's place.
#if defined(RUMMY_SOURCE_DIR)
#define RUMMY_CONTROLLER_SOURCE_DIR std::filesystem::path(RUMMY_SOURCE_DIR)
#else
#define RUMMY_CONTROLLER_SOURCE_DIR \
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path()
#endif

inline std::filesystem::path BotAssets() {
    return Rummy::Bots::RummyBotAssetReader::SourceAssetsFolder(RUMMY_CONTROLLER_SOURCE_DIR);
}

class FakeHand : public RummyIHandCardStack {
public:
    const Rummy::Model::RummyModelStackHand* handModel() const override { return model; }
    void SetHandModel(const Rummy::Model::RummyModelStackHand* m) override { model = m; }
    void SetPlayer(RummyPlayer* p) override { player = p; }
    void ClearCardList() override {}
    int SortHand(bool, bool, bool, bool) override { return 0; }
    void UpdateHandOrder(bool, bool) override {}
    void UpdateMeldBars(bool animated) override { meldBarUpdates.push_back(animated); }
    void SyncAllCardsSideAndOrientation() override {}
    void ClearAllCardAnimationsAndAnimationData() override {}
    void LowerRaisedCards() override { ++lowered; }
    const Rummy::Model::RummyModelStackHand* model = nullptr;
    int lowered = 0;
    // Whether each update of the hand's meld bars (its spread) was animated.
    std::vector<bool> meldBarUpdates;
    RummyPlayer* player = nullptr;
};

// Animations of the stand-in table finish on the frame after they start.
class NextFrameAnimations : public RummyIAnimationStacksDeal,
                            public RummyILeaguesVersusAnimationController {
public:
    void Animate(int dealer, std::function<void()> done) override {
        dealers.push_back(dealer);
        pending.push_back(std::move(done));
    }
    void Animate(bool showVersus, bool, std::function<void()> done) override {
        versusShown.push_back(showVersus);
        pending.push_back(std::move(done));
    }
    void Advance() {
        auto due = std::move(pending);
        pending.clear();
        for (auto& f : due) f();
    }
    std::vector<int> dealers;
    std::vector<bool> versusShown;
    std::vector<std::function<void()>> pending;
};

class FakeTable : public RummyIPlayfield {
public:
    KVT::Playfield::KVTPlayfieldPositioner* positioner() const override { return nullptr; }
    void SetPositioner(std::unique_ptr<KVT::Playfield::KVTPlayfieldPositioner>) override {}
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override { animations.Advance(); }
    void PositionAllCards() override {}
    void AddDealCardsToStacks(const KVT::Common::KVTDealBase&) override { ++dealsAdded; }
    std::vector<RummyIHandCardStack*> handStacks() const override {
        std::vector<RummyIHandCardStack*> out;
        for (auto& h : hands) out.push_back(h.get());
        return out;
    }
    bool hasMeldStacks() const override { return false; }
    void BindMeldStacks(const Rummy::Model::RummyModelTableMelds&) override {}
    std::int32_t currLayoutId() const override { return layout; }
    void ChangeLayout(std::int32_t id) override { layout = id; }
    using KVTLayoutPlayfield::CreateStacksBasedOnLayout;
    void CreateStacksBasedOnLayout(const KVT::Playfield::KVTLayoutsReader::Layout*) override {}
    void LayoutStacks() override {}
    void CancelAllCardAnimations(bool) override {}
    void MoveAllStacks(float, std::function<void()> done) override {
        ++cardMoves;
        animations.pending.push_back(std::move(done));
    }
    void MoveAllStacksWithStyle(float duration, const RummyPlayedCardsMoveStyle& style,
                                std::function<void()> done) override {
        styledMoves.push_back({duration, style});
        MoveAllStacks(duration, std::move(done));
    }
    void RefreshQuickActionButtons() override { ++quickActionRefreshes; }
    // The card objects of model cards: none unless a test gives them.
    KVT::Common::KVTCard* CardObjectFor(const Rummy::Model::RummyCard& card) const override {
        return cardObjects ? cardObjects(card) : nullptr;
    }
    // The model cards of card objects: none unless a test gives them.
    std::optional<Rummy::Model::RummyCard> ModelCardFor(
        const KVT::Common::KVTCard& card) const override {
        return modelCards ? modelCards(card) : std::nullopt;
    }
    // Each single card's flight is kept (the card, and its index in the
    // stack it left), then flown as a table without such flights does.
    void MoveCardBetweenStacks(int index, KVT::Common::KVTCardStack& from,
                               KVT::Common::KVTCardStack& to, KVT::Common::KVTCard& card,
                               bool isUndo, float moveTime, std::function<void()> done) override {
        singleCardMoves.push_back({index, &card});
        RummyIPlayfield::MoveCardBetweenStacks(index, from, to, card, isUndo, moveTime,
                                               std::move(done));
    }
    RummyIAnimationStacksDeal* dealAnimation() override { return &animations; }
    RummyILeaguesVersusAnimationController* versusIntro() override { return &animations; }

    std::vector<std::unique_ptr<FakeHand>> hands;
    NextFrameAnimations animations;
    std::int32_t layout = -1;
    int dealsAdded = 0;
    int cardMoves = 0;
    int quickActionRefreshes = 0;
    struct StyledMove {
        float duration;
        RummyPlayedCardsMoveStyle style;
    };
    std::vector<StyledMove> styledMoves;
    std::function<KVT::Common::KVTCard*(const Rummy::Model::RummyCard&)> cardObjects;
    std::function<std::optional<Rummy::Model::RummyCard>(const KVT::Common::KVTCard&)> modelCards;
    struct SingleCardMove {
        int fromIndex;
        KVT::Common::KVTCard* card;
    };
    std::vector<SingleCardMove> singleCardMoves;
};

// A HUD that answers every call it must and does nothing; tests derive the
// calls they watch.
class QuietHUD : public RummyIHUDManager {
public:
    void HideAll() override {}
    void SetPlayerActive(int, bool) override {}
    bool SetAvatarHighlight(int, bool, bool) override { return false; }
    void SetVisibilityOfInGameplayHUDs(bool, bool) override {}
    void SetSortAndUndoPanelsVisible(bool, bool) override {}
    void RefreshPlayerScores() override {}
    void UpdateGoOutButtonStatus(bool) override {}
};

// The results screens: the scoring presentation ends on the next frame.
class FakeResults : public RummyResultsPresenter {
public:
    explicit FakeResults(NextFrameAnimations& frames) : frames_(frames) {}
    void PlayScoringPresentation(std::function<void()> done) override {
        ++scoringPresentations;
        auto once = std::make_shared<std::function<void()>>(std::move(done));
        scoringDone_ = once;
        frames_.pending.push_back([once] {
            if (*once) std::exchange(*once, {})();
        });
    }
    void ShowRoundResults() override { ++roundResults; }
    bool IsNonDismissingViewDisplayed() const override { return false; }
    void DismissGameResults() override { ++gameResultsDismissed; }
    bool IsRoundResultsShowing() const override { return roundResultsShowing; }
    bool IsGameResultsShowing() const override { return gameResultsShowing; }
    bool roundResultsShowing = false;
    bool gameResultsShowing = false;
    int gameResultsDismissed = 0;
    void ShowGameResults(bool inEndGameFlow, bool shownAtLaunch) override {
        ++gameResults;
        gameResultsContexts.push_back({inEndGameFlow, shownAtLaunch});
    }
    // No banner step of its own: the game logic's plays.
    std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateVictorySequence(const std::string&,
                                                                            const std::string&,
                                                                            bool) override {
        return nullptr;
    }
    // The presentation playing now ends at once, its completion with it.
    void EndScoringPresentationNow() override {
        ++scoringEndedNow;
        if (auto done = scoringDone_.lock(); done && *done) std::exchange(*done, {})();
    }
    int scoringPresentations = 0;
    int scoringEndedNow = 0;
    int roundResults = 0;
    int gameResults = 0;
    // Each showing's end-game flow and at-launch marks.
    std::vector<std::pair<bool, bool>> gameResultsContexts;

private:
    NextFrameAnimations& frames_;
    std::weak_ptr<std::function<void()>> scoringDone_;
};

class FakeGameManager : public RummyIGameManager {
public:
    FakeGameManager() {
        Rummy::Bots::RummyBotAssetReader reader(BotAssets());
        bots = reader.LoadDefinitions();
        filters = reader.LoadDealFiltersLibrary();
    }
    RummyUserSettings& gameSettings() override { return settings; }
    const Rummy::Bots::RummyDealFiltersLibraryObject* dealFiltersLibrary() const override {
        return useFilters ? filters.get() : nullptr;
    }
    const Rummy::Bots::RummyBotDefinitionsLibrary& botDefinitions() const override { return bots; }
    void LockScreenToCurrentOrientation() override { orientationCalls.push_back("lock"); }
    void RestoreScreenToSupportedOrientations() override { orientationCalls.push_back("restore"); }
    void UpdateAllAvatars() override { ++avatarUpdates; }
    void* FindSubManager(Matcher matches) override {
        for (const auto& [thrower, item] : subManagers)
            if (void* found = matches(thrower, item)) return found;
        return nullptr;
    }
    // The sub-managers in registration order: each one's pointer thrower and pointer.
    std::vector<std::pair<Thrower, void*>> subManagers;

    std::vector<std::string> orientationCalls;
    int avatarUpdates = 0;
    RummyUserSettings settings;
    Rummy::Bots::RummyBotDefinitionsLibrary bots;
    std::shared_ptr<const Rummy::Bots::RummyDealFiltersLibraryObject> filters;
    bool useFilters = true;
};

// The table with its deck and four hands in a world of its own.
struct StandInTable {
    StandInTable() {
        Engine::Object& tableObject = world.CreateObject("Table");
        table = &tableObject.Add<FakeTable>();
        Engine::Object& gameplay = world.CreateObject("Gameplay", tableObject);
        table->SetFolders(&gameplay, &gameplay);
        table->SetDeck(&world.CreateObject("Deck", gameplay).Add<KVT::Common::KVTDeck>());
        for (int i = 0; i < 4; ++i) table->hands.push_back(std::make_unique<FakeHand>());
    }
    Engine::World world;
    FakeTable* table = nullptr;
};

}  // namespace ControllerTest
