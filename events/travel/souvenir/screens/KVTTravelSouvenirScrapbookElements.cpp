/*
 * Puts the state of a scrapbook model on engine objects: the model holds place, scale, dimmer
 * colour and slot flags, and Apply writes them out whenever the model reports a change. Configure
 * comes first, because it reads the timings, sizes the slots and wires the model's callbacks. A
 * landed slide-in leads to Sparkle, which starts a countdown for the particles and their sound.
 * Closing hands the picture to a genie effect, after which the component's object is destroyed.
 * The timer and the effect can call back late, so their callbacks hold handles and check them.
 */
#include "events/travel/souvenir/screens/KVTTravelSouvenirScrapbookElements.h"

#include "engine/core/Asset.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "events/hub/KVTEventImages.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsAssetsReader.h"
#include "foundations/engine_bound/KVTIUICanvas.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "ui/controls/effects/KVTUIGenieEffect.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::TravelSouvenir {

void KVTTravelSouvenirScrapbookElements::DescribeFields(
    Engine::FieldTable<KVTTravelSouvenirScrapbookElements>& t) {
    using E = KVTTravelSouvenirScrapbookElements;
    // These strings are the keys the object's data uses, so renaming one breaks the data even if
    // the member keeps its name. playSound is not among them and has to be set from code.
    t.Field("animationConfig", &E::_animationConfig)
        .Field("scrapbookSize", &E::scrapbookSize)
        .Field("scrapbookParentTransform", &E::scrapbookParentTransform)
        .Field("scrapbookImageRectTransform", &E::scrapbookImageRectTransform)
        .Field("dimmer", &E::dimmer)
        .Field("rewardList", &E::_rewardList)
        .Field("rewardImageList", &E::_rewardImageList)
        .Field("token", &E::_token)
        .Field("tokenParticle", &E::_tokenParticle);
}

KVTTravelSouvenirScrapbookElements::~KVTTravelSouvenirScrapbookElements() {
    // The model's tweens outlive no scrapbook: it ends them without calling
    // back into objects that are going.
    book_.onChanged = nullptr;
    book_.onSlideInLanded = nullptr;
    // The member is emptied before Stop runs, so nothing reached from Stop can find the old timer
    // through it.
    if (auto timer = std::exchange(badgeParticlesDelay_, nullptr)) timer->Stop();
}

void KVTTravelSouvenirScrapbookElements::LoadAnimationConfig() {
    // The flag is set before the load, so an empty path or a missing resource is tried once and
    // later Configure calls keep the config as it is.
    if (configLoaded_) return;
    configLoaded_ = true;
    if (_animationConfig.empty()) return;
    auto text = GetWorld().GetResources().Load<Engine::TextAsset>(_animationConfig);
    if (!text) {
        Common::KVTLogger::LogErrorFormat("Travel Souvenir: scrapbook animation '{0}' not found",
                                          _animationConfig);
        return;
    }
    KVTTravelSouvenirEventsAssetsReader::ReadScrapbookAnimationConfig(text->Text(), book_.config);
}

void KVTTravelSouvenirScrapbookElements::Configure(
    std::int32_t status, const KVTTravelSouvenirEventDefinition* definition) {
    LoadAnimationConfig();
    book_.scrapbookSize = scrapbookSize;
    // A slot needs its object and its picture; lists that disagree give none.
    book_.slots.assign(_rewardList.size() == _rewardImageList.size() ? _rewardList.size() : 0, {});
    // The page's present x becomes its resting x, so Configure expects the page at rest; in
    // mid-slide it would record a passing position.
    if (auto* rect = scrapbookParentTransform.Get()) {
        book_.restingX = rect->GetObject().GetTransform().LocalPosition().x;
        book_.positionX = book_.restingX;
    }
    if (auto* canvas = Common::KVTIUICanvas::Instance())
        book_.canvasWidth = canvas->GetCanvasSize().x;
    // Wired before UpdateSizing and book_.Configure, so that a change either of them reports is
    // already drawn. A plain `this` is enough because the book is a member.
    book_.onChanged = [this] { Apply(); };
    book_.onSlideInLanded = [this] { Sparkle(); };
    // Play looks at playSound when a sound is due, so the owner may set it after Configure.
    book_.playSound = [this](const std::string& hook) { Play(hook); };
    if (auto* token = _token.Get()) token->SetActive(false);
    UpdateSizing();
    book_.Configure(status, definition);
    // The index fits _rewardImageList because the slots exist only when both lists have the same
    // length, provided book_.Configure keeps their count. A slot without a picture keeps the image
    // it has.
    for (std::size_t i = 0; i < book_.slots.size(); ++i)
        if (!book_.slots[i].picture.empty())
            UI::SetEventImage(_rewardImageList[i].Get(), book_.slots[i].picture);
}

