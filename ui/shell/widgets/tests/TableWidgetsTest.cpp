// The table effects: the draw highlight follows the draw phase and the emote
// menu, the sparkle shows only on the person's one last card, a second joker
// swap replaces the flash and its timer, the piles' backgrounds fade, and the
// coordinate conversion.
#include <gtest/gtest.h>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/Mesh.h"
#include "ui/shell/widgets/rummy/RummyTableWidgets.h"
#include "ui/shell/widgets/tests/ShellWidgetsTestSupport.h"

namespace ShellWidgetsTest {
namespace {

using Rummy::UI::RummyTableWidgets;

// The context hooks capture this and read the fields when called, so a test changes drawPhase,
// emoteMenu or lastCard and calls the widgets again. For the same reason a fixture must stay where
// it was built: a copy's hooks would still read the old one.
struct TableFixture : ShellFixture {
    std::unique_ptr<RummyTableWidgets> widgets;
    Engine::Object* decks = nullptr;
    Engine::Object* card = nullptr;
    bool drawPhase = true, emoteMenu = false;
    Engine::Object* lastCard = nullptr;
    std::vector<std::string> sounds;
    TableFixture() {
        widgets = std::make_unique<RummyTableWidgets>();
        decks = &world.CreateObject("DecksBackground");
        card = &world.CreateObject("Card");
        auto& c = widgets->context;
        c.isHumanDrawPhase = [this] { return drawPhase; };
        c.isEmoteMenuShowing = [this] { return emoteMenu; };
        c.lastCardInHand = [this] { return lastCard; };
        c.playAudioHook = [this](const std::string& s) { sounds.push_back(s); };
        // The width of 20 is the base for the effect sizes below: a scale of 0.1 comes to 2 units
        // and 0.2 to 4.
        c.cameraRect = [] { return Engine::Rect{0, 0, 20, 10}; };
        c.cardWidth = [] { return 2.0f; };
        c.decksBackground = decks;
        // One template serves the three effects. Its child matters: the sparkle and the flash are
        // sized on Child(0), while the draw highlight is scaled on its root.
        const auto effect = Engine::ObjectTemplate::FromText(
            R"({"objects":[{"name":"Effect","children":[{"name":"Particles"}]}]})", "effect.json");
        c.drawDiscardStackVFX = effect;
        c.lastCardVFX = effect;
        c.jokerSwapInHandVFX = effect;
        // Unlike the two scales below, this one is used as it is and not multiplied by the camera
        // width.
        c.drawDiscardStackScaler = [](Engine::Rect) { return 1.5f; };
        c.lastCardScale = [](Engine::Rect) { return 0.1f; };
        c.jokerSwapInHandScale = [](Engine::Rect) { return 0.2f; };
        c.jokerSwapInHandXOffset = [](Engine::Rect) { return 0.5f; };
        c.jokerSwapInHandYOffset = [](Engine::Rect) { return -0.25f; };
        c.jokerSwapLandVFXLifetime = 0.5f;
    }
};

TEST(TableWidgets, DrawHighlightFollowsTheDrawPhaseAndTheEmoteMenu) {
    TableFixture fx;
    fx.widgets->PlayDrawDiscardStackVFXIfNeeded();
    ASSERT_NE(fx.widgets->drawStackVFX(), nullptr);
    EXPECT_EQ(fx.widgets->drawStackVFX()->Parent(), fx.decks);
    EXPECT_FLOAT_EQ(fx.widgets->drawStackVFX()->GetTransform().LocalScale().x, 1.5f);
    fx.emoteMenu = true;
    // The same call both starts and ends the highlight: each time it checks the phase and the menu
    // again, and the accessor is null as soon as it returns.
    fx.widgets->PlayDrawDiscardStackVFXIfNeeded();
    EXPECT_EQ(fx.widgets->drawStackVFX(), nullptr);
    fx.emoteMenu = false;
    fx.widgets->PlayDrawDiscardStackVFXIfNeeded();
    EXPECT_NE(fx.widgets->drawStackVFX(), nullptr);
    fx.drawPhase = false;
    fx.widgets->PlayDrawDiscardStackVFXIfNeeded();
    EXPECT_EQ(fx.widgets->drawStackVFX(), nullptr);
}

TEST(TableWidgets, SparkleOnlyOnTheLastCardAndGoneWithTheDiscard) {
    TableFixture fx;
    fx.widgets->PlayLastCardInHandVFXIfNeeded();
    EXPECT_EQ(fx.widgets->lastCardInHandVFX(), nullptr);
    fx.lastCard = fx.card;
    fx.widgets->PlayLastCardInHandVFXIfNeeded();
    Engine::Object* sparkle = fx.widgets->lastCardInHandVFX();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->Parent(), fx.card);
    EXPECT_FLOAT_EQ(sparkle->Child(0).GetTransform().LocalScale().x, 2.0f) << "20 wide x 0.1";
    EXPECT_EQ(fx.sounds, std::vector<std::string>{"lastCardSparkleShowSound"});
    fx.widgets->PlayLastCardInHandVFXIfNeeded();
    EXPECT_EQ(fx.widgets->lastCardInHandVFX(), sparkle) << "one at a time";
    // The discard stops it (the game controller calls the stop).
    fx.lastCard = nullptr;
    // Stopping lets go of the sparkle at once, so the accessor is null while the object itself
    // lives on to fade.
    fx.widgets->StopLastCardInHandVFXIfPossible();
    EXPECT_EQ(fx.widgets->lastCardInHandVFX(), nullptr);
    fx.widgets->PlayLastCardInHandVFXIfNeeded();
    EXPECT_EQ(fx.widgets->lastCardInHandVFX(), nullptr) << "no last card, no sparkle";
    // The raw pointer still points to a live object here, since no step has run after the stop.
    // Later steps destroy it, and only a handle can report that.
    Engine::Handle<Engine::Object> fading(sparkle);
    fx.Steps(20);
    EXPECT_TRUE(fading.IsAlive()) << "the particles fade out first";
    fx.Steps(100);
    EXPECT_FALSE(fading.IsAlive());
    // On a card scaled for a larger screen the sparkle keeps its size on the
    // table: 20 wide x 0.1, in the card's units.
    fx.card->GetTransform().SetLocalScale({4, 4, 1});
    fx.lastCard = fx.card;
    fx.widgets->PlayLastCardInHandVFXIfNeeded();
    ASSERT_NE(fx.widgets->lastCardInHandVFX(), nullptr);
    // The card's scale of 4 has to be divided out, 2 / 4 = 0.5, for the world scale to come to 2
    // again. Without that the sparkle would be 8.
    EXPECT_FLOAT_EQ(fx.widgets->lastCardInHandVFX()->Child(0).GetTransform().LossyScale().x, 2.0f);
}

TEST(TableWidgets, SecondJokerSwapReplacesTheFlashAndItsTimer) {
    TableFixture fx;
    fx.widgets->PlayJokerSwapInHandVFX(fx.card);
    // Held by handle, because the second swap destroys this object and a raw pointer could not be
    // asked about it afterwards.
    Engine::Handle<Engine::Object> first(fx.widgets->jokerSwapInHandVFX());
    ASSERT_TRUE(first.IsAlive());
    EXPECT_FLOAT_EQ(first->Child(0).GetTransform().LocalPosition().x, 1.0f) << "card 2 x 0.5";
    // Uses up part of the first flash's lifetime, so that its timer, if it were left running,
    // would end during the second flash.
    fx.Steps(6);
    // On a scaled card the offset stays half a card width on the table.
    fx.card->GetTransform().SetLocalScale({4, 4, 1});
    fx.widgets->PlayJokerSwapInHandVFX(fx.card);
    Engine::Handle<Engine::Object> second(fx.widgets->jokerSwapInHandVFX());
    EXPECT_FLOAT_EQ(second->Child(0).GetTransform().LocalPosition().x, 0.25f) << "1 / 4";
    // So does its size: 20 wide x 0.2 on the table, in the card's units.
    EXPECT_FLOAT_EQ(second->Child(0).GetTransform().LocalScale().x, 1.0f) << "4 / 4";
    EXPECT_FLOAT_EQ(second->Child(0).GetTransform().LossyScale().x, 4.0f);
    fx.Step();
    EXPECT_FALSE(first.IsAlive());
    ASSERT_TRUE(second.IsAlive());
    // By now 13 steps have passed since the first swap but only 7 since the second, so a timer
    // left over from the first would show up here as a missing flash.
    fx.Steps(6);
    EXPECT_TRUE(second.IsAlive()) << "the first timer no longer ends it";
    fx.Steps(10);
    EXPECT_FALSE(second.IsAlive());
    // When the timer runs out the accessor is cleared too, so nobody is handed a destroyed object.
    EXPECT_EQ(fx.widgets->jokerSwapInHandVFX(), nullptr);
}

TEST(TableWidgets, HandPileBackgroundsFadeOutAndBackIn) {
    TableFixture fx;
    auto plain = std::make_shared<Engine::Mesh>(Engine::Mesh::Quad(1, 1));
    // A pile without a background mesh is skipped; one without colours starts
    // from white.
    fx.widgets->context.handPileBackgroundMeshes = [&] {
        return std::vector<std::shared_ptr<Engine::Mesh>>{plain, nullptr};
    };
    ASSERT_TRUE(plain->Colors().empty());
    // The fade writes vertex colours over the following steps, so the mesh needs a colour array
    // first: one entry for each of the quad's 4 corners.
    fx.widgets->FadeHandPileBackgrounds(false);
    fx.Step();
    ASSERT_EQ(plain->Colors().size(), 4u);
    // Were missing colours taken as zero, alpha would already be 0 after this first step and the
    // pile would vanish instead of fading.
    EXPECT_GT(plain->Colors().back().a, 0.0f) << "from white";
    fx.Steps(10);
    EXPECT_FLOAT_EQ(plain->Colors().back().a, 0.0f);
    // Red falls to 0 along with alpha: the fade scales the whole colour, and fading in has to
    // bring the channels back as well, as the green check below shows.
    EXPECT_FLOAT_EQ(plain->Colors().front().r, 0.0f);
    fx.widgets->FadeHandPileBackgrounds(true);
    fx.Steps(10);
    EXPECT_FLOAT_EQ(plain->Colors().back().a, 1.0f);
    EXPECT_FLOAT_EQ(plain->Colors().back().g, 1.0f);
}

TEST(TableWidgets, PlayfieldToUISpace) {
    // Without a camera there is nothing to measure against, and x comes back as 0.
    EXPECT_EQ(RummyTableWidgets::ConvertFromPlayfieldToUISpace(nullptr, {3, 4}, 1080, 1920, true).x,
              0);
    const Engine::Rect camera{0, 0, 20, 10};
    // The point is 5 of 20 units across and 2.5 of 10 up, a quarter of each. The UI is 2048 high
    // and 2048 * 1920 / 1080 = 3641 wide here, which gives about 910 and 512.
    const Engine::Vector2 p =
        RummyTableWidgets::ConvertFromPlayfieldToUISpace(&camera, {5, 2.5f}, 1920, 1080, false);
    EXPECT_NEAR(p.x, 0.5f * 1024 * 1920 / 1080, 0.01f);
    EXPECT_NEAR(p.y, 0.5f * 1024, 0.01f);
    // In portrait the height is the long side, so the top edge lies at 1024 * 1920 / 1080 = 1820,
    // not at the 1024 of landscape.
    const Engine::Vector2 q = RummyTableWidgets::ViewportToWorldPoint({1, 1}, 1080, 1920, true);
    EXPECT_NEAR(q.y, 1024.0f * 1920 / 1080, 0.01f);
}

}  // namespace
}  // namespace ShellWidgetsTest
