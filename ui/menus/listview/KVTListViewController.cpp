/*
 * Builds a scrolling list screen from entry models and keeps it in step with them across several
 * screen layouts. The controller hands one model list to each layout's elements object, which
 * clones a template per model into its own scroll content, so a model can have a view in each
 * layout. Changes by ID therefore write the model and refresh its views in all layouts. Button
 * presses and scrolling travel the other way, through callbacks installed by Init, to the
 * controller and its delegates. Showing and dismissing reset the scroll state and run the tablet
 * fade.
 */
#include "ui/menus/listview/KVTListViewController.h"

#include <limits>
#include <set>

#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundations/engine_bound/extensions/ScrollRectExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/menus/KVTMenuBannerSlot.h"
#include "ui/menus/listview/KVTListViewCollabsibleContainer.h"

namespace KVT::UI {

// ---- elements ----

void KVTListViewElements::DescribeFields(Engine::FieldTable<KVTListViewElements>& t) {
    // The base class enters its own fields in the same table through As. The strings are the names
    // the fields are bound by, so they are separate from the member names: "scrollRect" stands for
    // _scrollRect.
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("viewElementTemplates", &KVTListViewElements::viewElementTemplates)
        .Field("titleLabel", &KVTListViewElements::titleLabel)
        .Field("titleLocalizeText", &KVTListViewElements::titleLocalizeText)
        .Field("scrollRect", &KVTListViewElements::_scrollRect)
        .Field("headerArea", &KVTListViewElements::headerArea)
        .Field("headerBackground", &KVTListViewElements::headerBackground)
        .Field("headerLabelLayoutElement", &KVTListViewElements::headerLabelLayoutElement)
        .Field("scrollArea", &KVTListViewElements::scrollArea)
        .Field("doneButton", &KVTListViewElements::doneButton)
        .Field("doneButtonLabel", &KVTListViewElements::doneButtonLabel)
        .Field("doneButtonLocalizeText", &KVTListViewElements::doneButtonLocalizeText)
        .Field("resetButton", &KVTListViewElements::resetButton)
        .Field("resetButtonLocalizeText", &KVTListViewElements::resetButtonLocalizeText);
}

void KVTListViewElements::WatchScrollForFrameRate() {
    if (Engine::UI::ScrollRect* scroll = _scrollRect.Get()) scrollWatch.Watch(*scroll);
}

void KVTListViewElements::OnDestroyed() {
    scrollWatch.Stop();
}

// Hides a reset button that nobody has configured. The order against ConfigureResetButton doesn't
// matter: called earlier, it leaves a listener that keeps the button visible; called later, it
// activates the button again.
void KVTListViewElements::OnStart() {
    if (auto* reset = resetButton.Get(); reset && reset->onClick.ListenerCount() == 0)
        reset->GetObject().SetActive(false);
}

void KVTListViewElements::AddEntries(const KVTListViewEntryModelList& models) {
    // The lookup by view class name is built on the first call that finds it empty and is kept for
    // later calls. When a class is listed twice, emplace keeps the first template and the second
    // is only logged.
    if (viewTemplatesByType.empty()) {
        for (const auto& handle : viewElementTemplates) {
            KVTListViewEntryBase* view = handle.Get();
            if (!view) continue;
            const std::string type(view->ViewTypeName());
            if (!viewTemplatesByType.emplace(type, view).second)
                Common::KVTLogger::LogErrorFormat(
                    "{0} is listed twice: only one template of each view class may be listed",
                    type);
        }
    }
    Engine::UI::ScrollRect* scroll = _scrollRect.Get();
    Engine::Object* content =
        scroll && scroll->Content() ? &scroll->Content()->GetObject() : nullptr;
    // From here on _entryViews runs parallel to models: entry i belongs to models[i]. The populate
    // loop at the end depends on that, so each model adds exactly one handle, even when no view
    // could be made for it.
    _entryViews.clear();
    _entryViews.reserve(models.size());
    for (const auto& model : models) {
        KVTListViewEntryBase* made = nullptr;
        // A null model is looked up as "none", which normally ends in the logged error below
        // instead of a null access.
        const std::string_view type = model ? model->viewType() : std::string_view("none");
        auto it = viewTemplatesByType.find(type);
        if (it != viewTemplatesByType.end() && content) {
            Engine::Object& copy = GetWorld().Clone(it->second->GetObject(), content);
            // Moving each copy to the end keeps the rows on screen in the order of the models.
            copy.SetAsLastSibling();
            copy.SetActive(true);
            made = copy.Find<KVTListViewEntryBase>();
        } else {
            Common::KVTLogger::LogErrorFormat("{0} has no matching template", std::string(type));
        }
        // The handle is empty when the template or the scroll content was missing; later loops
        // skip such entries.
        _entryViews.emplace_back(made);
    }
    // Populated only once every view exists, so a header finds its section.
    for (std::size_t i = 0; i < models.size(); ++i)
        if (KVTListViewEntryBase* view = _entryViews[i].Get()) view->PopulateWithData(models[i]);
}

// Replaces the earlier action. The button keeps a single listener, which reads onDone at the
// moment of the press, and the handle covers a press that arrives after this object is gone.
void KVTListViewElements::SetDoneButtonCallback(std::function<void()> action) {
    onDone = std::move(action);
    if (auto* b = doneButton.Get()) {
        b->onClick.RemoveAllListeners();
        Engine::Handle<KVTListViewElements> self(this);
        b->onClick.AddListener([self] {
            if (auto* e = self.Get(); e && e->onDone) e->onDone();
        });
    }
}

// Stores the action and adds a listener beside those already on the scroll rect, such as the
// frame-rate watch, so nothing is removed here. Init calls this once per layout; a further call
// would add a second listener that runs the same stored action.
void KVTListViewElements::SetScrollRectValueChangedCallback(
    std::function<void(Engine::Vector2)> action) {
    onScrolled = std::move(action);
    Engine::UI::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return;
    Engine::Handle<KVTListViewElements> self(this);
    scroll->onValueChanged.AddListener([self](Engine::Vector2 position) {
        KVTListViewElements* e = self.Get();
        if (!e || !e->onScrolled) return;
        Engine::UI::ScrollRect* s = e->_scrollRect.Get();
        // Only a list taller than its viewport really scrolls.
        if (s && s->Content() && s->Viewport() &&
            s->Content()->GetRect().height > s->Viewport()->GetRect().height)
            e->onScrolled(position);
    });
}

void KVTListViewElements::ResetScrollRect() {
    if (auto* s = _scrollRect.Get()) Extensions::EngineUI::ResetToTop(*s);
}

// Visits the views in model order and passes over empty handles, so the action can take its view
// as present.
void KVTListViewElements::ForEachEntryView(
    const std::function<void(KVTListViewEntryBase&)>& action) {
    if (!action) return;
    for (const auto& handle : _entryViews)
        if (auto* view = handle.Get()) action(*view);
}

void KVTListViewElements::Refresh() {
    ForEachEntryView([](KVTListViewEntryBase& view) { view.Refresh(); });
}

// The second condition rules out a device value of 0, whatever IsMatch answers for it.
bool KVTListViewElements::IsPhoneLayout() const {
    return KVTLayout::IsMatch(layoutType().device, KVTLayout::LayoutDevices::Phone) &&
           static_cast<int>(layoutType().device) > 0;
}

// Works as a switch: while something is attached, a call takes that off and leaves ui alone.
// Showing a different element therefore takes two calls, one to remove the old and one to attach
// the new.
void KVTListViewElements::AttachUIAtBottomOfHeader(Engine::UI::RectTransform& ui) {
    if (attachedHeaderUI) {
        DetatchHeaderUI();
        return;
    }
    Engine::UI::RectTransform* header = headerArea.Get();
    if (!header) return;
    attachedHeaderUI = &ui;
    ui.GetObject().SetParent(&header->GetObject(), false);
    const std::size_t count = header->GetObject().ChildCount();
    // The count already includes ui, so count - 2 places it just before the header's last child. A
    // header with three children now counts four, and ui gets index 2, between the second and
    // third of the old ones. Alone in the header it gets index 0.
    ui.GetObject().SetSiblingIndex(count >= 2 ? count - 2 : 0);
    if (IsPhoneLayout()) {
        // The height of ui is read just below, so the layout has to be brought up to date first;
        // otherwise the background would move by the size ui had before it joined the header.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*header);
        if (auto* background = headerBackground.Get())
            background->SetAnchoredPositionAxis(Engine::UI::Axis::Vertical, ui.GetRect().height);
    }
}

// Leaves the element without a parent but doesn't destroy it, so it can be attached again. On
// phones the header background returns to 0 from the offset that attaching gave it.
void KVTListViewElements::DetatchHeaderUI() {
    Engine::UI::RectTransform* ui = attachedHeaderUI.Get();
    if (!ui) return;
    ui->GetObject().SetParent(nullptr, false);
    attachedHeaderUI = nullptr;
    if (IsPhoneLayout())
        if (auto* background = headerBackground.Get())
            background->SetAnchoredPositionAxis(Engine::UI::Axis::Vertical, 0);
}

void KVTListViewElements::SetHeaderLabelMinHeight(float h) {
    if (auto* e = headerLabelLayoutElement.Get()) e->SetMinHeight(h);
}

// The height passed in leaves out the safe area. With a top offset of 44, a request for 100 makes
// the background 144 high, so it also fills the strip above the header.
void KVTListViewElements::SetHeaderBackgroundHeight(float h) {
    if (auto* background = headerBackground.Get())
        background->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical,
                                              KVTUIManagerBaseCore::safeAreaTopOffset + h);
}

