// The person's emote menu and the highlight under the stock and the discard
// pile: opening the menu takes the highlight away, closing it brings the
// highlight back (where the person is still due to draw) at the update after
// the menu went, not in the same step, and only once.
#include <gtest/gtest.h>

#include <memory>

#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/QuietUIManager.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/RummyEmoteSetup.h"
#include "game/talk/RummyEmoteTextBanterConfiguration.h"

using namespace ControllerTest;

namespace {

// The UI manager's side: counts what is asked of the piles' highlight.
class PileHighlightUI : public QuietUIManager {
public:
    void PlayDrawDiscardStackVFXIfNeeded() override { ++played; }
    void StopDrawDiscardStackVFXIfPossible() override { ++stopped; }
    int played = 0, stopped = 0;
};

class EmoteMenuPiles : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        auto& game = MakeLogic(7);
        game.SetUIManager(&ui);
        emotes = std::make_unique<Rummy::Talk::RummyEmoteManager>(
            Rummy::Talk::RummyEmoteSetup::CreateDefault(
                Rummy::Talk::RummyEmoteTextBanterConfiguration::CreateDefault())
                .configuration,
            &game);
    }
    void TearDown() override {
        emotes.reset();
        if (logic) logic->SetUIManager(nullptr);
        ControllerFixture::TearDown();
    }
    void Update() { emotes->DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f)); }

    PileHighlightUI ui;
    std::unique_ptr<Rummy::Talk::RummyEmoteManager> emotes;
};

TEST_F(EmoteMenuPiles, TheMenuStopsThePilesHighlightAndItComesBackTheUpdateAfterItCloses) {
    Update();
    emotes->OnOpenEmoteMenu();
    EXPECT_EQ(ui.stopped, 1) << "the highlight plays on under the open menu";
    Update();
    EXPECT_EQ(ui.played, 0) << "the highlight came back while the menu is open";

    emotes->OnCloseEmoteMenu();
    EXPECT_EQ(ui.played, 0) << "replayed in the step that closed the menu";
    Update();
    EXPECT_EQ(ui.played, 1);
    Update();
    EXPECT_EQ(ui.played, 1) << "replayed more than once";

    // Opened again before the replay: the open menu keeps it away.
    emotes->OnCloseEmoteMenu();
    emotes->OnOpenEmoteMenu();
    Update();
    EXPECT_EQ(ui.played, 1);
    EXPECT_EQ(ui.stopped, 2);
}

}  // namespace
