/*
 * Runs the objective area of a header: it picks the bar and the display for a goal, and plays the
 * intro and completion sequences. On creation it loads the animation settings and gathers the
 * displays under both containers; configuring a goal then activates the display whose asset is the
 * goal's, and later progress and achieved updates go to that active display. The current deal
 * decides between the normal and the challenge bar. One tween sequence is held at a time, and a
 * new presentation cancels a playing one and resets the container before it builds its own.
 */
#include "events/objectives/KVTObjectiveHeaderElements.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "events/objectives/KVTObjectiveGoal.h"
#include "events/objectives/KVTObjectiveHeaderDisplay.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIAudioManager.h"
#include "game/base/services/KVTIEventManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTIObjectiveEventManager.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::Objectives {

using Common::KVTLogger;
using DealType = Common::KVTDealBase::Type;

// The strings are the keys under which header templates give their data, so a changed key no
// longer matches the existing templates.
void KVTObjectiveHeaderElements::DescribeFields(Engine::FieldTable<KVTObjectiveHeaderElements>& t) {
    using E = KVTObjectiveHeaderElements;
    t.Field("objectiveHeadersContainer", &E::objectiveHeadersContainer)
        .Field("objectiveChallengeHeadersContainer", &E::objectiveChallengeHeadersContainer)
        .Field("objectiveContainer", &E::objectiveContainer)
        .Field("objectiveHeaderBarContainer", &E::objectiveHeaderBarContainer)
        .Field("objectiveChallengeHeaderBarContainer", &E::objectiveChallengeHeaderBarContainer)
        .Field("achievedObjectiveParticles", &E::achievedObjectiveParticles)
        .Field("achievedObjectiveChallengeParticles", &E::achievedObjectiveChallengeParticles)
        .Field("objectiveLeftDecoration", &E::objectiveLeftDecoration)
        .Field("objectiveRightDecoration", &E::objectiveRightDecoration)
        .Field("objectiveGleamContainer", &E::objectiveGleamContainer)
        .Field("objectiveCompleteContainer", &E::objectiveCompleteContainer)
        .Field("objectiveHeaderAnimations", &E::objectiveHeaderAnimations)
        .Field("challengeLevelHeaderText", &E::challengeLevelHeaderText)
        .Field("challengeLevelFireParticles", &E::challengeLevelFireParticles)
        .Field("challengeHeaderTopSpacing", &E::challengeHeaderTopSpacing)
        .Field("challengeHeaderBannerSpacing", &E::challengeHeaderBannerSpacing)
        .Field("leftDecorationTexture", &E::leftDecorationTexture)
        .Field("rightDecorationTexture", &E::rightDecorationTexture)
        .Field("gleamTexture", &E::gleamTexture)
        .Field("completeTexture", &E::completeTexture);
}

namespace {
// Refills the list with the components under the container that also implement the display
// interface, found by a cast across from Component. A missing container leaves the list empty. The
// pointers are borrowed from the component tree, not owned.
void CollectDisplays(Engine::Object* container, std::vector<KVTIObjectiveHeaderDisplay*>& out) {
    out.clear();
    if (!container) return;
    std::vector<Engine::Component*> components;
    container->CollectInChildren(components, true);
    for (auto* c : components)
        if (auto* display = dynamic_cast<KVTIObjectiveHeaderDisplay*>(c)) out.push_back(display);
}
}  // namespace

// Every display starts hidden; SetObjectiveHeaderType later shows the one a goal asks for.
void KVTObjectiveHeaderElements::OnCreated() {
    InstantiateAnimations();
    CollectDisplays(objectiveHeadersContainer.Get(), objectiveHeaders_);
    CollectDisplays(objectiveChallengeHeadersContainer.Get(), objectiveChallengeHeaders_);
    for (auto* list : {&objectiveHeaders_, &objectiveChallengeHeaders_})
        for (auto* display : *list) display->SetActive(false);
}

