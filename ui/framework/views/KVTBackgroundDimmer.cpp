/*
 * Darkens what lies behind a popup by fading the colour of one graphic, and passes taps on it to a
 * callback. Dim and Clear both fade through Tween, which reconfigures and restarts a single
 * tweener; TweenFinished then switches the graphic off if it ended transparent. The shared dimmer
 * adds a list of users: the last one added decides where the dimmer sits among its siblings and
 * who hears the tap.
 */
#include "ui/framework/views/KVTBackgroundDimmer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace KVT::UI {

namespace {
constexpr Engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
bool AlphaIsZero(float a) {
    return std::fabs(a) < 1e-6f;
}
}  // namespace

void KVTBackgroundDimmer::DescribeFields(Engine::FieldTable<KVTBackgroundDimmer> t) {
    t.Field("useCustomEndColor", &KVTBackgroundDimmer::useCustomEndColor)
        .Field("endColor", &KVTBackgroundDimmer::endColor)
        .Field("tweenDuration", &KVTBackgroundDimmer::tweenDuration)
        .Field("tweenDelay", &KVTBackgroundDimmer::tweenDelay)
        .Field("tweenEasingTypeIn", &KVTBackgroundDimmer::tweenEasingTypeIn)
        .Field("tweenEasingTypeOut", &KVTBackgroundDimmer::tweenEasingTypeOut);
}

void KVTBackgroundDimmer::SetTarget(Engine::UI::Graphic* graphic) {
    _target = graphic;
    hooked = false;
    Setup();
}

Engine::UI::Graphic* KVTBackgroundDimmer::target() const {
    return _target.Get();
}

void KVTBackgroundDimmer::OnCreated() {
    Setup();
}

// Can run more than once: the tweener is made once and the listener is attached once per
// SetTarget. With no graphic found it returns before hooked is set, so a later call can still
// finish the job.
void KVTBackgroundDimmer::Setup() {
    if (!_target) _target = GetObject().Find<Engine::UI::Graphic>();
    if (!tweener) {
        tweener = std::make_shared<KVTUIGraphicColorTweener>(kClear, DEFAULT_GLOBAL_END_COLOR,
                                                             _target.Get(), tweenDuration,
                                                             tweenDelay, tweenEasingTypeIn);
    }
    Engine::UI::Graphic* graphic = _target.Get();
    if (!graphic || hooked) return;
    hooked = true;
    auto* trigger = graphic->GetObject().Find<Engine::UI::EventTrigger>();
    if (!trigger) trigger = &graphic->GetObject().Add<Engine::UI::EventTrigger>();
    // The listener belongs to the graphic's object and may outlive the dimmer, so it holds a
    // handle and checks it at each click.
    Engine::Handle<Engine::Component> self(this);
    trigger->On(Engine::UI::EventTriggerType::PointerClick).AddListener([self](auto&) {
        if (auto* dimmer = dynamic_cast<KVTBackgroundDimmer*>(self.Get()))
            dimmer->OnEventTriggerClicked();
    });
    graphic->SetRaycastTarget(true);  // taps beside a popup reach the dimmer, not the game
}

void KVTBackgroundDimmer::OnDisabled() {
    StopTween();
}

void KVTBackgroundDimmer::StopTween() {
    if (!tweener) return;
    if (auto* manager = KVTTweenManager::instance()) {
        manager->RemoveTweener(tweener, true, false);
    } else {
        tweener->EndTween(true, false);
    }
}

void KVTBackgroundDimmer::Dim(bool instant) {
    Engine::UI::Graphic* graphic = _target.Get();
    if (!graphic) return;
    const Engine::Color end = EndColor();
    if (!graphic->IsEnabled() && end.a > 0.0f) graphic->SetEnabled(true);
    if (auto* rect = graphic->GetRectTransform())
        rect->GetTransform().SetLocalScale({OVER_SIZE_DIM_SCALE, OVER_SIZE_DIM_SCALE, 1.0f});
    if (instant) {
        StopTween();
        graphic->SetColor(end);
    } else {
        // The first dim starts from clear, whatever colour the graphic was set up with; later ones
        // start from the colour on screen.
        if (isFirstDim) graphic->SetColor(kClear);
        Tween(graphic->GetColor(), end, false);
    }
    isFirstDim = false;
}