void KVTTravelSouvenirScrapbookElements::UpdateSizing() {
    auto* rect = scrapbookParentTransform.Get();
    if (!rect) return;
    // The scale of the page, read from the rectangle its parent gives it.
    const Engine::Vector2 size = rect->Size();
    book_.UpdateSizing(size);
}

// Writes the whole state each time instead of the difference, so repeated calls do no harm. Each
// missing object is skipped without stopping the rest.
void KVTTravelSouvenirScrapbookElements::Apply() {
    if (auto* rect = scrapbookParentTransform.Get()) {
        auto& t = rect->GetObject().GetTransform();
        // The position is read back first so that only x changes and the layout's y and z stay.
        Engine::Vector3 p = t.LocalPosition();
        p.x = book_.positionX;
        t.SetLocalPosition(p);
        t.SetLocalScale({book_.scale, book_.scale, 1.0f});
    }
    if (auto* d = dimmer.Get()) {
        d->SetEnabled(book_.dimmerEnabled);
        d->SetColor(book_.dimmerColor);
    }
    const auto* picture = scrapbookImageRectTransform.Get();
    for (std::size_t i = 0; i < book_.slots.size() && i < _rewardList.size(); ++i) {
        auto* reward = _rewardList[i].Get();
        // The slot is the souvenir's parent while the souvenir sits in it
        // (it leaves for the flight and joins the picture at the end).
        Engine::Object* slot = reward ? reward->Parent() : nullptr;
        // Only a parent strictly inside the scrapbook counts as a slot. Switching off the
        // scrapbook's own object or the picture would hide far more than one souvenir, and a
        // parent outside belongs to something else.
        if (slot && slot != &GetObject() && (!picture || slot != &picture->GetObject()) &&
            slot->IsChildOf(GetObject()))
            slot->SetActive(book_.slots[i].shown);
    }
    GetObject().SetActive(book_.visible);
}

// The model's slot number is checked against the list at both ends, and callers must be ready for
// null.
Engine::Object* KVTTravelSouvenirScrapbookElements::GetNewBadgeTransform() const {
    const std::int32_t slot = book_.GetNewBadgeSlot();
    if (slot < 0 || slot >= static_cast<std::int32_t>(_rewardList.size())) return nullptr;
    return _rewardList[static_cast<std::size_t>(slot)].Get();
}

void KVTTravelSouvenirScrapbookElements::ShowNewBadgeSlot() {
    const std::int32_t slot = book_.GetNewBadgeSlot();
    if (slot < 0) return;
    // The flag goes into the model and not straight onto the object, because the next Apply would
    // overwrite a direct change.
    book_.slots[static_cast<std::size_t>(slot)].shown = true;
    Apply();
}

void KVTTravelSouvenirScrapbookElements::Show() {
    book_.visible = true;
    Apply();
}

void KVTTravelSouvenirScrapbookElements::AnimateScrapbookIn(std::function<void()> onComplete) {
    // Read again here so the slide uses the canvas as it is now, not as it was at Configure.
    if (auto* canvas = Common::KVTIUICanvas::Instance())
        book_.canvasWidth = canvas->GetCanvasSize().x;
    book_.AnimateScrapbookIn(std::move(onComplete));
}

Engine::Vector3 KVTTravelSouvenirScrapbookElements::GetScrapbookOffScreenPosition() const {
    // Without a page rectangle, y and z stay zero and only x carries meaning.
    Engine::Vector3 p{book_.restingX, 0.0f, 0.0f};
    if (auto* rect = scrapbookParentTransform.Get()) {
        p = rect->GetObject().GetTransform().LocalPosition();
    }
    p.x = book_.GetScrapbookOffScreenX();
    return p;
}