// Applies only to layouts that cover the screen. The header is rebuilt first so its height is
// current, then the top edge of the scroll area is set that far below its anchor: a header of 120
// gives a vertical offset of -120. The horizontal offset is kept.
void KVTListViewElements::AdjustScrollAreaForBanner() {
    if (!isCovering()) return;
    Engine::UI::RectTransform* header = headerArea.Get();
    Engine::UI::RectTransform* area = scrollArea.Get();
    if (!header || !area) return;
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*header);
    area->SetOffsetMax({area->OffsetMax().x, -header->GetRect().height});
}

// ---- controller ----

void KVTListViewController::DescribeFields(Engine::FieldTable<KVTListViewController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTListViewElements>>());
    t.Field("dimmer", &KVTListViewController::_dimmer);
}

void KVTListViewController::Init(const KVTLayout& currentLayout,
                                 const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // The callbacks hold a handle rather than this, since a layout's button or scroll event may
    // outlive the controller.
    Engine::Handle<KVTListViewController> self(this);
    for (KVTListViewElements* e : instancedLayouts) {
        // The frame-rate watch goes first, then the first-scroll listener.
        e->WatchScrollForFrameRate();
        e->SetDoneButtonCallback([self] {
            if (auto* c = self.Get()) c->OnDoneButtonPressed();
        });
        e->SetScrollRectValueChangedCallback([self](Engine::Vector2 position) {
            if (auto* c = self.Get()) c->OnScrollRectValueChanged(position);
        });
    }
    // Stays empty when the root has no canvas group; FadesOnTablet then turns the fades off.
    rootGroup = GetObject().Find<Engine::UI::CanvasGroup>();
}

