// The event page: configuring every layout, the badge row, the replay of
// points (icon flights, bar fills, the finish that catches the start points
// up, the badge animation and the drains), cancelling on a screen-size
// change, the interactivity while animations run, the controls, and the
// first-time overlay.
#include "events/braintraining/KVTBrainTrainingEventPage.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "events/braintraining/KVTBrainTrainingPointsController.h"
#include "events/framework/KVTEventTexts.h"
#include "events/hub/KVTEventBadges.h"
#include "events/hub/KVTEventImages.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Events::BrainTraining {

using Engine::Vector3;
using KVT::UI::KVTGenericTweener;
using KVT::UI::KVTTweenerBase;
using KVT::UI::KVTTweenSequenceController;
using Easing = KVTTweenerBase::TweenEasing;
using Style = KVTTweenerBase::PlayStyle;
using Tier = KVTBrainTrainingEventBadgeTier;
using Params = KVTBrainTrainingAnimationConfig::Params;

namespace {

// The result can be null, so the callers test it or fall back to a default.
KVTBrainTrainingEventsManager* Manager() {
    return KVTBrainTrainingEventsManager::instance();
}

bool Reduced() {
    // A missing manager or an unset callback counts as full animations.
    auto* m = Manager();
    return m && m->brainServices.reducedAnimationsOn && m->brainServices.reducedAnimationsOn();
}

// A value tween with the params' timing, shifted by `offset`.
std::shared_ptr<KVTGenericTweener> Tween(const Params& p, float offset,
                                         std::function<void(float)> apply,
                                         std::function<void()> done = {}, float scale = 1.0f) {
    // The scale divides the whole start time, offset included, as well as the duration. With a
    // duration of 0.4, a delay of 0.2, an offset of 1 and a scale of 2, the tween starts at 0.6
    // seconds and runs for 0.2. The easing stays linear because the shape comes from the params'
    // own curve.
    return std::make_shared<KVTGenericTweener>(
        [apply = std::move(apply)](float f, bool) { apply(f); }, p.duration / scale,
        (offset + p.delay) / scale, Easing::Linear, std::move(done), Style::Once, p.animationCurve);
}

Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) {
    // The factor is not clamped, so a curve that passes 1 carries the color beyond b.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

bool SameColor(Engine::Color a, Engine::Color b) {
    // This is an exact comparison: a bulb part way through its fade matches neither the glow color
    // nor the default one.
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

// ---------------------------------------------------------------------------
// Records of the template

void KVTBrainTrainingEventPageBadgeHelper::DescribeFields(
    Engine::FieldTable<KVTBrainTrainingEventPageBadgeHelper>& t) {
    using B = KVTBrainTrainingEventPageBadgeHelper;
    t.Field("badgeImage", &B::badgeImage)
        .Field("badgeRectTransform", &B::badgeRectTransform)
        .Field("badgeCanvasGroup", &B::badgeCanvasGroup)
        .Field("badgeLayoutElement", &B::badgeLayoutElement);
}

void KVTBrainTrainingEventPageBadgeHelper::SetBadgeImage(const std::string& sprite) {
    Events::UI::SetEventImage(badgeImage.Get(), sprite);
}

void KVTBrainTrainingGameTypeComponents::DescribeFields(
    Engine::FieldTable<KVTBrainTrainingGameTypeComponents>& t) {
    using G = KVTBrainTrainingGameTypeComponents;
    t.Field("headerText", &G::headerText)
        .Field("descText", &G::descText)
        .Field("pointText", &G::pointText)
        .Field("iconImage", &G::iconImage)
        .Field("brainFillImage", &G::brainFillImage)
        .Field("scoreBackgroundImage", &G::scoreBackgroundImage)
        .Field("headerBackgroundImage", &G::headerBackgroundImage)
        .Field("groupImageButton", &G::groupImageButton)
        .Field("pointRectTransform", &G::pointRectTransform)
        .Field("pointSlider", &G::pointSlider)
        .Field("brainAwardAnimationTargetPosition", &G::brainAwardAnimationTargetPosition);
}

void KVTBrainTrainingEventPageElements::DescribeFields(
    Engine::FieldTable<KVTBrainTrainingEventPageElements>& t) {
    // The base class adds its own fields through the same table, viewed as a table of the base
    // type.
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTBrainTrainingEventPageElements;
    // The strings are separate from the member names and need not match them: "cardGameSection"
    // fills cardGameSectionComponents. Renaming a member must leave its string alone.
    t.Field("brainTrainingEventPageCanvasGroup", &E::brainTrainingEventPageCanvasGroup)
        .Field("headerText", &E::headerText)
        .Field("textCountdownTimer", &E::textCountdownTimer)
        .Field("backgroundImage", &E::backgroundImage)
        .Field("cardGameSection", &E::cardGameSectionComponents)
        .Field("miniGameSection", &E::miniGameSectionComponents)
        .Field("badgeProgressTransform", &E::badgeProgressTransform)
        .Field("brainTrainingBadge", &E::brainTrainingBadge)
        .Field("brainBulbImage", &E::brainBulbImage)
        .Field("brainLightRays", &E::brainLightRays)
        .Field("brainLightRaysCanvasGroup", &E::brainLightRaysCanvasGroup)
        .Field("backButton", &E::backButton)
        .Field("playMiniGameButton", &E::playMiniGameButton)
        .Field("settingsButton", &E::settingsButton)
        .Field("ftueButton", &E::ftueButton)
        .Field("rewardsButton", &E::rewardsButton)
        .Field("playMiniGameButtonText", &E::playMiniGameButtonText)
        .Field("rewardsImageReference", &E::rewardsImageReference)
        .Field("completeButtonFlasher", &E::completeButtonFlasher)
        .Field("smallConfetti", &E::smallConfetti)
        .Field("finalConfettiCeleb", &E::finalConfettiCeleb);
}

KVTBrainTrainingEventPageElements::~KVTBrainTrainingEventPageElements() {
    // This has to be cleared first. Cancelling the sequences below runs their cleanup callbacks,
    // and those return early on this flag instead of changing the lists of an element that is
    // being destroyed.
    alive_ = false;
    // The list is emptied before its loops are stopped, so a callback that touches loops_ cannot
    // disturb this iteration.
    for (auto& l : std::exchange(loops_, {}))
        if (l) l->StopRequest(false);
    const auto running = brainTrainingEventPageSequences;
    for (const auto& s : running) s->CancelSequence(false, false, false);
}

const KVTBrainTrainingAnimationConfig& KVTBrainTrainingEventPageElements::Config() const {
    // Static, because the function returns a reference that must stay valid when there is no
    // manager.
    static const KVTBrainTrainingAnimationConfig defaults;
    auto* m = Manager();
    return m ? m->GetBrainTrainingAnimationConfig() : defaults;
}

void KVTBrainTrainingEventPageElements::Sound(const char* hook) const {
    if (auto* m = Manager()) m->brainServices.PlaySound(hook);
}

void KVTBrainTrainingEventPageElements::After(float seconds, std::function<void()> action) {
    if (!action) return;
    // Without a delay the action runs at once, inside the caller. Otherwise an empty tween of zero
    // length waits out the delay. It goes through Run so that CancelAllAnimation finds it among
    // the other sequences.
    if (seconds <= 0) {
        action();
        return;
    }
    auto timer = std::make_shared<KVTTweenSequenceController>();
    timer->AddTweener(std::make_shared<KVTGenericTweener>([](float, bool) {}, 0.0f, seconds,
                                                          Easing::Linear,
                                                          [this, action = std::move(action)] {
                                                              if (alive_) action();
                                                          }));
    Run(timer);
}

std::shared_ptr<KVT::UI::KVTISequenceAudioRequest> KVTBrainTrainingEventPageElements::Loop(
    const char* hook) {
    auto* m = Manager();
    auto loop = m ? m->brainServices.PlaySoundRequest(hook, -1) : nullptr;
    // Requests that have stopped playing are dropped before a new one is added, so the list does
    // not grow with each bar. The list exists so that a cancel or the destructor can silence loops
    // whose sequences will not reach their completion.
    std::erase_if(loops_, [](const auto& l) { return !l || !l->IsPlaying(); });
    if (loop) loops_.push_back(loop);
    return loop;
}

void KVTBrainTrainingEventPageElements::StopLoop(
    std::shared_ptr<KVT::UI::KVTISequenceAudioRequest>& loop, bool withCompletion) {
    // The caller's handle is emptied before the stop, so a second call with the same handle does
    // nothing.
    if (auto l = std::exchange(loop, nullptr)) {
        l->StopRequest(withCompletion);
        std::erase(loops_, l);
    }
}

std::string KVTBrainTrainingEventPageElements::GetFormattedPointsText(int v, int m) const {
    // 7 of 10 gives "7 / 10", and 10 of 10 gives the full text, as does 0 of 0. pointsFullText is
    // loaded in ConfigureBrainTrainingEvent, which must have run before this is used.
    if (v == m) return pointsFullText;
    return std::to_string(v) + " / " + std::to_string(m);
}

void KVTBrainTrainingEventPageElements::SetTimeLeftString(const std::string& text) {
    if (auto* l = textCountdownTimer.Get()) l->SetText(text);
}

void KVTBrainTrainingEventPageElements::SetCompleteButtonFlashing(bool flashing) {
    if (auto* f = completeButtonFlasher.Get())
        f->SetFlashing(flashing, 0.8f, 1.5f, 0.2f, true, KVT::UI::KVTTweenerBase::NO_RUNTIME_LIMIT);
}

void KVTBrainTrainingEventPageElements::AttachRewardsBadge() {
    if (auto* icon = rewardsImageReference.Get())
        Events::UI::AttachEventBadge(icon->GetObject(), "Brain training rewards badge");
}

void KVTBrainTrainingEventPageElements::RemoveRewardsBadge() {
    if (auto* icon = rewardsImageReference.Get()) KVT::UI::KVTBadge::Remove(&icon->GetObject());
}

bool KVTBrainTrainingEventPageElements::HasRewardsBadge() const {
    auto* icon = rewardsImageReference.Get();
    if (icon == nullptr) return false;
    // Looks at the icon's direct children, not deeper into the tree.
    for (const auto& child : icon->GetObject().Children())
        if (child.Find<KVT::UI::KVTBadge>()) return true;
    return false;
}

void KVTBrainTrainingEventPageElements::SpawnConfetti(const std::string& path,
                                                      Engine::Vector3 position,
                                                      Engine::Vector3 rotation, float seconds) {
    // The effect is placed beside the badge row rather than inside it, or under this element when
    // there is no row.
    auto* row = badgeProgressTransform.Get();
    Engine::Object* parent = row ? row->GetObject().Parent() : nullptr;
    auto effect =
        path.empty() ? nullptr : GetWorld().GetResources().Load<Engine::ObjectTemplate>(path);
    if (!effect) return;
    Engine::Object* o = GetWorld().Instantiate(*effect, parent ? parent : &GetObject());
    if (o == nullptr) return;
    // The place and rotation are set before the object is activated and its emitter played, so the
    // burst starts where it belongs.
    o->GetTransform().SetPosition(position);
    o->GetTransform().SetLocalEulerAngles(rotation);
    o->SetActive(true);
    if (auto* p = o->Find<Engine::ParticleEmitter>()) p->Play(true);
    // This timer is not handed to Run, so CancelAllAnimation does not touch it and a burst already
    // started may play out. For the same reason it captures a handle and the world instead of
    // this: the page may be gone when it fires, and the handle then yields null.
    auto timer =
        std::make_shared<KVTGenericTweener>([](float, bool) {}, 0.0f, seconds, Easing::Linear,
                                            [handle = o->GetHandle(), world = &GetWorld()] {
                                                if (auto* fx = handle.Get()) world->Destroy(*fx);
                                            });
    timer->Start();
}

void KVTBrainTrainingEventPageElements::SetInteractable(bool interactable) {
    if (auto* g = brainTrainingEventPageCanvasGroup.Get()) g->SetInteractable(interactable);
}

void KVTBrainTrainingEventPageElements::SetBar(GameTypeComponents& section, float value) {
    // Stored points above the requirement, such as 12 of 10, show as a full bar.
    if (auto* bar = section.pointSlider.Get()) bar->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

void KVTBrainTrainingEventPageElements::SetText(GameTypeComponents& section,
                                                const std::string& text) {
    if (auto* l = section.pointText.Get()) l->SetText(text);
}

void KVTBrainTrainingEventPageElements::Run(const Sequence& s) {
    // Listed before it starts, so that a cleanup during the start already finds it. The list also
    // owns the sequence while it runs.
    brainTrainingEventPageSequences.push_back(s);
    // The cleanup callback is stored inside the sequence. A shared pointer captured there would
    // make the sequence own itself and never be released, so a raw pointer is used, and only for
    // comparison.
    KVTTweenSequenceController* raw = s.get();
    // A cleanup set by the caller is kept and called first, which ShakePointsText relies on to
    // stop its sound. It must be set before Run: assigning onSequenceCleanup afterwards would
    // replace this bookkeeping and leave the sequence in the list.
    auto previous = std::move(s->onSequenceCleanup);
    s->onSequenceCleanup = [this, raw, previous](bool cancelled, bool undo) {
        if (previous) previous(cancelled, undo);
        if (!alive_) return;
        // The sequence still reports its completion after this: it moves to
        // the retired list, released at the next configure, not destroyed here.
        for (auto& q : brainTrainingEventPageSequences)
            if (q.get() == raw) retired_.push_back(q);
        std::erase_if(brainTrainingEventPageSequences,
                      [raw](const Sequence& q) { return q.get() == raw; });
    };
    s->StartSequence();
}

// ---------------------------------------------------------------------------
// Configure (one layout)

void KVTBrainTrainingEventPageElements::ConfigureBrainTrainingEvent(
    KVTBrainTrainingEventInstance& event, bool pendingBadge, bool active) {
    // Finished sequences are released here. A configure must therefore not be started from a
    // sequence's own callback, where this could destroy the sequence while it is still reporting.
    retired_.clear();
    // Only the address is kept, so the event has to outlive its display on this page.
    activeEvent = &event;
    const auto& d = event.eventDefinition();
    if (d && d->GetEventName().IsValid())
        if (auto* l = headerText.Get()) l->SetText(KVTEventTexts::Get(d->GetEventName().kvtKey));
    pointsFullText = KVTEventTexts::Get("BRAIN_TRAINING_EVENT_PAGE_POINTS_FULL_TEXT");
    if (d) {
        const auto& art = d->brainTrainingEventAssets();
        if (auto* bg = backgroundImage.Get()) {
            Events::UI::SetEventImage(bg, art.eventPageBackground());
            bg->SetColor(d->eventPageBackgroundColor());
        }
        auto section = [&](GameTypeComponents* s, const auto& type, const std::string& icon,
                           bool withAppTitle) {
            if (s == nullptr) return;
            if (auto* l = s->headerText.Get()) l->SetText(KVTEventTexts::Get(type.brainGameName));
            std::string desc = KVTEventTexts::Get(type.brainGameDescription);
            // The card description takes the app title as its argument; the mini-game description
            // is shown as it stands. Without a manager or a title callback the argument is an
            // empty string.
            if (withAppTitle) {
                auto* m = Manager();
                const std::string title =
                    m && m->brainServices.appTitle ? m->brainServices.appTitle() : std::string();
                desc = Common::FormatCompositeLenient(desc, std::vector<std::string>{title});
            }
            if (auto* l = s->descText.Get()) l->SetText(desc);
            Events::UI::SetEventImage(s->iconImage.Get(), icon);
            for (auto* img : {s->brainFillImage.Get(), s->scoreBackgroundImage.Get(),
                              s->headerBackgroundImage.Get()})
                if (img) img->SetColor(type.brainGameColor);
        };
        section(cardGameSectionComponents.Get(), d->cardGameTypeData(), art.eventPageCardIcon(),
                true);
        section(miniGameSectionComponents.Get(), d->miniGameTypeData(), art.eventPageMiniGameIcon(),
                false);
        if (auto* l = playMiniGameButtonText.Get())
            l->SetText(event.IsEventCompleted()
                           ? KVTEventTexts::Get("COMPLETE")
                           : KVTEventTexts::Get(d->eventPageNewMiniGameButtonText()));
    }
    // The replay works on these copies, so points collected while it runs do not shift its
    // targets.
    currentCardPoint = event.cardGamePoints;
    currentMiniGamePoint = event.miniGamePoints;
    const auto* tier = event.GetCurrentTierPointsConfig();
    // Both pairs of limits start out the same and separate only for a pending badge. If tier one
    // asked for 10 cards and tier two asks for 20, completing tier one leaves maxCardPoint at 20
    // and sets maxRewardCardPoint to 10: the bar first fills to the old limit, and the new tier is
    // shown afterwards.
    maxCardPoint = maxRewardCardPoint = tier ? tier->cardGamePointsRequired() : 0;
    maxMiniGamePoint = maxRewardMiniGamePoint = tier ? tier->miniGamePointsRequired() : 0;
    cardGameAnimationStartPoints = event.cardGameAnimationStartPoints;
    miniGameAnimationStartPoints = event.miniGameAnimationStartPoints;
    if (pendingBadge) {
        // Notes that the rewards badge is still owed. The end of the badge animation hands it over
        // and clears this, and a cancel does the same, so a replay that is cut short does not lose
        // it.
        badgeRewardsCollectionAfterAnimation = true;
        if (const auto* done =
                event.GetTierPointsConfig(event.rewardsStatus()->highestCompletedBadgeTier)) {
            maxRewardCardPoint = done->cardGamePointsRequired();
            maxRewardMiniGamePoint = done->miniGamePointsRequired();
        }
    }
    // The row has to exist before the replay. When no points are left to show, AnimatePoints goes
    // straight to the badge animation, which looks up its target among the slots built here.
    BuildBadgeRow(pendingBadge, active);
    AnimatePoints(pendingBadge, active);
    auto* m = Manager();
    if (m && KVTWeeklyEventServices::Ask(m->brainServices.hubShouldBadgeRewardCollection))
        AttachRewardsBadge();
}

void KVTBrainTrainingEventPageElements::BuildBadgeRow(bool pendingBadge, bool active) {
    if (activeEvent == nullptr) {
        Common::KVTLogger::LogError("Active Event is null, Check the event hub");
        return;
    }
    auto* row = badgeProgressTransform.Get();
    auto* slot = brainTrainingBadge.Get();
    if (row == nullptr || slot == nullptr) return;
    // A repeated configure would otherwise add its copies beside the old ones. The template slot
    // itself is not in badgeComponents and survives.
    for (auto& b : badgeComponents)
        if (auto* h = b.Get()) GetWorld().Destroy(h->GetObject());
    badgeComponents.clear();
    const auto& d = activeEvent->eventDefinition();
    const std::string blank = d ? d->brainTrainingEventAssets().blankBadgeSprite() : std::string();
    // One slot per tier, four in all, with slot i standing for tier i + 1. Each begins blank and
    // hidden; the steps below decide which ones appear.
    for (int i = 0; i < static_cast<int>(KVTBrainTrainingEventInstance::MAX_TIER); ++i) {
        Engine::Object& copy = GetWorld().Clone(slot->GetObject(), &row->GetObject());
        copy.SetName("badge_" + std::to_string(i));
        auto* helper = copy.Find<KVTBrainTrainingEventPageBadgeHelper>();
        if (helper == nullptr) continue;
        helper->SetBadgeImage(blank);
        if (auto* g = helper->GetBadgeCanvasGroup()) g->SetAlpha(1);
        copy.SetActive(false);
        badgeComponents.push_back(helper);
    }
    auto badgeOf = [&](int t) {
        return d ? d->brainTrainingEventAssets().GetBadgeSpriteForTier(static_cast<Tier>(t))
                 : std::string();
    };
    const int current = static_cast<int>(activeEvent->currentTier);
    // On the visible layout the badge just completed is held back for the animation to reveal.
    // With the second tier completed and the third current, shown is 2 and only the first badge is
    // painted. A layout that does not animate uses 3 and paints the first two at once.
    const int shown =
        pendingBadge && active
            ? static_cast<int>(activeEvent->rewardsStatus()->highestCompletedBadgeTier)
            : current;
    const int count = static_cast<int>(badgeComponents.size());
    for (int t = 1; t < shown && t <= count; ++t)
        if (auto* h = badgeComponents[t - 1].Get()) {
            h->GetObject().SetActive(true);
            h->SetBadgeImage(badgeOf(t));
        }
    // The current tier's slot is visible but keeps the blank picture, as the place of the badge
    // being worked on.
    if (current >= 1 && current <= count)
        if (auto* h = badgeComponents[current - 1].Get()) h->GetObject().SetActive(true);
    // The loop above stops short of the current tier, and no fifth tier ever moves it past the
    // fourth, so the last badge needs its own case. While it is pending it stays blank;
    // CancelAllAnimation rebuilds the row without the pending state and so paints it.
    if (current == 4 && count == 4 && activeEvent->IsEventCompleted() && !pendingBadge)
        if (auto* h = badgeComponents[3].Get()) h->SetBadgeImage(badgeOf(4));
}

// ---------------------------------------------------------------------------
// The replay

void KVTBrainTrainingEventPageElements::AnimatePoints(bool pendingBadge, bool active) {
    auto& e = *activeEvent;
    const int cs = cardGameAnimationStartPoints, ms = miniGameAnimationStartPoints;
    const int cc = currentCardPoint, mc = currentMiniGamePoint;
    // The limits are raised to at least 1 because they become divisors, and a tier without a
    // configuration has a limit of 0.
    const int Mc = std::max(1, maxCardPoint), Mm = std::max(1, maxMiniGamePoint);
    const int Rc = std::max(1, maxRewardCardPoint), Rm = std::max(1, maxRewardMiniGamePoint);
    // Only the displayed layout replays. The others are configured from the same event but must
    // not play sounds or use up its start points.
    const bool P = pendingBadge && active;
    bool animateMini = active && ms != mc;
    bool animateCard = active && cs != cc;
    // HandleEventPageInteractivity reads these flags to lock the page; FillBar clears them when
    // the matching bar is done.
    if (cc != 0 && animateCard) e.areCardGamePointsAnimating = true;
    if (mc != 0 && animateMini) e.areMiniGamePointsAnimating = true;
    float cardFrom = float(cs) / Mc, cardTo = float(cc) / Mc, miniFrom = float(ms) / Mm,
          miniTo = float(mc) / Mm;
    int cardIcons = cc - cs, miniIcons = mc - ms, cardTarget = cc, miniTarget = mc;
    int cardMax = maxCardPoint, miniMax = maxMiniGamePoint;
    bool animateCardBar = animateCard;
    // The bars now fill to the limit of the completed tier, not to the current points. Say that
    // tier asked for 10, the page last showed 7 and the new tier already has 2: the bar runs from
    // 0.7 to 1, the label counts to 10, and (2 - 7) + 10 = 5 icons fly, three for the old tier and
    // two for the new.
    if (P) {
        // Keeps the page locked through both halves and the badge animation. The point flags alone
        // would not, since they stay false for a half whose new tier has no points yet.
        e.isBadgeAnimating = true;
        cardFrom = float(cs) / Rc;
        cardTo = 1;
        cardIcons = (cc - cs) + Rc;
        cardTarget = Rc;
        animateCardBar = cs != Rc;
        miniFrom = float(ms) / Rm;
        miniTo = 1;
        miniIcons = (mc - ms) + Rm;
        miniTarget = Rm;
        animateMini = ms != Rm;
        cardMax = maxRewardCardPoint;
        miniMax = maxRewardMiniGamePoint;
    }
    auto* card = cardGameSectionComponents.Get();
    auto* mini = miniGameSectionComponents.Get();
    // The starting picture is set before any tween begins, because the first one may start after a
    // delay. A bar that will move is put where the player last saw it, and one that will not is
    // put at its end value.
    if (card) {
        SetText(*card, GetFormattedPointsText(cs, cardMax));
        SetBar(*card, animateCardBar ? cardFrom : cardTo);
    }
    if (mini) {
        SetText(*mini, GetFormattedPointsText(ms, miniMax));
        SetBar(*mini, animateMini ? miniFrom : miniTo);
    }
    const auto& d = e.eventDefinition();
    const std::string cardSprite = d ? d->brainTrainingEventAssets().playfieldPointSprite() : "";
    const std::string miniSprite = d ? d->brainTrainingEventAssets().miniGamePointSprite() : "";
    const float d0 = Config().awardAnimationDelayBeforeAnimatingPoints;

    // The last link of the chain, reached when both halves are done. Copying the points into the
    // start points means the next opening has nothing to repeat, and it is what lets
    // IsEventCardInteractable close a completed event. The bulb is dimmed if a flight left it
    // glowing, and a pending badge follows.
    auto finish = [this, active, P] {
        if (!active || !alive_ || activeEvent == nullptr) return;
        activeEvent->cardGameAnimationStartPoints = activeEvent->cardGamePoints;
        activeEvent->miniGameAnimationStartPoints = activeEvent->miniGamePoints;
        const auto& c = Config();
        if (auto* bulb = brainBulbImage.Get(); bulb && SameColor(bulb->GetColor(), c.glowColor)) {
            auto s = std::make_shared<KVTTweenSequenceController>();
            s->AddTweener(Tween(c.brainBulbImageGlowUp, 0, [this, c](float f) {
                if (auto* b = brainBulbImage.Get())
                    b->SetColor(Lerp(c.glowColor, c.defaultColor, f));
            }));
            Run(s);
        }
        if (P) PlayBadgeAnimation(activeEvent->rewardsStatus()->highestCompletedBadgeTier);
    };
    auto miniStage = [this, animateMini, mini, miniSprite, miniIcons, d0, ms, miniTarget, miniMax,
                      finish] {
        // With nothing to replay in this half the chain still has to go on, or the start points
        // would not catch up and the badge would not play.
        if (!animateMini || mini == nullptr) {
            finish();
            return;
        }
        FlyIcons(*mini, miniSprite, miniIcons, d0, [this, mini, ms, miniTarget, miniMax, finish] {
            FillBar(*mini, ms, miniTarget, miniMax, false, finish);
        });
    };
    // The stages run one after another: card icons, card bar, mini-game icons, mini-game bar,
    // finish. Each receives the next as its callback, so a stage that is skipped must call its
    // successor itself.
    if (animateCardBar && card != nullptr)
        FlyIcons(*card, cardSprite, cardIcons, d0,
                 [this, card, cs, cardTarget, cardMax, miniStage] {
                     FillBar(*card, cs, cardTarget, cardMax, true, miniStage);
                 });
    else
        miniStage();
    // The label still holds the start points written above, so this picks out a half that was
    // already full when the page last showed it, and shakes it if points arrived in vain since.
    if (card && card->pointText.Get() && card->pointText->GetText() == pointsFullText &&
        e.cardGamePendingInvalidPoints > 0)
        ShakePointsText(*card);
    if (mini && mini->pointText.Get() && mini->pointText->GetText() == pointsFullText &&
        e.miniGamePendingInvalidPoints > 0)
        ShakePointsText(*mini);
}

void KVTBrainTrainingEventPageElements::FlyIcons(GameTypeComponents& section,
                                                 const std::string& sprite, int n, float delay,
                                                 std::function<void()> then) {
    const auto& c = Config();
    // Past the count at which the flights take their longest, more icons add
    // nothing to see but cost a frame: the flight is capped there.
    n = std::min(
        n, std::max(1, static_cast<int>(std::ceil(c.awardAnimationAllBrainsMovementCountMax))));
    // The layout may have changed in this same frame, so it is brought up to date before any
    // positions are read from it.
    Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    const Vector3 start = section.iconImage.Get()
                              ? section.iconImage->GetObject().GetTransform().Position()
                              : section.GetObject().GetTransform().Position();
    const Vector3 target =
        section.brainAwardAnimationTargetPosition.Get()
            ? section.brainAwardAnimationTargetPosition->GetObject().GetTransform().Position()
            : start;
    const Vector3 delta = target - start;
    const float dist = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // With the target on top of the start there is no direction to normalize; a zero vector avoids
    // the division by zero.
    const Vector3 dir = dist <= 1e-5f ? Vector3() : Vector3(delta.x / dist, delta.y / dist, 0);
    // More icons take longer, up to the limit. If the limit is 20 and the durations run from 1 to
    // 3 seconds, 5 icons give f = 0.25 and a total of 1.5 seconds.
    const float f = std::clamp(float(n) / c.awardAnimationAllBrainsMovementCountMax, 0.0f, 1.0f);
    const float total = c.awardAnimationAllBrainsMovementMinDuration +
                        (c.awardAnimationAllBrainsMovementMaxDuration -
                         c.awardAnimationAllBrainsMovementMinDuration) *
                            f;
    const float move = c.awardAnimationBrainMovementParams.duration;
    // The last icon has to land when the total is up, so one flight is subtracted before the rest
    // is divided among the gaps. With a total of 1.5, a flight of 0.5 and 5 icons, one starts
    // every 0.25 seconds. A single icon has no gap, and n - 1 would be 0.
    const float stagger = n > 1 ? (total - move) / float(n - 1) : 0.0f;
    const float spread = dist * c.awardAnimationBrainMovementSpreadRatio;
    const float ratio = c.awardAnimationBrainFadeInOutDurationRatio;
    auto s = std::make_shared<KVTTweenSequenceController>();
    // Seeded from the count alone, so the same number of icons draws the same sequence of offsets
    // on every replay.
    std::mt19937 draw(static_cast<unsigned>(n * 7919 + 17));
    std::uniform_real_distribution<float> offsetOf(-spread, spread);
    Engine::Object* parent = GetObject().Parent();
    float di = delay;
    // With reduced animations no icons are made, but the sequence is still run, since its
    // completion callback is what leads on to the bar.
    for (int i = 0; i < n && !Reduced(); ++i) {
        auto& point = iconSource_.Create(GetWorld(), parent ? *parent : GetObject(), {48, 48});
        Engine::Object& icon = point.GetObject();
        point.SetIconImage(sprite);
        auto* group = point.GetIconCanvasGroup();
        // Until its turn comes the icon waits at the start, transparent and inactive; the flight's
        // start callback activates it.
        if (group) group->SetAlpha(0);
        icon.GetTransform().SetPosition(start);
        icon.SetActive(false);
        const float offset = offsetOf(draw);
        // The curve's control point is the midpoint pushed sideways, at a right angle to the
        // flight. From (0, 0) to (100, 0) the direction is (1, 0), and an offset of 10 puts it at
        // (50, 10). A negative offset bends the path the other way.
        const Vector3 mid((start.x + target.x) / 2 - dir.y * offset,
                          (start.y + target.y) / 2 + dir.x * offset, (start.z + target.z) / 2);
        Engine::Handle<Engine::Object> handle = icon.GetHandle();
        ++flyingIcons_;
        s->AddTweener(std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(
            0.0f, 1.0f, group, move * ratio, di, Easing::Linear));
        auto flight = std::make_shared<KVT::UI::KVTBezierCurvePositionTweener>(
            start, mid, target, &icon, true, move, di, Easing::Linear,
            KVTTweenerBase::OnTweenCompletedCallback{}, Style::Once,
            c.awardAnimationBrainMovementParams.animationCurve);
        flight->startCallbacks.Add([handle] {
            if (auto* o = handle.Get()) o->SetActive(true);
        });
        // The icon is destroyed through its own world, so that part works without this element.
        // The counter belongs to the element and is changed only while that is alive.
        flight->cleanupCallbacks.Add([this, handle](KVTTweenerBase&) {
            if (auto* o = handle.Get()) {
                o->GetWorld().Destroy(*o);
                if (alive_) --flyingIcons_;
            }
        });
        s->AddTweener(flight);
        // The fade out ends with the landing. For a flight of 0.5 seconds and a ratio of 0.2, each
        // fade takes 0.1 seconds and this one starts 0.4 seconds after the launch.
        s->AddTweener(std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(
            1.0f, 0.0f, group, move * ratio, di + move * (1 - ratio), Easing::Linear));
        di += stagger;
    }
    s->onSequenceStarted.Add([this] {
        Sound("brainEventPageBrainsFlyingIn");
        const auto& cfg = Config();
        auto* bulb = brainBulbImage.Get();
        // The bulb is shared by both halves. If it already glows when a flight starts, fading it
        // again from the default color would make it flicker.
        if (bulb && !SameColor(bulb->GetColor(), cfg.glowColor)) {
            auto glow = std::make_shared<KVTTweenSequenceController>();
            glow->AddTweener(Tween(cfg.brainBulbImageGlowUp, 0, [this, cfg](float f) {
                if (auto* b = brainBulbImage.Get())
                    b->SetColor(Lerp(cfg.defaultColor, cfg.glowColor, f));
            }));
            Run(glow);
        }
    });
    // A cancelled flight ends its chain: the cancel shows the final state,
    // and a bar stage started now would run on after it.
    s->onSequenceCompleted = [this, then = std::move(then)](bool cancelled, bool) {
        if (alive_ && !cancelled && then) then();
    };
    Run(s);
}

void KVTBrainTrainingEventPageElements::AnimateBar(GameTypeComponents& section, float from,
                                                   float to, bool card, std::function<void()> begin,
                                                   std::function<void()> done) {
    const auto& c = Config();
    const Params& p = card ? c.cardPointsBrainImageSlider : c.miniGamePointsBrainImageSlider;
    const char* loop =
        card ? "brainEventPageCardBarFillingLoop" : "brainEventPageMiniGameBarFillingLoop";
    // The tween runs long after this call, so it holds a handle and looks the section up each
    // time, doing nothing once the section is gone.
    Engine::Handle<GameTypeComponents> handle = &section;
    auto bar = std::make_shared<KVTTweenSequenceController>();
    auto fill = Tween(p, 0, [this, handle, from, to](float f) {
        if (auto* s = handle.Get()) SetBar(*s, from + (to - from) * f);
    });
    // The request does not exist until the fill starts, yet the completion has to stop it. This
    // shared box is captured by both callbacks, so the second sees what the first put in.
    auto playing = std::make_shared<std::shared_ptr<KVT::UI::KVTISequenceAudioRequest>>();
    fill->startCallbacks.Add([this, loop, playing, begin = std::move(begin)] {
        // begin runs when the fill itself starts, not when AnimateBar is called, so the delay of
        // the params comes before it.
        if (begin) begin();
        if (auto* mgr = Manager()) mgr->ForceToNextSong();
        *playing = Loop(loop);
    });
    bar->AddTweener(fill);
    bar->onSequenceCompleted = [this, playing, done = std::move(done)](bool cancelled, bool) {
        // A cancelled bar neither calls done nor stops its loop here: CancelAllAnimation has
        // already taken the loops from the list and stopped them.
        if (!alive_ || cancelled) return;
        StopLoop(*playing, true);
        if (done) done();
    };
    Run(bar);
}

void KVTBrainTrainingEventPageElements::FillBar(GameTypeComponents& section, int from, int to,
                                                int max, bool card, std::function<void()> then) {
    const auto& c = Config();
    const Params& p = card ? c.cardPointsBrainImageSlider : c.miniGamePointsBrainImageSlider;
    const char* full = card ? "brainEventPageCardBarFull" : "brainEventPageMiniGameBarFull";
    const char* cap = card ? "brainEventPageCardBarCap" : "brainEventPageMiniGameBarCap";
    const float m = float(std::max(1, max));
    Engine::Handle<GameTypeComponents> handle = &section;
    // From 7 to 10 of 10 the bar runs from 0.7 to 1 and ends with the full sound. Ending at 9
    // would play the cap sound instead.
    AnimateBar(section, from / m, to / m, card, {}, [this, card, full, cap, to, max, then] {
        Sound(to == max ? full : cap);
        if (activeEvent)
            (card ? activeEvent->areCardGamePointsAnimating
                  : activeEvent->areMiniGamePointsAnimating) = false;
        if (auto* mgr = Manager()) {
            mgr->HandlePlayMusic();
            if (mgr->ShouldShowFTUEOverlay()) mgr->ShowFTUEOverlay(true);
        }
        // The next stage comes last, after the flag, the music and the first-time overlay have
        // been dealt with.
        if (then) then();
    });
    // The label counts in a sequence of its own beside the bar, with the same duration and delay
    // but without the animation curve. Its last step sets the target itself, so rounding cannot
    // leave it one short; on reaching the limit it changes to the full text.
    auto label = std::make_shared<KVTTweenSequenceController>();
    label->AddTweener(std::make_shared<KVTGenericTweener>(
        [this, handle, from, to, max](float f, bool done) {
            auto* s = handle.Get();
            if (!s) return;
            const int v = done ? to : static_cast<int>(std::nearbyint(from + (to - from) * f));
            SetText(*s, GetFormattedPointsText(v, max));
        },
        p.duration, p.delay, Easing::Linear));
    Run(label);
}

void KVTBrainTrainingEventPageElements::PlayBadgeAnimation(Tier completed) {
    auto* row = badgeProgressTransform.Get();
    auto* slot = brainTrainingBadge.Get();
    if (activeEvent == nullptr || row == nullptr || slot == nullptr) return;
    const auto& c = Config();
    const float S = c.brainTrainingBadgeAnimationSequenceDelay;
    const float k = Reduced() ? 2.0f : 1.0f;
    // Times below are offsets from the start of one sequence. The glow begins at S; the badge
    // waits one further card-bar time before it fades in.
    const float t0 = S + c.cardPointsBrainImageSlider.GetDurationDelaySum();
    const int done = static_cast<int>(completed);
    const bool final = done == 4;
    const int doneSlot = done - 1;
    // For a completed second tier with the third current, doneSlot is 1 and targetSlot is 2. For
    // the fourth tier currentTier does not move on, so both are 3.
    const int targetSlot = static_cast<int>(activeEvent->currentTier) - 1;
    if (targetSlot < 0 || targetSlot >= static_cast<int>(badgeComponents.size())) return;
    const auto& d = activeEvent->eventDefinition();
    const std::string badgeSprite =
        d ? d->brainTrainingEventAssets().GetBadgeSpriteForTier(completed) : std::string();
    Engine::Object* rowParent = row->GetObject().Parent();
    // The flying badge is a separate copy placed outside the row, so it can cross the page while
    // the row keeps its slots.
    Engine::Object& fly = GetWorld().Clone(slot->GetObject(), rowParent ? rowParent : &GetObject());
    fly.SetName("badge_flying");
    fly.SetActive(true);
    fly.GetTransform().SetPosition(rowParent ? rowParent->GetTransform().Position()
                                             : GetObject().GetTransform().Position());
    flyingBadge = fly.Find<KVTBrainTrainingEventPageBadgeHelper>();
    if (flyingBadge.Get() == nullptr) return;
    flyingBadge->SetBadgeImage(d ? d->brainTrainingEventAssets().blankBadgeSprite() : "");
    if (auto* g = flyingBadge->GetBadgeCanvasGroup()) g->SetAlpha(0);
    auto* target = badgeComponents[targetSlot].Get();
    // The completed slot is still hidden here, so the flight aims at the place of the current
    // tier's slot. That slot must be active and the layout updated before its position is read.
    if (target) target->GetObject().SetActive(true);
    Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    const Vector3 to = target ? target->GetObject().GetTransform().Position() : Vector3();
    const Vector3 from = fly.GetTransform().Position();
    // Each offset is the end of the step before it, so the steps play in turn. At full animations,
    // with t0 at 2 and sums of 0.4, 0.6 and 0.8 seconds, d1 is 2.4, d2 is 3.0 and d3 is 3.8.
    // Lengthening one step moves all those after it.
    const float d1 = t0 + c.introFadeIn.GetDurationDelaySum() / k;
    const float d2 = d1 + c.badgeSpawnScaleUp.GetDurationDelaySum() / k;
    const float d3 = d2 + c.badgeMoveUp.GetDurationDelaySum() / k;
    const float d4 = d3 + c.nextBadgeFadeIn.GetDurationDelaySum();
    const float Rc = float(std::max(1, maxRewardCardPoint)),
                Rm = float(std::max(1, maxRewardMiniGamePoint));
    // The member is cleared when the badge lands, but these callbacks need the badge for
    // themselves, so they keep their own handle.
    Engine::Handle<KVTBrainTrainingEventPageBadgeHelper> flying = flyingBadge;
    auto scale = [flying](float v) {
        if (auto* b = flying.Get()) b->GetObject().GetTransform().SetLocalScale({v, v, v});
    };
    auto s = std::make_shared<KVTTweenSequenceController>();
    auto glow = Tween(
        c.brainBulbImageGlowUp, S,
        [this, c](float f) {
            if (auto* b = brainBulbImage.Get()) b->SetColor(Lerp(c.defaultColor, c.glowColor, f));
        },
        [this] {
            Sound("brainEventPageBrainFullCele");
            // The rays are switched on here and later faded by their alpha alone; the object stays
            // active.
            if (auto* r = brainLightRays.Get()) r->SetActive(true);
            if (auto* g = brainLightRaysCanvasGroup.Get()) g->SetAlpha(1);
        });
    glow->startCallbacks.Add(
        [this] { After(0.5f, [this] { Sound("brainEventPageLightBulbTurningOn"); }); });
    s->AddTweener(glow);
    s->AddTweener(Tween(
        c.introFadeIn, t0,
        [flying](float f) {
            if (auto* b = flying.Get(); b && b->GetBadgeCanvasGroup())
                b->GetBadgeCanvasGroup()->SetAlpha(f);
        },
        {}, k));
    // The badge grows while still blank. The earned picture replaces it at full size, under the
    // confetti, which hides the change.
    s->AddTweener(Tween(
        c.badgeSpawnScaleUp, d1,
        [scale, c](float f) {
            scale(c.badgeDefaultScale + (c.badgeScaleUpScale - c.badgeDefaultScale) * f);
        },
        [this, flying, badgeSprite, flyDelay = c.badgeMoveUp.delay] {
            if (auto* b = flying.Get()) {
                SpawnConfetti(smallConfetti, b->GetObject().GetTransform().Position(), {},
                              SMALL_CONFETTI_SECONDS);
                b->SetBadgeImage(badgeSprite);
            }
            Sound("brainEventPageBadgeEarned");
            // The flight sound starts with the flight, after its delay.
            After(flyDelay, [this] { Sound("brainEventPageBadgeFlyHud"); });
        },
        k));
    s->AddTweener(Tween(
        c.badgeMoveUp, d2,
        [flying, from, to](float f) {
            if (auto* b = flying.Get())
                b->GetObject().GetTransform().SetPosition(from + (to - from) * f);
        },
        {}, k));
    // The shrinking starts together with the move at d2, and the landing work hangs on its
    // completion, not on the move's. Its params have to last at least as long as the move, or the
    // flying badge would be removed before it arrives.
    s->AddTweener(Tween(
        c.badgeSpawnScaleDown, d2,
        [scale, c](float f) {
            scale(c.badgeScaleUpScale + (c.badgeDefaultScale - c.badgeScaleUpScale) * f);
        },
        [this, final, doneSlot, targetSlot, badgeSprite] {
            Sound("brainEventPageBadgeLandsHud");
            // The width is noted before it is set to 0, because the regrowing step needs it as its
            // goal. Below the last tier the slot is also made transparent, so the completed badge
            // can take its place while it opens up again beside it.
            if (auto* t = badgeComponents[targetSlot].Get()) {
                if (auto* le = t->GetBadgeLayoutElement())
                    badgeLayoutElementSize = static_cast<int>(le->PreferredWidth());
                if (!final) {
                    if (auto* g = t->GetBadgeCanvasGroup()) g->SetAlpha(0);
                    if (auto* le = t->GetBadgeLayoutElement()) le->SetPreferredWidth(0);
                }
            }
            if (doneSlot >= 0 && doneSlot < static_cast<int>(badgeComponents.size()))
                if (auto* b = badgeComponents[doneSlot].Get()) {
                    b->GetObject().SetActive(true);
                }
            // The confetti needs the flying badge's position, so this comes before the badge is
            // destroyed below.
            if (auto* b = flyingBadge.Get())
                SpawnConfetti(smallConfetti, b->GetObject().GetTransform().Position(), {},
                              SMALL_CONFETTI_SECONDS);
            if (doneSlot >= 0 && doneSlot < static_cast<int>(badgeComponents.size()))
                if (auto* b = badgeComponents[doneSlot].Get()) b->SetBadgeImage(badgeSprite);
            DeleteTempBadge(true);
        },
        k));
    s->AddTweener(Tween(c.brainBulbImageGlowDown, d2, [this, c](float f) {
        if (auto* b = brainBulbImage.Get()) b->SetColor(Lerp(c.glowColor, c.defaultColor, f));
    }));
    s->AddTweener(Tween(c.brainBulbLightRaysFadeOut, d2, [this](float f) {
        if (auto* g = brainLightRaysCanvasGroup.Get()) g->SetAlpha(1 - f);
    }));
    s->AddTweener(Tween(
        c.nextBadgeFadeIn, d3,
        [this, targetSlot, final](float f) {
            if (auto* t = badgeComponents[targetSlot].Get(); t && t->GetBadgeCanvasGroup())
                t->GetBadgeCanvasGroup()->SetAlpha(final ? 1 : f);
        },
        [this, final, drainDelay = c.cardPointsBrainImageSliderDrain.delay] {
            // After the last tier nothing drains: the bars and labels stay full.
            if (final) return;
            // The draining loop starts with the drain, after its delay.
            After(drainDelay, [this] { drainLoop_ = Loop("brainEventPageBarDrainingLoop"); });
            for (auto* sec : {cardGameSectionComponents.Get(), miniGameSectionComponents.Get()})
                if (sec) SetText(*sec, pointsFullText);
        },
        k));
    // The next slot regrows beside the landed badge; the fourth badge landed
    // in its own slot, which keeps its width so the row never collapses.
    s->AddTweener(Tween(c.nextBadgeFadeIn, d3, [this, targetSlot, final](float f) {
        if (auto* t = badgeComponents[targetSlot].Get(); t && t->GetBadgeLayoutElement())
            t->GetBadgeLayoutElement()->SetPreferredWidth(static_cast<float>(
                final ? badgeLayoutElementSize : static_cast<int>(badgeLayoutElementSize * f)));
    }));
    s->AddTweener(Tween(
        c.cardPointsBrainImageSliderDrain, d4,
        [this, final](float f) {
            // f runs from 0 to 1 while the bar empties from 1 to 0.
            if (auto* sec = cardGameSectionComponents.Get()) SetBar(*sec, final ? 1 : 1 - f);
        },
        [this, final] {
            if (!final) {
                StopLoop(drainLoop_, true);
                Sound("brainEventPageBarDrainingCap");
            }
            // This releases the page for input, unless a point flag is still set. Without it
            // HandleEventPageInteractivity would keep the shown layout locked.
            if (activeEvent) activeEvent->isBadgeAnimating = false;
            // If the new tier already has points, its bars fill again in RestoreCurrentTier and
            // take care of the music when they end.
            if (currentCardPoint == 0 && currentMiniGamePoint == 0)
                if (auto* m = Manager()) {
                    m->ForceToNextSong();
                    m->HandlePlayMusic();
                }
        }));
    s->AddTweener(Tween(c.miniGamePointsBrainImageSliderDrain, d4, [this, final](float f) {
        if (auto* sec = miniGameSectionComponents.Get()) SetBar(*sec, final ? 1 : 1 - f);
    }));
    // The label counts down from the completed tier's limit, cut to whole points. With a limit of
    // 10 and f at 0.25, 7.5 is shown as "7 / 10"; at f = 0 the full text still stands.
    s->AddTweener(Tween(c.cardPointsTextDrain, d4, [this, final, Rc](float f) {
        if (auto* sec = cardGameSectionComponents.Get())
            SetText(*sec, final ? pointsFullText
                                : GetFormattedPointsText(static_cast<int>(Rc * (1 - f)),
                                                         static_cast<int>(Rc)));
    }));
    s->AddTweener(Tween(
        c.miniGamePointsTextDrain, d4,
        [this, final, Rm](float f) {
            if (auto* sec = miniGameSectionComponents.Get())
                SetText(*sec, final ? pointsFullText
                                    : GetFormattedPointsText(static_cast<int>(Rm * (1 - f)),
                                                             static_cast<int>(Rm)));
        },
        [this, final] {
            if (final) {
                // Across the page at the header's height, in front of it all.
                const auto* row = badgeProgressTransform.Get();
                const auto* header = headerText.Get();
                const Vector3 at{row ? row->GetObject().GetTransform().Position().x : 0.0f,
                                 header ? header->GetObject().GetTransform().Position().y : 0.0f,
                                 -1000.0f};
                SpawnConfetti(finalConfettiCeleb, at, {90, 0, 0}, FINAL_CONFETTI_SECONDS);
                SetCompleteButtonFlashing(true);
            }
            // The closing work hangs on this tween. It shows the new tier, hands over the rewards
            // badge and clears the owed flag, so a later cancel does not hand it over again.
            RestoreCurrentTier();
            AttachRewardsBadge();
            if (activeEvent) activeEvent->rewardsStatus()->newlyEarnedBadge = true;
            badgeRewardsCollectionAfterAnimation = false;
        }));
    Run(s);
}

void KVTBrainTrainingEventPageElements::RestoreCurrentTier() {
    if (activeEvent == nullptr) return;
    const auto& c = Config();
    auto* card = cardGameSectionComponents.Get();
    auto* mini = miniGameSectionComponents.Get();
    const bool finished = activeEvent->rewardsStatus()->highestCompletedBadgeTier == Tier::Fourth &&
                          activeEvent->IsEventCompleted();
    if (finished) {
        for (auto* s : {card, mini})
            if (s) SetText(*s, pointsFullText);
        if (auto* m = Manager()) m->HandlePlayMusic();
    } else {
        if (card) SetText(*card, GetFormattedPointsText(currentCardPoint, maxCardPoint));
        if (mini) SetText(*mini, GetFormattedPointsText(currentMiniGamePoint, maxMiniGamePoint));
    }
    if (auto* b = brainBulbImage.Get()) b->SetColor(c.defaultColor);
    if (auto* g = brainLightRaysCanvasGroup.Get()) g->SetAlpha(0);
    // Each bar of the new tier fills again from empty to its points, unless
    // it has none or the last tier is done: then it shows them at once.
    const bool lastTierDone =
        activeEvent->rewardsStatus()->highestCompletedBadgeTier >= Tier::Fourth;
    auto restore = [&](GameTypeComponents* section, int points, int max, bool card) {
        if (section == nullptr) return;
        // 3 points of 20 bring the bar to 0.15. The raised divisor covers a tier that has no
        // requirement.
        const float to = float(points) / std::max(1, max);
        if (points == 0 || lastTierDone) {
            SetBar(*section, to);
            return;
        }
        SetBar(*section, 0);
        // The event is looked up when a callback runs, not when the bar is set up, and a missing
        // event gives null instead of a stale address.
        auto flag = [this, card]() -> bool* {
            if (activeEvent == nullptr) return nullptr;
            return card ? &activeEvent->areCardGamePointsAnimating
                        : &activeEvent->areMiniGamePointsAnimating;
        };
        const char* cap = card ? "brainEventPageCardBarCap" : "brainEventPageMiniGameBarCap";
        AnimateBar(
            *section, 0, to, card,
            [flag] {
                if (bool* f = flag()) *f = true;
            },
            [this, flag, cap] {
                Sound(cap);
                if (bool* f = flag()) *f = false;
                if (auto* m = Manager()) m->HandlePlayMusic();
            });
    };
    // Unlike in the replay, the two bars do not wait for each other; both start now.
    restore(card, currentCardPoint, maxCardPoint, true);
    restore(mini, currentMiniGamePoint, maxMiniGamePoint, false);
}

void KVTBrainTrainingEventPageElements::ShakePointsText(GameTypeComponents& section) {
    auto* rect = section.pointRectTransform.Get();
    if (rect == nullptr) return;
    const auto& c = Config();
    auto s = std::make_shared<KVTTweenSequenceController>();
    // The shake moves along x only, as the y distance is 0.
    s->AddTweener(std::make_shared<KVT::UI::KVTUIShakeTween>(
        c.pointsTextShakeNumTimes, Engine::Vector2(c.pointsTextShakeDistance, 0), rect,
        c.pointsTextShake.duration, c.pointsTextShake.delay + c.sequenceDelay, Easing::Linear,
        KVTTweenerBase::OnTweenCompletedCallback{}, Style::Once, c.pointsTextShake.animationCurve));
    // The shaking sound starts with the shake, after its delay, and stops
    // with the shake's sequence.
    auto shaking = std::make_shared<std::shared_ptr<KVT::UI::KVTISequenceAudioRequest>>();
    s->onSequenceStarted.Add([this, shaking, delay = c.pointsTextShake.delay] {
        After(delay, [shaking] {
            if (auto* m = Manager())
                *shaking = m->brainServices.PlaySoundRequest("brainEventPageFullSideShaking");
        });
    });
    // The request is taken out of the box before it is stopped, so a second cleanup does nothing.
    // Set before Run, which keeps it and calls it from its own cleanup.
    s->onSequenceCleanup = [shaking](bool, bool) {
        if (auto request = std::exchange(*shaking, nullptr)) request->StopRequest(true);
    };
    Run(s);
}

void KVTBrainTrainingEventPageElements::DeleteTempBadge(bool active) {
    // A layout that is not displayed leaves flyingBadge as it is.
    if (!active) return;
    if (auto* b = flyingBadge.Get()) GetWorld().Destroy(b->GetObject());
    flyingBadge = nullptr;
}

void KVTBrainTrainingEventPageElements::CancelAllAnimation(bool active) {
    // The loops go silent with the animations, without their completions.
    drainLoop_ = nullptr;
    for (auto& l : std::exchange(loops_, {}))
        if (l) l->StopRequest(false);
    // Works on a copy, since cancelling a sequence runs the cleanup from Run, which erases it from
    // the member list. The copy also keeps the sequences alive until the loop is done.
    const auto running = brainTrainingEventPageSequences;
    for (const auto& s : running) {
        // A sequence that is not playing is only taken off the list; there is nothing to cancel.
        if (s->isPlaying()) s->CancelSequence(false, false, false);
        std::erase(brainTrainingEventPageSequences, s);
    }
    if (activeEvent == nullptr) return;
    // The completions that would clear these flags do not run after a cancel, so the page would
    // stay locked if they were left set.
    activeEvent->isBadgeAnimating = false;
    activeEvent->areCardGamePointsAnimating = false;
    activeEvent->areMiniGamePointsAnimating = false;
    // The final state is taken from the event itself, not from the copies made at configure time,
    // so points collected since then are included.
    const auto* tier = activeEvent->GetCurrentTierPointsConfig();
    const int Mc = tier ? tier->cardGamePointsRequired() : 0;
    const int Mm = tier ? tier->miniGamePointsRequired() : 0;
    if (auto* card = cardGameSectionComponents.Get()) {
        SetText(*card, GetFormattedPointsText(activeEvent->cardGamePoints, Mc));
        SetBar(*card, float(activeEvent->cardGamePoints) / std::max(1, Mc));
    }
    if (auto* mini = miniGameSectionComponents.Get()) {
        SetText(*mini, GetFormattedPointsText(activeEvent->miniGamePoints, Mm));
        SetBar(*mini, float(activeEvent->miniGamePoints) / std::max(1, Mm));
    }
    if (auto* g = brainLightRaysCanvasGroup.Get()) g->SetAlpha(0);
    // Built without a pending badge, so the badge that was still to be revealed is painted at
    // once.
    BuildBadgeRow(false, active);
    DeleteTempBadge(active);
    if (auto* b = brainBulbImage.Get()) b->SetColor(Config().defaultColor);
    if (activeEvent->rewardsStatus()->highestCompletedBadgeTier == Tier::Fourth &&
        activeEvent->IsEventCompleted())
        SetCompleteButtonFlashing(true);
    // The animation was cut off before its closing step, so the rewards badge it owed is handed
    // over here.
    if (badgeRewardsCollectionAfterAnimation) {
        badgeRewardsCollectionAfterAnimation = false;
        activeEvent->rewardsStatus()->newlyEarnedBadge = true;
        AttachRewardsBadge();
    }
}

// ---------------------------------------------------------------------------
// Controller

void KVTBrainTrainingEventPageController::DescribeFields(
    Engine::FieldTable<KVTBrainTrainingEventPageController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTBrainTrainingEventPageElements>>());
}

void KVTBrainTrainingEventPageController::ConfigureBrainTrainingEvent(
    KVTBrainTrainingEventInstance& event, MiniGames::KVTMiniGameBase*,
    bool hasPendingBadgeAnimation) {
    // Every layout gets the event's data, so a change of layout needs no new configure, but only
    // the displayed one replays.
    auto* shown = currentlyDisplayedElement;
    ForEachLayout([&](KVTBrainTrainingEventPageElements& e) {
        e.ConfigureBrainTrainingEvent(event, hasPendingBadgeAnimation, &e == shown);
    });
}

void KVTBrainTrainingEventPageController::SetButton(
    Engine::Handle<Engine::UI::Button> KVTBrainTrainingEventPageElements::*button, Action action,
    bool clearRewardsBadge) {
    ForEachLayout([&](KVTBrainTrainingEventPageElements& e) {
        auto* b = (e.*button).Get();
        if (b == nullptr) return;
        // Setting a callback replaces the earlier one. Without this, each new configuration of the
        // page would add another listener, and one tap would run them all.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([action, clearRewardsBadge, elements = &e] {
            // The badge is removed before the action runs, on the layout whose button was tapped.
            // An empty action is allowed and leaves the button without effect.
            if (clearRewardsBadge) elements->RemoveRewardsBadge();
            if (action) action();
        });
    });
}

