/*
 * Runs the saga map screen: a controller passes texts, colours, button handlers and the badge
 * animation to its instanced layouts, and drives the map through a world space controller it does
 * not own. Configure supplies that controller; the view callbacks then show the map, swap the
 * game's cameras for the map's and undo both on dismissal. Button and text updates go to every
 * layout, while queries read the displayed one. Layout parts are reached through handles fetched
 * at each use, so an absent part is skipped. The badge animation's tweens are kept by the layout
 * and removed when it is destroyed.
 */
#include "events/sagamap/KVTSagaMapScreenController.h"

#include <algorithm>
#include <cmath>

#include "content/audio/KVTAudioManager.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "engine/core/World.h"
#include "engine/render/CameraSwitch.h"
#include "engine/ui/CanvasGroup.h"
#include "events/framework/KVTEventTexts.h"
#include "events/sagamap/KVTSagaMapScrollAreaMask.h"
#include "events/sagamap/KVTSagaMapSoundFade.h"
#include "events/sagamap/KVTSagaMapWorldSpaceController.h"
#include "events/weekly/KVTWeeklyEventDefinition.h"
#include "events/weekly/KVTWeeklyEventsData.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIUIManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::SagaMap {

namespace {

using Easing = UI::KVTTweenerBase::TweenEasing;
using Elements = KVTSagaMapScreenElements;
using Controller = KVTSagaMapScreenController;

// Through the game's audio manager, when it has the hook.
Audio::KVTAudioPlayback PlaySound(std::string_view hook) {
    // Without the manager, its hooks or the named hook the result is an empty playback, so callers
    // can store it without a check.
    auto* audio = Audio::KVTAudioManager::instance();
    auto* hooks = audio ? audio->coreAudioHooks() : nullptr;
    Audio::KVTAudioHook* h = hooks ? hooks->Hook(hook) : nullptr;
    return h ? audio->PlaybackOf(audio->PlayAudioHook(h)) : Audio::KVTAudioPlayback{};
}

void Run(const std::function<void()>& f) {
    if (f) f();
}

// The framework text of a key; the key itself while no strings are loaded.
std::string Text(const char* key) {
    std::string text = Events::KVTEventTexts::Get(key);
    return text.empty() ? std::string(key) : text;
}

void Tint(const Engine::Handle<Engine::UI::Image>& image, const Engine::Color& colour) {
    if (auto* i = image.Get()) i->SetColor(colour);
}

// An empty handler adds no listener. Listeners add up, so calling this twice for one button would
// run the handler twice per tap; the buttonsConfigured_ flags prevent that.
void Listen(const Engine::Handle<Engine::UI::Button>& button, const std::function<void()>& f) {
    if (auto* b = button.Get(); b && f) b->onClick.AddListener(f);
}

}  // namespace

// [SECTION] the elements

void Elements::DescribeFields(Engine::FieldTable<Elements>& t) {
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    t.Field("scrollArea", &Elements::scrollArea)
        .Field("headerBackgroundRect", &Elements::headerBackgroundRect)
        .Field("headerContentRects", &Elements::headerContentRects)
        .Field("footerBackgroundRect", &Elements::footerBackgroundRect)
        .Field("footerContentRect", &Elements::footerContentRect)
        .Field("badgeButtonRect", &Elements::badgeButtonRect)
        .Field("locationNameText", &Elements::locationNameText)
        .Field("textCountdownTimer", &Elements::textCountdownTimer)
        .Field("progressionTitleText", &Elements::progressionTitleText)
        .Field("progressionLevelText", &Elements::progressionLevelText)
        .Field("progressionXPText", &Elements::progressionXPText)
        .Field("progressionFill", &Elements::progressionFill)
        .Field("headerImage", &Elements::headerImage)
        .Field("subheaderImage", &Elements::subheaderImage)
        .Field("footerImage", &Elements::footerImage)
        .Field("dividerImages", &Elements::dividerImages)
        .Field("homeButtonImage", &Elements::homeButtonImage)
        .Field("progressionBarImage", &Elements::progressionBarImage)
        .Field("playButtonImage", &Elements::playButtonImage)
        .Field("buttonPlay", &Elements::buttonPlay)
        .Field("buttonHome", &Elements::buttonHome)
        .Field("settingsButton", &Elements::settingsButton)
        .Field("goalsButton", &Elements::goalsButton)
        .Field("badgeButton", &Elements::badgeButton)
        .Field("buttonPlayAD", &Elements::buttonPlayAD)
        .Field("badgeNotification", &Elements::badgeNotification)
        .Field("badgeWidgetTemplate", &Elements::badgeWidgetTemplate)
        .Field("badgeScale", &Elements::badgeScale);
}