void KVTBackgroundDimmer::Clear(bool instant) {
    Engine::UI::Graphic* graphic = _target.Get();
    if (!graphic) return;
    if (!instant && !AlphaIsZero(graphic->GetColor().a)) {
        Tween(graphic->GetColor(), kClear, true);
        return;
    }
    StopTween();
    graphic->SetColor(kClear);
    graphic->SetEnabled(false);
}

void KVTBackgroundDimmer::SetupSpecialFullscreenDim() {
    useCustomEndColor = true;
    endColor = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    tweenDuration = 0.35f;
    tweenEasingTypeIn = Easing::CubeIn;
    tweenEasingTypeOut = Easing::CubeOut;
}

bool KVTBackgroundDimmer::isVisible() const {
    Engine::UI::Graphic* graphic = _target.Get();
    return graphic && graphic->IsEnabled() && graphic->GetColor().a > 0.01f;
}

// The caller reads from before StopTween runs, so a fade that replaces a running one begins at the
// colour then on screen.
void KVTBackgroundDimmer::Tween(Engine::Color from, Engine::Color to, bool out) {
    StopTween();
    tweener->setTarget(_target.Get());
    tweener->setFrom(from);
    tweener->setTo(to);
    tweener->easing = out ? tweenEasingTypeOut : tweenEasingTypeIn;
    tweener->duration = tweenDuration;
    tweener->delay = tweenDelay;
    Engine::Handle<Engine::Component> self(this);
    tweener->SetOnTweenCompleted([self] {
        if (auto* dimmer = dynamic_cast<KVTBackgroundDimmer*>(self.Get())) dimmer->TweenFinished();
    });
    // StopTween may have left the tweener in the manager's removal queue; without this reset the
    // restart would be dropped at the next update.
    if (auto* manager = KVTTweenManager::instance()) manager->ResetTweener(tweener);
    tweener->Start();
}

void KVTBackgroundDimmer::TweenFinished() {
    if (auto* manager = KVTTweenManager::instance()) manager->RemoveTweener(tweener, false, false);
    Engine::UI::Graphic* graphic = _target.Get();
    if (graphic && AlphaIsZero(graphic->GetColor().a)) graphic->SetEnabled(false);
}

void KVTBackgroundDimmer::OnEventTriggerClicked() {
    if (onClicked) onClicked(*this);
}

void KVTBackgroundDimmerShared::AddUser(KVTIDimmableViewShared* user, Engine::Object* userObject,
                                        OnTouch onTouch, bool forceInstantDim) {
    // One below the user, kept as a fallback for when its object is gone. A user at index 0 gives
    // -1, which MoveBelow raises to 0.
    const int depth = userObject ? static_cast<int>(userObject->SiblingIndex()) - 1 : 0;
    _users.push_back({user, depth, std::move(onTouch), userObject});
    MoveBelow(_users.back());
    // The new user is already in the list, so a size above 1 means the screen was dimmed for
    // someone else and needs no second fade.
    Dim(_users.size() > 1 || forceInstantDim);
}

void KVTBackgroundDimmerShared::RemoveUser(KVTIDimmableViewShared* user) {
    std::erase_if(_users, [user](const DimUser& u) { return u.user == user; });
    if (_users.empty()) {
        Clear(false);
    } else {
        MoveBelow(_users.back());
    }
}

void KVTBackgroundDimmerShared::MoveBelow(const DimUser& user) {
    Engine::Object* object = user.object.Get();
    if (!object || object->Parent() != GetObject().Parent()) {
        GetObject().SetSiblingIndex(static_cast<std::size_t>(std::max(user.uiDepth, 0)));
        return;
    }
    const std::size_t own = GetObject().SiblingIndex();
    const std::size_t target = object->SiblingIndex();
    // Taking the dimmer out shifts later siblings down by one. From 1 with the user at 4 it goes
    // to 3 and the user stays at 4; from 5 with the user at 2 it takes 2 and pushes the user to 3.
    GetObject().SetSiblingIndex(own < target ? target - 1 : target);
}

void KVTBackgroundDimmerShared::OnEventTriggerClicked() {
    // An empty callback on the last user swallows the tap; earlier users are not asked.
    if (!_users.empty() && _users.back().delOnTouch) _users.back().delOnTouch();
}

}  // namespace KVT::UI
