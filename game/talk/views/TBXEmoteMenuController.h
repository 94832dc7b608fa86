#pragma once
// The person's emote menu: it opens from the seat's emote button unless a
// blocker holds it or emotes are off, shows the page it last showed, sends
// a tapped emote (or the player line of a text button) for the person's
// seat and closes as soon as it starts showing; a tap outside the menu
// closes it, and the page button moves on to the next page.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/talk/views/TBXEmoteWheelElement.h"

namespace TBX::Emotes {

class TBXEmoteManager;
class TBXEmoteMenuButton;
class TBXEmoteSprites;
struct TBXTalkViewStyle;

class TBXEmoteMenuController : public Engine::Component {
public:
    // The menu under this object (stretched over the HUD canvas); the
    // manager must outlive it. It starts closed. It is made from the screen
    // template "talk/TBXEmoteMenu" (sized and tinted by the style; without
    // it there is no menu, logged); its text buttons play the banter
    // configuration's clips when it has them.
    void Init(TBXEmoteManager& manager, const TBXTalkViewStyle& style, float unit,
              TBXEmoteSprites& sprites);
    static constexpr const char* TEMPLATE_PATH = "talk/TBXEmoteMenu";
    // The wheel's centre, in the canvas's space (the person's seat).
    void SetMenuPosition(Engine::Vector2 anchoredPosition);
    // The equipped emotes of the manager, on the pages; closes the menu.
    void RefreshEquippedEmoteMenu();

    // Named blockers (the person's own emote, the deal's versus intro, the
    // scoring): while any is present the menu cannot open. Each change
    // refreshes the manager's indicators.
    void AddEmoteMenuBlocker(const std::string& name);
    void RemoveEmoteMenuBlocker(const std::string& name);
    void ClearEmoteMenuBlockers();
    // No blocker, no view stacked over the table, and emotes on.
    bool CanOpenEmoteMenu() const;

    // False when it stays closed (it cannot open, or already is).
    bool ShowEmoteMenu();
    void CloseEmoteMenu();
    bool IsShowing() const { return showing_; }
    // The x/y box around the shown buttons (min and max corners, depth 0);
    // all zero when the menu does not show or has fewer than two points.
    std::pair<Engine::Vector3, Engine::Vector3> GetCurrentlyDisplayedElementUIWorldBounds() const;
    TBXEmoteWheelElement* element() const { return element_.Get(); }

    // Ends the menu's animations at once; the page given, else the current
    // one, shows in place.
    void CancelAllAnimations(std::optional<int> page);

    void OnPageButtonTapped(TBXEmoteMenuButton& button);
    void OnEmoteButtonTapped(TBXEmoteMenuButton& button);

    // The table's answers to the menu (the HUD dims, the bubbles hide).
    std::function<void()> onShown;
    std::function<void()> onHid;
    int startingPageIndex = 0;
    std::vector<std::string> emoteMenuBlockers;
    // Whether a view stands on the UI manager's stack; none: no views.
    std::function<bool()> isAnyViewStacked;

private:
    bool BanterViewable() const;
    // The template's element, its close button and backdrop; none when the
    // world has no such template or it lacks a part.
    TBXEmoteWheelElement* ElementFromTemplate(const TBXTalkViewStyle& style);

    TBXEmoteManager* manager_ = nullptr;
    Engine::Handle<TBXEmoteWheelElement> element_;
    Engine::Handle<Engine::Object> backdrop_;
    int currentPage_ = 0;
    bool showing_ = false;
};

}  // namespace TBX::Emotes
