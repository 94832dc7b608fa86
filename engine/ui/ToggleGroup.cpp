/*
 * Holds handles to the toggles that joined and keeps at most one of them on, plus at least one
 * unless switching off is allowed. Toggle::Set calls NotifyToggleOn after a toggle goes on, and
 * EnsureValidState repairs the set when the group is enabled, its rule changes or a toggle joins.
 * List order is joining order and decides which toggle counts as first.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine::UI {

void ToggleGroup::DescribeFields(FieldTable<ToggleGroup>& t) {
    t.Property("allowSwitchOff", &ToggleGroup::AllowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
}

void ToggleGroup::SetAllowSwitchOff(bool allow) {
    allowSwitchOff_ = allow;
    if (IsActiveAndEnabled()) EnsureValidState();
}

std::size_t ToggleGroup::ToggleCount() const {
    std::size_t n = 0;
    // Handles of destroyed toggles stay listed until the next Register or Unregister, so the
    // list's size could be too high.
    for (const auto& h : toggles_) n += h.IsAlive();
    return n;
}

bool ToggleGroup::AnyTogglesOn() const {
    return FirstActiveToggle() != nullptr;
}

bool ToggleGroup::AnyOtherToggleOn(const Toggle& toggle) const {
    for (const auto& h : toggles_)
        if (Toggle* t = h.Get(); t && t != &toggle && t->IsOn()) return true;
    return false;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (const auto& h : toggles_)
        if (Toggle* t = h.Get(); t && t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::ActiveToggles(std::vector<Toggle*>& out) const {
    out.clear();
    for (const auto& h : toggles_)
        if (Toggle* t = h.Get(); t && t->IsOn()) out.push_back(t);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Toggle::Set refuses to turn off the last toggle under the strict rule, so the rule is lifted
    // for the loop. Restoring the member directly, not through the setter, avoids turning the
    // first toggle on again.
    const bool allow = allowSwitchOff_;
    allowSwitchOff_ = true;
    for (std::size_t i = 0; i < toggles_.size(); ++i)
        if (Toggle* t = toggles_[i].Get()) t->Set(false, notify);
    allowSwitchOff_ = allow;
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    const Handle<Toggle> h(&toggle);
    if (std::find(toggles_.begin(), toggles_.end(), h) == toggles_.end()) toggles_.push_back(h);
    if (IsActiveAndEnabled()) EnsureValidState();
}

void ToggleGroup::Unregister(Toggle& toggle) {
    const Handle<Toggle> h(&toggle);
    std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return t == h || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // By index: a listener may make toggles join or leave.
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* t = toggles_[i].Get();
        if (!t || t == &toggle || !t->IsOn()) continue;
        // Writes the flag directly, bypassing Set and its group check. Flag and graphic are both
        // updated before the listener runs.
        t->isOn_ = false;
        t->ShowState(t->transition_ == ToggleTransition::None);
        if (notify) t->onValueChanged.Invoke(false);
    }
}

// With A, B and C all off, A goes on; with B and C on, B stays and C goes off.
void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn()) {
        for (const auto& h : toggles_) {
            if (Toggle* t = h.Get()) {
                t->SetIsOn(true);
                // Stopping here also matters because a listener of SetIsOn may change the list
                // being walked.
                break;
            }
        }
    }
    // More than one on: the first stays.
    if (Toggle* first = FirstActiveToggle()) NotifyToggleOn(*first);
}

void ToggleGroup::OnEnabled() {
    EnsureValidState();
}

}  // namespace Engine::UI