void KVTBrainTrainingEventPageController::SetBackButtonCallback(Action a) {
    SetButton(&KVTBrainTrainingEventPageElements::backButton, std::move(a));
}
void KVTBrainTrainingEventPageController::SetPlayMiniGameButtonCallback(Action a) {
    SetButton(&KVTBrainTrainingEventPageElements::playMiniGameButton, std::move(a));
}
void KVTBrainTrainingEventPageController::SetSettingsButtonCallback(Action a) {
    SetButton(&KVTBrainTrainingEventPageElements::settingsButton, std::move(a));
}
void KVTBrainTrainingEventPageController::SetFTUEButtonCallback(Action a) {
    SetButton(&KVTBrainTrainingEventPageElements::ftueButton, std::move(a));
}
void KVTBrainTrainingEventPageController::SetRewardsButtonCallback(Action a) {
    SetButton(&KVTBrainTrainingEventPageElements::rewardsButton, std::move(a), true);
}
void KVTBrainTrainingEventPageController::SetSectionButton(
    Engine::Handle<KVTBrainTrainingGameTypeComponents> KVTBrainTrainingEventPageElements::*section,
    Action action) {
    ForEachLayout([&](KVTBrainTrainingEventPageElements& e) {
        auto* s = (e.*section).Get();
        // This button sits one level deeper, inside the section, so either the section or the
        // button may be missing in a layout.
        auto* b = s ? s->groupImageButton.Get() : nullptr;
        if (!b) return;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(action);
    });
}
void KVTBrainTrainingEventPageController::SetMiniGameImgButtonCallback(Action a) {
    SetSectionButton(&KVTBrainTrainingEventPageElements::miniGameSectionComponents, std::move(a));
}
void KVTBrainTrainingEventPageController::SetCardGameImgButtonCallback(Action a) {
    SetSectionButton(&KVTBrainTrainingEventPageElements::cardGameSectionComponents, std::move(a));
}

