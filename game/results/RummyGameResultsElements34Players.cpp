/*
 * Fills the podium page from the shared results content and then runs its timed show. SetupPageTwo
 * writes the texts, pictures and outlines and works out humanPlayerPlacement, the index that later
 * picks the podium clip, the placement sound and the badge to animate. PlayAnimation waits, then
 * takes the plain or the leagues path, each a chain of After callbacks timed by the length of the
 * clip just played. StopAllAnimations and ForceUpdateLeaguesPoints put the page into end states
 * without waiting for that chain. Handles are resolved at each use, and an empty one skips its
 * step.
 */
#include "game/results/RummyGameResultsElements34Players.h"

#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteSource.h"
#include "game/results/RummyGameResultsController.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace Rummy::Results {

void RummyGameResultsElements34Players::DescribeFields(
    Engine::FieldTable<RummyGameResultsElements34Players>& t) {
    using E = RummyGameResultsElements34Players;
    // The base class describes its own fields through the same table, so inherited ones such as
    // pageTwo are bound along with the fields below.
    RummyGameResultsElements::DescribeFields(t.As<RummyGameResultsElements>());
    t.Field("pTwoEndingContainer", &E::pTwoEndingContainer)
        .Field("pTwoEndingText", &E::pTwoEndingText)
        .Field("pTwoEndingImage", &E::pTwoEndingImage)
        .Field("pTwoPodiumImages", &E::pTwoPodiumImages)
        .Field("pTwoPodiumText", &E::pTwoPodiumText)
        .Field("pTwoEndingSpecialOpponentAvatarOutlineComponent",
               &E::pTwoEndingSpecialOpponentAvatarOutlineComponent)
        .Field("pTwoPodiumSpecialOpponentAvatarOutlineComponents",
               &E::pTwoPodiumSpecialOpponentAvatarOutlineComponents)
        .Field("podiumAnimationComponent", &E::podiumAnimationComponent)
        .Field("podiumAnimations", &E::podiumAnimations)
        .Field("leaguesPodiumAnimation", &E::leaguesPodiumAnimation)
        .Field("leaguesPodiumRibbons", &E::leaguesPodiumRibbons)
        .Field("leaguesPodiumHexagons", &E::leaguesPodiumHexagons)
        .Field("leaguesPointsBadges", &E::leaguesPointsBadges)
        .Field("leaguesPointsText", &E::leaguesPointsText)
        .Field("optionalSpecialOpponentContainer", &E::optionalSpecialOpponentContainer);
}

namespace {
void SetOutline(const Engine::Handle<KVT::UI::KVTOutlineEffectCore>& outline, bool enabled) {
    if (auto* o = outline.Get()) o->SetEnabled(enabled);
}
void SetPicture(const Engine::Handle<Engine::UI::Image>& image,
                const std::shared_ptr<Engine::Texture>& picture) {
    // Without a picture the image keeps the sprite it already has, as a seat's avatar may be none.
    auto* i = image.Get();
    if (!i || !picture) return;
    Engine::SpriteSource source;
    source.texture = picture;
    i->SetSprite(source.Build());
    // The tint goes to white so that the picture shows in its own colours; the alpha is carried
    // over, so a faded image stays as faded as it was.
    i->SetColor({1, 1, 1, i->GetColor().a});
}
}  // namespace