// Writes plain text, while the overload below sets localization IDs on separate components. Both
// write to each layout, so a layout switch needs no new labels.
void KVTListViewController::SetLabelStrings(const std::string& title, const std::string& doneText) {
    for (KVTListViewElements* e : instancedLayouts) {
        if (auto* l = e->titleLabel.Get()) l->SetText(title);
        if (auto* l = e->doneButtonLabel.Get()) l->SetText(doneText);
    }
}

void KVTListViewController::SetLabelStrings(const Content::LocString& title,
                                            const Content::LocString& doneText) {
    for (KVTListViewElements* e : instancedLayouts) {
        if (auto* l = e->titleLocalizeText.Get()) l->SetOverrideId(title);
        if (auto* l = e->doneButtonLocalizeText.Get()) l->SetOverrideId(doneText);
    }
}

void KVTListViewController::ConfigureResetButton(const std::string& title,
                                                 std::function<void()> action) {
    for (KVTListViewElements* e : instancedLayouts) {
        KVTTMPButton* reset = e->resetButton.Get();
        if (!reset) continue;
        reset->GetObject().SetActive(true);
        if (auto* l = reset->label.Get()) l->SetText(title);
        // Adds to the listeners already there, unlike the done button's setter, so actions from
        // repeated calls all run on one press.
        reset->onClick.AddListener(action);
    }
}