void KVTBrainTrainingEventPageController::UpdateTimeLeftLabel(int secondsLeft,
                                                              const std::string& text) {
    // Meant to be called often: the labels are touched only when the second changes. A different
    // text for the same second is therefore ignored.
    if (secondsLeft == prevTimeLeftSeconds) return;
    prevTimeLeftSeconds = secondsLeft;
    ForEachLayout([&](KVTBrainTrainingEventPageElements& e) { e.SetTimeLeftString(text); });
}

void KVTBrainTrainingEventPageController::HandleEventPageInteractivity() {
    auto* shown = currentlyDisplayedElement;
    ForEachLayout([&](KVTBrainTrainingEventPageElements& e) {
        if (e.activeEvent == nullptr) return;
        const auto& a = *e.activeEvent;
        const bool busy =
            a.isBadgeAnimating || a.areCardGamePointsAnimating || a.areMiniGamePointsAnimating;
        // Only the displayed layout is locked, and only while one of the three flags is set.
        // Nothing here watches the flags, so this has to be called again for the page to open
        // after an animation.
        e.SetInteractable(!(&e == shown && busy));
    });
}

bool KVTBrainTrainingEventPageController::IsActiveAndEnabled() const {
    return GetObject().IsActiveInHierarchy();
}

void KVTBrainTrainingEventPageController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& layout) {
    // The base class handles the new size first, so the displayed layout is read after it has had
    // the chance to switch.
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    auto* shown = currentlyDisplayedElement;
    // All layouts are cancelled, not just the displayed one, because the replay may have been
    // started by the layout that was on the screen before.
    ForEachLayout([&](KVTBrainTrainingEventPageElements& e) { e.CancelAllAnimation(&e == shown); });
    auto* m = Manager();
    if (m == nullptr) return;
    // Music silenced with the animations moves on to its next song; it
    // plays again only while this page is the view on top.
    if (auto* music = Audio::KVTMusicManager::instance(); music && !music->isPlaying())
        m->ForceToNextSong();
    // Without a UI manager there is no telling what is on top, and the page is taken to be.
    auto* ui = m->brainServices.uiManager;
    if (ui == nullptr ||
        dynamic_cast<KVTBrainTrainingEventPageController*>(ui->GetTopmostUI()) != nullptr)
        m->HandlePlayMusic();
}