// Loads the settings document and binds the animations to this layout's elements. With an empty
// path, or a document that is missing or does not parse, settings_ keeps the values it already had
// and the binding still takes place.
void KVTObjectiveHeaderElements::InstantiateAnimations() {
    if (!objectiveHeaderAnimations.empty()) {
        auto text = GetWorld().GetResources().Load<Engine::TextAsset>(objectiveHeaderAnimations);
        auto document = text ? Common::ParseJsonSafely(text->Text()) : std::nullopt;
        if (document)
            settings_ = KVTObjectiveHeaderAnimations::FromJson(*document);
        else
            KVTLogger::LogErrorFormat("Objective header animations not found at {0}",
                                      objectiveHeaderAnimations);
    }
    // The settings are copied before the elements are set, because the assignment replaces the
    // whole object and would wipe elements bound earlier.
    _objectiveHeaderAnimations = settings_;
    _objectiveHeaderAnimations.SetElements(
        objectiveContainer.Get(), objectiveHeaderBarContainer.Get(),
        objectiveChallengeHeaderBarContainer.Get(), objectiveGleamContainer.Get(),
        objectiveCompleteContainer.Get(), achievedObjectiveParticles.Get(),
        achievedObjectiveChallengeParticles.Get(), challengeLevelHeaderText.Get());
}

// A currentDeal hook has the last word: if it returns null, the game manager is not asked. Without
// the hook, a missing manager or logic gives null, which callers treat as no deal.
const Common::KVTDealBase* KVTObjectiveHeaderElements::CurrentDeal() const {
    if (services.currentDeal) return services.currentDeal();
    auto* manager = Common::KVTIGameManagerBase::instance();
    auto* logic = manager ? manager->gameLogicBase() : nullptr;
    return logic ? logic->currentDeal() : nullptr;
}

// Challenge needs a holiday deal, an available holiday feature and a current objective that is a
// challenge; anything else, including no deal, is Normal. The availability test must stay ahead of
// the instance() call, which is used without a null check.
ObjectiveHeaderType KVTObjectiveHeaderElements::GetObjectiveHeaderForCurrentDeal() const {
    const auto* deal = CurrentDeal();
    // The holiday kind's current objective may be a challenge.
    if (deal && deal->type == DealType::HolidayEvent &&
        Common::KVTIHolidayEventsManager::IsFeatureAvailable() &&
        Common::KVTIHolidayEventsManager::instance()->IsCurrentObjectiveAChallenge())
        return ObjectiveHeaderType::Challenge;
    return ObjectiveHeaderType::Normal;
}

void KVTObjectiveHeaderElements::GetTopSpacing(float& topSpacing, float& maxOverlap) const {
    topSpacing = GetObjectiveHeaderTopSpacing(maxOverlap);
}

// Both results are the same spacing while the challenge bar is active in the hierarchy, and 0
// otherwise. A spacing of 40 gives a top spacing of 40 and an overlap of 40. The answer follows
// the bar's present state, so ConfigureObjectiveHeaderContentMode has to run first after a change
// of deal.
float KVTObjectiveHeaderElements::GetObjectiveHeaderTopSpacing(float& maxSafeAreaOverlap) const {
    auto* bar = objectiveChallengeHeaderBarContainer.Get();
    if (bar && bar->GetObject().IsActiveInHierarchy()) {
        maxSafeAreaOverlap = challengeHeaderTopSpacing;
        return challengeHeaderTopSpacing;
    }
    maxSafeAreaOverlap = 0;
    return 0;
}

float KVTObjectiveHeaderElements::GetObjectiveHeaderBannerSpacerHeight() const {
    auto* bar = objectiveChallengeHeaderBarContainer.Get();
    return bar && bar->GetObject().IsActiveInHierarchy() ? challengeHeaderBannerSpacing : 0.0f;
}

// Measures the normal bar even while the challenge bar is the one shown.
float KVTObjectiveHeaderElements::GetHeight() const {
    auto* bar = objectiveHeaderBarContainer.Get();
    return bar ? bar->Size().y : 0.0f;
}

