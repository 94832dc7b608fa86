/*
 * Draws one participant on a ranked stand and animates two stands trading participants. The
 * participant shown is the one held by the stand's participant view, so a trade moves data between
 * the views while each view stays with its own stand. During a hop the two views fly to each
 * other's places; at the landing the data is swapped and the views jump back home, which looks as
 * if the avatars had stayed where they landed. Both sides share one Hop record, which makes sure
 * that the swap and the completion callback each happen once.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionStandView.h"

#include <cmath>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionAudioHooks.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionGameAccess.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionParticipant.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionProgressArchive.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteField.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"

namespace TBX::DynamicEvent::PodiumCompetition {

using Stand = TBXPodiumCompetitionStandView;
using Engine::Vector3;

namespace {

// A template colour of transparent black means "leave the colour as it is".
bool IsUnset(const Engine::Color& c) {
    // The squared length is compared with a tiny limit to absorb rounding. Black with an alpha of
    // 1/255 gives about 0.000015, far above the limit, and so still counts as a set colour.
    return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f;
}

void Show(const Engine::Handle<Engine::Object>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

void SetText(const Engine::Handle<Engine::UI::Label>& label, std::string_view text) {
    if (auto* l = label.Get()) l->SetText(text);
}

Vector3 Times(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
Vector3 Over(Vector3 a, Vector3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
bool Differ(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) >= 1e-4f || std::fabs(a.y - b.y) >= 1e-4f ||
           std::fabs(a.z - b.z) >= 1e-4f;
}

// Null when the stand has no participant view; callers must check before use.
Engine::Transform* ViewTransform(const Stand& stand) {
    auto* view = stand.GetParticipantView();
    return view ? &view->GetObject().GetTransform() : nullptr;
}

}  // namespace

void Stand::DescribeFields(Engine::FieldTable<Stand>& t) {
    t.Field("rankLabel", &Stand::rankLabel)
        .Field("avatarParent", &Stand::avatarParent)
        .Field("collectionCount", &Stand::collectionCount)
        .Field("nameplateDefaultLabel", &Stand::nameplateDefaultLabel)
        .Field("nameplateHumanLabel", &Stand::nameplateHumanLabel)
        .Field("participantView", &Stand::participantView)
        .Field("imgBanner", &Stand::imgBanner)
        .Field("imgNameplate", &Stand::imgNameplate)
        .Field("crownBorderHuman", &Stand::crownBorderHuman)
        .Field("nameplateBorderHuman", &Stand::nameplateBorderHuman)
        .Field("nameplateBackgroundHuman", &Stand::nameplateBackgroundHuman)
        .Field("bannerBorderHuman", &Stand::bannerBorderHuman)
        .Field("sprBannerFirst", &Stand::sprBannerFirst)
        .Field("sprBannerSecond", &Stand::sprBannerSecond)
        .Field("sprBannerThird", &Stand::sprBannerThird)
        .Field("sprBannerPlayer", &Stand::sprBannerPlayer)
        .Field("sprBannerNPC", &Stand::sprBannerNPC)
        .Field("sprBannerBorderFirst", &Stand::sprBannerBorderFirst)
        .Field("sprBannerBorderSecond", &Stand::sprBannerBorderSecond)
        .Field("sprBannerBorderThird", &Stand::sprBannerBorderThird)
        .Field("colorNameplateFirst", &Stand::colorNameplateFirst)
        .Field("colorNameplateSecond", &Stand::colorNameplateSecond)
        .Field("colorNameplateThird", &Stand::colorNameplateThird)
        .Field("colorNameplateDefault", &Stand::colorNameplateDefault)
        .Field("colorNameTextFirst", &Stand::colorNameTextFirst)
        .Field("colorNameTextSecond", &Stand::colorNameTextSecond)
        .Field("colorNameTextThird", &Stand::colorNameTextThird)
        .Field("colorNameTextDefault", &Stand::colorNameTextDefault)
        .Field("animationController", &Stand::animationController)
        .Field("btnAvatar", &Stand::btnAvatar)
        .Field("allowAvatarInteraction", &Stand::allowAvatarInteraction);
}

Stand::~TBXPodiumCompetitionStandView() {
    // A pending launch timer must not outlive the stand that started it.
    StopHopTimer();
}

Stand::ParticipantPtr Stand::ShownParticipant() const {
    const auto* view = participantView.Get();
    return view ? view->GetData() : nullptr;
}

std::int32_t Stand::ShownRank(const TBXPodiumCompetitionParticipant* participant) const {
    // A rank assigned to the stand wins over the participant's own, with a negative value meaning
    // none is assigned. This lets a participant take on the rank of whichever stand it hops to,
    // even though its own rank field says something else.
    if (optionalAssignedStandRank >= 0) return optionalAssignedStandRank;
    return participant ? participant->rank : 0;
}

void Stand::PopulateWithParticipantData(const ParticipantPtr& participant) {
    const bool isHuman = participant && participant->IsHuman();
    const std::int32_t rank = ShownRank(participant.get());
    Show(crownBorderHuman, isHuman);
    Show(nameplateBorderHuman, isHuman);
    Show(nameplateBackgroundHuman, isHuman);
    // The human's banner border is reserved for the first three ranks, matching the three border
    // sprites chosen at the end of this method.
    if (auto* border = bannerBorderHuman.Get()) border->GetObject().SetActive(isHuman && rank < 4);
    auto* view = participantView.Get();
    // An empty stand shows question marks and the default look. The view's data is cleared too,
    // since later calls read the shown participant from there and would otherwise still find the
    // old one.
    if (!participant) {
        SetText(rankLabel, "");
        SetText(collectionCount, "?");
        SetText(nameplateDefaultLabel, "?");
        if (view) view->data = nullptr;
        if (auto* plate = imgNameplate.Get(); plate && !IsUnset(colorNameplateDefault))
            plate->SetColor(colorNameplateDefault);
        if (auto* name = nameplateDefaultLabel.Get(); name && !IsUnset(colorNameTextDefault))
            name->SetColor(colorNameTextDefault);
        SetBannerWithSprite(sprBannerNPC);
        return;
    }
    SetText(rankLabel, TBXPodiumCompetitionParticipant::GetRankTextForRank(rank));
    SetText(collectionCount, KVT::Content::LocalizationExtensions::ToDelimitedString(
                                 participant->GetCollectionAmount()));
    const std::string title = participant->GetSelectedProgressionTitle();
    SetText(nameplateDefaultLabel, title);
    SetText(nameplateHumanLabel, title);
    if (view) view->Populate(participant);
    const Engine::Color plates[] = {colorNameplateFirst, colorNameplateSecond, colorNameplateThird,
                                    colorNameplateDefault};
    const Engine::Color names[] = {colorNameTextFirst, colorNameTextSecond, colorNameTextThird,
                                   colorNameTextDefault};
    // Ranks 1 to 3 map to entries 0 to 2 and everything else to the default entry 3. Rank 2 gives
    // entry 1, the second-place colours and banner; rank 7 gives entry 3, the default colours and
    // the player or NPC banner.
    const int byRank = rank >= 1 && rank <= 3 ? rank - 1 : 3;
    if (auto* plate = imgNameplate.Get(); plate && !IsUnset(plates[byRank]))
        plate->SetColor(plates[byRank]);
    if (auto* name = nameplateDefaultLabel.Get(); name && !IsUnset(names[byRank]))
        name->SetColor(names[byRank]);
    const std::optional<Engine::Sprite>* banners[] = {&sprBannerFirst, &sprBannerSecond,
                                                      &sprBannerThird};
    // The banner array has only three entries, so the default index 3 must be caught before the
    // lookup.
    SetBannerWithSprite(byRank < 3 ? *banners[byRank] : isHuman ? sprBannerPlayer : sprBannerNPC);
    const std::optional<Engine::Sprite>* borders[] = {&sprBannerBorderFirst, &sprBannerBorderSecond,
                                                      &sprBannerBorderThird};
    if (auto* border = bannerBorderHuman.Get(); border && byRank < 3)
        border->SetSprite(*borders[byRank]);
}

// The flag makes OnAvatarPressed ignore presses, while the raycast target decides whether the
// avatar image receives them at all. The two are kept in step here.
void Stand::EnableAvatarInteraction(bool enabled) {
    allowAvatarInteraction = enabled;
    if (auto* view = participantView.Get())
        if (auto* image = view->avatar.Get()) image->SetRaycastTarget(enabled);
}

void Stand::RefreshAvatar() {
    if (auto* view = participantView.Get()) view->RefreshAvatar();
}

void Stand::SetBannerWithSprite(const std::optional<Engine::Sprite>& sprite) {
    if (auto* banner = imgBanner.Get()) banner->SetSprite(sprite);
}

// Start and end point of the hop flights. A stand without an avatar parent uses its own position
// instead.
Vector3 Stand::GetAvatarContainerPosition() const {
    const auto* parent = avatarParent.Get();
    return parent ? parent->GetTransform().Position() : GetObject().GetTransform().Position();
}

// Changes only the text. The participant's amount is untouched, so the next populate, including
// the one in a swap, writes the real amount again.
void Stand::OverrideCollectionAmount(std::int32_t amount) {
    SetText(collectionCount, KVT::Content::LocalizationExtensions::ToDelimitedString(amount));
}

void Stand::SwapParticipant(Stand& other) {
    // Both participants are read before either stand is repopulated, because the first populate
    // overwrites this stand's data. The shared pointers also keep both alive throughout. Null on
    // either side is allowed and leaves the other stand empty.
    const auto mine = ShownParticipant();
    const auto theirs = other.ShownParticipant();
    PopulateWithParticipantData(theirs);
    other.PopulateWithParticipantData(mine);
}

void Stand::OnCreated() {
    if (auto* button = btnAvatar.Get()) {
        Engine::Handle<Stand> self(this);
        button->onClick.AddListener([self] {
            if (auto* stand = self.Get()) stand->OnAvatarPressed();
        });
    }
}

void Stand::OnAvatarPressed() {
    const auto participant = ShownParticipant();
    // Only the player's own avatar opens the selector, and only while interaction is allowed. The
    // participant is looked up at the press, so the check holds after swaps as well.
    if (!allowAvatarInteraction || !participant || !participant->IsHuman()) return;
    const auto* archive = participant->enteredEvent;
    const auto* access = archive ? archive->access : nullptr;
    if (!access || !access->openAvatarSelector) return;
    Engine::Handle<Stand> self(this);
    // The selector may report back after the stand has gone, hence the handle. The refresh goes to
    // whatever the stand shows by then.
    access->openAvatarSelector([self] {
        if (auto* stand = self.Get()) stand->RefreshAvatar();
    });
}

void Stand::PlayAnimationCrown(Action onCompletion) {
    animationController.PlayAnimationCrown(std::move(onCompletion));
}

void Stand::PlayAnimationEnd() {
    const auto participant = ShownParticipant();
    // Turns a rank counted from 1 into a list index: rank 1 plays entry 0. Rank 0, meaning no rank
    // is known, gives -1 and no landing sound, and ranks past the end of a list are silent as
    // well. The end animation plays in every case.
    const std::int32_t placement = ShownRank(participant.get()) - 1;
    if (placement >= 0 && audioHooks) {
        const auto at = static_cast<std::size_t>(placement);
        const auto& landing = audioHooks->endCrownLandingByPlacement;
        if (at < landing.size()) TBXPodiumCompetitionAudioHooks::Play(landing[at]);
        const auto& you = audioHooks->endAdditionalYouCrownLandingByPlacement;
        if (participant && participant->IsHuman() && at < you.size())
            TBXPodiumCompetitionAudioHooks::Play(you[at]);
    }
    animationController.PlayAnimationEnd();
}

// What both sides of one hop share: the two stands and views, the scales and
// which steps have run.
struct Stand::Hop {
    // Handles, since either stand or view can be destroyed while the animation controllers still
    // hold the callbacks that share this record.
    Engine::Handle<Stand> a, b;
    Engine::Handle<TBXPodiumCompetitionParticipantView> viewA, viewB;
    bool scaling = false;
    Vector3 startA, endA, startB, endB;  // the views' scales over the hop
    Vector3 beforeA, beforeB;            // the views' scales before it
    bool playsHopAudio = false;
    bool isLastHopA = false, isLastHopB = false;
    bool landed = false, aDone = false, bDone = false;
    Action onCompletion;
    std::function<void(float)> onUpdate;

    // Puts a view on the straight line between two points: factor 0 is its own stand, 1 the other
    // one. The scale follows the same factor, but only when the two sides differ in size.
    void Place(Engine::Handle<TBXPodiumCompetitionParticipantView>& view, Vector3 from, Vector3 to,
               float factor, Vector3 start, Vector3 end) {
        auto* v = view.Get();
        if (!v) return;
        auto& transform = v->GetObject().GetTransform();
        transform.SetPosition(from + (to - from) * factor);
        if (scaling) transform.SetLocalScale(Lerp(start, end, factor));
    }
    void Land() {
        if (landed) return;
        // Set before the stands are checked, so the landing is tried once only, whichever callback
        // comes first. If a stand has gone by then, there is no swap.
        landed = true;
        auto* sa = a.Get();
        auto* sb = b.Get();
        if (!sa || !sb) return;
        if (playsHopAudio && sa->audioHooks)
            TBXPodiumCompetitionAudioHooks::PlayNextRandom(sa->audioHooks->screenHopLand);
        sa->SwapParticipant(*sb);
        // Each stand now shows the other participant where its flight ended.
        if (auto* v = viewA.Get()) {
            auto& t = v->GetObject().GetTransform();
            t.SetPosition(sa->GetAvatarContainerPosition());
            // View A arrives with scale endA, and multiplying by endB, its reciprocal, undoes the
            // growth now that the view is back on its own stand. With the 1 and 2 example below, 2
            // times 0.5 gives 1 again.
            if (scaling) t.SetLocalScale(Times(t.LocalScale(), endB));
        }
        if (auto* v = viewB.Get()) {
            auto& t = v->GetObject().GetTransform();
            t.SetPosition(sb->GetAvatarContainerPosition());
            if (scaling) t.SetLocalScale(Times(t.LocalScale(), endA));
        }
        if (scaling) {
            std::swap(startA, endA);
            std::swap(startB, endB);
        }
    }
    void Settle(bool sideA) {
        // Makes sure the swap has happened before completion is reported, even if no update
        // reached the landing point.
        Land();
        auto* stand = (sideA ? a : b).Get();
        auto* v = (sideA ? viewA : viewB).Get();
        if (stand && v) {
            auto& t = v->GetObject().GetTransform();
            t.SetPosition(stand->GetAvatarContainerPosition());
            // Restores the exact scale from before the hop, so rounding or a flight cut short by
            // the landing does not carry over into the next one.
            if (scaling) t.SetLocalScale(sideA ? beforeA : beforeB);
        }
        (sideA ? aDone : bDone) = true;
        // Completion need not wait for both sides. If B is not on its last hop, the end of side A
        // is enough; if A is on its last hop, the end of side B is enough. With only isLastHopB
        // set neither rule applies, and both sides must finish.
        const bool early = (sideA && !isLastHopB) || (!sideA && isLastHopA);
        if ((early || (aDone && bDone)) && onCompletion) {
            // The callback is moved out and cleared before the call, so the other side's later
            // Settle cannot run it again, even if the callback itself starts another hop.
            auto done = std::move(onCompletion);
            onCompletion = nullptr;
            done();
        }
    }
};

// Starts one hop on both stands at once. Four callbacks share the Hop record and keep it alive: an
// update and an end for each side. Stand A's update, or else the first end callback, triggers the
// swap, so the caller must not swap the participants itself.
void Stand::PlayAnimationHopAndUpdate(Stand& other, Action onCompletion,
                                      std::function<void(float)> onUpdate, bool playsHopAudio,
                                      bool isFirstHop, bool isLastHopA, bool isLastHopB,
                                      Stand* earlyTriggerLaunchStand) {
    auto hop = std::make_shared<Hop>();
    hop->a = Engine::Handle<Stand>(this);
    hop->b = Engine::Handle<Stand>(&other);
    hop->viewA = participantView;
    hop->viewB = other.participantView;
    hop->playsHopAudio = playsHopAudio;
    hop->isLastHopA = isLastHopA;
    hop->isLastHopB = isLastHopB;
    hop->onCompletion = std::move(onCompletion);
    hop->onUpdate = std::move(onUpdate);
    // Both stands are reset before either animation starts, because the updates below read the
    // factor and the landed flag left on the stand.
    hopFactor = other.hopFactor = 0.0f;
    hasCurrentHopLanded = other.hasCurrentHopLanded = false;

    auto* ta = ViewTransform(*this);
    auto* tb = ViewTransform(other);
    // Each view starts from its resting place, whatever position an earlier animation left it in.
    if (ta) ta->SetPosition(GetAvatarContainerPosition());
    if (tb) tb->SetPosition(other.GetAvatarContainerPosition());
    if (ta && tb) {
        // Combines stand and view scale into the visible size, and the ratios tell each view how
        // to match the other. With view scales of 1 and stand scales of 1 for A and 2 for B, endA
        // is 2 and endB is 0.5: A's avatar doubles in flight while B's halves. If either view is
        // missing, scaling stays off.
        const Vector3 worldA = Times(GetObject().GetTransform().LocalScale(), ta->LocalScale());
        const Vector3 worldB =
            Times(other.GetObject().GetTransform().LocalScale(), tb->LocalScale());
        hop->scaling = Differ(worldA, worldB);
        hop->endA = Over(worldB, worldA);
        hop->endB = Over(worldA, worldB);
        hop->startA = hop->beforeA = ta->LocalScale();
        hop->startB = hop->beforeB = tb->LocalScale();
    }
    if (playsHopAudio && audioHooks)
        TBXPodiumCompetitionAudioHooks::PlayNextRandom(audioHooks->screenHopStart);

    auto updateA = [hop](float value) {
        auto* sa = hop->a.Get();
        auto* sb = hop->b.Get();
        if (!sa || !sb) return;
        // Reported from A's side only, so the caller's follow step runs once per update of the
        // pair and not twice.
        if (hop->onUpdate) hop->onUpdate(value);
        // From this point on the flight counts as complete: the factor jumps to 1 so the view is
        // placed exactly on the target before the swap. Earlier values are clamped to 0 to 1,
        // which keeps the avatar from overshooting either stand.
        if (value >= TBXPodiumCompetitionPodiumAnimation::HOP_EXIT_UPDATE_NORMALIZEDTIME) {
            sa->hopFactor = 1.0f;
            sa->hasCurrentHopLanded = true;
            sa->animationController.PlayAnimationPodiumLand();
        } else {
            sa->hopFactor = std::clamp(value, 0.0f, 1.0f);
        }
        // After the landing the views are back on their own stands with swapped data, so placing
        // them again would send the wrong avatar across.
        if (!hop->landed)
            hop->Place(hop->viewA, sa->GetAvatarContainerPosition(),
                       sb->GetAvatarContainerPosition(), sa->hopFactor, hop->startA, hop->endA);
        if (sa->hasCurrentHopLanded) hop->Land();
    };
    // Mirrors side A but never lands the hop itself. If B reaches its end first, its view waits at
    // the target until A's update or an end callback does the swap.
    auto updateB = [hop](float value) {
        auto* sa = hop->a.Get();
        auto* sb = hop->b.Get();
        if (!sa || !sb) return;
        if (value >= TBXPodiumCompetitionPodiumAnimation::HOP_EXIT_UPDATE_NORMALIZEDTIME) {
            sb->hopFactor = 1.0f;
            sb->hasCurrentHopLanded = true;
            sb->animationController.PlayAnimationPodiumLand();
        } else {
            sb->hopFactor = std::clamp(value, 0.0f, 1.0f);
        }
        if (!hop->landed)
            hop->Place(hop->viewB, sb->GetAvatarContainerPosition(),
                       sa->GetAvatarContainerPosition(), sb->hopFactor, hop->startB, hop->endB);
    };
    // The last-hop flags cross over: A's controller gets isLastHopB and B's gets isLastHopA, since
    // after the swap each stand carries the other side's participant.
    animationController.PlayAnimationHop(
        updateA, [hop] { hop->Settle(true); }, isFirstHop, isLastHopB);
    other.animationController.PlayAnimationHop(
        updateB, [hop] { hop->Settle(false); }, isFirstHop, isLastHopA);

    if (earlyTriggerLaunchStand) {
        const float launch = animationController.GetFloatParameter(
            animationController.participantPodiumHopStartLaunchClipLengthParamName);
        const float hopAndRebound = animationController.GetFloatParameter(
            animationController.participantPodiumHopHopPlusReboundClipLengthParamName);
        const float speed = animationController.GetFloatParameter(
            animationController.participantPodiumHopSpeedMultiplierParamName);
        // Times the next stand's launch so that a launch clip of this length ends together with
        // this hop. With launch 0.2, hop plus rebound 1.0 and speed 2, a first hop waits (0.2 +
        // 1.0 - 0.2) / 2 = 0.5 seconds; a later hop, which has no launch of its own, waits (1.0 -
        // 0.2) / 2 = 0.4. A speed of 0 or less gives no wait instead of a division by zero.
        const float seconds =
            speed > 0.0f ? ((isFirstHop ? launch : 0.0f) + hopAndRebound - launch) / speed : 0.0f;
        // The stand keeps a single timer, so a launch still pending from an earlier hop is dropped
        // before a new one is set.
        StopHopTimer();
        Engine::Handle<Stand> next(earlyTriggerLaunchStand);
        auto fire = [next] {
            if (auto* stand = next.Get())
                stand->animationController.PlayAnimationStartLaunch_Standalone();
        };
        // Without a timer manager the launch starts at once, so the next stand still gets its
        // animation.
        if (auto* timers = KVT::Timer::KVTTimerManager::instance())
            animationHopTimer = timers->StartCountdownTimer(
                std::max(seconds, 0.0f), [fire](KVT::Timer::KVTTimerBase&) { fire(); });
        else
            fire();
    }
}

void Stand::StopHopTimer() {
    // May be called with no timer running; the reset makes a second call do nothing.
    if (animationHopTimer) animationHopTimer->Stop();
    animationHopTimer.reset();
}

void Stand::CancelAnimations() {
    // The timer goes first, so that a delayed launch cannot start on the next stand after this one
    // has been cancelled and returned to idle.
    StopHopTimer();
    animationController.CancelAnimations(false);
    animationController.PlayAnimationIdle();
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