// Fills in what stays fixed while the screen is open. The progression element gets a formatter for
// its labels and must be initialised before ShowProgression, which copies its computed texts into
// the labels. A null theme leaves the template's colours.
void Elements::Configure(const std::string& locationName, const Events::KVTEventMapTheme* theme,
                         Progression::KVTIProgressionElementsDataSource* dataSource) {
    if (auto* l = locationNameText.Get()) l->SetText(locationName);
    progressionElement =
        KVTSagaMapProgressionElement([](const char* key, std::uint32_t a, std::uint32_t b) {
            // The formatter takes signed ints, so larger figures are capped instead of turning
            // negative: 3000000000 becomes 2147483647. The XP key takes both figures, any other
            // key just the first.
            const int first = static_cast<int>(std::min<std::uint32_t>(a, 0x7fffffff));
            const int second = static_cast<int>(std::min<std::uint32_t>(b, 0x7fffffff));
            std::string text = std::string_view(key) == "PROGRESSION_BAR_XP"
                                   ? Events::KVTEventTexts::Format(key, {first, second})
                                   : Events::KVTEventTexts::Format(key, {first});
            if (!text.empty()) return text;
            // Without strings the figures still show.
            return std::string_view(key) == "PROGRESSION_BAR_XP"
                       ? std::to_string(a) + "/" + std::to_string(b)
                       : std::to_string(a);
        });
    progressionElement.Init(dataSource);
    ShowProgression();
    // The bare bar heights are the base that UpdateSafeAreas adds the insets to. They have to be
    // read before it has grown the bars, or the inset would be counted twice.
    if (auto* r = headerBackgroundRect.Get()) headerBackgroundHeight = r->SizeDelta().y;
    if (auto* r = footerBackgroundRect.Get()) footerBackgroundHeight = r->SizeDelta().y;
    if (!theme) return;
    Tint(headerImage, theme->mapBackgroundColor);
    Tint(footerImage, theme->mapBackgroundColor);
    Tint(subheaderImage, theme->subheaderColor);
    Tint(homeButtonImage, theme->buttonColor);
    Tint(progressionBarImage, theme->progressionColor);
    for (const auto& divider : dividerImages) Tint(divider, theme->dividerColor);
}

// Copies what the progression element holds at this moment; a later change in it shows only after
// another call.
void Elements::ShowProgression() {
    if (auto* l = progressionTitleText.Get()) l->SetText(progressionElement.textCurrentTitle);
    if (auto* l = progressionLevelText.Get()) l->SetText(progressionElement.barLvlLabel);
    if (auto* l = progressionXPText.Get()) l->SetText(progressionElement.barXPLabel);
    if (auto* f = progressionFill.Get()) f->SetFillAmount(progressionElement.sliderXPFill);
}

// Takes effect once per layout; handlers passed in a later call are ignored.
void Elements::ConfigureButtons(const Common::KVTISagaMapScreen::ButtonHandlers& handlers) {
    if (buttonsConfigured_) return;
    buttonsConfigured_ = true;
    Listen(buttonPlay, handlers.play);
    Listen(buttonHome, handlers.home);
    Listen(settingsButton, handlers.settings);
    Listen(goalsButton, handlers.goals);
    // The listener holds a handle instead of this, so it finds null once the layout is destroyed.
    Engine::Handle<Elements> self(this);
    Listen(badgeButton, [self, badges = handlers.badges] {
        // The badge's notification goes once the book is opened.
        if (auto* e = self.Get())
            if (auto* n = e->badgeNotification.Get()) n->SetActive(false);
        // Runs even when the layout or its notification is gone, since the handler was copied into
        // the listener.
        if (badges) badges();
    });
}