void KVTBrainTrainingEventPageController::ViewWasShown() {
    auto* m = Manager();
    if (m == nullptr) return;
    // A frame later, once the page has been laid out, the UI manager looks
    // again at which views it covers.
    if (m->brainServices.nextFrame && m->brainServices.checkForUIVisibility)
        m->brainServices.nextFrame(m->brainServices.checkForUIVisibility);
    m->HandlePlayMusic();
}

void KVTBrainTrainingEventPageController::OnEnabled() {
    KVTMultiLayoutUI::OnEnabled();
    if (auto* m = Manager()) m->HandlePlayMusic();
}

void KVTBrainTrainingEventPageController::OnDisabled() {
    KVTMultiLayoutUI::OnDisabled();
    // Disabling the page only pauses the music, and enabling it asks for it to play again;
    // dismissing the view stops it.
    if (auto* m = Manager()) m->HandlePauseMusic();
}

void KVTBrainTrainingEventPageController::ViewWasDismissed() {
    if (auto* m = Manager()) m->HandleStopMusic();
}

const KVT::UI::KVTPresentationParams* KVTBrainTrainingEventPageController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTBrainTrainingEventPageController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

bool KVTBrainTrainingEventPageController::IsCovering() {
    // With no layout displayed, or one that is not of the full kind, the cast gives null and the
    // page counts as covering.
    auto* full = dynamic_cast<KVT::UI::KVTIMultiLayoutElementFull*>(currentlyDisplayedElement);
    return full == nullptr || full->isCovering();
}

