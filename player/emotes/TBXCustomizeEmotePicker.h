#pragma once
// The emote picker of the customization screens, as the profile's
// customizations page embeds it on its emotes tab: the picker builds and
// runs its page inside the page object the page's layout names. The picker
// registers as its instance; without it the page offers no emotes tab and
// the settings list's emote entry opens nothing.
#include <functional>
#include <string_view>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace Engine {
class Object;
}

namespace TBX::Customization {

class TBXCustomizeEmotePicker : public KVT::Common::KVTSingletonBehaviour<TBXCustomizeEmotePicker> {
public:
    // Builds the picker in `page` (one layout's emote page) as the
    // single-extension page of the emotes.
    virtual void InitEmbedded(Engine::Object& page) = 0;
    // The emotes offered again, as when the emotes tab is chosen.
    virtual void LoadContent(Engine::Object& page) = 0;
    virtual void ClearBadges(Engine::Object& page) = 0;
    virtual void MarkAllEmoteRewardsAsSeen(Engine::Object& page) = 0;
    virtual void DoUpdate(Engine::Object& page) = 0;
    // Opens the picker as a screen of its own (the settings list's emote
    // entry while the profile page is not offered); `entryPoint` names the
    // opener for analytics, `onSave` runs after a save.
    virtual void ShowAsScreen(std::string_view entryPoint, std::function<void()> onSave) = 0;
};

}  // namespace TBX::Customization