// A disabled button never gleams, whatever the caller asks. The gleam is set on every call, so
// enabling without it also stops one that was running.
void Elements::EnablePlayButton(bool enabled, bool gleaming) {
    auto* play = buttonPlay.Get();
    if (!play) return;
    play->SetInteractable(enabled);
    GleamPlayButton(enabled && gleaming);
}

// The gleam is a speed in the image's material; zero stops it. An image without a material is left
// alone.
void Elements::GleamPlayButton(bool pulse) {
    auto* image = playButtonImage.Get();
    if (!image || !image->GetMaterial()) return;
    image->GetMaterial()->SetFloat(GLEAM_SPEED_PROPERTY, pulse ? GLEAM_SPEED : 0.0f);
}

// Without a play button the ad icon is left as it was too.
void Elements::SetPlayButtonText(const std::string& text, bool showAdIcon) {
    auto* play = buttonPlay.Get();
    if (!play) return;
    if (auto* label = play->GetObject().FindInChildren<Engine::UI::Label>(true))
        label->SetText(text);
    if (auto* ad = buttonPlayAD.Get()) ad->SetActive(showAdIcon);
}

void Elements::SetTimeLeftString(const std::string& text) {
    if (auto* l = textCountdownTimer.Get()) l->SetText(text);
}

// Fits the bars, their content and the scroll area to the screen's safe area. Each size is worked
// out from the stored base heights and the given insets, not from the last result, so repeated
// calls do not add up: a header of 120 with a top inset of 44 is 164 after one call or ten.
void Elements::UpdateSafeAreas(const KVTSafeArea& safeArea) {
    using Engine::UI::Axis;
    if (auto* r = headerBackgroundRect.Get())
        r->SetSizeDeltaAxis(Axis::Vertical, headerBackgroundHeight + safeArea.top);
    // Heights of the header rows that exist, passed on to work out the scroll area's insets;
    // missing rows add no entry.
    std::vector<float> rows;
    for (const auto& handle : headerContentRects) {
        auto* r = handle.Get();
        if (!r) continue;
        // Only the horizontal offsets change; the vertical ones are written back as read. The
        // right inset is negated because the maximum offset is measured outwards from the right
        // anchor, so a negative value moves the edge inwards.
        r->SetOffsetMin({safeArea.left, r->OffsetMin().y});
        r->SetOffsetMax({-safeArea.right, r->OffsetMax().y});
        rows.push_back(r->Size().y);
    }
    if (auto* r = footerBackgroundRect.Get())
        r->SetSizeDeltaAxis(Axis::Vertical, footerBackgroundHeight + safeArea.bottom);
    if (auto* r = footerContentRect.Get()) {
        r->SetOffsetMin({safeArea.left, r->OffsetMin().y});
        r->SetOffsetMax({-safeArea.right, r->OffsetMax().y});
    }
    // Takes the bare footer height, not the grown one, with the safe area passed beside it.
    const KVTScrollInsets insets = ScrollAreaInsets(safeArea, rows, footerBackgroundHeight);
    if (auto* r = scrollArea.Get()) {
        r->SetOffsetMin({insets.left, insets.bottom});
        r->SetOffsetMax({-insets.right, -insets.top});
    }
}

// Builds the widget at first use and then reuses it, or builds another if the old one was
// destroyed. Returns null when no template is named or when it yields no widget, and the caller
// then reports that nothing was played.
Events::UI::KVTEventBadgeWidget* Elements::EnsureBadgeWidget() {
    if (auto* widget = earnedBadgeWidget.Get()) {
        // The last run left the container at the badges button; it has to start from the centre of
        // its parent's space again.
        if (auto* c = badgeContainerImage.Get()) c->GetTransform().SetLocalPosition({0, 0, 0});
        return widget;
    }
    if (badgeWidgetTemplate.empty()) return nullptr;
    auto t = GetWorld().GetResources().Load<Engine::ObjectTemplate>(badgeWidgetTemplate);
    Engine::Object* object = t ? GetWorld().Instantiate(*t, &GetObject()) : nullptr;
    auto* widget = object ? object->FindInChildren<Events::UI::KVTEventBadgeWidget>(true) : nullptr;
    if (!widget) {
        Common::KVTLogger::LogErrorFormat("The badge widget template '{0}' has no badge widget",
                                          badgeWidgetTemplate);
        // The object was already placed under this layout, so it is removed instead of being left
        // there without a widget.
        if (object) Engine::Destroy(*object);
        return nullptr;
    }
    earnedBadgeWidget = widget;
    // The container is what gets moved and shrunk. A widget that names none has the whole
    // instantiated object moved instead.
    badgeContainerImage = widget->containerImage.Get() ? widget->containerImage.Get() : object;
    return widget;
}

