// The score box's smaller parts and the results tray's rule: the leagues
// points clip plays for its length and can be forced to its end (the points
// then stand in for the total), the bonus icon follows its sprite, and the
// cross-promotion tray shows only where the screen has room for it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/Texture.h"
#include "game/results/RummyScoreBox.h"
#include "game/results/RummyScoringViewElement.h"
#include "game/results/tests/ResultsRenderSupport.h"
#include "ui/shell/widgets/interfaces/KVTICrossPromoResultScreenTray.h"

namespace ResultsTest {
namespace {

using Rummy::Results::RummyScoreBox;

// A score box put together by hand, without a layout template. Only the parts these tests touch
// are wired, so a test that reaches for another part of the box has to set that handle itself. The
// plain pointers refer to objects in fx's world and are valid only as long as fx is.
struct ScoreBoxParts : ::testing::Test {
    RenderFixture fx{320, 240};
    RummyScoreBox* box = nullptr;
    Engine::Object* leagues = nullptr;
    Engine::Object* total = nullptr;
    Engine::Object* icon = nullptr;
    Engine::Anim::ClipAnimationComponent* clip = nullptr;

    void SetUp() override {
        Engine::Object& root = fx.world.CreateObject("Box");
        box = &root.Add<RummyScoreBox>();
        leagues = &fx.world.CreateObject("Leagues", root);
        total = &fx.world.CreateObject("Total", root);
        icon = &fx.world.CreateObject("Bonus", root);
        box->leaguesPointsContainer = leagues->GetHandle();
        box->totalScoreText = Engine::Handle<Engine::UI::Label>(&total->Add<Engine::UI::Label>());
        box->scoreBonusAchievedIcon =
            Engine::Handle<Engine::UI::Image>(&icon->Add<Engine::UI::Image>());
        clip = &leagues->Add<Engine::Anim::ClipAnimationComponent>();
        // Nothing but the box may start the clip; otherwise IsPlaying could be true without
        // PlayLeaguesPointsAnimation having done it.
        clip->playAutomatically = false;
        box->leaguesPointsAnimation = Engine::Handle<Engine::Anim::ClipAnimationComponent>(clip);
        // Init runs after the handles are set: the leagues test expects the container hidden as
        // soon as SetUp returns, and no other call here hides it.
        box->Init(Rummy::Results::RummyScoreBoxState::GameResults);
    }
};

TEST_F(ScoreBoxParts, LeaguesPointsPlayForTheirClipAndEndOnRequest) {
    EXPECT_FALSE(leagues->IsActiveSelf());
    auto points = std::make_shared<Engine::Anim::AnimationClip>("LeaguesPoints");
    // The clip gets a length and no curves, because the length is what PlayLeaguesPointsAnimation
    // has to hand back to its caller.
    points->SetLength(0.8f);
    clip->Player().SetDefaultClip(points);
    EXPECT_FLOAT_EQ(box->PlayLeaguesPointsAnimation(), 0.8f);
    EXPECT_TRUE(leagues->IsActiveSelf());
    EXPECT_TRUE(clip->Player().IsPlaying());
    // The total stays visible while the clip runs; the swap to the points comes only with the end.
    EXPECT_TRUE(total->IsActiveSelf());

    // No frame is stepped between this call and the checks, so stopping the clip and swapping the
    // total for the points must both happen inside the call.
    box->SetLeaguesPointsAnimationEnd();
    EXPECT_FALSE(clip->Player().IsPlaying());
    EXPECT_TRUE(leagues->IsActiveSelf());
    EXPECT_FALSE(total->IsActiveSelf()) << "the points stand in for the total";

    // Without a clip nothing plays and the length is 0; the end still shows the points.
    clip->Player().SetDefaultClip(nullptr);
    // The forced end left the total hidden and the points shown, so the state is set again before
    // the pass without a clip.
    box->SetScoreBoxState(Rummy::Results::RummyScoreBoxState::GameResults);
    EXPECT_FLOAT_EQ(box->PlayLeaguesPointsAnimation(), 0.0f);
    box->SetLeaguesPointsAnimationEnd();
    EXPECT_TRUE(leagues->IsActiveSelf());
}

TEST_F(ScoreBoxParts, TheBonusIconFollowsItsSprite) {
    Engine::SpriteSource source;
    // The texture's pixels are left unset, since only the presence of a sprite matters here.
    source.texture = std::make_shared<Engine::Texture>(4, 4);
    box->SetScoreBonusAchievedIcon(source.Build());
    EXPECT_TRUE(icon->IsActiveSelf());
    EXPECT_TRUE(box->scoreBonusAchievedIcon.Get()->GetSprite().has_value());
    // An empty optional means no bonus and hides the icon's whole object. Whether the image still
    // keeps the earlier sprite is not checked.
    box->SetScoreBonusAchievedIcon(std::nullopt);
    EXPECT_FALSE(icon->IsActiveSelf());
}

// Each box's gleam takes the box's colour and a material of its own, so
// that the boxes sharing the template's gleam material stay apart.
TEST_F(ScoreBoxParts, EachGleamHasItsOwnCopyOfItsMaterial) {
    auto shared = std::make_shared<Engine::Material>();
    // The value marks the material, so a gleam given a new default material instead of a copy
    // would fail the check below.
    shared->SetFloat("_Gleam", 0.25f);
    std::vector<Engine::UI::Image*> gleams;
    for (int i = 0; i < 2; ++i) {
        Engine::Object& root = fx.world.CreateObject("GleamBox");
        auto& other = root.Add<RummyScoreBox>();
        auto& background = root.Add<Engine::UI::Image>();
        // Three different channels, so that a gleam left at its own colour or given mixed-up
        // channels would not compare equal.
        background.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
        auto& gleam = fx.world.CreateObject("Gleam", root).Add<Engine::UI::Image>();
        gleam.SetMaterial(shared);
        other.backgroundImage = Engine::Handle<Engine::UI::Image>(&background);
        other.gleamEffectImage = Engine::Handle<Engine::UI::Image>(&gleam);
        // Init is the only call made on the box, so the material copy and the tint both have to
        // happen in it, from the handles set just above.
        other.Init(Rummy::Results::RummyScoreBoxState::RoundResults);
        gleams.push_back(&gleam);
    }
    for (auto* gleam : gleams) {
        ASSERT_NE(gleam->GetMaterial(), nullptr);
        // Shared pointers compare by address, so a copy with equal contents still counts as a
        // different material.
        EXPECT_NE(gleam->GetMaterial(), shared);
        EXPECT_FLOAT_EQ(gleam->GetMaterial()->GetFloat("_Gleam"), 0.25f);
        EXPECT_EQ(gleam->GetColor(), Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    }
    // Differing from the template's material is not enough: both boxes could still share one
    // second copy, and changing one gleam would then change the other.
    EXPECT_NE(gleams[0]->GetMaterial(), gleams[1]->GetMaterial());
}

// A tray whose readiness can be switched; the other overrides do nothing or return constants.
struct Tray : KVT::UI::KVTICrossPromoResultScreenTray {
    bool ready = true;
    bool IsResultScreenTrayReady() const override { return ready; }
    void Attach() override {}
    void Detach() override {}
    bool IsAttached() const override { return true; }
    void UpdateOpenPosition() override {}
    void Open(bool) override {}
    void SetVisibility(bool) override {}
    float TrayHeight() const override { return 100.0f; }
    void SetTrayOpenAnimTypeSelector(std::function<OpenAnimType()>) override {}
    void SetAutoScrolling(bool) override {}
};

TEST(ResultsTray, ShowsOnTabletsAndTallPortraitPhonesOnly) {
    Tray ready, notReady;
    notReady.ready = false;
    struct Case {
        const KVT::UI::KVTICrossPromoResultScreenTray* tray;
        KVT::UI::KVTResultsTrayScreen screen;
        bool online, expected;
    };
    // The 1.313 row repeats this literal, so its ratio equals the cutoff exactly and shows that
    // the limit itself counts as tall enough, while 1.3 falls short. The cutoff binds phones only:
    // the landscape tablet gets its tray at 0.75.
    const float cutoff = 1.313f;
    for (const Case& c : {
             // The first two rows share one tall tablet screen in an offline game, so the missing
             // or unready tray is what has to turn the answer to false.
             Case{nullptr, {true, true, 2.0f}, false, false},
             Case{&notReady, {true, true, 2.0f}, false, false},
             Case{&ready, {true, false, 0.75f}, false, true},  // tablet, landscape
             Case{&ready, {true, true, 2.0f}, true, false},    // online game
             Case{&ready, {false, true, 1.313f}, false, true},
             Case{&ready, {false, true, 1.3f}, false, false},
             Case{&ready, {false, false, 2.0f}, false, false},  // phone in landscape
         })
        EXPECT_EQ(KVT::UI::ShouldShowResultsTray(c.tray, c.screen, cutoff, c.online), c.expected)
            << c.screen.isTablet << c.screen.isPortrait << c.screen.heightOverWidth;
}

}  // namespace
}  // namespace ResultsTest

namespace ResultsTest {
namespace {

using Rummy::Results::RummyScoringViewElement;

// A computer player's win uses the template's alternate winner parts; a
// template without an alternate container has none, and the person's win
// always uses the winner's own parts.
TEST(ScoringViewWinner, TheAlternateWinnerServesComputerWinsWhenTheTemplateHasIt) {
    RenderFixture fx{320, 240};
    Engine::Object& root = fx.world.CreateObject("ScoringView");
    auto& view = root.Add<RummyScoringViewElement>();
    Engine::Object& winner = fx.world.CreateObject("Winner", root);
    Engine::Object& winnerAvatar = fx.world.CreateObject("WinnerAvatar", winner);
    Engine::Object& alternate = fx.world.CreateObject("AlternateWinner", root);
    Engine::Object& alternateAvatar = fx.world.CreateObject("AlternateAvatar", alternate);
    view.winnerContainer = winner.GetHandle();
    view.winnerAvatar = winnerAvatar.GetHandle();
    // The alternate avatar is set while its container is left empty, which is the half-filled
    // template the first part is about.
    view.alternateWinnerAvatar = alternateAvatar.GetHandle();

    // HideAll does more than hide: without an alternate container it also empties the alternate
    // avatar's handle, and a computer's win then falls back to the winner's own avatar.
    view.HideAll();
    EXPECT_EQ(view.alternateWinnerAvatar.Get(), nullptr) << "no alternate container, no alternate";
    EXPECT_EQ(view.WinnerAvatarFor(false), &winnerAvatar);
    EXPECT_FALSE(winner.IsActiveSelf());

    view.alternateWinnerContainer = alternate.GetHandle();
    // The avatar has to be set again because the first HideAll emptied its handle.
    view.alternateWinnerAvatar = alternateAvatar.GetHandle();
    view.HideAll();
    EXPECT_FALSE(alternate.IsActiveSelf());
    EXPECT_EQ(view.WinnerContainerFor(false), &alternate);
    EXPECT_EQ(view.WinnerAvatarFor(false), &alternateAvatar);
    EXPECT_EQ(view.WinnerAvatarFor(true), &winnerAvatar);
    // Nothing in this test sets the name, so this is the view's default.
    EXPECT_EQ(view.scoreIncreaseStateName, "ANIM_RoundWinner_ScoreIncrease");
}

}  // namespace
}  // namespace ResultsTest
