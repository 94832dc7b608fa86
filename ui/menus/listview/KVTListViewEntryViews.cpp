/*
 * Fills the rows of the list-view screen from their entry models and carries the user's presses
 * back to the models' callbacks. PopulateWithData runs from the base class outwards, so the model
 * is bound and the common texts are set before a row type adds its own controls. It may run again
 * on the same view, so press handlers are registered once, while texts, values and visibility are
 * written anew. Toggles and choice groups ask the model's getter for the current value and call
 * its setter only when the reported value differs. A header gathers the rows up to the next header
 * into a container it builds on demand, and the model's isCollapsed decides whether that is open.
 */
#include "ui/menus/listview/KVTListViewEntryViews.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/menus/listview/KVTListViewCollabsibleContainer.h"
#include "ui/menus/listview/KVTListViewController.h"

namespace KVT::UI {

std::string TextOf(const Content::LocString& key, const std::vector<std::string>& args,
                   const std::string& plain) {
    // A valid key wins over the plain text, even when both are set.
    if (!key.IsValid()) return plain;
    return args.empty() ? key.Get() : key.Get(args);
}

// Here it follows a call of setCheckBoxValue or setSelection, so merely filling a row makes no
// sound.
void PlaySettingChangedSound() {
    KVTUIControlsHost::PlayAudioHook("defaultSettingChangedSound");
}

namespace {
// Puts a key with its arguments on a label's localizer, or a plain text on the label.
void ShowText(Content::LocalizeText* localizer, Engine::UI::Label* label,
              const Content::LocString& key, const std::vector<std::string>& args,
              const std::string& plain) {
    if (key.IsValid()) {
        // A localizer is preferred because it receives the key itself. Without one the label gets
        // the text resolved once, and with neither nothing is shown.
        if (localizer) {
            localizer->SetOverrideId(key, args);
        } else if (label) {
            label->SetText(TextOf(key, args, plain));
        }
    } else if (label) {
        label->SetText(plain);
    }
}
}  // namespace

// ---- setting rows ----

template <typename M>
void KVTListViewEntryViewSettingBase<M>::PopulateWithData(const KVTListViewEntryModelPtr& model) {
    KVTListViewEntryViewBase<M>::PopulateWithData(model);
    M* m = this->model();
    if (!m) return;
    // Filling a row again must not add the listeners a second time, or one press would run the
    // callback twice.
    if (!handlersRegistered) {
        handlersRegistered = true;
        RegisterPressHandlers();
    }
    ShowText(nameLocalizeText.Get(), nameLabel.Get(), m->nameLocString, m->nameLocStringArgs,
             m->name);
    // Descriptions are optional in a row template, so a missing label is logged only when there is
    // plain text that would be lost.
    if (m->descriptionLocString.IsValid()) {
        ShowText(descriptionLocalizeText.Get(), descriptionLabel.Get(), m->descriptionLocString,
                 m->descriptionLocStringArgs, m->description);
    } else if (auto* label = descriptionLabel.Get()) {
        label->SetText(m->description);
    } else if (!m->description.empty()) {
        Common::KVTLogger::LogErrorFormat("{0} has no description label", this->GetObject().Name());
    }
    // The model class decides this: links and toggles react, while statistics and choice groups
    // keep the base's false.
    if (auto* b = button.Get()) b->SetInteractable(m->interactable());
}

// The listeners hold a handle instead of a bare pointer, so a press that arrives after the row is
// gone does nothing. They look up onSelected and onLongPressed at press time, so an action
// exchanged on the model works without registering again.
template <typename M>
void KVTListViewEntryViewSettingBase<M>::RegisterPressHandlers() {
    auto* b = button.Get();
    if (!b) return;
    Engine::Handle<KVTListViewEntryViewSettingBase> self(this);
    b->onClick.AddListener([self] {
        auto* v = self.Get();
        if (v && v->model() && v->model()->onSelected) v->model()->onSelected();
    });
    b->onLongPress.AddListener([self] {
        auto* v = self.Get();
        if (v && v->model() && v->model()->onLongPressed) v->model()->onLongPressed();
    });
}

template <typename M>
void KVTListViewEntryViewSettingBase<M>::AddBadgeToButton(int count) {
    auto* b = button.Get();
    if (!b) return;
    // A count of 0 shows a fixed mark instead of a digit; 3 shows "3".
    if (KVTBadge* badge = KVTBadge::Attach(&b->GetObject()))
        badge->SetContent(count == 0 ? std::string("\xE2\x80\xA2") : std::to_string(count));
}

template <typename M>
void KVTListViewEntryViewSettingBase<M>::RemoveBadgeFromButton() {
    if (auto* b = button.Get()) KVTBadge::Remove(&b->GetObject());
}

template <typename M>
void KVTListViewEntryViewSettingWithIcon<M>::PopulateWithData(
    const KVTListViewEntryModelPtr& model) {
    KVTListViewEntryViewSettingBase<M>::PopulateWithData(model);
    if (M* m = this->model()) SetIcon(m->iconImageIndex);
}

template <typename M>
void KVTListViewEntryViewSettingWithIcon<M>::SetIcon(int index) {
    Assets::KVTHotSwapImage* swapper = icon.Get();
    M* m = this->model();
    if (!swapper || !m) return;
    // An overriding sprite takes precedence over the index, which is then ignored, and the frame's
    // active state stays as it is.
    if (m->overriddenSettingsIcon) {
        swapper->SetTargetImage(m->overriddenSettingsIcon);
        return;
    }
    // The image's parent is switched rather than the image, so whatever surrounds the icon
    // disappears with it. The model's default of -1 ends here, while 0 is already a real icon.
    Engine::Object* frame = swapper->GetObject().Parent();
    if (index < 0) {
        if (frame) frame->SetActive(false);
        return;
    }
    // An earlier call with a negative index may have hidden the frame.
    if (frame) frame->SetActive(true);
    swapper->SwapTo(index);
}

// The template bodies exist only in this source file, so each model type that a row uses must be
// instantiated here. A new setting row with its own model type needs a line too, or linking fails.
template class KVTListViewEntryViewSettingBase<KVTListViewEntryModelStat>;
template class KVTListViewEntryViewSettingBase<KVTListViewEntryModelLink>;
template class KVTListViewEntryViewSettingBase<KVTListViewEntryModelToggle>;
template class KVTListViewEntryViewSettingBase<KVTListViewEntryModelToggleGroup>;
template class KVTListViewEntryViewSettingWithIcon<KVTListViewEntryModelLink>;
template class KVTListViewEntryViewSettingWithIcon<KVTListViewEntryModelToggle>;

// ---- statistics, links ----

void KVTListViewEntryViewStat::DescribeFields(Engine::FieldTable<KVTListViewEntryViewStat>& t) {
    DescribeSettingFields(t.As<KVTListViewEntryViewSettingBase<KVTListViewEntryModelStat>>());
    t.Field("statLabel", &KVTListViewEntryViewStat::statLabel);
}

void KVTListViewEntryViewStat::PopulateWithData(const KVTListViewEntryModelPtr& model) {
    KVTListViewEntryViewSettingBase::PopulateWithData(model);
    // The stat callback runs at each fill, so the number is as fresh as the last one. A model
    // without the callback shows an empty text.
    if (auto* label = statLabel.Get(); label && this->model())
        label->SetText(this->model()->stat ? this->model()->stat() : std::string());
}

void KVTListViewEntryViewLink::DescribeFields(Engine::FieldTable<KVTListViewEntryViewLink>& t) {
    DescribeIconFields(t.As<KVTListViewEntryViewSettingWithIcon<KVTListViewEntryModelLink>>());
    t.Field("arrow", &KVTListViewEntryViewLink::arrow);
}

void KVTListViewEntryViewLink::PopulateWithData(const KVTListViewEntryModelPtr& model) {
    KVTListViewEntryViewSettingWithIcon::PopulateWithData(model);
    // A link without an action loses its arrow and its button is disabled. This is decided while
    // filling, so an action added later needs another fill before the row offers it.
    const bool hasAction = this->model() && this->model()->onSelected != nullptr;
    if (auto* b = button.Get()) b->SetEnabled(hasAction);
    if (auto* a = arrow.Get()) a->SetActive(hasAction);
}

// ---- toggles ----

void KVTListViewEntryViewToggle::DescribeToggleFields(
    Engine::FieldTable<KVTListViewEntryViewToggle> t) {
    DescribeIconFields(t.As<KVTListViewEntryViewSettingWithIcon<KVTListViewEntryModelToggle>>());
    t.Field("checkBox", &KVTListViewEntryViewToggle::checkBox)
        .Field("radioCheckBox", &KVTListViewEntryViewToggle::radioCheckBox)
        .Field("checkKnob", &KVTListViewEntryViewToggle::checkKnob);
}

// Both anchors are set to one point, and the zero offset puts the knob exactly there: in a parent
// 100 units wide, at 72 when on and at 28 when off.
void KVTListViewEntryViewToggle::PlaceKnob(bool on) {
    auto* knob = checkKnob.Get();
    if (!knob) return;
    const Engine::Vector2 at{on ? 0.72f : 0.28f, 0.5f};
    knob->SetAnchors(at, at);
    knob->SetAnchoredPosition({});
}

// Unlike the setting base, a press here changes the value and calls neither onSelected nor
// onLongPressed.
void KVTListViewEntryViewToggle::RegisterPressHandlers() {
    auto* b = button.Get();
    if (!b) return;
    Engine::Handle<KVTListViewEntryViewToggle> self(this);
    // The row flips both toggles; the shown one then reports the change.
    b->onClick.AddListener([self] {
        auto* v = self.Get();
        if (!v) return;
        for (auto* t : {v->checkBox.Get(), v->radioCheckBox.Get()})
            if (t) t->SetIsOn(!t->IsOn());
    });
}

void KVTListViewEntryViewToggle::PopulateWithData(const KVTListViewEntryModelPtr& model) {
    KVTListViewEntryViewSettingWithIcon::PopulateWithData(model);
    KVTListViewEntryModelToggle* m = this->model();
    if (!m) return;
    const bool value = m->getCheckBoxValue ? m->getCheckBoxValue() : false;
    Engine::UI::Toggle* box = checkBox.Get();
    Engine::UI::Toggle* radio = radioCheckBox.Get();
    // The old listener goes before the value is written, and the write itself is silent, so
    // showing the model's value never calls its setter. A listener ID of 0 stands for none, as on
    // the first fill.
    if (box) {
        box->onValueChanged.RemoveListener(checkBoxListener);
        checkBoxListener = 0;
        box->SetIsOnWithoutNotify(value);
        PlaceKnob(value);
    }
    if (radio) {
        radio->onValueChanged.RemoveListener(radioListener);
        radioListener = 0;
        radio->SetIsOnWithoutNotify(value);
    }
    Engine::Handle<KVTListViewEntryViewToggle> self(this);
    auto handler = [self](bool v) {
        if (auto* view = self.Get()) view->OnValueChanged(v);
    };
    // Only the displayed toggle gets a listener. A row press flips both, so two listeners would
    // handle one press twice.
    if (m->displayAsRadioButton) {
        if (radio) radioListener = radio->onValueChanged.AddListener(handler);
    } else if (box) {
        checkBoxListener = box->onValueChanged.AddListener(handler);
    }
    if (box) box->GetObject().SetActive(!m->displayAsRadioButton);
    if (radio) radio->GetObject().SetActive(m->displayAsRadioButton);
}

void KVTListViewEntryViewToggle::OnValueChanged(bool value) {
    // The knob belongs to the check box and follows it even when the report comes from the radio
    // toggle.
    if (const auto* box = checkBox.Get()) PlaceKnob(box->IsOn());
    KVTListViewEntryModelToggle* m = this->model();
    if (!m) return;
    if (m->displayAsRadioButton && !value) {
        // A radio toggle cannot be switched off by the user.
        Refresh();
        return;
    }
    // A report that matches the model is dropped without a setter call or a sound. With a getter
    // returning false, a report of true calls setCheckBoxValue(true). A missing getter counts as
    // false.
    const bool current = m->getCheckBoxValue ? m->getCheckBoxValue() : false;
    if (value == current) return;
    if (m->setCheckBoxValue) m->setCheckBoxValue(value);
    PlaySettingChangedSound();
}

// ---- choice groups ----

void KVTListViewEntryViewToggleGroup::DescribeGroupFields(
    Engine::FieldTable<KVTListViewEntryViewToggleGroup> t) {
    DescribeSettingFields(
        t.As<KVTListViewEntryViewSettingBase<KVTListViewEntryModelToggleGroup>>());
    t.Field("toggleGroup", &KVTListViewEntryViewToggleGroup::toggleGroup);
}

void KVTListViewEntryViewToggleGroup::PopulateWithData(const KVTListViewEntryModelPtr& model) {
    KVTListViewEntryViewSettingBase::PopulateWithData(model);
    KVTListViewEntryModelToggleGroup* m = this->model();
    KVTToggleGroup* group = toggleGroup.Get();
    if (!m || !group) return;
    const int selected = m->getSelection ? m->getSelection() : 0;
    // Later fills only exchange the options and the selection; the handler set after the first
    // Populate stays in place.
    if (group->IsInitialized()) {
        group->RepopulateWithOptions(m->multiSelectionOptions, selected);
        return;
    }
    group->Populate(m->multiSelectionOptions, selected);
    Engine::Handle<KVTListViewEntryViewToggleGroup> self(this);
    // Assigned after Populate, so the first filling cannot reach the model's setter.
    group->onSelectionChanged = [self](int index) {
        if (auto* v = self.Get()) v->OnSelectionChanged(index);
    };
}

void KVTListViewEntryViewToggleGroup::OnSelectionChanged(int index) {
    KVTListViewEntryModelToggleGroup* m = this->model();
    if (!m) return;
    const int current = m->getSelection ? m->getSelection() : 0;
    // Choosing the option the model already holds has no effect; without a getter that is option
    // 0.
    if (index == current) return;
    if (m->setSelection) m->setSelection(index);
    PlaySettingChangedSound();
}

// ---- headers and their sections ----

void KVTListViewEntryViewHeader::DescribeFields(Engine::FieldTable<KVTListViewEntryViewHeader>& t) {
    t.Field("headerLabel", &KVTListViewEntryViewHeader::headerLabel)
        .Field("headerLocText", &KVTListViewEntryViewHeader::headerLocText)
        .Field("arrow", &KVTListViewEntryViewHeader::arrow)
        .Field("button", &KVTListViewEntryViewHeader::button);
}

void KVTListViewEntryViewHeader::PopulateWithData(const KVTListViewEntryModelPtr& model) {
    KVTListViewEntryViewBase::PopulateWithData(model);
    KVTListViewEntryModelHeader* m = this->model();
    if (!m) return;
    // The flag is set only once there is a button, so a fill without one leaves registration to a
    // later fill.
    if (!handlersRegistered && button) {
        handlersRegistered = true;
        Engine::Handle<KVTListViewEntryViewHeader> self(this);
        button->onClick.AddListener([self] {
            if (auto* v = self.Get()) v->ToggleCollapsibleContainer();
        });
    }
    ShowText(headerLocText.Get(), headerLabel.Get(), m->headerLocString, m->headerLocStringArgs,
             m->header);
    if (auto* a = arrow.Get()) a->GetObject().SetActive(m->isCollapsible);
    // Applied instantly because filling shows a state and is no user action. The first call also
    // builds the section's container.
    SetContainerState(m->isCollapsed, true);
}

// Null until the container has been built.
Engine::UI::RectTransform* KVTListViewEntryViewHeader::GetCollapsibleContainerTransform() const {
    auto* c = collabsibleContainer.Get();
    return c ? Engine::UI::RectTransform::Of(c->GetObject()) : nullptr;
}

// Moves the rows of this header's section into a new container object. The section runs from the
// header to the next header or the end of the list: with views H1, A, B, H2, C, the container of
// H1 takes A and B. The list's entryViews must already hold this header and its rows, because a
// container, once built, is not extended here.
void KVTListViewEntryViewHeader::BuildContainer() {
    KVTListViewElements* list = GetObject().FindInParents<KVTListViewElements>(true);
    if (!list) return;
    const auto& views = list->entryViews();
    // The size serves as "not found"; in that case nothing is built and a later SetContainerState
    // tries again.
    std::size_t p = views.size();
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i].Get() == this) p = i;
    if (p == views.size()) return;
    std::vector<KVTListViewEntryBase*> section;
    for (std::size_t i = p + 1; i < views.size(); ++i) {
        KVTListViewEntryBase* view = views[i].Get();
        // Empty places belong to models without a row template and do not end the section.
        if (!view) continue;
        if (dynamic_cast<KVTListViewEntryViewHeader*>(view)) break;
        section.push_back(view);
    }
    Engine::Object* parent = GetObject().Parent();
    if (!parent) return;
    const std::string headerText = model() ? model()->header : std::string();
    Engine::Object& object =
        GetWorld().CreateObject(headerText + "_Collapsible_Container", *parent);
    // Placed directly behind the header, so that the section keeps its position among the other
    // children.
    object.SetSiblingIndex(GetObject().SiblingIndex() + 1);
    auto& rect = object.Add<Engine::UI::RectTransform>();
    // Spans the parent's width along its top edge with no height of its own. The pivot at the top
    // lets the container grow downwards.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    auto& container = object.Add<KVTListViewCollabsibleContainer>();
    container.layoutElement = &object.Add<Engine::UI::LayoutElement>();
    container.canvasGroup = &object.Add<Engine::UI::CanvasGroup>();
    object.Add<Engine::UI::VerticalLayoutGroup>();
    container.arrow = arrow;
    container.listView = list;
    collabsibleContainer = &container;
    // Without a UI manager the phone indent is used.
    const bool tablet =
        KVTUIControlsHost::UIManager() && KVTUIControlsHost::UIManager()->isTablet();
    const float indent = tablet ? CONTAINER_INDENT_TABLET : CONTAINER_INDENT_PHONE;
    for (KVTListViewEntryBase* view : section) {
        view->GetObject().SetParent(&object, false);
        for (Engine::Object& child : view->GetObject().Children())
            if (auto* row = child.Find<Engine::UI::HorizontalLayoutGroup>()) {
                // The indent is added to the template's own padding, so a second pass would shift
                // the rows again. Building only while no container exists prevents that.
                auto padding = row->Padding();
                padding.left += static_cast<int>(indent);
                row->SetPadding(padding);
            }
    }
}