// Plays the earned badge: it fades and springs in over a dimmer, holds, flies to the badges button
// while shrinking, then fades out with the dimmer. The steps are separate tweens started together,
// and their delays set the order. The callback gets false at once when the widget cannot be built,
// or true when the final fade ends.
void Elements::PlayWeeklyEventsBadgeEarnedAnimation(
    std::shared_ptr<Engine::Texture> badgeTexture, Events::KVTWeeklyEventBadgeStatus status,
    const Events::WeeklyEventsSagaMapBadgeNodeConfig& c, bool eventCompleted, int eventStartYear,
    std::function<void(bool)> onSequenceCompleted) {
    // An earlier run is removed first, since its tweens would write to the same widget, container
    // and dimmer as the new ones.
    StopBadgeAnimation();
    auto* widget = EnsureBadgeWidget();
    Engine::Object* container = badgeContainerImage.Get();
    if (!widget || !container) {
        if (onSequenceCompleted) onSequenceCompleted(false);
        return;
    }
    const Engine::Vector3 badgeSize{badgeScale, badgeScale, 1.0f};
    // The container carries the badge's full size, while the appear tween scales the widget's own
    // object, so the two scales are set apart from each other.
    container->GetTransform().SetLocalScale(badgeSize);
    widget->SetEvent(std::move(badgeTexture), status, std::to_string(eventStartYear));
    widget->ToggleGleamEffect(true);
    if (auto* dimmer = widget->badgeEarnedDimmerImage.Get()) dimmer->SetEnabled(true);
    const Engine::Vector3 minScale{c.minimumBadgeScale, c.minimumBadgeScale, c.minimumBadgeScale};

    // The badges button's lower right corner, in the container's parent space.
    Engine::Vector3 target{0, 0, 0};
    // Without the button's rect or a parent for the container the target stays at the origin, and
    // the badge shrinks in place.
    if (auto* rect = badgeButtonRect.Get(); rect && container->Parent()) {
        const Engine::Vector2 size = rect->Size();
        Engine::Vector3 world = badgeButton.Get()
                                    ? badgeButton->GetObject().GetTransform().Position()
                                    : rect->GetObject().GetTransform().Position();
        // The half-size offset is added in the rect's local space, so the rect's own scale and
        // rotation apply to it. A rect 100 wide and 80 high gives an offset of 50 and -40.
        world = rect->GetObject().GetTransform().TransformPoint(
            rect->GetObject().GetTransform().InverseTransformPoint(world) +
            Engine::Vector3{size.x / 2, -size.y / 2, 0});
        world.z = 0;
        // The move tween sets a local position, so the world point is converted into the space of
        // the container's parent.
        target = container->Parent()->GetTransform().InverseTransformPoint(world);
    }

    // The tweens run on after this method returns, and the layout or widget may be destroyed
    // meanwhile. The callbacks therefore hold handles and look the object up at each step, and
    // they copy the config instead of keeping the reference.
    Engine::Handle<Elements> self(this);
    Engine::Handle<Events::UI::KVTEventBadgeWidget> w(widget);
    Engine::Handle<Engine::Object> box(container);
    // Delays of the later steps, counted from the start. With 0.5 to appear, 1 to hold and 0.4 to
    // move, the move begins at 1.5 and the fade-out at 1.9.
    const float appearHold = c.badgeAppearDuration + c.holdDuration;
    const float moveEnd = appearHold + c.moveToTabDuration;
    auto dimmerAlpha = [w](float a) {
        if (auto* x = w.Get())
            if (auto* g = x->dimmerCanvasGroup.Get()) g->SetAlpha(a);
    };
    // Each tween is kept in tweens_ so that StopBadgeAnimation can remove it, including one still
    // waiting out its delay.
    auto add = [this](UI::KVTTweenerPtr tween) {
        tweens_.push_back(tween);
        tween->Start();
        return tween;
    };
    // Dimmer in, then the confetti.
    add(UI::KVTGenericTweener::WithAction(
        [dimmerAlpha, c](float t) { dimmerAlpha(t * c.dimmerAlpha); }, c.dimmerFadeInDuration, 0,
        Easing::IOSEaseInOut,
        [dimmerAlpha, w, c, self] {
            dimmerAlpha(c.dimmerAlpha);
            // The confetti waits for the dimmer's fade-in to end, so its start depends on that
            // duration and not on the badge's own tweens.
            if (auto* x = w.Get())
                if (auto* confetti = x->badgeCompleteConfetti.Get()) confetti->Play();
            // The playback is kept in the layout so that dismissing the screen can fade this sound
            // out.
            if (auto* e = self.Get())
                e->confettiFlutterAudioRequest = PlaySound("weeklyEventFinalConfettiFlutter");
        }));
    add(UI::KVTGenericTweener::WithAction(
        [w](float t) {
            if (auto* x = w.Get()) x->SetAlpha(t);
        },
        c.badgeFadeInDuration, 0, Easing::IOSEaseIn));
    auto appear = add(UI::KVTGenericTweener::WithAction(
        [w, c](float t) {
            // ElasticOut bends t itself, which is why this tween runs linearly; another easing
            // would shape the curve twice.
            const float e = UI::KVTTweenerBase::ElasticOut(t, c.appearTweenElasticity);
            if (auto* x = w.Get()) x->GetObject().GetTransform().SetLocalScale({e, e, e});
        },
        c.badgeAppearDuration, 0, Easing::Linear));
    appear->startCallbacks.Add([eventCompleted] {
        PlaySound(eventCompleted ? "weeklyEventCompleteBadgeAppear"
                                 : "weeklyEventMilestoneBadgeAppear");
    });
    auto move = add(UI::KVTGenericTweener::WithAction(
        [box, badgeSize, minScale, target](float t) {
            auto* o = box.Get();
            if (!o) return;
            // Blends from full size to the smallest size: from 2 to 0.5, t = 0.5 gives 1.25.
            o->GetTransform().SetLocalScale(badgeSize + (minScale - badgeSize) * t);
            // The path starts at the local origin, so scaling the target by t is the whole
            // interpolation; clamping keeps the badge from passing either end.
            o->GetTransform().SetLocalPosition(target * std::clamp(t, 0.0f, 1.0f));
        },
        c.moveToTabDuration, appearHold, Easing::CubeIn,
        [self, eventCompleted] {
            PlaySound(eventCompleted ? "weeklyEventCompleteBadgeLand"
                                     : "weeklyEventMilestoneBadgeLand");
            // The notification appears when the badge lands, before the fade-out, and stays until
            // the badges button is pressed.
            if (auto* e = self.Get())
                if (auto* n = e->badgeNotification.Get()) n->SetActive(true);
        }));
    move->startCallbacks.Add([] { PlaySound("weeklyEventBadgeMove"); });
    // Starts when the badge has landed and runs alongside the badge's own fade-out; the end
    // callback sets exactly zero.
    add(UI::KVTGenericTweener::WithAction(
        [dimmerAlpha, c](float t) { dimmerAlpha(c.dimmerAlpha * (1.0f - t)); },
        c.badgeFadeOutDuration, moveEnd, Easing::IOSEaseInOut, [dimmerAlpha] { dimmerAlpha(0); }));
    add(UI::KVTGenericTweener::WithAction(
        [w](float t) {
            if (auto* x = w.Get()) x->SetAlpha(1.0f - t);
        },
        c.badgeFadeOutDuration, moveEnd, Easing::CubeIn,
        [self, done = std::move(onSequenceCompleted)] {
            // A screen destroyed mid-flight (never shown, so never told) stays silent.
            auto* e = self.Get();
            if (!e) return;
            e->tweens_.clear();
            if (done) done(true);
        }));
}

