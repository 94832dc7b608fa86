/*
 * Keeps an on/off value in step with its check mark and its group. Changes run through Set, which
 * may be refused by the group, then switches the other toggles off, fades the graphic and
 * notifies. group_ is the group wanted, while registeredWith_ is the one actually joined, which
 * lasts while the toggle is enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

void Toggle::DescribeFields(FieldTable<Toggle>& t) {
    Selectable::DescribeFields(t.As<Selectable>());
    t.Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic_)
        .Field("group", &Toggle::group_)
        .Field("toggleTransition", &Toggle::transition_);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = Handle<Graphic>(graphic);
    ShowState(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = registeredWith_.Get()) old->Unregister(*this);
    registeredWith_.Reset();
    group_ = Handle<ToggleGroup>(group);
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        // Register may already have changed isOn_: an active group keeps the first toggle that is
        // on, so a newcomer at the end of the list gives way to it.
        registeredWith_ = group_;
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* group = registeredWith_.Get();
    if (!on && group && group->IsActiveAndEnabled() && !group->AllowSwitchOff()) {
        // The group needs one on; this one stays on unless another is on.
        if (!group->AnyOtherToggleOn(*this)) return;
    }
    // Set before the group is told, so listeners of the toggles going off already see this one on.
    // Their events come before this one's.
    isOn_ = on;
    if (on && group && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this, notify);
    ShowState(transition_ == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState(bool instant) {
    if (Graphic* g = graphic_.Get())
        g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0 : kFadeSeconds);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    if (ToggleGroup* g = group_.Get()) {
        g->Register(*this);
        registeredWith_ = group_;
        if (isOn_ && g->IsActiveAndEnabled()) g->NotifyToggleOn(*this);
    }
    ShowState(true);
}

// group_ is left alone, so OnEnabled can join the same group again; isOn_ is kept too.
void Toggle::OnDisabled() {
    Selectable::OnDisabled();
    if (ToggleGroup* g = registeredWith_.Get()) g->Unregister(*this);
    registeredWith_.Reset();
}

}  // namespace Engine::UI