// The mode argument is ignored: the current deal alone decides, and the two bars get opposite
// states.
void KVTObjectiveHeaderElements::ConfigureObjectiveHeaderContentMode(int) {
    const ObjectiveHeaderType type = GetObjectiveHeaderForCurrentDeal();
    if (auto* bar = objectiveChallengeHeaderBarContainer.Get())
        bar->GetObject().SetActive(type == ObjectiveHeaderType::Challenge);
    if (auto* bar = objectiveHeaderBarContainer.Get())
        bar->GetObject().SetActive(type == ObjectiveHeaderType::Normal);
}

void KVTObjectiveHeaderElements::OnVisibilityChanged(bool visible) {
    if (auto* fire = challengeLevelFireParticles.Get()) fire->GetObject().SetActive(visible);
}

// Ends the running tweens first, so they do not go on moving elements that the steps below put
// back. The bar is then chosen again and the container reset. The reset also undoes a prepared
// intro, so while dealing the intro is prepared again for the deals that have one.
void KVTObjectiveHeaderElements::HandleScreenSizeChanged(const UI::KVTLayout&) {
    EndTweeners(true, true, true, false);
    ConfigureObjectiveHeaderContentMode(0);
    ResetObjectiveContainerState();
    const auto* deal = CurrentDeal();
    if (!deal || !services.isDealing || !services.isDealing()) return;
    // A travel manager can ask for the intro whatever the type of the deal.
    const bool travelAsks =
        Common::KVTITravelEventsManager::IsFeatureAvailable() &&
        Common::KVTITravelEventsManager::instance()->ShouldPrepareForObjectiveIntroAnimation();
    if (deal->type == DealType::WeeklyEvent || deal->type == DealType::HolidayEvent || travelAsks) {
        // The hook takes the request through the header; without it only this area prepares
        // itself.
        if (services.prepareIntroThroughHeader)
            services.prepareIntroThroughHeader();
        else
            PrepareForObjectiveIntroAnimation();
    }
}

bool KVTObjectiveHeaderElements::IsTweenSequencePlaying() const {
    return tweenSequence_ && tweenSequence_->isPlaying();
}

// Does nothing once the sequence has stopped, although the finished sequence object is still held.
void KVTObjectiveHeaderElements::EndTweeners(bool tweenValueToEnd, bool callOnComplete,
                                             bool isCancelled, bool isUndo) {
    if (IsTweenSequencePlaying())
        tweenSequence_->EndTweeners(tweenValueToEnd, callOnComplete, isCancelled, isUndo);
}

// Swaps the active display for the one that carries the goal's asset in the list of the given
// type. Throws when the goal has no asset; ConfigureObjectiveDisplay catches and logs that.
void KVTObjectiveHeaderElements::SetObjectiveHeaderType(const KVTObjectiveGoal& goal,
                                                        ObjectiveHeaderType headerType) {
    // This check comes before the current display is hidden, so a goal without an asset leaves the
    // display as it was.
    if (!goal.objectiveHeaderDisplaySO) {
        KVTLogger::LogError("Objective goal: " + goal.name +
                            " requires an ObjectiveHeaderDisplayBaseSo");
        throw std::runtime_error(
            "Add a type of ObjectiveHeaderDisplayBaseSo to display this Objective goal: " +
            goal.name);
    }
    if (activeObjectiveHeader_) activeObjectiveHeader_->SetActive(false);
    const auto* list = headerType == ObjectiveHeaderType::Challenge ? &objectiveChallengeHeaders_
                       : headerType == ObjectiveHeaderType::Normal  ? &objectiveHeaders_
                                                                    : nullptr;
    // Assets are compared by address, not by name. Both sides must therefore get theirs from the
    // shared set, and the first match in the list wins.
    if (list)
        for (auto* display : *list)
            if (display->GetHeaderDisplaySO() == goal.objectiveHeaderDisplaySO.get()) {
                activeObjectiveHeader_ = display;
                display->SetActive(true);
                return;
            }
    KVTLogger::LogErrorFormat("Objective header: {0} not found for {1}",
                              goal.objectiveHeaderDisplaySO->name, goal.name);
}

