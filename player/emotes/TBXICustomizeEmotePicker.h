#pragma once
// What the screens that host the emote picker ask of it: the UI manager's
// emote picker screen and the emote page of the profile's customizations.
// The picker itself (header, grid, taps, drags, swaps) lives with the
// customization screens, which register its component type
// "TBXCustomizeEmotePickerController"; the customizations page's template
// puts one on each layout's emote page, and the page drives it through this
// interface and its multi-layout view (layouts, updates, layout changes).
#include <functional>

namespace Engine {
class Object;
}

namespace TBX::Customization {

class TBXICustomizeEmotePicker {
public:
    virtual ~TBXICustomizeEmotePicker() = default;
    // Set-up before the picker is configured: `hostingElement` is the profile
    // page's layout element that embeds it, none for a screen of its own.
    virtual void Init(Engine::Object* hostingElement) = 0;
    // Runs after a save has handed the new order to the emote manager.
    virtual void SetOnSaveCallback(std::function<void()> callback) = 0;
    // The shown layout loads the emotes again (keeping an edited order).
    virtual void ReloadContentForType() = 0;
    virtual void MarkEmoteRewardsAsSeen() = 0;
    virtual void ClearAllEmoteRewardBadges() = 0;
    // An embedded picker, after its layouts and `Init`: shows the emotes as
    // the single-extension page of the game's customization options.
    virtual void ConfigureAsEmotePage() = 0;
};

}  // namespace TBX::Customization