void KVTListViewController::ConfigureResetButton(const Content::LocString& title,
                                                 std::function<void()> action) {
    for (KVTListViewElements* e : instancedLayouts) {
        KVTTMPButton* reset = e->resetButton.Get();
        if (!reset) continue;
        reset->GetObject().SetActive(true);
        if (auto* l = e->resetButtonLocalizeText.Get()) l->SetOverrideId(title);
        reset->onClick.AddListener(action);
    }
}

void KVTListViewController::AddEntries(const KVTListViewEntryModelList& models) {
    // The layouts receive the same model objects, not copies. The update and visiting methods
    // below rely on this when they meet one model through several views.
    for (KVTListViewElements* e : instancedLayouts) e->AddEntries(models);
}

// Runs the action once per model, although a model shown in two layouts is reached through two
// views; the set of seen pointers drops the repeats. Models without a view are not visited.
void KVTListViewController::ForEachEntryModel(
    const std::function<void(KVTListViewEntryModelBase&)>& action) {
    if (!action) return;
    std::set<const KVTListViewEntryModelBase*> seen;
    for (KVTListViewElements* e : instancedLayouts)
        e->ForEachEntryView([&](KVTListViewEntryBase& view) {
            KVTListViewEntryModelBase* model = view.dataModel().get();
            if (model && seen.insert(model).second) action(*model);
        });
}

// Returns the matching views of all layouts, and several from one layout if entries share the ID.
// An unknown ID gives an empty list. The pointers don't own the views, so use them at once and
// don't store them.
std::vector<KVTListViewEntryBase*> KVTListViewController::GetAllListViewEntriesForID(
    std::string_view id) const {
    std::vector<KVTListViewEntryBase*> out;
    for (KVTListViewElements* e : instancedLayouts)
        for (const auto& handle : e->entryViews())
            if (KVTListViewEntryBase* view = handle.Get();
                view && view->dataModel() && view->dataModel()->ID == id)
                out.push_back(view);
    return out;
}

// The matches are collected before the first action runs. An action must not destroy another
// matching view, because the loop still holds a plain pointer to it.
void KVTListViewController::ForEachEntryWithID(
    std::string_view id, const std::function<void(KVTListViewEntryBase&)>& action) {
    if (!action) return;
    for (KVTListViewEntryBase* view : GetAllListViewEntriesForID(id)) action(*view);
}

namespace {
// Applies a change to the models behind an ID and redraws each view. Entries whose model isn't a
// Model are skipped silently. The change can run several times on one model, once per layout that
// shows it, so it has to be repeatable: assigning a value is fine, appending would double up.
template <typename Model, typename Change>
void UpdateModels(KVTListViewController& list, std::string_view id, Change change) {
    for (KVTListViewEntryBase* view : list.GetAllListViewEntriesForID(id)) {
        auto* model = dynamic_cast<Model*>(view->dataModel().get());
        if (!model) continue;
        change(*model);
        view->Refresh();
    }
}
}  // namespace

void KVTListViewController::UpdateEntrySettingName(std::string_view id, const std::string& name) {
    UpdateModels<KVTListViewEntryModelSettingBase>(*this, id, [&](auto& m) { m.name = name; });
}

void KVTListViewController::UpdateEntrySettingDescription(std::string_view id,
                                                          const std::string& text) {
    UpdateModels<KVTListViewEntryModelSettingBase>(*this, id,
                                                   [&](auto& m) { m.description = text; });
}

void KVTListViewController::UpdateEntrySettingOnSelected(std::string_view id,
                                                         std::function<void()> action) {
    UpdateModels<KVTListViewEntryModelSettingBase>(*this, id,
                                                   [&](auto& m) { m.onSelected = action; });
}

// Needs a toggle group model: another kind of setting with this ID keeps its labels and isn't
// refreshed.
void KVTListViewController::UpdateEntryToggleLabels(std::string_view id,
                                                    const std::vector<std::string>& labels) {
    UpdateModels<KVTListViewEntryModelToggleGroup>(
        *this, id, [&](auto& m) { m.multiSelectionOptions = labels; });
}

