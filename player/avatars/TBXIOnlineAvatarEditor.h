#pragma once
// The composed-avatar editor screen as the avatar manager drives it. The
// screen calls back the handlers it was given while it is alive.
#include <functional>

#include "player/avatars/TBXOnlineAvatarData.h"
#include "player/avatars/TBXOnlineAvatarDefinitions.h"

namespace TBX::Avatars {

class TBXIOnlineAvatarEditor {
public:
    virtual ~TBXIOnlineAvatarEditor() = default;
    // Shows the avatar's components with the catalogue's choices.
    virtual void SetSelections(const TBXOnlineAvatarData& avatar,
                               TBXOnlineAvatarDefinitions& catalogue) = 0;
    virtual void SetCloseButtonVisible(bool visible) = 0;
    virtual void SetOnBackButtonPressed(std::function<void()> handler) = 0;
    virtual void SetOnDoneButtonPressed(
        std::function<void(const TBXOnlineAvatarData&)> handler) = 0;
    // Pushes the editor as a view, or dismisses it.
    virtual void Show() = 0;
    virtual void Dismiss() = 0;
};

}  // namespace TBX::Avatars
