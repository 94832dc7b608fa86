/*
 * Checks the win animations from their data to the moving cards. The first tests read JSON lists,
 * refuse malformed ones and fall back to defaults; the next draw animations by weight and track
 * which names are unlocked. The rest build path and cascade animations on a real table and deck,
 * start them with a completion callback and step time by hand through DoUpdate. Nearly all of
 * those tests count completions, because an ending must call back once at most. ErrorLog, Wrap,
 * ListOf and the fixtures supply the input, and RingFigure stands as the simplest concrete
 * cascade.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/TableFixture.h"
#include "game/base/winning/KVTWinningAnimationCascade.h"
#include "game/base/winning/KVTWinningAnimationPath.h"
#include "game/base/winning/KVTWinningAnimations.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

using namespace KVT::Common;

namespace {

using Object = KVTWinningAnimationObject;

// Collects the errors logged while it lives.
struct ErrorLog {
    // The listener captures this, so the object has to stay where it was built; copying or moving
    // it would leave the callback pointing at the first instance.
    ErrorLog()
        : id(KVTLogger::AddErrorListener([this](const std::string& e) { errors.push_back(e); })) {}
    // Unregisters before the members are destroyed, so an error logged later can't reach a dead
    // vector.
    ~ErrorLog() { KVTLogger::RemoveErrorListener(id); }
    // Declared ahead of id on purpose of order: members are built in declaration order, so the
    // vector already exists when the listener is registered.
    std::vector<std::string> errors;
    KVTLogger::ListenerId id;
};

// The given object becomes the sole array element, which is why the messages expected for wrapped
// data point at /animations/0.
std::string Wrap(const std::string& animation) {
    return R"({"animations":[)" + animation + "]}";
}

// Each case pairs a text with the start of its error: file name, then the path of the offending
// element, then the reason. Missing fields, wrong types, unknown enum names, out-of-range numbers
// and a pack that refers to an undefined animation are all covered.
TEST(WinningAnimationsList, MalformedDataIsRefusedNamingFileAndPath) {
    struct Case {
        std::string text, expected;
    };
    for (const Case& c : std::vector<Case>{
             {"not json", "f.json: /: "},
             {R"({"animations":{}})", "f.json: /animations: missing array"},
             {Wrap(R"({"name":"a","animType":"WOBBLE"})"),
              "f.json: /animations/0: unknown animType \"WOBBLE\""},
             {Wrap(R"({"name":"a","animType":"PATH_SHAPE","sideCount":3,"weight":-1})"),
              "f.json: /animations/0: negative weight"},
             {Wrap(R"({"animType":"PATH_SHAPE","sideCount":3})"),
              "f.json: /animations/0: missing field \"name\""},
             {Wrap(R"({"name":"a","animType":"HARD_CODED"})"),
              "f.json: /animations/0: missing field \"hardCodedAnimType\""},
             {Wrap(R"({"name":"a","animType":"PATH_SHAPE","sideCount":0})"),
              "f.json: /animations/0: PATH_SHAPE needs \"sideCount\" of 1 or more"},
             {R"({"animations":[],"packs":[{"packName":"p","animations":["ghost"]}]})",
              "f.json: /packs/0/animations/0: unknown animation"},
             {Wrap(R"({"name":"a","animType":"PATH_SHAPE","sideCount":3,"cardShader":1})"),
              "f.json: /animations/0: field \"cardShader\" is not a string"},
             {Wrap(R"({"name":"a","animType":"PATH_SHAPE","sideCount":3,)"
                   R"("winningAnimationIconPath":[]})"),
              "f.json: /animations/0: field \"winningAnimationIconPath\" is not a string"},
         }) {
        std::string error;
        EXPECT_EQ(KVTWinningAnimationsList::FromJson(c.text, "f.json", &error), nullptr) << c.text;
        // rfind with position 0 can match only at the very start, so this is a prefix test. The
        // "not json" case relies on it, since it fixes the file and path but leaves the parser's
        // own wording open.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    }
}

// The resource paths of an animation (its template and its icon) are kept as
// the data gives them; without an icon path no icon loads.
TEST(WinningAnimationsList, ResourcePathsAndThreeDimensionalSettingsRead) {
    std::string error;
    auto list = KVTWinningAnimationsList::FromJson(
        Wrap(R"({"name":"a","animType":"PARTICLES","prefabToInstantiate":"Prefabs/Confetti",
                 "winningAnimationIconPath":"Assets/Resources/Icons/a.png","isHardCoded3D":true,
                 "cardShader":"CardUnlit","cardLayerName":"Card3D"})"),
        "f.json", &error);
    ASSERT_NE(list, nullptr) << error;
    const Object& a = *list->winningAnimationObjects().at(0);
    EXPECT_EQ(a.prefabToInstantiate.assetPath(), "Prefabs/Confetti");
    // The stored path runs from the project root and has an extension; the resources path drops
    // everything through "Resources/" as well as ".png".
    EXPECT_EQ(a.winningAnimationIconPath.ResourcesPath(), "Icons/a");
    EXPECT_TRUE(a.isHardCoded3D);
    EXPECT_EQ(a.cardShader, "CardUnlit");
    EXPECT_EQ(a.cardLayerName, "Card3D");
    // A default object has no icon path, so asking for the icon yields null and not an error.
    EXPECT_EQ(Object{}.winningAnimationIcon(), nullptr);
    EXPECT_FLOAT_EQ(Object{}.cameraSensorSize, 1.8f);
}

TEST(WinningAnimationsList, TheShippedListReadsAndABadFileFallsBackToTheDefaults) {
    auto shipped = KVTWinningAnimationsList::LoadOrDefault(
        std::string(RUMMY_SOURCE_DIR) + "/assets/results/winning_animations.json");
    // The size is asserted, not just expected, because the lines below index into the packs and
    // take the last object.
    ASSERT_EQ(shipped->winningAnimationObjects().size(), 40u);
    EXPECT_EQ(shipped->winningAnimationPacks().at(1).winningAnimations.at(1)->name, "PathStar");
    // The pair of rigged figures holds its two figures as objects of their own.
    const auto& pair = *shipped->winningAnimationObjects().back();
    ASSERT_NE(pair.rightWinningAnimationObject, nullptr);
    EXPECT_EQ(pair.rightWinningAnimationObject->modelYRotation, -20.0f);
    EXPECT_EQ(pair.leftWinningAnimationObject->animationToPlay,
              "results/winning_animations/rigs/dance.clip.txt");
    EXPECT_EQ(pair.cameraSensorSize, 2.0f);

    const std::string bad = ::testing::TempDir() + "bad_winning_animations.json";
    // The stream is a temporary that closes at the end of this statement, so the text is flushed
    // to disk before LoadOrDefault opens the file.
    std::ofstream(bad) << Wrap(R"({"name":"a","animType":"PATH_SHAPE","weight":-3})");
    // Created just before the load, so the single error counted below can come only from the bad
    // file.
    ErrorLog log;
    auto fallback = KVTWinningAnimationsList::LoadOrDefault(bad);
    EXPECT_EQ(fallback->winningAnimationObjects().size(),
              KVTWinningAnimationsList::Default()->winningAnimationObjects().size());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(bad + ": /animations/0"), std::string::npos);
}

// Builds a list in memory from pairs of name and "needs foundations". A firstPackSize of 0 makes
// no packs at all; otherwise the objects are split over two packs.
std::shared_ptr<KVTWinningAnimationsList> ListOf(std::vector<std::pair<std::string, bool>> items,
                                                 std::size_t firstPackSize = 0) {
    auto list = std::make_shared<KVTWinningAnimationsList>();
    for (auto& [name, needsFoundations] : items) {
        auto o = std::make_shared<Object>();
        o->name = name;
        o->requiresFoundationStack = needsFoundations;
        list->mutableObjects().push_back(o);
    }
    // With a, b, c and a size of 2, the first pack gets a and b, the second gets c. The packs hold
    // the same objects as the list, not copies.
    if (firstPackSize) {
        KVTWinningAnimationPack first{"first", {}}, second{"second", {}};
        for (std::size_t i = 0; i < list->winningAnimationObjects().size(); ++i)
            (i < firstPackSize ? first : second)
                .winningAnimations.push_back(list->winningAnimationObjects()[i]);
        // A null entry at the end of the second pack checks that counting and completing packs
        // pass over it: the later "2/3" and "2/2" hold in spite of it.
        second.winningAnimations.push_back(nullptr);
        list->mutablePacks() = {first, second};
    }
    return list;
}

TEST(WinningAnimations, FoundationAnimationsWeighZeroForTheRunAndAllZeroPicksTheFirst) {
    KVTWinningAnimations collection;
    collection.Initialize(ListOf({{"needs", true}, {"free", false}}));
    // The pick is random, so one draw would prove little. If both entries were equally likely,
    // twenty picks of "free" in a row would come up about once in a million runs (2 to the 20th).
    for (int i = 0; i < 20; ++i) {
        collection.CreateRandomAnimation(nullptr, nullptr, {}, {}, {});
        EXPECT_EQ(collection.cachedAnimationName, "free");
    }
    // From here on a stack vector is passed, though its one stack is null. Entry 0 is still
    // expected to weigh 0 after the call.
    std::vector<KVTCardStack*> foundations{nullptr};
    collection.CreateRandomAnimation(&foundations, nullptr, {}, {}, {});
    EXPECT_EQ(collection.weightedWinningAnimations()
                  .
                  operator const std::vector<KVTWinningAnimations::ObjectPtr>&()[0]
                  ->weight(),
              0);
    // The description is static, shared by all collections, so it is read before another
    // collection draws. HARD_CODED is the type of an object whose animType was never set, as
    // ListOf leaves it.
    EXPECT_NE(KVTWinningAnimations::lastAnimationPlayedDescription.find("(HARD_CODED)"),
              std::string::npos);

    KVTWinningAnimations allZero;
    allZero.Initialize(ListOf({{"first", true}, {"second", true}}));
    // With no foundations both weights drop to zero and there is nothing to draw from; the first
    // entry is taken so that a win still has an animation.
    allZero.CreateRandomAnimation(nullptr, nullptr, {}, {}, {});
    EXPECT_EQ(allZero.cachedAnimationName, "first");

    KVTWinningAnimations empty;
    empty.Initialize(std::make_shared<KVTWinningAnimationsList>());
    // An empty list must still yield something playable: a path shape with three sides.
    auto triangle = empty.CreateRandomAnimation(nullptr, nullptr, {}, {}, {});
    auto* shape = dynamic_cast<KVTWinningAnimationPathShape*>(triangle.get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->sideCount(), 3);
    // A new set of objects replaces the weighted list; the list asset stays.
    empty.SetWinningAnimationObjects(ListOf({{"only", false}})->winningAnimationObjects());
    empty.CreateRandomAnimation(nullptr, nullptr, {}, {}, {});
    EXPECT_EQ(empty.cachedAnimationName, "only");
    EXPECT_TRUE(empty.winningAnimationPacks().empty());
}

// Follows one collection through unlocking, saving, loading, restoring, merging and switching off.
// The steps build on each other, so the set of names left by one is the starting point of the
// next.
TEST(WinningAnimations, UnlocksPersistMergeAndCountPacks) {
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    // Pack 0 is {a, b} and pack 1 is {c, null}, which makes "b" the name that completes a pack.
    KVTWinningAnimations collection(ListOf({{"a", false}, {"b", false}, {"c", false}}, 2));
    collection.Initialize();
    collection.isCollecting = [] { return true; };
    EXPECT_EQ(collection.GetCurrentWinningAnimationPackIndex(), 0);
    EXPECT_TRUE(collection.HandleWinningAnimationPlayed("a"));
    // The return value tells whether the name was new, so a repeat gives false.
    EXPECT_FALSE(collection.HandleWinningAnimationPlayed("a"));
    // The repeated "a" is the one win since the last new name.
    EXPECT_EQ(collection.numWinsSinceLastWinningAnimationUnlock, 1);
    EXPECT_TRUE(collection.HandleWinningAnimationPlayed("b"));
    // The third event is the pack step, sent once "b" completes pack 0. The size is asserted first
    // because the next lines index the events.
    ASSERT_EQ(analytics.events.size(), 3u);
    EXPECT_EQ(analytics.events[2].name, "StepCompleted");
    EXPECT_EQ(analytics.events[2].parameters.at("stepcompleted"), "animationpack_1");
    EXPECT_EQ(collection.GetCurrentWinningAnimationPackIndex(), 1);
    EXPECT_EQ(collection.GetWinningAnimationsCollectedDescription(), "2/3");
    // The recorder lives on this test's stack, so the global pointer is cleared before the
    // recorder goes away.
    KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);

    KVTDictionaryStorage saved;
    collection.SaveMyData(saved);
    // A comma follows every name, the last one too, and the names come out in sorted order because
    // they are kept in a std::set.
    EXPECT_EQ(saved.GetString(KVTWinningAnimations::UNLOCKED_WINNING_ANIMATIONS_KEY, ""), "a,b,");
    // Leading, doubled and trailing commas give empty pieces, which the load has to skip. The load
    // also replaces the set: "b" was unlocked before and is gone afterwards.
    saved.SetString(KVTWinningAnimations::UNLOCKED_WINNING_ANIMATIONS_KEY, ",,c,,a,");
    collection.LoadMyData(saved);
    EXPECT_EQ(collection.unlockedWinningAnimations(), (std::set<std::string>{"a", "c"}));

    // Every pack complete: the last pack's index on both sides of the slash.
    collection.RestoreAllAnimsUpToPack(2);
    EXPECT_EQ(collection.GetCurrentWinningAnimationPackIndex(), 1);
    EXPECT_EQ(collection.GetAnimationPacksCollectedDescription(), "2/2");

    // A cloud copy only adds names and never clears the prompt flag.
    collection.hasShownWinningAnimationCollectionNewFeaturePrompt = true;
    KVTDictionaryStorage cloud, previous;
    cloud.SetString(KVTWinningAnimations::UNLOCKED_WINNING_ANIMATIONS_KEY, "z,");
    collection.MergeNewDataFromCloud(cloud, previous);
    // a, b and c from the restore plus z from the cloud make four; z is kept although no animation
    // in the list has that name.
    EXPECT_EQ(collection.unlockedWinningAnimations().size(), 4u);
    EXPECT_TRUE(collection.hasShownWinningAnimationCollectionNewFeaturePrompt);

    // Not collecting: nothing is written, and a load forgets the set.
    collection.isCollecting = [] { return false; };
    KVTDictionaryStorage untouched;
    collection.SaveMyData(untouched);
    EXPECT_FALSE(untouched.HasKey(KVTWinningAnimations::UNLOCKED_WINNING_ANIMATIONS_KEY));
    // saved still holds "c" and "a", so the empty result shows that the load clears the set when
    // not collecting, whatever the storage contains.
    collection.LoadMyData(saved);
    EXPECT_TRUE(collection.unlockedWinningAnimations().empty());
}

TEST(WinningAnimationObject, FactoryBuildsThePathsAndFallsBackToTheZPath) {
    ErrorLog log;
    // Builds an animation from a local Object that is destroyed on return, so the result has to
    // stand without it. Deck, stacks and rectangles are null or empty, which means construction
    // alone must cope with them.
    auto build = [](Object::AnimType type, Object::HardCodedAnimType hard, int sides = 0) {
        Object o;
        o.animType = type;
        o.hardCodedAnimType = hard;
        o.sideCount = sides;
        return o.GetWinningAnimation(nullptr, nullptr, {}, {}, {});
    };
    using A = Object::AnimType;
    using H = Object::HardCodedAnimType;
    // The temporary returned by build lives until the end of the full expression, long enough for
    // the cast to be tested.
    EXPECT_TRUE(
        dynamic_cast<KVTWinningAnimationPathEight*>(build(A::HARD_CODED, H::PATH_EIGHT).get()));
    EXPECT_TRUE(
        dynamic_cast<KVTWinningAnimationPathSquare*>(build(A::HARD_CODED, H::PATH_SQUARE).get()));
    // PATH_Z is passed along here to show that the hard-coded type is ignored when animType is
    // PATH_SHAPE.
    EXPECT_TRUE(
        dynamic_cast<KVTWinningAnimationPathShape*>(build(A::PATH_SHAPE, H::PATH_Z, 5).get()));
    EXPECT_TRUE(dynamic_cast<KVTWinningAnimationPathZ*>(build(A::HARD_CODED, H::PATH_Z).get()));
    // The Z path serves both as a real choice and as the fallback. The empty log tells them apart:
    // a requested Z path reports nothing, while the two calls below must each log one error.
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(
        dynamic_cast<KVTWinningAnimationPathZ*>(build(static_cast<A>(42), H::PATH_Z).get()));
    EXPECT_TRUE(
        dynamic_cast<KVTWinningAnimationPathZ*>(build(A::HARD_CODED, static_cast<H>(99)).get()));
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("Invalid AnimType (42)"), std::string::npos);
    EXPECT_NE(log.errors[1].find("Invalid HardCodedAnimType (99)"), std::string::npos);
}

// A landscape playfield of 10 x 6 with cards of 1 x 1.5 around (0, 0).
struct PathFixture : ::testing::Test {
    PathFixture() {
        table.playfield->InitializeDeck(&table.loader, TableTest::Table::standardSuits,
                                        KVTCard::allRanks);
    }
    KVTDeck* deck() { return table.playfield->deck(); }
    // A Rect is x, y, width, height, so this spans -5 to 5 across and -3 to 3 up, with its centre
    // at the origin.
    const Engine::Rect playfield{-5, -3, 10, 6};
    const Engine::Rect screen{-6, -4, 12, 8};
    const Engine::Rect card{0, 0, 1, 1.5f};
    TableTest::Table table;

    // Follows NextCorner from corner 0 and returns steps + 1 entries. The next corner depends only
    // on the current one, so a walk that returns to 0 has closed its loop.
    static std::vector<int> Walk(const KVTWinningAnimationPath& path, int steps) {
        std::vector<int> corners{0};
        for (int i = 0; i < steps; ++i) corners.push_back(path.NextCorner(corners.back()));
        return corners;
    }
};

TEST_F(PathFixture, CornerRulesOfTheFourPaths) {
    KVTWinningAnimationPathShape star(deck(), playfield, screen, card, 5, 2);
    // With 5 corners and a step of 2 the next corner is (i + 2) % 5: 0, 2, 4, 1, 3 and back to 0,
    // which draws the star in a single loop.
    EXPECT_EQ(Walk(star, 5), (std::vector<int>{0, 2, 4, 1, 3, 0}));
    KVTWinningAnimationPathZ z(deck(), playfield, screen, card);
    EXPECT_EQ(Walk(z, 6), (std::vector<int>{0, 2, 1, 4, 5, 3, 0}));
    KVTWinningAnimationPathEight eight(deck(), playfield, screen, card);
    // The loop closes after six steps without touching corners 2 and 6.
    EXPECT_EQ(Walk(eight, 6), (std::vector<int>{0, 1, 5, 4, 3, 7, 0}));
    // Pentagon: the first corner on top, then counter-clockwise; radius from
    // the height in landscape, centred on the playfield.
    KVTWinningAnimationPathShape pentagon(deck(), playfield, screen, card, 5, 1);
    ASSERT_EQ(pentagon.path().size(), 5u);
    EXPECT_NEAR(pentagon.path()[0].x, 0.0f, 1e-4f);
    EXPECT_LT(pentagon.path()[1].x, 0.0f);
    float top = -1e9f, bottom = 1e9f;
    for (auto p : pentagon.path()) top = std::max(top, p.y), bottom = std::min(bottom, p.y);
    // A pentagon isn't symmetrical about its own centre: its top lies at R but its base at about
    // -0.81 R. Centring the circle would leave the middle of the extent near 0.095 R, so the
    // points must be shifted until top and bottom balance.
    EXPECT_NEAR((top + bottom) / 2.0f, 0.0f, 1e-4f);
    EXPECT_NEAR(top - pentagon.path()[0].y, 0.0f, 1e-4f);
    KVTWinningAnimationPathSquare square(deck(), playfield, screen, card);
    // The corners are card centres, kept half a card inside the playfield: -5 + 0.5 = -4.5 and 3 -
    // 0.75 = 2.25. Corner 2 is diagonally opposite.
    EXPECT_EQ(square.path()[0], (Engine::Vector2{-4.5f, 2.25f}));
    EXPECT_EQ(square.path()[2], (Engine::Vector2{4.5f, -2.25f}));
    // No sides to run: the triangle serves in place of a division by zero.
    KVTWinningAnimationPathShape none(deck(), playfield, screen, card, 0, 4);
    EXPECT_EQ(none.path().size(), 3u);
    // The step of 4 does no harm on three corners: (0 + 4) % 3 = 1, (1 + 4) % 3 = 2, (2 + 4) % 3 =
    // 0.
    EXPECT_EQ(Walk(none, 3), (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(PathFixture, RunsUntilEightSecondsThenFliesOffAndCompletesOnce) {
    KVTWinningAnimationPathSquare square(deck(), playfield, screen, card);
    square.setDisplayingPreview(true);  // card visibility changes while a game is open
    int completions = 0;
    square.StartSequence([&] { ++completions; });
    EXPECT_TRUE(square.isRunning);
    EXPECT_TRUE(square.cards()[0]->GetVisibility());
    EXPECT_EQ(square.cards()[0]->rank, KVTCard::Rank::King);  // kings first, in front
    // At most 10 seconds are simulated, enough for the eight-second run and its exit. The bound
    // keeps a sequence that never completes from hanging the test.
    for (int i = 0; i < 100 && completions == 0; ++i) square.DoUpdate(KVTTimeVals(0.1f, 0.1f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(square.isRunning);
    EXPECT_FALSE(square.cards()[0]->GetVisibility());
    // A count above the deck's 52 shows that the run went on after one pass over the cards.
    EXPECT_GT(square.animCount(), 52);
    square.CancelSequence(true, true);  // a second ending calls nobody
    EXPECT_EQ(completions, 1);
}

TEST_F(PathFixture, ImmediateCancelPutsCardsAtTheExitAndCompletesAtOnce) {
    KVTWinningAnimationPathZ z(deck(), playfield, screen, card);
    int completions = 0;
    z.StartSequence([&] { ++completions; });
    z.DoUpdate(KVTTimeVals(0.5f, 0.5f));
    z.CancelSequence(true, true);
    EXPECT_EQ(completions, 1);
    const auto p = z.cards()[7]->GetTransform().LocalPosition();
    // The exit lies up and to the left, past the playfield: -11 x 0.53 = -5.83 and 7.5 x 0.53 =
    // 3.975. Half a card further in is -5.33 and 3.225, still beyond the edges at -5 and 3.
    EXPECT_NEAR(p.x, (-10.0f - 1.0f) * 0.53f, 1e-4f);
    EXPECT_NEAR(p.y, (6.0f + 1.5f) * 0.53f, 1e-4f);
}

TEST_F(PathFixture, TimeLimitAtOrBelowTheExitEndsAtTheFirstUpdate) {
    KVTWinningAnimationPathShape shape(deck(), playfield, screen, card, 4, 1);
    // Such a short limit leaves no running time before the exit has to begin, so the very first
    // update ends the run, however small its step.
    shape.timeLimit = 0.2f;
    int completions = 0;
    shape.StartSequence([&] { ++completions; });
    shape.DoUpdate(KVTTimeVals(0.01f, 0.01f));  // the limit cancels; the exit begins
    EXPECT_FALSE(shape.isRunning);
    EXPECT_EQ(completions, 0);
    // Half a second is ample for the exit; the callback belongs to its end, not to the moment the
    // limit was hit.
    for (int i = 0; i < 5; ++i) shape.DoUpdate(KVTTimeVals(0.1f, 0.1f));
    EXPECT_EQ(completions, 1);
}

TEST_F(PathFixture, SortsPlacesOnCirclesAndWaitsEmpty) {
    KVTWinningAnimationPathZ z(deck(), playfield, screen, card);
    // Sorts by rank from king down to ace, and by suit within a rank, with spades first, diamonds
    // second and hearts last.
    z.SortCardsByRank();
    EXPECT_EQ(z.cards()[0]->rank, KVTCard::Rank::King);
    EXPECT_EQ(z.cards()[0]->suit, KVTCard::Suit::Spades);
    EXPECT_EQ(z.cards()[1]->suit, KVTCard::Suit::Diamonds);
    EXPECT_EQ(z.cards()[51]->rank, KVTCard::Rank::Ace);
    EXPECT_EQ(z.cards()[51]->suit, KVTCard::Suit::Hearts);

    Engine::Vector3 position;
    Engine::Quaternion rotation;
    // A quarter turn on a radius of 2 lands to the left of the centre: (1 - 2, 1). The centre's
    // depth of 5 is dropped and the result lies at z = 0.
    KVTWinningAnimationCardDestination::PlaceOnCircle({1, 1, 5}, 2, 90, position, rotation);
    EXPECT_NEAR(position.x, -1.0f, 1e-5f);
    EXPECT_NEAR(position.y, 1.0f, 1e-5f);
    EXPECT_EQ(position.z, 0.0f);

    KVTWinningAnimationEmpty empty(deck(), 0.0f);
    int completions = 0;
    // With a wait of zero the callback runs inside StartSequence, before any update.
    empty.StartSequence([&] { ++completions; });
    EXPECT_EQ(completions, 1);
}

}  // namespace

namespace {

// A ring of every card of the deck.
class RingFigure : public KVTWinningAnimationCascade {
public:
    RingFigure(KVTDeck* deck, Engine::Rect playfield, Engine::Rect screen, Engine::Rect card)
        : KVTWinningAnimationCascade(deck, playfield, screen, card) {
        // The base constructor has already taken the cards from the deck, so the destinations can
        // be filled here, ahead of StartSequence. For 52 cards the places are 360 / 52, about 6.9
        // degrees, apart; with no cards the loop body, and so the division, is never reached.
        const auto n = cards().size();
        for (std::size_t i = 0; i < n; ++i) {
            KVTWinningAnimationCardDestination d;
            d.card = cards()[i];
            d.PlaceOnCircle({0, 0, 0}, 4.0f,
                            360.0f * static_cast<float>(i) / static_cast<float>(n));
            cardDestinations.push_back(d);
        }
    }
    int performanceUpdates = 0;

protected:
    // Only counts its calls, so a test can tell that the performance phase ran without any
    // movement of its own.
    void DoPerformanceUpdate(float, float) override { ++performanceUpdates; }
};

// Adds nothing to PathFixture; the separate type gives the cascade tests a suite name of their
// own.
struct CascadeFixture : PathFixture {};

TEST_F(CascadeFixture, PhasesRunOnGameTimeAndCompleteOnceAtTheirEnd) {
    RingFigure ring(deck(), playfield, screen, card);
    EXPECT_FLOAT_EQ(ring.GetDuration(), 8.0f);
    int completions = 0;
    ring.StartSequence([&] { ++completions; });
    // The first value of KVTTimeVals is game time and the second real time. Real time stands still
    // here, so any progress of the phases must come from game time.
    for (int i = 0; i < 79; ++i) ring.DoUpdate(KVTTimeVals(0.1f, 0.0f));  // 7.9 s of game time
    EXPECT_TRUE(ring.beginAnimationComplete());
    EXPECT_TRUE(ring.endAnimationStarted());
    EXPECT_GT(ring.performanceUpdates, 50);
    EXPECT_EQ(completions, 0);
    // The step is 0.11 and not 0.1 so that the total, 8.01, clears the 8-second duration despite
    // rounding in the summed floats.
    ring.DoUpdate(KVTTimeVals(0.11f, 0.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(ring.endAnimationComplete());
    ring.CancelSequence(true, true);  // a repeated ending calls nobody
    EXPECT_EQ(completions, 1);
}

TEST_F(CascadeFixture, FitsTheFigureToThePlayfield) {
    // A flat figure 10 x 4 on a portrait playfield of 6 x 9: 0.95 x 6 / 10.
    RingFigure ring(deck(), {0, 0, 6, 9}, {0, 0, 6, 9}, {0, 0, 0, 0});
    ring.cardDestinations.resize(2);
    ring.cardDestinations[0].position = {-5, -2, 0};
    ring.cardDestinations[1].position = {5, 2, 0};
    ring.StartSequence({});
    EXPECT_NEAR(ring.figureScale(), 0.57f, 1e-5f);
    // The playfield's centre is (3, 4.5), yet the offset stays 0: by default a figure is not moved
    // to the rectangle it is fitted to.
    EXPECT_EQ(ring.figureOffset().x, 0.0f);  // centred on the world origin
    RingFigure centred(deck(), {0, 0, 6, 9}, {0, 0, 6, 9}, {0, 0, 0, 0});
    // A single card without size is its own centre, so wherever the ring placed it, it must land
    // on the playfield's centre. It also has no width to divide by, and the fitted position must
    // still be finite.
    centred.cardDestinations.resize(1);
    centred.setCenterOnRectParameters(true);
    centred.StartSequence({});
    EXPECT_EQ(centred.FittedPosition(centred.cardDestinations[0]).x, 3.0f);
    EXPECT_EQ(centred.FittedPosition(centred.cardDestinations[0]).y, 4.5f);
}

// A flat figure is measured by its cards as they rest at their places, turned
// with them: a card 2 wide and 3 high turned a quarter turn spans 3 across.
TEST_F(CascadeFixture, FitsAFlatFigureByItsCardsAsTheyAreTurned) {
    struct Case {
        const char* what;
        Engine::Quaternion rotation;
        float expected;
    };
    // Landscape 10 x 6: 0.85 x 6 / the figure's width.
    const Case cases[] = {
        {"upright", Engine::Quaternion::Identity(), 0.85f * 6.0f / 12.0f},
        {"a quarter turn", Engine::Quaternion::AngleAxis(90.0f, {0, 0, 1}), 0.85f * 6.0f / 13.0f},
        {"an eighth of a turn", Engine::Quaternion::AngleAxis(45.0f, {0, 0, 1}),
         0.85f * 6.0f / (10.0f + 2.5f * std::sqrt(2.0f))},
    };
    for (const Case& c : cases) {
        RingFigure figure(deck(), playfield, screen, {0, 0, 2, 3});
        figure.cardDestinations.resize(2);
        figure.cardDestinations[0].position = {-5, 0, 0};
        figure.cardDestinations[1].position = {5, 0, 0};
        // The centres are 10 apart, and the cards add their turned width: 2 upright, 3 at a
        // quarter turn, and (2 + 3) / sqrt(2) = 2.5 x sqrt(2) at an eighth. The scales come to
        // 0.425, about 0.392 and about 0.377.
        for (auto& d : figure.cardDestinations) d.rotation = c.rotation;
        figure.StartSequence({});
        EXPECT_NEAR(figure.figureScale(), c.expected, 1e-5f) << c.what;
        // The figures share one deck, so each is ended at once before the next one starts with the
        // same cards.
        figure.CancelSequence(false, true);
    }
}

TEST_F(CascadeFixture, CancelDuringThePerformanceExitsOnRealTimeOrAtOnce) {
    RingFigure ring(deck(), playfield, screen, card);
    int completions = 0;
    ring.StartSequence([&] { ++completions; });
    for (int i = 0; i < 30; ++i) ring.DoUpdate(KVTTimeVals(0.1f, 0.1f));
    // The first argument asks for the callback and the second for an immediate end. Here the
    // callback is still owed, but only after the exit wait.
    ring.CancelSequence(true, false);
    EXPECT_EQ(completions, 0);
    ring.CancelSequence(true, false);  // during the exit wait: nothing
    // Nine steps make 0.9 s of real time, short of the one-second wait. The last step adds 0.11 s
    // real against 0.1 s game time and takes the real total to 1.01.
    for (int i = 0; i < 9; ++i) ring.DoUpdate(KVTTimeVals(0.1f, 0.1f));
    EXPECT_EQ(completions, 0);
    ring.DoUpdate(KVTTimeVals(0.1f, 0.11f));
    EXPECT_EQ(completions, 1);

    RingFigure skipped(deck(), playfield, screen, card);
    int skippedCompletions = 0;
    skipped.StartSequence([&] { ++skippedCompletions; });
    skipped.DoUpdate(KVTTimeVals(0.5f, 0.5f));
    skipped.CancelSequence(false, true);  // the queue's skip
    // The animation reaches its end state even when the callback is withheld, so a skipped one
    // still counts as finished.
    EXPECT_TRUE(skipped.endAnimationComplete());
    EXPECT_EQ(skippedCompletions, 0);
}

// A subclass's own tweens run in local space, the short way round when
// asked; the end stops them where they are and the list empties.
struct TweeningRing : RingFigure {
    using KVTWinningAnimationCascade::AdjustStartAngleForShortestPath;
    using KVTWinningAnimationCascade::AnimateToRotation;
    using KVTWinningAnimationCascade::AnimateToScale;
    using KVTWinningAnimationCascade::runningTweenerCount;
    using RingFigure::RingFigure;
};

// When start and end lie more than 180 degrees apart, the start is shifted by a full turn and the
// end is kept. From 350 to 10 the start becomes -10, a run of +20; from 0 to 270 it becomes 360, a
// run of -90. Exactly 180 is left alone.
TEST(WinningAnimationCascade, StartAnglesGoTheShortWayRound) {
    struct Case {
        float start, end, expected;
    };
    for (const Case& c : {Case{10, 100, 10}, Case{0, 180, 0}, Case{0, 270, 360}, Case{350, 10, -10},
                          Case{-170, 170, 190}})
        EXPECT_FLOAT_EQ(TweeningRing::AdjustStartAngleForShortestPath(c.start, c.end), c.expected)
            << c.start << " -> " << c.end;
}

TEST_F(CascadeFixture, TweensOfTheFigureStopWhenItsEndBegins) {
    TweeningRing ring(deck(), playfield, screen, card);
    ring.StartSequence({});
    Engine::Object& target = ring.cardDestinations[0].card->GetObject();
    // Without a target there is nothing to move: the call returns null and adds no tween, so the
    // count below is 1 and not 2.
    EXPECT_EQ(ring.AnimateToScale({1, 1, 1}, {2, 2, 1}, nullptr, 1.0f, 0.0f), nullptr);
    // Ten seconds long, so the tween is certainly still running when the cancel comes.
    auto rotation = ring.AnimateToRotation({0, 0, 350}, {0, 0, 10}, &target, 10.0f, 0.0f, true);
    ASSERT_NE(rotation, nullptr);
    EXPECT_FLOAT_EQ(rotation->from().z, -10.0f) << "the short way round";
    EXPECT_EQ(ring.runningTweenerCount(), 1u);
    ring.CancelSequence(false, false);  // the exit begins
    EXPECT_EQ(ring.runningTweenerCount(), 0u);
}

// The figure is a tree of nodes: one per destination under the container,
// fitted by the tree's scale; each card flies to its node and then follows
// it, leaves the figure at the end, and the tree goes with the animation.
TEST_F(CascadeFixture, CardsFlyToTheirNodesFollowThemAndTheTreeGoesAtTheEnd) {
    RingFigure ring(deck(), playfield, screen, card);
    // Named before the start, because the nodes are built and take their names in StartSequence.
    ring.cardDestinations[0].name = "FirstCard";
    ring.StartSequence({});
    Engine::Object* tree = ring.nodeHierarchy();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Name(), "WinningAnimationCascade");
    ASSERT_EQ(tree->ChildCount(), 1u);
    Engine::Object* container = ring.containerObject();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Name(), "Container");
    EXPECT_EQ(container->ChildCount(), ring.cardDestinations.size());
    const auto& first = ring.cardDestinations[0];
    ASSERT_NE(first.destination.Get(), nullptr);
    EXPECT_EQ(first.destination->Name(), "FirstCard");
    // The fit sits on the root alone, so positions below it stay in the figure's own units.
    EXPECT_FLOAT_EQ(tree->GetTransform().LocalScale().x, ring.figureScale());

    // After the begin phase every card sits on its node.
    for (int i = 0; i < 20; ++i) ring.DoUpdate(KVTTimeVals(0.1f, 0.1f));
    ASSERT_TRUE(ring.cardsInFigure());
    for (const auto& d : ring.cardDestinations) {
        const Engine::Vector3 card = d.card->GetTransform().Position();
        const Engine::Vector3 node = d.destination->GetTransform().Position();
        EXPECT_NEAR(card.x, node.x, 1e-3f);
        EXPECT_NEAR(card.y, node.y, 1e-3f);
        EXPECT_NEAR(card.x, ring.FittedPosition(d).x, 1e-3f);
    }
    // A destination moved by the performance takes its card along.
    ring.cardDestinations[0].position.x += 1.0f;
    // Moving a destination by 1 in figure units moves the card by figureScale in the world, since
    // the tree's scale applies to the node it follows.
    const float before = first.card->GetTransform().Position().x;
    ring.DoUpdate(KVTTimeVals(0.02f, 0.02f));
    EXPECT_NEAR(first.card->GetTransform().Position().x - before, ring.figureScale(), 1e-3f);

    ring.CancelSequence(false, true);
    EXPECT_FALSE(ring.cardsInFigure());
    EXPECT_EQ(ring.nodeHierarchy(), nullptr);
    // The destination is a handle that reads null once its node is destroyed, so it doesn't dangle
    // after the tree has gone.
    EXPECT_EQ(ring.cardDestinations[0].destination.Get(), nullptr);
}

}  // namespace

namespace {

// A 3D figure keeps its depth and is scaled, not moved, by its spread about
// the vertical axis: half-size (3, 1, 2) on a 10 x 6 playfield gives
// 0.8 x 6 / max(hypot(6, 4), 2).
TEST_F(CascadeFixture, AThreeDimensionalFigureKeepsItsDepthAndFitsByItsTurningSpread) {
    RingFigure figure(deck(), playfield, screen, {0, 0, 0, 0});
    figure.animationIs3D = true;
    figure.cardDestinations.resize(2);
    figure.cardDestinations[0].position = {-3, -1, 2};
    figure.cardDestinations[1].position = {3, 1, -2};
    figure.StartSequence({});
    // hypot(6, 4) is about 7.21, the width swept when the figure turns about the vertical axis. It
    // exceeds the height of 2 and so decides the scale: 4.8 / 7.21, about 0.666.
    const float s = 0.8f * 6.0f / std::hypot(6.0f, 4.0f);
    EXPECT_NEAR(figure.figureScale(), s, 1e-5f);
    EXPECT_NEAR(figure.FittedPosition(figure.cardDestinations[0]).z, 2.0f * s, 1e-5f)
        << "the depth is the figure's own, scaled with it";
    EXPECT_NEAR(figure.FittedPosition(figure.cardDestinations[1]).x, 3.0f * s, 1e-5f);
    ASSERT_NE(figure.nodeHierarchy(), nullptr);
    EXPECT_NEAR(figure.nodeHierarchy()->GetTransform().LocalScale().z, s, 1e-5f);
}

}  // namespace