// The list is emptied before the tweens are removed, so nothing that runs during removal can
// change the list being walked.
void Elements::StopBadgeAnimation() {
    auto tweens = std::move(tweens_);
    tweens_.clear();
    for (auto& t : tweens) t->Remove(false, false);
}

void Elements::HandleViewWillBeDismissed() {
    FadeOutSound(confettiFlutterAudioRequest, CONFETTI_FADE_SECONDS);
}

void Elements::OnDestroyed() {
    // Nothing of a destroyed screen is touched or called back.
    StopBadgeAnimation();
    UI::KVTMultiLayoutElementBase::OnDestroyed();
}

// [SECTION] the controller

void Controller::DescribeFields(Engine::FieldTable<Controller>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<UI::KVTMultiLayoutUI<Elements>>());
    t.Field("scrollAreaMask", &Controller::scrollAreaMask);
}

// The controller owns the data source; the layouts are handed a plain pointer to it in Configure.
Controller::KVTSagaMapScreenController()
    : progressionDataSource_(std::make_unique<KVTSagaMapProgressionElementsDataSource>(
          KVTSagaMapProgressionElementsDataSource::FromProgressionManager(
              [](const char* key) { return Text(key); }))) {}

// Stores the map and the dismiss callback, then sets up the layouts. A null world space, or one of
// another class, leaves worldSpace_ null; there is then no theme either, so the layouts keep their
// template look and the error is logged. The size pass at the end runs in both cases.
void Controller::Configure(Common::KVTISagaMapWorldSpace* worldSpace,
                           std::function<void()> onViewDismiss) {
    worldSpace_ = dynamic_cast<KVTSagaMapWorldSpaceController*>(worldSpace);
    viewDismissCallback_ = std::move(onViewDismiss);
    const Events::KVTEventMapTheme* theme = worldSpace_ ? worldSpace_->GetSagaMapTheme() : nullptr;
    if (theme) {
        const std::string title = worldSpace_->GetSagaMapTitle();
        for (auto* e : instancedLayouts) e->Configure(title, theme, progressionDataSource_.get());
        worldSpace_->UpdateSagaMapWithCurrentConfig();
    } else {
        // Reported as a handled exception, so the crash reports hold it too.
        Common::KVTLogger::LogException(
            "KVTSagaMapScreenController", "Configure",
            "Unable to configure KVTSagaMapScreenController - KVTEventMapTheme is null.");
    }
    HandleScreenSizeChanged(UI::KVTUIManagerBaseCore::currentLayout());
}

