/*
 * Joins a running crown race to a UI world that can be rendered, so that views can be tested
 * against standings the test chooses. The constructor first registers the types, names the sounds
 * and fills in the player's title, avatar and popup templates, and only then steps the race to its
 * third day, because the race takes over the popup setting when it is created. A test then sets
 * the standings, instantiates a template under the canvas, and looks at the objects, the recorded
 * sounds or a rendered picture.
 */
#pragma once
// The crown race's views on the shipped templates under assets/crownrace in
// a UI world of a phone's size: a running race with a full field whose
// standings the test sets, every sound hook named after its field, and
// helpers that instantiate a template, step and render.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionTypes.h"
#include "competition/dynamicevents/crownrace/tests/CrownRaceTestKind.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "ui/controls/tests/ControlsRenderSupport.h"

namespace TBX::DynamicEvent::PodiumCompetition::Testing {

using Bot = TBXPodiumCompetitionParticipantBot;

// Every sound hook named after its field, so the played list reads as the flow.
inline void NameSounds(TBXPodiumCompetitionAudioHooks& h) {
    h.footerCrownsStart = "footerCrownsStart";
    h.footerCrownsLoop = "footerCrownsLoop";
    h.footerCrownsCap = "footerCrownsCap";
    h.footerHopAdvance = "footerHopAdvance";
    h.screenHopStart = {"screenHopStart"};
    h.screenHopLand = {"screenHopLand"};
    h.screenScoresLoop = "screenScoresLoop";
    h.screenScoresCap = "screenScoresCap";
    h.endAnimationStart = "endAnimationStart";
    // Lists by placement run from first to third place, so the number in each name is the
    // placement and not the index.
    h.endCrownLandingByPlacement = {"endCrownLanding1", "endCrownLanding2", "endCrownLanding3"};
    h.endAdditionalYouCrownLandingByPlacement = {"endYouLanding1", "endYouLanding2",
                                                 "endYouLanding3"};
    h.resultsPopupClosePlayerPlaced = "resultsPopupClosePlayerPlaced";
    h.resultsPopupClosePlayerDidntPlace = "resultsPopupClosePlayerDidntPlace";
    h.resultsPopupShowPlayerGotFirst = "resultsPopupShowPlayerGotFirst";
    h.resultsPopupShowPlayerGotSecond = "resultsPopupShowPlayerGotSecond";
    h.resultsPopupShowPlayerGotThird = "resultsPopupShowPlayerGotThird";
    h.resultsPopupShowPlayerDidntPlace = "resultsPopupShowPlayerDidntPlace";
    h.openHistoryPressed = "openHistoryPressed";
    h.statsBackButtonPressed = "statsBackButtonPressed";
    h.endAlternateNextButton = "endAlternateNextButton";
    h.endAlternateCloseButton = "endAlternateCloseButton";
}

struct CrownRaceViews : ControlsTest::RenderedControlsFixture {
    static constexpr const char* PLAYER_AVATAR = "crownrace/art/crownrace_banner_player";
    KVT::Testing::RecordingAudioManager audio;
    CrownRaceWorld race;

    CrownRaceViews() : RenderedControlsFixture(1080, 1920) {
        // Comes before any template is instantiated, so that the world knows the race's types when
        // a template refers to them.
        RegisterPodiumCompetitionTypes(world);
        NameSounds(race.manager->GetPodiumEventDefinition()->podiumCompetitionAudioHooks);
        auto& access = race.manager->gameAccess;
        access.playerSelectedTitleText = [] { return std::string("Card Shark"); };
        // The callback holds the fixture's address and loads the picture only when asked, so the
        // fixture must stay in place for as long as the race may call it.
        access.playerAvatar = [this] {
            auto texture = world.GetResources().Load<Engine::Texture>(PLAYER_AVATAR);
            return std::make_shared<Engine::Sprite>(Engine::Sprite::FromTexture(texture));
        };
        auto* definition = race.manager->GetPodiumEventDefinition();
        definition->eventEndWonPopupControllerAsset = "crownrace/TBXPodiumCompetitionEndWin";
        definition->eventEndLossPopupControllerAsset = "crownrace/TBXPodiumCompetitionEndLoss";
        definition->eventStartPopupControllerAsset = "crownrace/TBXPodiumCompetitionStart";
        race.manager->uiManager = ui.get();
        // Has to be set before the step below, which creates the race and copies the flag into it.
        // From then on popups come from the three templates named above and the manager's `shown`
        // list stays empty.
        race.manager->realPopups = true;
        // Wednesday noon is two and a half days into the six, well away from both the start and
        // the end.
        race.At(Day(2, 12));
    }
    // Needs an active race, as the pointer is not checked; the Archive and Human helpers below
    // depend on it too. RacePtr gives shared ownership, for a caller that must keep the race
    // alive.
    TBXPodiumCompetitionEventInstance& Race() { return *race.manager->active(); }
    std::shared_ptr<TBXPodiumCompetitionEventInstance> RacePtr() {
        return race.manager->activeEventOfKind();
    }
    TBXPodiumCompetitionProgressArchive& Archive() { return Race().progressArchive(); }
    TBXPodiumCompetitionParticipantHuman& Human() { return *Archive().GetHumanParticipant(); }
    // Rivals hold 1000, 950, ... 350 crowns and the player sits at `rank`.
    void SetStandings(std::int32_t rank) {
        std::int32_t k = 0;
        // The counter moves on for bots only, since the cast skips the player, so fourteen bots
        // get 1000 down to 1000 - 50 * 13 = 350.
        for (const auto& p : Archive().participants)
            if (auto* bot = dynamic_cast<Bot*>(p.get())) bot->collectionAmount = 1000 - 50 * k++;
        // Puts the player half a step above the bot that would otherwise hold the rank, so there
        // are no ties: rank 1 gives 1025, rank 3 gives 925, between 950 and 900, and rank 15 gives
        // 325, below the last bot.
        Archive().collectionAmount = 1025 - 50 * (rank - 1);
        // Sorting comes last because the order depends on the counts set above.
        Archive().GetSortedParticipants(true);
    }
    Engine::Object& Instantiate(const std::string& path) {
        auto made = world.GetResources().Load<Engine::ObjectTemplate>(path);
        EXPECT_TRUE(made) << path;
        return *world.Instantiate(*made, canvasObject);
    }
    bool Played(const std::string& hook) const {
        // Matches the whole name and tells only whether it was played; a test of order or repeats
        // has to read audio.played itself.
        return std::find(audio.played.begin(), audio.played.end(), hook) != audio.played.end();
    }
    // Renders offscreen into CROWN_RACE_SHOTS/<name>.png when that is set.
    void Render(const std::string& name) { RenderTo("CROWN_RACE_SHOTS", name); }
};

}  // namespace TBX::DynamicEvent::PodiumCompetition::Testing