void RummyGameResultsElements34Players::SetupPageTwo() {
    const RummyGameResultsLeagues& leagues = content.leagues;
    // The index of the person's box in display order, 0 when no box has the arrow. It is a podium
    // place and not a rank: with totals 100, 90, 90 and the person in the third box it is 2, while
    // content.humanPlacement counts only strictly higher totals and is 1.
    humanPlayerPlacement = 0;
    for (std::size_t i = 0; i < content.players.size(); ++i)
        if (content.players[i].showArrow) humanPlayerPlacement = static_cast<int>(i);
    if (leagues.isLeaguesGame && leagues.pointsBadge)
        for (const auto& badge : leaguesPointsBadges) SetPicture(badge, leagues.pointsBadge);
    if (auto* ending = pTwoEndingContainer.Get()) {
        // The notice is for the fourth box alone. This test also guards the read of players[3];
        // with three players the container is hidden and its old contents don't matter.
        const bool four = content.players.size() >= 4;
        ending->SetActive(four);
        if (four) {
            const RummyScoreBoxContent& last = content.players[3];
            if (auto* text = pTwoEndingText.Get())
                text->SetText(KVT::Content::KVTLocalization::Get(
                    KVT::Content::LocKey::Game::END_GAME_SCORE_LAST_PLACE, last.totalScoreText));
            SetPicture(pTwoEndingImage, last.avatar);
            SetOutline(pTwoEndingSpecialOpponentAvatarOutlineComponent,
                       IsSpecialOpponentSeat(last.seat));
        }
    }
    // Each of the three lists is checked against its own size, since they may be shorter than the
    // podium. A place without a player has its text and image switched off: with two players, i =
    // 2 is hidden. SetActive(true) matters too, as it brings back a place hidden by an earlier
    // setup.
    for (std::size_t i = 0; i < static_cast<std::size_t>(NUM_PODIUMS); ++i) {
        const bool used = i < content.players.size();
        if (i < pTwoPodiumText.size())
            if (auto* text = pTwoPodiumText[i].Get()) {
                text->GetObject().SetActive(used);
                if (used) text->SetText(content.players[i].totalScoreText);
            }
        if (i < pTwoPodiumImages.size())
            if (auto* image = pTwoPodiumImages[i].Get()) {
                image->GetObject().SetActive(used);
                if (used) SetPicture(pTwoPodiumImages[i], content.players[i].avatar);
            }
        if (used && i < pTwoPodiumSpecialOpponentAvatarOutlineComponents.size())
            SetOutline(pTwoPodiumSpecialOpponentAvatarOutlineComponents[i],
                       IsSpecialOpponentSeat(content.players[i].seat));
    }
    // Bounded by the labels, by four placements and by the texts given. Without the leagues the
    // texts are empty, so the labels keep what they show.
    for (std::size_t p = 0; p < leaguesPointsText.size() && p < 4; ++p)
        if (auto* text = leaguesPointsText[p].Get();
            text && p < leagues.placementPointsTexts.size())
            text->SetText(leagues.placementPointsTexts[p]);
    // Page two stays hidden through the common setup and comes back only when page one is not the
    // active page.
    if (auto* two = pageTwo.Get()) two->SetActive(false);
    if (auto* special = optionalSpecialOpponentContainer.Get())
        special->SetActive(leagues.specialOpponentGame());
    SetupPageTwoCommon();
    if (!IsPageOneActive()) {
        if (auto* two = pageTwo.Get()) two->SetActive(true);
        // The end pose is for a podium that won't rise now: the controller displays another
        // element, or the results came up at launch. Otherwise the podium waits at its clip's
        // start for PlayAnimation. Without a controller only the launch flag decides.
        PosePodium((controller && controller->currentlyDisplayedElement != this) ||
                   displayedAtGameLaunch);
    }
}

// Answers 0 whenever nothing plays (no component, an empty or unknown name, or a refused Play).
// Callers add the result to their delays, so a missing clip shortens the sequence but never stops
// it from finishing.
float RummyGameResultsElements34Players::PlayPodiumClip(const std::string& name) {
    auto* component = podiumAnimationComponent.Get();
    if (!component || name.empty()) return 0.0f;
    auto& player = component->Player();
    auto* state = player.FindState(name);
    if (!state || !player.Play(name)) return 0.0f;
    return state->Length();
}

void RummyGameResultsElements34Players::PosePodium(bool atEnd) {
    auto* component = podiumAnimationComponent.Get();
    const auto at = static_cast<std::size_t>(humanPlayerPlacement);
    // The cast turns a negative placement into a huge index, so this one comparison rejects both
    // ends of the range.
    if (!component || at >= podiumAnimations.size()) return;
    auto& player = component->Player();
    auto* state = player.FindState(podiumAnimations[at]);
    if (!state) return;
    // The clip is started only to be posed: its time is set, Sample applies that moment to the
    // objects, and Stop comes last so the clip doesn't run on from there.
    player.Play(podiumAnimations[at]);
    state->SetNormalizedTime(atEnd ? 1.0f : 0.0f);
    component->Sample();
    player.Stop();
}

void RummyGameResultsElements34Players::ShowHexagons(bool visible) {
    for (const auto& h : leaguesPodiumHexagons)
        if (auto* o = h.Get()) o->SetActive(visible);
}

void RummyGameResultsElements34Players::PlayAnimation() {
    // Read now and captured by value, so the path is settled when the animation is asked for and
    // not after the delay.
    const bool leagues = content.leagues.isLeaguesGame;
    After(PODIUM_ANIM_DELAY, [this, leagues] {
        // Turned to page one before the podium rose: it never does.
        if (IsPageOneActive()) return;
        if (leagues)
            LeaguesPodium();
        else
            PlainPodium();
    });
}