// Fills only images that have no sprite yet, so decorations set earlier by an event's theme are
// kept and repeated calls load nothing for filled images. An empty path or a failed load leaves
// the image as it is.
void KVTObjectiveHeaderElements::LoadObjectiveArt() {
    auto& resources = GetWorld().GetResources();
    const auto give = [&resources](Engine::UI::Image* image, const std::string& path) {
        if (!image || image->GetSprite() || path.empty()) return;
        if (auto texture = resources.Load<Engine::Texture>(path))
            image->SetSprite(Engine::Sprite::FromTexture(texture));
    };
    const auto imageOf = [](Engine::UI::RectTransform* rect) {
        return rect ? rect->GetObject().Find<Engine::UI::Image>() : nullptr;
    };
    give(objectiveLeftDecoration.Get(), leftDecorationTexture);
    give(objectiveRightDecoration.Get(), rightDecorationTexture);
    give(imageOf(objectiveGleamContainer.Get()), gleamTexture);
    give(imageOf(objectiveCompleteContainer.Get()), completeTexture);
}

// Selects the display, then writes its description and achieved state. The progress text is not
// written here; it needs a call to UpdateObjectiveProgressDisplay afterwards, since that call goes
// to the display chosen here.
void KVTObjectiveHeaderElements::ConfigureObjectiveDisplay(const Goals::KVTGoalBase& goalBase,
                                                           ObjectiveHeaderType headerType,
                                                           bool achieved) {
    LoadObjectiveArt();
    // The header passes goals by their base type; one that is not an objective goal is logged and
    // the display stays unchanged.
    const auto* goal = dynamic_cast<const KVTObjectiveGoal*>(&goalBase);
    if (!goal) {
        KVTLogger::LogError("Objective goal: " + goalBase.name +
                            " requires an ObjectiveHeaderDisplayBaseSo");
        return;
    }
    // A goal without a display asset is logged and shows no display; the
    // deal's set-up goes on.
    try {
        SetObjectiveHeaderType(*goal, headerType);
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
        return;
    }
    if (!activeObjectiveHeader_) return;
    activeObjectiveHeader_->ConfigureObjectiveDisplay(*goal);
    activeObjectiveHeader_->SetObjectiveDisplayAchievedState(achieved);
}

void KVTObjectiveHeaderElements::UpdateObjectiveProgressDisplay(
    const Goals::KVTGoalBase& goalBase) {
    const auto* goal = dynamic_cast<const KVTObjectiveGoal*>(&goalBase);
    if (goal && activeObjectiveHeader_)
        activeObjectiveHeader_->UpdateObjectiveProgressDisplay(*goal);
}

void KVTObjectiveHeaderElements::SetObjectiveDisplayAchievedState(bool achieved) {
    if (activeObjectiveHeader_) activeObjectiveHeader_->SetObjectiveDisplayAchievedState(achieved);
}

// An empty path or a failed load becomes a null sprite, which clears that image instead of keeping
// the old picture. LoadObjectiveArt may then put the default picture there when the next goal is
// configured.
void KVTObjectiveHeaderElements::SetObjectiveDecorationImages(const std::string& left,
                                                              const std::string& right) {
    auto load = [this](const std::string& path) -> std::shared_ptr<Engine::Sprite> {
        if (path.empty()) return nullptr;
        auto texture = GetWorld().GetResources().Load<Engine::Texture>(path);
        return texture ? std::make_shared<Engine::Sprite>(Engine::Sprite::FromTexture(texture))
                       : nullptr;
    };
    SetObjectiveDecorationSprites(load(left), load(right));
}

