#pragma once
// What the emote manager asks of the object that owns the table's emote
// screens (the person's emote menu, the seats' bubbles, the reply bubble and
// the celebration bursts). The manager creates it at its first update and
// drives it every frame; without one (no screens, as in the model tests) the
// manager skips every screen step.
#include <optional>
#include <string>

#include "foundations/core/KVTTimeVals.h"

namespace TBX::Emotes {

class TBXIEmoteUIManager {
public:
    virtual ~TBXIEmoteUIManager() = default;
    virtual void DoFirstUpdate() = 0;
    virtual void DoUpdate(KVT::Common::KVTTimeVals timeVals) = 0;
    // The reply tutorial's bubble; true when the bubble exists and banter
    // shows (also when an open menu kept the bubble shut).
    virtual bool TryOpenReplyBubbleFtue() = 0;
    virtual bool TryCloseReplyBubbleFtue() = 0;
    // The menu's pages from the configuration and the equipped emotes.
    virtual void RefreshEquippedEmoteMenu() = 0;
    // Named blockers that keep the person's emote menu shut.
    virtual void AddEmoteMenuBlocker(const std::string& name) = 0;
    virtual void RemoveEmoteMenuBlocker(const std::string& name) = 0;
    virtual void ClearEmoteMenuBlockers() = 0;
    virtual bool CanOpenEmoteMenu() const = 0;
    virtual bool IsEmoteMenuShowing() const = 0;
    virtual void CloseEmoteMenu() = 0;
    // Every running animation of the menu stops where it is; with a page,
    // the menu shows that page at once.
    virtual void CancelAllAnimations(std::optional<int> page) = 0;
    // The screen turned or changed size: the screens follow the new layout.
    virtual void HandleScreenSizeChanged(bool /*portrait*/) {}
};

}  // namespace TBX::Emotes