void KVTTravelSouvenirScrapbookElements::Sparkle() {
    auto* particle = _tokenParticle.Get();
    Engine::Object* badge = GetNewBadgeTransform();
    // The particle is moved to the badge at once but played only after the delay. If either is
    // missing the countdown still starts, so the sound is still heard.
    if (particle && badge) {
        particle->GetObject().SetParent(badge, false);
        particle->GetObject().GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    }
    auto* timers = Timer::KVTTimerManager::instance();
    if (!timers) return;
    Engine::Handle<KVTTravelSouvenirScrapbookElements> self(this);
    badgeParticlesDelay_ =
        timers->StartCountdownTimer(book_.config.badgeParticlesDelay, [self](Timer::KVTTimerBase&) {
            auto* s = self.Get();
            if (!s) return;
            // Released first, so a later CancelAnimations finds no finished timer to stop.
            s->badgeParticlesDelay_.reset();
            if (auto* p = s->_tokenParticle.Get()) p->Play();
            s->Play(SPARKLE_SOUND);
        });
}

void KVTTravelSouvenirScrapbookElements::AttachEarnedBadgeToScrapbook() {
    Engine::Object* badge = GetNewBadgeTransform();
    auto* picture = scrapbookImageRectTransform.Get();
    // Once inside the picture, the badge belongs to what the genie effect is given, so this has to
    // happen before the shrink. Apply then stops treating the badge's parent as a slot.
    if (badge && picture) badge->SetParent(&picture->GetObject(), true);
}

void KVTTravelSouvenirScrapbookElements::AnimateScrapbookToBadgeButton(
    Engine::UI::RectTransform* rewardsButtonRect, Engine::Object* buttonCentre,
    std::function<void()> onComplete, ::KVT::UI::KVTUIManagerBaseCore* uiManager,
    const std::string& genieTemplate) {
    auto& world = GetWorld();
    Engine::Handle<Engine::Object> self(&GetObject());
    // Goes through a handle because onComplete may already have destroyed the scrapbook. The world
    // is held by reference and must outlive the effect.
    const auto destroySelf = [self, &world] {
        if (auto* o = self.Get()) world.Destroy(*o);
    };
    if (rewardsButtonRect && GetObject().Parent()) {
        rewardsButtonRect->GetObject().SetParent(GetObject().Parent(), true);
        rewardsButtonRect->GetObject().SetAsLastSibling();
    }
    Engine::Object* root =
        uiManager && uiManager->uiRoot ? &uiManager->uiRoot->GetObject() : nullptr;
    auto effectTemplate = genieTemplate.empty() || !root
                              ? nullptr
                              : world.GetResources().Load<Engine::ObjectTemplate>(genieTemplate);
    Engine::Object* genie = effectTemplate ? world.Instantiate(*effectTemplate, root) : nullptr;
    auto* effect = genie ? genie->Find<::KVT::UI::KVTUIGenieEffect>() : nullptr;
    auto* picture = scrapbookImageRectTransform.Get();
    // An empty path, no UI root, a failed load, a template without the effect and a missing
    // picture all end here. onComplete still runs, and runs before the scrapbook is destroyed, as
    // on the normal path.
    if (!effect || !picture) {
        Common::KVTLogger::LogError(
            "Travel Souvenir: no genie effect for the scrapbook; it closes at once");
        if (genie) world.DestroyNow(*genie);
        if (onComplete) onComplete();
        destroySelf();
        return;
    }
    effect->uiManager = uiManager;
    if (Engine::Object* canvas = effect->SetupEffect(picture->GetObject(), true);
        canvas && canvas != root)
        genie->SetParent(canvas);
    // Done after the possible change of parent, since the order among siblings counts within the
    // final parent.
    genie->SetAsLastSibling();
    // Hidden only after SetupEffect has received it, still active.
    picture->GetObject().SetActive(false);
    Engine::Handle<Engine::Object> genieHandle(genie);
    Engine::Handle<KVTTravelSouvenirScrapbookElements> me(this);
    genieEffectToBadgeCollectionTweener_ = effect->PlayEffectAnimation(
        buttonCentre,
        [me, genieHandle, destroySelf, &world, done = std::move(onComplete)] {
            // Reset before `done`, so IsGenieRunning already answers false inside onComplete.
            if (auto* s = me.Get()) s->genieEffectToBadgeCollectionTweener_.reset();
            if (done) done();
            if (auto* g = genieHandle.Get()) world.Destroy(*g);
            destroySelf();
        },
        GENIE_DURATION);
}

void KVTTravelSouvenirScrapbookElements::CancelAnimations() {
    // The slide is ended before the timer is stopped: if ending it reports a landing, Sparkle
    // starts a countdown, and the next line catches that one too.
    book_.CancelAnimations();
    if (auto timer = std::exchange(badgeParticlesDelay_, nullptr)) timer->Stop();
}

}  // namespace KVT::Events::TravelSouvenir
