/*
 * Builds the XP bar from a template and wraps it as the view that the UI manager drives. Attach
 * makes the first view and installs hooks on the view builder and on the progression and boost
 * managers, which must exist by then or their hooks are left out. A bar the UI manager later
 * builds in its place gets the same decoration list, so settings such as the particle minimum
 * carry over. Calls on a view reach the bar through a handle that is tested first, as the bar's
 * object can be gone before the view.
 */
#include "app/play/RummyPlayProgressionBar.h"

#include "app/play/RummyPlayProgression.h"

#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "meta/boosts/TBXBoostManager.h"
#include "meta/boosts/ui/TBXBoostWidgetTrackerPlayMenu.h"
#include "meta/boosts/ui/TBXBoostWidgetUIAnchor.h"
#include "meta/boosts/ui/TBXBoostsUITypes.h"
#include "meta/progression/KVTProgressionManager.h"
#include "meta/progression/KVTProgressionTitlesSource.h"
#include "meta/progression/RummyProgressionManager.h"
#include "meta/progression/bar/KVTProgressionController.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "player/screens/RummyPlayerScreensTypes.h"
#include "player/screens/TBXProgressionBarController.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/interfaces/KVTIPlayMenuController.h"

namespace Rummy::App {

using KVT::Progression::KVTProgressionController;
using TBX::Profile::TBXProgressionBarController;

// The decorations shared by a bar and every bar built in its place.
struct RummyPlayProgressionBar::Decorations {
    // Keys only count up, so a decoration that goes can't take a newer one's entry with it.
    int nextKey = 1;
    std::vector<std::pair<int, std::function<void(RummyPlayProgressionBar&)>>> list;
    // Runs the entries oldest first, so of two that set the same thing the later wins. The list is
    // copied so that a decoration which adds or removes entries while running doesn't break the
    // loop.
    void ApplyTo(RummyPlayProgressionBar& view) {
        const auto snapshot = list;
        for (const auto& [key, decorate] : snapshot) decorate(view);
    }
};

// Later bars go without the decoration, but nothing is undone on the bar shown now. The list is
// held weakly, so a decoration that outlives it finds nothing to erase.
RummyPlayProgressionBar::BarDecoration::~BarDecoration() {
    if (auto d = decorations.lock())
        std::erase_if(d->list, [this](const auto& entry) { return entry.first == key; });
}

struct RummyPlayProgressionBar::Impl {
    Rummy::UI::RummyUIManager& ui;
    Engine::Handle<KVTProgressionController> bar;
    // False for the view from Attach, whose bar object stays in the world when the view goes. The
    // destructor also reads it to tell which view the managers' hooks point into.
    bool ownsObject = false;
    std::shared_ptr<Decorations> decorations;
    // The app's own decorations of the bar (particle minimum, gender tabs).
    std::vector<std::unique_ptr<BarDecoration>> own;
    // The points an award's particles leave from: one hidden marker each,
    // kept for the next award.
    std::vector<Engine::Handle<Engine::Object>> origins;
    // The boost widget at the top of the play menu's buttons, made at the
    // boost manager's first update.
    std::unique_ptr<TBX::Boosts::TBXBoostWidgetTrackerPlayMenu> playMenuTracker;
};

namespace {

// Each layout's coin icon carries the spot of the XP boost's widget.
void AnchorBoostWidgetsOnTheCoin(KVTProgressionController& bar) {
    for (auto* e : bar.GetInstancedLayouts()) {
        auto* coin = e->GetCoinIconTransform();
        if (!coin) continue;
        // Made a child of the coin icon, with both anchors at (0.5, 0.5), so it stays tied to the
        // icon's centre when the layout moves.
        Engine::Object& spot = coin->GetWorld().CreateObject("XpBoostAnchor", *coin);
        auto& rect = spot.Add<Engine::UI::RectTransform>();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        auto& anchor = spot.Add<TBX::Boosts::TBXBoostWidgetUIAnchor>();
        anchor.SetLocationStringKey("XP_BAR");
        // Given its tracker after it was enabled: it subscribes at its next enable.
        spot.SetActive(false);
        spot.SetActive(true);
    }
}

}  // namespace

std::unique_ptr<RummyPlayProgressionBar> RummyPlayProgressionBar::Attach(
    Engine::World& world, Rummy::UI::RummyUIManager& ui) {
    // The bar with the avatar button: the player part fills it in.
    auto decorations = std::make_shared<Decorations>();
    std::unique_ptr<RummyPlayProgressionBar> view =
        Build(world, ui, "player/TBXProgressionBarWithProfile", decorations);
    if (!view) return nullptr;
    view->impl_->ownsObject = false;
    ui.progressionBarController = view.get();
    // The bars the UI manager builds in its place take the same decorations.
    if (auto inner = ui.progressionViewBuilder)
        ui.progressionViewBuilder =
            [inner, decorations](
                const std::string& path) -> std::unique_ptr<KVT::UI::KVTIProgressionView> {
            // The earlier builder still does the building. A result that is null or of another
            // type fails the cast and is passed on untouched. The shared list goes in before it is
            // applied, so a DecorateEveryBar call on the new view joins the same list.
            auto built = inner(path);
            if (auto* rebuilt = dynamic_cast<RummyPlayProgressionBar*>(built.get())) {
                rebuilt->impl_->decorations = decorations;
                decorations->ApplyTo(*rebuilt);
            }
            return built;
        };
    if (auto* progression = dynamic_cast<Rummy::Progression::RummyProgressionManager*>(
            KVT::Progression::KVTProgressionManager::instance())) {
        // The two hooks below keep this bare pointer, so the destructor has to clear them.
        RummyPlayProgressionBar* self = view.get();
        // The award's particles: at least the manager's minimum on every layout.
        progression->decorateProgressionBar = [self](std::int32_t minParticles) {
            // Kept in own, so the decoration stays on the list as long as this view lives.
            self->impl_->own.push_back(
                self->DecorateEveryBar([minParticles](RummyPlayProgressionBar& b) {
                    if (auto* bar = b.bar())
                        for (auto* e : bar->GetInstancedLayouts())
                            if (auto* particles = e->experienceParticles.Get())
                                particles->setMinParticlesCount(minParticles);
                }));
        };
        progression->setGenderSelectionAvailable = [self](bool available) {
            // Entries add up instead of replacing each other: after calls with false and then
            // true, a rebuilt bar is given false, then true, and ends with the tabs available.
            self->impl_->own.push_back(
                self->DecorateEveryBar([available](RummyPlayProgressionBar& b) {
                    b.SetGenderSelectionAvailable(available);
                }));
        };
    }
    if (auto* boosts = TBX::Boosts::TBXBoostManager::instance()) {
        Impl* impl = view->impl_.get();
        // The play menu is looked up when the hook runs, which can be long after Attach; without
        // one no tracker is made.
        boosts->subscribePlayMenuWidget = [impl](TBX::Boosts::TBXBoostManager& m) {
            auto* menu = dynamic_cast<KVT::UI::KVTPlayMenuController*>(impl->ui.playMenu);
            if (!menu) return;
            impl->playMenuTracker =
                std::make_unique<TBX::Boosts::TBXBoostWidgetTrackerPlayMenu>(menu);
            m.SubscribeTracker(impl->playMenuTracker.get());
            menu->AttachPlayMenuWidget(impl->playMenuTracker.get());
        };
    }
    return view;
}

// Puts the decoration on the list for later bars, then applies it once to the bar shown now. The
// returned object is the registration: a caller that drops it takes the entry off at once.
std::unique_ptr<RummyPlayProgressionBar::BarDecoration> RummyPlayProgressionBar::DecorateEveryBar(
    std::function<void(RummyPlayProgressionBar&)> decorate) {
    auto& d = impl_->decorations;
    const int key = d->nextKey++;
    d->list.emplace_back(key, decorate);
    // The bar shown now: this one, or the one the UI manager built in its place.
    auto* shown = dynamic_cast<RummyPlayProgressionBar*>(impl_->ui.progressionBarController);
    // A null controller, one of another class or a bar with a different list doesn't belong to
    // this group of bars, so the decoration is applied to this view instead.
    decorate(shown && shown->impl_->decorations == d ? *shown : *this);
    return std::unique_ptr<BarDecoration>(new BarDecoration(d, key));
}

// The new list belongs to this view alone until the builder wrapper from Attach swaps in the
// shared one.
std::unique_ptr<RummyPlayProgressionBar> RummyPlayProgressionBar::Build(
    Engine::World& world, Rummy::UI::RummyUIManager& ui, const std::string& templatePath) {
    return Build(world, ui, templatePath, std::make_shared<Decorations>());
}

std::unique_ptr<RummyPlayProgressionBar> RummyPlayProgressionBar::Build(
    Engine::World& world, Rummy::UI::RummyUIManager& ui, const std::string& templatePath,
    std::shared_ptr<Decorations> decorations) {
    // Both registrations come before the template is instantiated, so that these types are known
    // by then.
    Rummy::Avatars::RegisterRummyPlayerScreensTypes(world);
    TBX::Boosts::RegisterBoostsUITypes(world);
    // The bar reads the progression manager through the shared source, which
    // registers itself when first asked for.
    (void)KVT::Progression::KVTProgressionTitlesSource::Shared();
    auto* bar =
        KVT::UI::InstantiateMultiLayoutUI<KVTProgressionController>(ui, world, templatePath);
    if (!bar) return nullptr;
    // ui.playAudioHook is looked up at each sound, so it can be set or changed after the bar is
    // built.
    for (auto* e : bar->GetInstancedLayouts())
        e->playAudioHook = [&ui](std::string_view hook) {
            if (ui.playAudioHook) ui.playAudioHook(std::string(hook));
        };
    AnchorBoostWidgetsOnTheCoin(*bar);
    if (auto* avatars = dynamic_cast<TBXProgressionBarController*>(bar)) {
        TBX::Profile::TBXProgressionBarServices services;
        services.isPlayerProfileScreenViewable = [] {
            return TBX::Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable();
        };
        // The bar is at the game's end while its results show or the play menu is away.
        services.isAtGameEnd = [&ui] {
            // The null test has to stand before the hierarchy test, which dereferences the play
            // menu.
            return ui.IsGameResultsShowing() || !ui.playMenu ||
                   !ui.playMenu->gameObject().IsActiveInHierarchy();
        };
        avatars->Init(std::move(services));
    }
    return std::unique_ptr<RummyPlayProgressionBar>(
        new RummyPlayProgressionBar(ui, *bar, true, std::move(decorations)));
}

RummyPlayProgressionBar::RummyPlayProgressionBar(Rummy::UI::RummyUIManager& ui,
                                                 KVTProgressionController& bar, bool ownsObject,
                                                 std::shared_ptr<Decorations> decorations)
    : impl_(std::make_unique<Impl>(Impl{ui,
                                        Engine::Handle<KVTProgressionController>(&bar),
                                        ownsObject,
                                        std::move(decorations),
                                        {},
                                        {},
                                        nullptr})) {}

// The managers' hooks point into the view from Attach, so they are cleared only when that one
// goes; the end of a rebuilt bar must leave them working.
RummyPlayProgressionBar::~RummyPlayProgressionBar() {
    if (!impl_->ownsObject) {
        if (auto* boosts = TBX::Boosts::TBXBoostManager::instance())
            boosts->subscribePlayMenuWidget = nullptr;
        if (auto* progression = dynamic_cast<Rummy::Progression::RummyProgressionManager*>(
                KVT::Progression::KVTProgressionManager::instance())) {
            progression->decorateProgressionBar = nullptr;
            progression->setGenderSelectionAvailable = nullptr;
        }
    }
    // The play menu forgets the widget tracker before it goes.
    if (impl_->playMenuTracker)
        if (auto* menu = dynamic_cast<KVT::UI::KVTPlayMenuController*>(impl_->ui.playMenu))
            menu->AttachPlayMenuWidget(nullptr);
    // False keeps a running award's completion callback from being called while the view is going
    // away.
    if (auto* b = bar()) b->CancelAnimation(false);
    // When bars are swapped the UI manager may already point at the new view, which must not be
    // cleared.
    if (impl_->ui.progressionBarController == this) impl_->ui.progressionBarController = nullptr;
    // A bar the UI manager built again is replaced: its old object goes.
    if (impl_->ownsObject)
        if (auto* b = bar()) b->GetObject().GetWorld().Destroy(b->GetObject());
}

// Null once the bar's object is destroyed, hence the test in the methods that use it.
KVTProgressionController* RummyPlayProgressionBar::bar() const {
    return impl_->bar.Get();
}

TBXProgressionBarController* RummyPlayProgressionBar::avatarBar() const {
    return dynamic_cast<TBXProgressionBarController*>(bar());
}

bool RummyPlayProgressionBar::IsShowing() const {
    const auto* b = bar();
    return b && b->IsVisible();
}

bool RummyPlayProgressionBar::IsAnimating() const {
    const auto* b = bar();
    return b && b->IsAnimating();
}

// Fitted again because the layout and the header's height, which both enter the scale, may differ
// at the new size.
void RummyPlayProgressionBar::HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
    if (auto* b = bar()) b->HandleScreenSizeChanged(currentLayout);
    FitIntoHeaderBand();
}