// The handlers are also kept here because the back button runs the home one.
void Controller::ConfigureButtons(ButtonHandlers handlers) {
    if (buttonsConfigured_) return;
    buttonsConfigured_ = true;
    handlers_ = std::move(handlers);
    for (auto* e : instancedLayouts) e->ConfigureButtons(handlers_);
}

void Controller::SetPlayButtonEnabled(bool enabled, bool gleam) {
    for (auto* e : instancedLayouts) e->EnablePlayButton(enabled, gleam);
}

// The button state is written to all layouts, so the displayed one answers for them; with no
// layout displayed the answer is false.
bool Controller::IsPlayButtonEnabled() const {
    const auto* e = currentlyDisplayedElement;
    return e && e->buttonPlay.Get() && e->buttonPlay->IsInteractable();
}

void Controller::UpdatePlayButtonText(const std::string& text, bool isLevelBlocked) {
    for (auto* e : instancedLayouts) e->SetPlayButtonText(text, isLevelBlocked);
}

void Controller::UpdateTimeLeftLabel(int secondsLeft, const std::string& text) {
    // Compares the seconds alone: a new text with the same number of seconds is not shown.
    if (secondsLeft == prevTimeLeftSeconds_) return;
    prevTimeLeftSeconds_ = secondsLeft;
    for (auto* e : instancedLayouts) e->SetTimeLeftString(text);
}

void Controller::SetSagaMapToLevel(int level, bool updateElementPositions, bool sagaMapShown) {
    if (worldSpace_) worldSpace_->SetSagaMapToLevel(level, updateElementPositions, sagaMapShown);
}

void Controller::SetSagaMapLevelMarkerToLevel(int markerLevel) {
    if (worldSpace_) worldSpace_->SetSagaMapLevelMarkerToLevel(markerLevel, false);
}