void KVTObjectiveHeaderElements::SetObjectiveDecorationSprites(
    std::shared_ptr<Engine::Sprite> left, std::shared_ptr<Engine::Sprite> right) {
    auto set = [](Engine::UI::Image* image, const std::shared_ptr<Engine::Sprite>& sprite) {
        if (!image) return;
        // The image gets its own copy of the sprite, so the caller's shared pointer need not be
        // kept.
        image->SetSprite(sprite ? std::optional<Engine::Sprite>(*sprite) : std::nullopt);
    };
    set(objectiveLeftDecoration.Get(), left);
    set(objectiveRightDecoration.Get(), right);
}

void KVTObjectiveHeaderElements::SetObjectiveDecorationColors(Engine::Color left,
                                                              Engine::Color right) {
    if (auto* image = objectiveLeftDecoration.Get()) image->SetColor(left);
    if (auto* image = objectiveRightDecoration.Get()) image->SetColor(right);
}

void KVTObjectiveHeaderElements::SetObjectiveContainerVisibility(bool visible) {
    if (auto* c = objectiveContainer.Get()) c->GetObject().SetActive(visible);
}

// Null until a goal has selected a display, and also when that display has no label to point at.
Engine::UI::RectTransform* KVTObjectiveHeaderElements::GetActiveHeaderProgressDisplayTransform()
    const {
    return activeObjectiveHeader_ ? activeObjectiveHeader_->GetProgressDisplayTransform() : nullptr;
}

// Cancels the sequence as a whole but keeps the object, which is replaced when the next
// presentation starts.
void KVTObjectiveHeaderElements::CleanUpObjectiveAnimationSequence(bool isUndoCancel,
                                                                   bool callOnComplete) {
    if (IsTweenSequencePlaying())
        tweenSequence_->CancelSequence(isUndoCancel, callOnComplete, false);
}

// The order matters: a sequence still playing could write over the reset, and the reset would undo
// the intro's starting pose if it came after PrepareForIntro.
void KVTObjectiveHeaderElements::PrepareForObjectiveIntroAnimation() {
    CleanUpObjectiveAnimationSequence(false, false);
    ResetObjectiveContainerState();
    _objectiveHeaderAnimations.PrepareForIntro();
}

// Without the events hub a core sound is played by name. With it, the sound belongs to the event
// manager of the current deal, and if that manager is missing, of another kind or disabled, an
// error is logged and nothing is played; there is no return to the core sound.
void KVTObjectiveHeaderElements::PlayIntroSound(bool up) {
    if (!Common::KVTIEventsHubManager::IsFeatureAvailable()) {
        if (auto* audio = Common::KVTIAudioManager::instance())
            audio->PlayCoreSound(
                up ? "weeklyEventObjectiveHeaderIntroUp" : "weeklyEventObjectiveHeaderIntroIn",
                nullptr, 0.0f, 1.0f);
        return;
    }
    auto* kind = Common::KVTIEventsHubManager::instance()->GetEventManagerForDeal(CurrentDeal());
    // Casting a null pointer gives null, so a deal without a manager ends in the same error as one
    // of the wrong kind.
    auto* objective = dynamic_cast<Common::KVTIObjectiveEventManager*>(kind);
    if (!objective || !objective->IsFeatureEnabled()) {
        KVTLogger::LogError("Objective event manager not found for current deal");
        return;
    }
    if (up)
        objective->PlayObjectiveHeaderIntroUpAudio();
    else
        objective->PlayObjectiveHeaderIntroInAudio();
}