// Without a bar the callback runs at once, so a caller waiting for the bar to be shown can go on.
void RummyPlayProgressionBar::Show(bool withInteraction, std::function<void()> onShown) {
    if (auto* b = bar()) {
        b->ShowProgressionUI(KVT::UI::KVTUIManagerBaseCore::currentLayout(), withInteraction,
                             std::move(onShown));
        // Follows the show call because the fit measures the element currently displayed.
        FitIntoHeaderBand();
    } else if (onShown) {
        onShown();
    }
}

// Shrinks the bar until its bottom lies inside the header. With a topOffset of 20, a height of 100
// and a pivot of 0.5 the bottom is at 20 + 50 = 70, so a band of 56 gives a scale of 0.8. A bar
// that fits gets 1, which undoes an earlier shrink and never enlarges it. If the root, the element
// or the header is missing, the old scale stays and 1 is returned.
float RummyPlayProgressionBar::FitIntoHeaderBand() {
    auto* b = bar();
    auto* root = b ? Engine::UI::RectTransform::Of(b->GetObject()) : nullptr;
    auto* element = b ? b->currentlyDisplayedElement : nullptr;
    const auto* header = impl_->ui.inGameHeader;
    if (!root || !element || !header) return 1.0f;
    const auto* rect = Engine::UI::RectTransform::Of(element->GetObject());
    const float band = header->GetHeight();
    // The bar rests topOffset below the top, measured at its pivot.
    const float bottom = rect ? element->topOffset + rect->Size().y * rect->Pivot().y : 0.0f;
    const float scale = band > 0.0f && bottom > band ? band / bottom : 1.0f;
    // With the pivot at the top centre, scaling pulls the bar towards its top edge and keeps it
    // centred.
    root->SetPivot({0.5f, 1.0f});
    root->GetTransform().SetLocalScale({scale, scale, 1.0f});
    return scale;
}