// ---------------------------------------------------------------------------
// First-time overlay

void KVTBrainTrainingEventFtueElement::DescribeFields(
    Engine::FieldTable<KVTBrainTrainingEventFtueElement>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("ftueScreen", &KVTBrainTrainingEventFtueElement::ftueScreen);
}

Engine::UI::CanvasGroup* KVTBrainTrainingEventFtueElement::Group() const {
    auto* screen = ftueScreen.Get();
    // The canvas group is looked for on the object that carries the screen button. Without one the
    // fade changes nothing visible, but its timing and the dismissal still work.
    return screen ? screen->GetObject().Find<Engine::UI::CanvasGroup>() : nullptr;
}

void KVTBrainTrainingEventFtueElement::ShowFTUE(std::function<void()> dismiss) {
    auto* screen = ftueScreen.Get();
    if (screen == nullptr) return;
    dismiss_ = std::move(dismiss);
    if (auto* g = Group()) g->SetAlpha(0);
    fade_ = Fade::In;
    elapsed_ = 0;
    screen->onClick.AddListener([this] {
        // Only the first tap counts. Further ones would restart the fade out, so the flag blocks
        // them even before the listeners are removed. It is not reset in ShowFTUE, so an element
        // can be dismissed once in its life.
        if (std::exchange(tapped_, true)) return;
        if (auto* s = ftueScreen.Get()) s->onClick.RemoveAllListeners();
        if (auto* m = Manager()) m->brainServices.PlaySound("brainEventPageFTUEClose");
        fade_ = Fade::Out;
        elapsed_ = 0;
    });
}