// Starts the badge animation in every layout, provided the won level's node is a badge, the map is
// past level 1 and the weekly data is there. Otherwise the callback gets false at once. The node
// is looked up in the scroller, so a level it returns no node for plays nothing.
void Controller::AttemptShowBadgeEarnedAnimation(
    int levelWon, const Common::KVTIWeeklyEventDefinition* definition, int badgeStatus,
    bool eventCompleted, int eventStartYear, std::function<void(bool)> onCompleted) {
    const KVTSagaMapLevelNode* node =
        worldSpace_ ? worldSpace_->scrollView().scroller().GetNodeForLevel(levelWon) : nullptr;
    auto* weekly = Events::KVTWeeklyEventsManager::instance();
    const Events::KVTWeeklyEventsData* data = weekly ? weekly->weeklyEventsData.get() : nullptr;
    if (!worldSpace_ || worldSpace_->currentLevel() <= 1 || !node ||
        node->button()->type() != KVTNodeType::Badge || instancedLayouts.empty() || !data) {
        if (onCompleted) onCompleted(false);
        return;
    }
    // The badge as the badges book shows it: the week's grey art for the
    // first and second badges when it has one, its colour art from the third.
    const auto status = static_cast<Events::KVTWeeklyEventBadgeStatus>(badgeStatus);
    const auto* weeklyDefinition =
        dynamic_cast<const Events::KVTWeeklyEventDefinition*>(definition);
    // A weekly definition picks its picture by badge status, any other definition has a single
    // one, and a null definition gives an empty path and so no texture.
    const std::string path = weeklyDefinition
                                 ? weeklyDefinition->GetBadgeTexturePathForStatus(status)
                             : definition ? definition->GetBadgeTexturePath()
                                          : std::string();
    std::shared_ptr<Engine::Texture> texture;
    if (!path.empty()) texture = GetWorld().GetResources().Load<Engine::Texture>(path);
    // The first layout to finish calls back; the others find it gone.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(onCompleted));
    for (auto* e : instancedLayouts)
        e->PlayWeeklyEventsBadgeEarnedAnimation(texture, status, data->sagaMapBadgeNodeConfig,
                                                eventCompleted, eventStartYear,
                                                [once](bool played) {
                                                    if (!*once) return;
                                                    // The callback is moved out and cleared before it
                                                    // runs, so a layout that finishes during the call
                                                    // finds it empty and does not report again.
                                                    auto f = std::move(*once);
                                                    *once = nullptr;
                                                    f(played);
                                                });
}

bool Controller::IsBadgeAnimationPlaying() const {
    return std::any_of(instancedLayouts.begin(), instancedLayouts.end(),
                       [](const Elements* e) { return e->IsBadgeAnimationPlaying(); });
}

std::array<Engine::Camera*, 3> Controller::GetSagaCameras() const {
    if (!worldSpace_) return {};
    return {worldSpace_->background().backgroundCamera(), worldSpace_->sagaMapCamera(),
            worldSpace_->sagaMapForegroundCamera()};
}

std::array<Engine::Camera*, 1> Controller::GetGameCameras() const {
    const auto* game = Common::KVTIGameManagerBase::instance();
    return {game ? game->gameCamera() : nullptr};
}

std::array<Engine::Camera*, 2> Controller::GetPersistentCameras() const {
    const auto* ui = UI::KVTIUIManager::instance();
    return {ui ? ui->uiCamera() : nullptr, GetGameCameras()[0]};
}

void Controller::SetCamerasActive(std::span<Engine::Camera* const> cameras, bool active) {
    Engine::SetCamerasActive(cameras, active);
}

// The two sets are always switched in opposite directions, the map's first.
void Controller::SwitchToMapCameras(bool map) {
    SetCamerasActive(GetSagaCameras(), map);
    SetCamerasActive(GetGameCameras(), !map);
}

// isShowing_ stays true here, which is what lets ShowTemporarily bring the map back; after
// HideSagaMap both calls do nothing.
void Controller::HideTemporarily() {
    if (!isShowing_ || !worldSpace_) return;
    SwitchToMapCameras(false);
    worldSpace_->ShowSagaMapElements(false);
}

