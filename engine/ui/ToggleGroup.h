#pragma once
// Keeps at most one of its toggles on. Unless switching off is allowed, one
// stays on: the first registered toggle is turned on when none is, and the
// toggle that is on cannot be clicked off.
//
// Data fields: "allowSwitchOff".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"

namespace Engine::UI {

class Toggle;

class ToggleGroup : public Component {
public:
    static void DescribeFields(FieldTable<ToggleGroup>& t);

    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow);

    bool AnyTogglesOn() const;
    bool AnyOtherToggleOn(const Toggle& toggle) const;
    // The first toggle that is on, or null.
    Toggle* FirstActiveToggle() const;
    // The registered toggles that are on, in registration order.
    void ActiveToggles(std::vector<Toggle*>& out) const;
    // Turns every toggle off (even without switching off allowed).
    void SetAllTogglesOff(bool notify = true);

    // Toggles join and leave as they are enabled and disabled.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    std::size_t ToggleCount() const;

protected:
    void OnEnabled() override;

private:
    void EnsureValidState();

    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace Engine::UI