void RummyPlayProgressionBar::Hide(std::function<void()> onHidden) {
    auto* b = bar();
    // A bar that is missing or already hidden counts as done, so the callback runs at once.
    if (b && b->IsVisible())
        b->HideProgressionUI(std::move(onHidden));
    else if (onHidden)
        onHidden();
}

void RummyPlayProgressionBar::SetInteractable(bool interactable) {
    if (auto* b = bar()) b->SetInteractable(interactable);
}
void RummyPlayProgressionBar::BringToFront() {
    if (auto* b = bar()) b->BringToFront();
}
std::optional<float> RummyPlayProgressionBar::VisibleHeight() const {
    const auto* b = bar();
    // A layout height of 100 at a scale of 0.8 is reported as 80; no height stays no height.
    const auto height = b ? b->VisibleHeight() : std::nullopt;
    // The height on screen, after the fit into the header's band.
    return height ? std::optional<float>(*height * b->GetObject().GetTransform().LocalScale().y)
                  : std::nullopt;
}
void RummyPlayProgressionBar::SetGenderSelectionAvailable(bool available) {
    if (auto* b = bar()) b->SetGenderSelectionAvailable(available);
}
void RummyPlayProgressionBar::SetOnTitleListShown(std::function<void()> action) {
    if (auto* b = bar()) b->SetOnTitleListShown(std::move(action));
}
Engine::Object* RummyPlayProgressionBar::GetCoinIconTransform() const {
    const auto* b = bar();
    return b ? b->GetCoinIconTransform() : nullptr;
}
void RummyPlayProgressionBar::Reload() {
    if (auto* b = bar()) b->ReloadView();
}
void RummyPlayProgressionBar::ShowTitlesUnlocked() {
    if (auto* b = bar()) b->ShowTitlesUnlocked();
}
void RummyPlayProgressionBar::SetShortenedGradientVisible(bool visible) {
    if (auto* b = bar()) {
        if (visible)
            b->ShowShortenedAnimationGradient(true);
        else
            b->HideShortenedAnimationGradient(true);
    }
}