void KVTBrainTrainingEventFtueElement::DoUpdate(float seconds) {
    if (fade_ == Fade::None) return;
    elapsed_ += seconds;
    // Half of FADE_DURATION gives p = 0.5. The clamp keeps a long frame from driving the alpha
    // past its end, and reaching 1 marks the fade as done.
    const float p = std::clamp(elapsed_ / FADE_DURATION, 0.0f, 1.0f);
    if (auto* g = Group()) g->SetAlpha(fade_ == Fade::In ? p : 1 - p);
    if (p < 1) return;
    const bool out = fade_ == Fade::Out;
    // The state is settled before the callback, because the dismissal may lead to this overlay
    // being destroyed. For the same reason the callback is moved into a local first and nothing is
    // touched after it.
    fade_ = Fade::None;
    if (out)
        if (auto d = std::exchange(dismiss_, nullptr)) d();
}

void KVTBrainTrainingEventFtueController::DescribeFields(
    Engine::FieldTable<KVTBrainTrainingEventFtueController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTBrainTrainingEventFtueElement>>());
}

void KVTBrainTrainingEventFtueController::DismissView() {
    // Each layout's element carries this callback, so a second request in the same showing is
    // ignored. ViewWasShown opens it up again.
    if (std::exchange(dismissRequested_, true)) return;
    if (dismissThroughUIManager) dismissThroughUIManager();
}