void KVTListViewController::ToggleEntrySetting(std::string_view id, bool active) {
    for (KVTListViewEntryBase* view : GetAllListViewEntriesForID(id)) {
        // Has to come before the recalculation, which sums only active rows. In an open section
        // with three rows of 80, hiding one takes the height from 240 to 160. A folded section
        // stays at 0 and measures its rows when it is next unfolded.
        view->GetObject().SetActive(active);
        Engine::Object* parent = view->GetObject().Parent();
        if (auto* container = parent ? parent->Find<KVTListViewCollabsibleContainer>() : nullptr)
            container->RecalculateContainerHeight();
    }
}

void KVTListViewController::RefreshEntry(std::string_view id) {
    for (KVTListViewEntryBase* view : GetAllListViewEntriesForID(id))
        if (dynamic_cast<KVTListViewEntryModelSettingBase*>(view->dataModel().get()))
            view->Refresh();
}

void KVTListViewController::Refresh() {
    for (KVTListViewElements* e : instancedLayouts) e->Refresh();
}

void KVTListViewController::SetAllHeadersCollapseState(bool collapse) {
    for (KVTListViewElements* e : instancedLayouts)
        e->ForEachEntryView([collapse](KVTListViewEntryBase& view) {
            if (auto* header = dynamic_cast<KVTListViewEntryViewHeader*>(&view)) {
                header->SetCollapsibleContainerState(collapse);
                header->Refresh();
            }
        });
}

// Touches only header views whose model is marked isCollapsible; other entries with the same ID
// are passed over. The header is refreshed after the change so that it draws the new state.
void KVTListViewController::SetHeaderCollapseState(std::string_view id, bool collapse) {
    for (KVTListViewEntryBase* view : GetAllListViewEntriesForID(id))
        if (auto* header = dynamic_cast<KVTListViewEntryViewHeader*>(view);
            header && header->model() && header->model()->isCollapsible) {
            header->SetCollapsibleContainerState(collapse);
            header->Refresh();
        }
}

void KVTListViewController::OnDoneButtonPressed() {
    if (delOnDoneButtonPressed) delOnDoneButtonPressed();
}

// Reports the first scroll of each showing, once. Events before the view was shown are ignored,
// which includes those from the scroll reset while it opens.
void KVTListViewController::OnScrollRectValueChanged(Engine::Vector2 position) {
    if (!viewWasShown || viewWasScrolled) return;
    // A vertical position of 1 is the top of the list. The smallest normal float is far too small
    // to change 1 when subtracted, so the limit is exactly 1: 0.999 already counts as scrolled,
    // while 1 or an overshoot above it doesn't.
    if (position.y >= 1.0f - std::numeric_limits<float>::min()) return;
    viewWasScrolled = true;
    if (delOnFirstScrolled) delOnFirstScrolled();
}

void KVTListViewController::ViewWillBeShown() {
    // Every opening starts at the top of the list; the layouts not on display
    // stand where their presentation ends, so a layout switch shows them in
    // place.
    auto* manager = KVTUIControlsHost::UIManager();
    for (KVTListViewElements* e : instancedLayouts) {
        e->ResetScrollRect();
        // The layout on display is left to its own presentation animation. Without a UI manager
        // the other layouts only get their scroll reset.
        if (e == currentlyDisplayedElement || manager == nullptr) continue;
        const KVTPresentationParams* params = e->GetPresentationParams();
        if (params == nullptr) continue;
        // The tweener is never started, only sampled at 1, its end, which puts the layout in its
        // final place without an animation.
        if (KVTTweenerPtr tween = manager->CreateTweener(e->GetPresentationTarget(),
                                                         params->presentParameters, false, {}))
            tween->SampleTween(1.0f, true);
    }
    if (FadesOnTablet())
        FadeRootGroup(0.0f, 1.0f, TABLET_SHOW_FADE_DURATION, KVTTweenerBase::TweenEasing::Linear);
}

void KVTListViewController::ViewWillBeDismissed() {
    // The delegate is moved out and cleared before it runs, so it fires once per assignment, and a
    // new delegate that it sets during the call is kept for the next dismissal.
    if (auto action = std::move(delOnViewWillBeDismissed)) {
        delOnViewWillBeDismissed = nullptr;
        action();
    }
    if (FadesOnTablet())
        FadeRootGroup(1.0f, 0.0f, TABLET_DISMISS_FADE_DURATION,
                      KVTTweenerBase::TweenEasing::QuadOut);
}