void KVTListViewEntryViewHeader::SetContainerState(bool collapse, bool instant) {
    // A running animation is left to finish, so a fill in the middle of it does not make the
    // section jump.
    if (auto* c = collabsibleContainer.Get(); c && c->isTweenInProgress) return;
    if (!collabsibleContainer) BuildContainer();
    KVTListViewCollabsibleContainer* c = collabsibleContainer.Get();
    if (!c) return;
    if (collapse)
        c->Collapse(instant);
    else
        c->Expand(instant);
}

void KVTListViewEntryViewHeader::ToggleCollapsibleContainer() {
    KVTListViewEntryModelHeader* m = model();
    if (!m || !m->isCollapsible) return;
    // Checked before the flip: SetContainerState would ignore the call during an animation, and
    // isCollapsed would then disagree with what is shown.
    if (auto* c = collabsibleContainer.Get(); c && c->isTweenInProgress) return;
    m->isCollapsed = !m->isCollapsed;
    SetContainerState(m->isCollapsed, false);
    // The owner hears the new state, after the model and the container have received it.
    if (m->collapsibleStatusChanged) m->collapsibleStatusChanged(m->isCollapsed);
}

// Goes through the toggle only when the state differs, so collapsing a collapsed section triggers
// neither animation nor callback. Headers that are not collapsible keep their state, and a request
// during an animation is dropped.
void KVTListViewEntryViewHeader::SetCollapsibleContainerState(bool collapse) {
    KVTListViewEntryModelHeader* m = model();
    if (m && m->isCollapsible && m->isCollapsed != collapse) ToggleCollapsibleContainer();
}

}  // namespace KVT::UI