// Finishes PODIUM_HOLD after the clip ends: a 2 s clip leads to OnAnimationsFinished after 3.5 s,
// a missing one after 1.5 s. The hexagons belong to the leagues and are hidden here.
void RummyGameResultsElements34Players::PlainPodium() {
    if (auto* two = pageTwo.Get()) two->SetActive(true);
    ShowHexagons(false);
    const auto at = static_cast<std::size_t>(humanPlayerPlacement);
    const float length = at < podiumAnimations.size() ? PlayPodiumClip(podiumAnimations[at]) : 0.0f;
    After(length + PODIUM_HOLD, [this] { OnAnimationsFinished(); });
    if (controller)
        resultsPlacementAudio =
            controller->PlaySound("finalResultsPlacementSounds", humanPlayerPlacement);
}

// Null when the placement has no entry or its handle is empty, so callers must check.
Engine::UI::Image* RummyGameResultsElements34Players::LeaguesPointsBadgeToAnimate() const {
    const auto at = static_cast<std::size_t>(humanPlayerPlacement);
    return at < leaguesPointsBadges.size() ? leaguesPointsBadges[at].Get() : nullptr;
}

// Runs in two stages. The podium clip plays and stands for LEAGUES_PODIUM_TO_TOKEN_DELAY, then the
// ribbons fade while the token clip plays. With clips of 2 s and 1 s, the tokens start at 3.75 s
// and the finish is reached at 4.75 s.
void RummyGameResultsElements34Players::LeaguesPodium() {
    if (auto* two = pageTwo.Get()) two->SetActive(true);
    DrawSpecialOpponentBarBeforeWin();
    const auto at = static_cast<std::size_t>(humanPlayerPlacement);
    const float length = at < podiumAnimations.size() ? PlayPodiumClip(podiumAnimations[at]) : 0.0f;
    // This placement sound is not kept.
    if (controller) controller->PlaySound("finalResultsPlacementSounds", humanPlayerPlacement);
    After(length + LEAGUES_PODIUM_TO_TOKEN_DELAY, [this] {
        // The ribbons fade away and the hexagons carry the points tokens.
        for (auto& t : ribbonTweens_)
            if (t && !t->tweenCompleted()) t->Remove(false, false);
        // Fades left from an earlier run are gone by now, so the list holds only those started
        // below, which StopAllAnimations must be able to reach.
        ribbonTweens_.clear();
        for (const auto& handle : leaguesPodiumRibbons) {
            auto* ribbon = handle.Get();
            if (!ribbon) continue;
            // The colour is taken once, before the fade, so every step scales the same alpha: from
            // 0.8, half way gives 0.4. Scaling the current colour instead would compound from step
            // to step.
            const Engine::Color from = ribbon->GetColor();
            auto fade = std::make_shared<KVT::UI::KVTGenericTweener>(
                [handle, from](float f, bool) {
                    // The handle is resolved at each step, since the ribbon may be destroyed while
                    // the fade runs.
                    if (auto* r = handle.Get())
                        r->SetColor({from.r, from.g, from.b, from.a * (1.0f - f)});
                },
                RIBBONS_DISAPPEAR_DURATION, RIBBONS_DISAPPEAR_DELAY);
            ribbonTweens_.push_back(fade);
            fade->Start();
        }
        ShowHexagons(true);
        // With no token clip the length is 0, and the finish follows without a further wait.
        const float tokens = PlayPodiumClip(leaguesPodiumAnimation);
        if (controller)
            controller->PlaySound("resultsScreenPointsSound", RummyResultsSounds::kSingleSound);
        After(tokens, [this] { FinishAfterSpecialOpponentProgress(); });
    });
}

// Sets at once what the second stage of LeaguesPodium reaches over time: ribbons fully transparent
// with their colours kept, hexagons visible. It starts no tween and plays no clip.
void RummyGameResultsElements34Players::ForceUpdateLeaguesPoints() {
    for (const auto& handle : leaguesPodiumRibbons)
        if (auto* ribbon = handle.Get()) {
            Engine::Color c = ribbon->GetColor();
            c.a = 0.0f;
            ribbon->SetColor(c);
        }
    ShowHexagons(true);
}

void RummyGameResultsElements34Players::StopAllAnimations(bool isDismissing) {
    RummyGameResultsElements::StopAllAnimations(isDismissing);
    for (auto& t : ribbonTweens_)
        if (t && !t->tweenCompleted()) t->Remove(false, false);
    ribbonTweens_.clear();
    // Posed last, so a podium stopped midway, or before it rose, still stands at its clip's end.
    PosePodium(true);
}

}  // namespace Rummy::Results