void Controller::ShowTemporarily() {
    if (!isShowing_ || !worldSpace_) return;
    SwitchToMapCameras(true);
    worldSpace_->ShowSagaMapElements(true);
}

void Controller::HandleScreenSizeChanged(const UI::KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    if (worldSpace_) worldSpace_->UpdateLayout();
    UpdateScrollAreaMask();
    const auto offsets = Common::KVTUtil::GetFullscreenSafeAreaOffsets();
    // The screen offsets point inwards as positive minimums and negative maximums, so the maximums
    // are negated: an offsetMax.y of -44 is a top inset of 44.
    if (currentlyDisplayedElement)
        currentlyDisplayedElement->UpdateSafeAreas(
            {-offsets.offsetMax.y, offsets.offsetMin.y, offsets.offsetMin.x, -offsets.offsetMax.x});
}

void Controller::UpdateScrollAreaMask() {
    auto* mask = scrollAreaMask.Get();
    auto* area = currentlyDisplayedElement ? currentlyDisplayedElement->scrollArea.Get() : nullptr;
    if (mask && area) FitScrollAreaMask(*mask, currentlyDisplayedElement->GetObject(), *area);
}

// The object is activated before anything is measured or shown. The background and mask are fitted
// before ShowSagaMap turns the map's cameras on, so the first picture already has the right sizes.
void Controller::ViewWillBeShown() {
    GetObject().SetActive(true);
    if (worldSpace_) worldSpace_->UpdateBackgroundSize();
    UpdateScrollAreaMask();
    if (worldSpace_) worldSpace_->EnableFrameRateLimiter(true);
    Run(host_.pauseGameplayTimer);
    ShowSagaMap();
}

// Without a world space nothing is switched, and the game's cameras stay on. The map is brought up
// to date before its elements are shown.
void Controller::ShowSagaMap() {
    if (!worldSpace_) return;
    SwitchToMapCameras(true);
    worldSpace_->UpdateSagaMapWithCurrentConfig();
    worldSpace_->ShowSagaMapElements(true);
    isShowing_ = true;
    if (auto* weekly = Events::KVTWeeklyEventsManager::instance())
        weekly->isWatchingBlockerRVFirstTime = true;
    if (worldSpace_->ShouldActivateRewardedVideo())
        if (auto* ads = Common::KVTIAdManager::instance()) ads->ActivateRewardedAds();
}

void Controller::ViewWasShown() {
    Run(host_.hideInGameHeader);
    if (host_.showHud) host_.showHud(false);
    Run(host_.clearHints);
    if (host_.logEvent) host_.logEvent("ObjectiveEventMapShown");
}

void Controller::ViewWillBeDismissed() {
    for (auto* e : instancedLayouts) e->HandleViewWillBeDismissed();
    HideSagaMap();
}

void Controller::HideSagaMap() {
    // Runs ahead of the world space check, so input comes back even when there was no map to hide.
    Run(host_.enableInput);
    if (!worldSpace_) return;
    SwitchToMapCameras(false);
    worldSpace_->ShowSagaMapElements(false);
    isShowing_ = false;
}

void Controller::ViewWasDismissed() {
    GetObject().SetActive(false);
    if (worldSpace_) worldSpace_->EnableFrameRateLimiter(false);
    // Runs a copy, so the callback may replace or clear the stored one while it is running.
    if (auto done = viewDismissCallback_) done();
    // Made for this showing only: the next opening builds a new one.
    Engine::Destroy(GetObject());
    if (host_.showHud) host_.showHud(true);
}

// Acts like the home button and reports the press as handled even when no home handler is set.
bool Controller::HandleBackButtonPressed() {
    if (handlers_.home) handlers_.home();
    return true;
}

const UI::KVTPresentationParams* Controller::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* Controller::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

bool Controller::IsCovering() const {
    return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
}

void Controller::OnDestroyed() {
    // The map is hidden when the screen is dismissed; at destruction (the
    // world's teardown too) its owner may already be gone: never touched.
    worldSpace_ = nullptr;
    isShowing_ = false;
    KVTMultiLayoutUI::OnDestroyed();
}

}  // namespace KVT::SagaMap