void KVTListViewController::HandleScreenSizeChanged(const KVTLayout& currentLayout) {
    // Remembered before the base class picks the layout for the new size, so the end of the method
    // can tell a real switch from a mere resize.
    KVTListViewElements* before = currentlyDisplayedElement;
    KVTPresentedMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    KVTListViewElements* shown = currentlyDisplayedElement;
    if (shown == nullptr) return;
    // Clears any offset left over from a presentation, so the layout now on display isn't stuck
    // away from its place.
    if (Engine::Object* target = shown->GetPresentationTarget())
        target->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // A resize that keeps the same layout also keeps the user's scroll position; only a newly
    // chosen layout starts at the top.
    if (shown != before) shown->ResetScrollRect();
}

// A true result also guarantees a root group, which FadeRootGroup uses without a check of its own.
bool KVTListViewController::FadesOnTablet() const {
    auto* manager = KVTUIControlsHost::UIManager();
    return showHideAlphaTweensEnabledForTablet && manager && manager->isTablet() &&
           rootGroup.Get() != nullptr;
}

void KVTListViewController::FadeRootGroup(float from, float to, float duration,
                                          KVTTweenerBase::TweenEasing easing) {
    // Stops the previous fade first. If the view is dismissed while it is still fading in, two
    // tweens would otherwise write the same alpha.
    if (alphaTweener_) alphaTweener_->Remove(false, false);
    alphaTweener_ = KVTCanvasGroupAlphaTweener::GetPooledTween(from, to, rootGroup.Get(), duration,
                                                               0.0f, easing);
    alphaTweener_->Start();
}

// Ends the fade before the base class tears down, so no tween keeps writing to the canvas group of
// a destroyed view.
void KVTListViewController::OnDestroyed() {
    if (alphaTweener_) alphaTweener_->Remove(false, false);
    alphaTweener_.reset();
    KVTPresentedMultiLayoutUI::OnDestroyed();
}

// Clearing the flag lets the next showing report its first scroll again. With destroyOnDismiss the
// object is destroyed here, so callers must not keep using the controller after dismissal.
void KVTListViewController::ViewWasDismissed() {
    viewWasScrolled = false;
    if (destroyOnDismiss) GetWorld().Destroy(GetObject());
}

// Tapping beside the list closes it only on tablets; without a UI manager the answer is no.
bool KVTListViewController::clickingDimmerDismissesView() {
    auto* manager = KVTUIControlsHost::UIManager();
    return manager && manager->isTablet();
}

bool KVTListViewController::ShouldShowBannerAd() {
    return currentlyDisplayedElement && currentlyDisplayedElement->areBannerAdsSupported();
}

// Position 0 is also the answer when no layout is on display, so check ShouldShowBannerAd first.
int KVTListViewController::GetBannerAdPosition() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->bannerAdPosition() : 0;
}

// Fills the slot of each layout that has one and supports ads, not just the one on display, so the
// banner is already in place after a layout switch. The layout is told only after its slot has
// been filled.
void KVTListViewController::ShowBannerAd(
    std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition) {
    for (KVTListViewElements* e : instancedLayouts) {
        if (!e->bannerAd() || !e->areBannerAdsSupported()) continue;
        ShowMenuBannerSlot(*e->bannerAd(), definition);
        e->OnBannerAdShown();
    }
}

// Doesn't ask areBannerAdsSupported, unlike ShowBannerAd, so a slot is emptied even if its layout
// has stopped supporting ads since it was filled.
void KVTListViewController::HideBannerAd() {
    for (KVTListViewElements* e : instancedLayouts) {
        if (!e->bannerAd()) continue;
        HideMenuBannerSlot(*e->bannerAd());
        e->OnBannerAdHidden();
    }
}

// Switches only the visibility of the slot objects. The layouts get no shown or hidden notice, so
// their spacing isn't adjusted through those calls.
void KVTListViewController::ToggleBannerAdObject(bool active) {
    for (KVTListViewElements* e : instancedLayouts)
        if (e->bannerAd()) e->bannerAd()->SetActive(active);
}

bool KVTListViewController::IsCovering() {
    return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
}

}  // namespace KVT::UI