void RummyPlayProgressionBar::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    if (auto* b = bar()) b->DoUpdate(timeVals);
}

void RummyPlayProgressionBar::AnimateExperience(Engine::Vector3 particlesFrom,
                                                std::uint32_t experience) {
    StartProgressionAnimation({particlesFrom}, experience, {});
}

void RummyPlayProgressionBar::StartProgressionAnimation(
    const std::vector<Engine::Vector3>& startPositions, std::uint32_t xp,
    std::function<void()> onComplete) {
    auto* b = bar();
    if (!b || startPositions.empty()) return;
    Engine::Object& parent = b->GetObject();
    // Markers are added and kept: an award from three places followed by one from two leaves three
    // markers, of which the first two are moved. They are children of the bar's object.
    while (impl_->origins.size() < startPositions.size()) {
        Engine::Object& marker = parent.GetWorld().CreateObject("XpOrigin", parent);
        impl_->origins.emplace_back(&marker);
    }
    std::vector<Engine::Handle<Engine::Object>> from;
    // A position whose marker object has been destroyed is skipped, so the list handed to the bar
    // can be shorter than startPositions.
    for (std::size_t i = 0; i < startPositions.size(); ++i)
        if (auto* marker = impl_->origins[i].Get()) {
            marker->GetTransform().SetPosition(startPositions[i]);
            from.emplace_back(marker);
        }
    b->StartProgressionAnimation(from, xp, std::move(onComplete));
}

void RummyPlayProgressionBar::CancelAnimation(bool useOnCompleteCallback) {
    if (auto* b = bar()) b->CancelAnimation(useOnCompleteCallback);
}

void RummyPlayProgressionBar::CancelProgressionAnimationCompleteCallback() {
    if (auto* b = bar()) b->CancelProgressionAnimationCompleteCallback();
}

}  // namespace Rummy::App