void KVTBrainTrainingEventFtueController::DoUpdate(Common::KVTTimeVals timeVals) {
    // All layouts are advanced, the hidden ones too, so their fades stay in step with the
    // displayed one.
    ForEachLayout(
        [&](KVTBrainTrainingEventFtueElement& e) { e.DoUpdate(timeVals.deltaRealTime()); });
}

void KVTBrainTrainingEventFtueController::ViewWasShown() {
    dismissRequested_ = false;
    ForEachLayout(
        [this](KVTBrainTrainingEventFtueElement& e) { e.ShowFTUE([this] { DismissView(); }); });
}

void KVTBrainTrainingEventFtueController::ViewWasDismissed() {
    // The overlay removes itself once dismissed, so showing it again takes a new object.
    GetWorld().Destroy(GetObject());
}

const KVT::UI::KVTPresentationParams* KVTBrainTrainingEventFtueController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTBrainTrainingEventFtueController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

void RegisterBrainTrainingTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The name is a plain string beside the type, so renaming a class does not change it; the two
    // have to be kept in step by hand.
    r.Register<KVTBrainTrainingEventPageController>("KVTBrainTrainingEventPageController");
    r.Register<KVTBrainTrainingEventPageElements>("KVTBrainTrainingEventPageElements");
    r.Register<KVTBrainTrainingGameTypeComponents>("KVTBrainTrainingGameTypeComponents");
    r.Register<KVTBrainTrainingEventPageBadgeHelper>("KVTBrainTrainingEventPageBadgeHelper");
    r.Register<KVTBrainTrainingEventFtueController>("KVTBrainTrainingEventFtueController");
    r.Register<KVTBrainTrainingEventFtueElement>("KVTBrainTrainingEventFtueElement");
    r.Register<KVTBrainTrainingPointIcon>("KVTBrainTrainingPointIcon");
    r.Register<KVTBrainTrainingPointsController>("KVTBrainTrainingPointsController");
}

}  // namespace KVT::Events::BrainTraining
