#include "game/results/RummyGameResultsElements2Players.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteSource.h"
#include "game/results/RummyGameResultsController.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"

namespace Rummy::Results {

void RummyGameResultsElements2Players::DescribeFields(
    Engine::FieldTable<RummyGameResultsElements2Players>& t) {
    using E = RummyGameResultsElements2Players;
    RummyGameResultsElements::DescribeFields(t.As<RummyGameResultsElements>());
    t.Field("pageTwoTrophyImage", &E::pageTwoTrophyImage)
        .Field("podiumContainer", &E::podiumContainer)
        .Field("pageTwoGodRayGroup", &E::pageTwoGodRayGroup)
        .Field("pageTwoBoxes", &E::pageTwoBoxes)
        .Field("firstPlaceTrophy", &E::firstPlaceTrophy)
        .Field("firstPlaceOnlineTrophy", &E::firstPlaceOnlineTrophy)
        .Field("pageTwoTrophyDefaultFastMaterial", &E::pageTwoTrophyDefaultFastMaterial)
        .Field("secondPlaceTrophy", &E::secondPlaceTrophy);
}

void RummyGameResultsElements2Players::SetupPageTwo() {
    SetupPageTwoCommon();
    humanWon = content.humanPlacement == 0;
    const RummyGameResultsLeagues& leagues = content.leagues;
    // A special opponent's game shows its progress in place of the trophy.
    if (auto* podium = podiumContainer.Get()) podium->SetActive(!leagues.specialOpponentGame());
    if (auto* trophy = pageTwoTrophyImage.Get()) {
        const std::string& path = !humanWon              ? secondPlaceTrophy
                                  : content.isOnlineGame ? firstPlaceOnlineTrophy
                                                         : firstPlaceTrophy;
        if (auto picture =
                path.empty() ? nullptr : GetWorld().GetResources().Load<Engine::Texture>(path)) {
            Engine::SpriteSource source;
            source.texture = std::move(picture);
            trophy->SetSprite(source.Build());
        }
        if (!humanWon && pageTwoTrophyDefaultFastMaterial)
            trophy->SetMaterial(pageTwoTrophyDefaultFastMaterial);
    }
    if (auto* rays = pageTwoGodRayGroup.Get()) rays->SetActive(humanWon);
    for (std::size_t i = 0; i < pageTwoBoxes.size(); ++i) {
        RummyScoreBox* box = pageTwoBoxes[i].Get();
        if (!box) continue;
        if (i >= content.players.size()) {
            box->GetObject().SetActive(false);
            continue;
        }
        box->GetObject().SetActive(true);
        box->Init(RummyScoreBoxState::GameResults);
        box->SetTotalScoreText(content.players[i].totalScoreText);
        box->SetAvatarPicture(content.players[i].avatar);
        box->SetAvatarOutlineEnabled(IsSpecialOpponentSeat(content.players[i].seat));
        // The winner's box gleams: the person's when the person won.
        box->SetGleamActive(humanWon == content.players[i].showArrow);
        if (!leagues.awardsLeaguesPoints) continue;
        // A world-cup game shows the badge on the first box only.
        if (leagues.isWorldCupGame && i > 0) {
            if (auto* badge = box->leaguesPointsBadge.Get()) badge->GetObject().SetActive(false);
            continue;
        }
        if (leagues.pointsBadge)
            if (auto* badge = box->leaguesPointsBadge.Get()) {
                Engine::SpriteSource source;
                source.texture = leagues.pointsBadge;
                badge->SetSprite(source.Build());
                // The picture in its own colours, not the template's tint.
                badge->SetColor({1, 1, 1, badge->GetColor().a});
            }
        if (i < leagues.placementPointsTexts.size())
            box->SetLeaguesPointsText(leagues.placementPointsTexts[i]);
    }
}

void RummyGameResultsElements2Players::LeaguesStep() {
    if (!content.leagues.awardsLeaguesPoints) {
        OnAnimationsFinished();
        return;
    }
    After(LEAGUES_POINTS_DELAY, [this] {
        float length = 0.0f;
        for (std::size_t i = 0; i < pageTwoBoxes.size(); ++i)
            if (RummyScoreBox* box = pageTwoBoxes[i].Get()) {
                const float l = box->PlayLeaguesPointsAnimation();
                if (i == 0) length = l;
            }
        if (controller)
            controller->PlaySound("resultsScreenPointsSound", RummyResultsSounds::kSingleSound);
        // A beaten special opponent's bar fills up to this win before the end.
        After(length, [this] {
            if (humanWon)
                FinishAfterSpecialOpponentProgress();
            else
                OnAnimationsFinished();
        });
    });
}

Engine::UI::Image* RummyGameResultsElements2Players::LeaguesPointsBadgeToAnimate() const {
    const auto at = static_cast<std::size_t>(content.humanPlacement);
    const RummyScoreBox* box = at < pageTwoBoxes.size() ? pageTwoBoxes[at].Get() : nullptr;
    return box ? box->leaguesPointsBadge.Get() : nullptr;
}

void RummyGameResultsElements2Players::ForceUpdateLeaguesPoints() {
    for (auto& handle : pageTwoBoxes)
        if (RummyScoreBox* box = handle.Get()) box->SetLeaguesPointsAnimationEnd();
}

void RummyGameResultsElements2Players::PlayAnimation() {
    if (auto* two = pageTwo.Get()) two->SetActive(true);
    const float delay = PresentDuration();
    const bool special = content.leagues.specialOpponentGame();
    // The placement sound: the special opponent's own in a game against it.
    const char* sound = nullptr;
    int soundIndex = RummyResultsSounds::kSingleSound;
    if (humanWon && special) {
        sound = "gameResultsWonAgainstSpecialOpponentShown";
    } else if (humanWon) {
        sound = "finalResultsPlacementSounds", soundIndex = 0;
    } else if (special) {
        sound = "gameResultsLostToSpecialOpponentShown";
    } else {
        sound = "finalResultsPlacementSounds", soundIndex = 1;
    }
    if (humanWon && special) {
        // Beating a special opponent shows its progress, not the trophy; a
        // reward about to be granted keeps the buttons until it is.
        if (content.leagues.specialOpponentRewardPending) SetNextButtonInteractable(false);
        if (auto* trophy = pageTwoTrophyImage.Get()) trophy->GetObject().SetActive(false);
        if (auto* rays = pageTwoGodRayGroup.Get()) rays->SetActive(false);
        if (!IsPageOneActive()) DrawSpecialOpponentBarBeforeWin();
        After(delay, [this] { LeaguesStep(); });
    } else if (auto* clip = trophyAnimation.Get();
               humanWon && clip && clip->Player().DefaultClip()) {
        // The trophy's clip plays once the screen has come in; the trophy
        // and its rays show as it begins.
        if (auto* trophy = pageTwoTrophyImage.Get()) trophy->GetObject().SetActive(false);
        if (auto* rays = pageTwoGodRayGroup.Get()) rays->SetActive(false);
        After(delay, [this] {
            if (auto* trophy = pageTwoTrophyImage.Get()) trophy->GetObject().SetActive(true);
            if (auto* rays = pageTwoGodRayGroup.Get()) rays->SetActive(true);
        });
        sequenceTweener = KVT::UI::KVTClipAnimationTweener::Create(
            clip, clip->Player().DefaultClip(), delay, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
            [handle = Engine::Handle<RummyGameResultsElements2Players>(this)] {
                if (auto* self = handle.Get()) {
                    self->sequenceTweener.reset();
                    self->LeaguesStep();
                }
            });
        sequenceTweener->Start();
    } else if (humanWon) {
        // The trophy and its rays appear once the screen has come in.
        if (auto* trophy = pageTwoTrophyImage.Get()) trophy->GetObject().SetActive(false);
        if (auto* rays = pageTwoGodRayGroup.Get()) rays->SetActive(false);
        trophyRevealPending = true;
        After(delay, [this] {
            trophyRevealPending = false;
            if (auto* trophy = pageTwoTrophyImage.Get()) trophy->GetObject().SetActive(true);
            if (auto* rays = pageTwoGodRayGroup.Get()) rays->SetActive(true);
            LeaguesStep();
        });
    } else {
        After(delay, [this] { LeaguesStep(); });
    }
    if (controller) resultsPlacementAudio = controller->PlaySound(sound, soundIndex);
}

void RummyGameResultsElements2Players::StopAllAnimations(bool isDismissing) {
    // A trophy clip still playing ends at once with its completion, which
    // goes on to the leagues step; the timers below stop that step.
    if (auto clip = std::move(sequenceTweener); clip && !clip->tweenCompleted())
        clip->Remove(true, true);
    // A trophy still to be revealed ends at once, as if it had been shown.
    const bool finishNow = trophyRevealPending;
    trophyRevealPending = false;
    RummyGameResultsElements::StopAllAnimations(isDismissing);
    if (auto* trophy = pageTwoTrophyImage.Get()) trophy->GetObject().SetActive(true);
    if (auto* rays = pageTwoGodRayGroup.Get()) rays->SetActive(humanWon);
    // Its completion goes on to the leagues step: without leagues points that
    // finishes at once; with them the stop has ended that step's timers too.
    if (finishNow && !content.leagues.awardsLeaguesPoints) OnAnimationsFinished();
}

}  // namespace Rummy::Results