// Connects the animations to the dimmer and the sounds. The dimmer is held by handle and looked up
// at each call, so the dim hooks do nothing when there is none. The sound hooks capture this
// object, so a sequence that uses them must not outlive it; tweenSequence_ owns the sequence for
// that reason.
KVTObjectiveHeaderAnimations::Hooks KVTObjectiveHeaderElements::HooksFor(
    UI::KVTBackgroundDimmer* dimmer) {
    KVTObjectiveHeaderAnimations::Hooks hooks;
    Engine::Handle<UI::KVTBackgroundDimmer> handle = dimmer;
    hooks.dim = [handle](bool instant) {
        if (auto* d = handle.Get()) d->Dim(instant);
    };
    hooks.clearDim = [handle](bool instant) {
        if (auto* d = handle.Get()) d->Clear(instant);
    };
    hooks.playIntroInSound = [this] { PlayIntroSound(false); };
    hooks.playIntroUpSound = [this] { PlayIntroSound(true); };
    return hooks;
}

// The handler removes itself, so further taps change nothing until another presentation installs
// it again.
void KVTObjectiveHeaderElements::OnDimmerClicked(UI::KVTBackgroundDimmer& dimmer) {
    dimmer.onClicked = nullptr;
    if (tweenSequence_)
        tweenSequence_->SetSpeedMultiplier(_objectiveHeaderAnimations.fastForwardTimeScale);
}

// The bar type and the dimmer are read when the sequence is built, so a change of deal during the
// intro does not alter it.
void KVTObjectiveHeaderElements::PlayObjectiveIntroAnimation(UI::KVTBackgroundDimmer* dimmer,
                                                             float reduceAnimByPercentage) {
    if (dimmer) dimmer->onClicked = [this](UI::KVTBackgroundDimmer& d) { OnDimmerClicked(d); };
    PrepareForObjectiveIntroAnimation();
    auto sequence = std::make_unique<UI::KVTTweenSequenceController>();
    _objectiveHeaderAnimations.BuildIntroSequence(*sequence, GetObjectiveHeaderForCurrentDeal(),
                                                  reduceAnimByPercentage, HooksFor(dimmer));
    // Stored before it starts, so that a tap on the dimmer or a query during the start reaches the
    // new sequence and not the old one.
    tweenSequence_ = std::move(sequence);
    tweenSequence_->StartSequence();
}

void KVTObjectiveHeaderElements::PlayObjectiveCompleteAnimation(UI::KVTBackgroundDimmer* dimmer,
                                                                std::function<void()> onComplete) {
    if (dimmer) dimmer->onClicked = [this](UI::KVTBackgroundDimmer& d) { OnDimmerClicked(d); };
    // The old sequence is cancelled before the new callback is stored; otherwise a completion
    // reported by that cancel would use up the callback meant for this presentation.
    CleanUpObjectiveAnimationSequence(false, false);
    ResetObjectiveContainerState();
    onObjectiveCompletedAnimationFinished = std::move(onComplete);
    auto sequence = std::make_unique<UI::KVTTweenSequenceController>();
    _objectiveHeaderAnimations.BuildCompleteSequence(*sequence, GetObjectiveHeaderForCurrentDeal(),
                                                     HooksFor(dimmer));
    // The callback runs when the sequence ends or is cancelled, once.
    sequence->onSequenceCompleted = [this](bool isCancelled, bool isUndo) {
        // Attached before StartSequence, so even a sequence that ends at once reports its
        // completion.
        OnOutroSequenceCompleted(isCancelled, isUndo);
    };
    tweenSequence_ = std::move(sequence);
    tweenSequence_->StartSequence();
}

// Both flags are ignored, so the caller is told in the same way after a normal end, a cancel or an
// undo.
void KVTObjectiveHeaderElements::OnOutroSequenceCompleted(bool, bool) {
    if (tweenSequence_) tweenSequence_->onSequenceCompleted = nullptr;
    // The callback is taken out of the member before it runs, so a second report finds nothing to
    // call, and a new callback stored during the call is not erased. The explicit null is needed
    // because a moved-from std::function has no guaranteed state.
    auto callback = std::move(onObjectiveCompletedAnimationFinished);
    onObjectiveCompletedAnimationFinished = nullptr;
    if (!callback) return;
    // An exception from the caller's code is logged here and does not pass into the sequence that
    // reported its end.
    try {
        callback();
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
    }
}

}  // namespace KVT::Objectives
