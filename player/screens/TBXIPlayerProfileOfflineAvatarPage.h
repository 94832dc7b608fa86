#pragma once
// What the customizations page asks of its picture-avatar page. The page
// itself (a customize picker of the single-extension page whose tiles are
// the picture avatars) lives with the customization screens, which register
// its component type "TBXPlayerProfileOfflineAvatarCustomizationsPageController";
// the customizations page's template puts one on each layout's picture-avatar
// page, and the page drives it through this interface and its multi-layout
// view (layouts, updates, layout changes).
#include <string>

namespace Engine {
class Object;
}

namespace TBX::Profile {

struct TBXPlayerProfileCustomizationsServices;

class TBXIPlayerProfileOfflineAvatarPage {
public:
    virtual ~TBXIPlayerProfileOfflineAvatarPage() = default;
    // Set-up before the page is configured: `hostingElement` is the
    // customizations page's layout element that embeds it; `services` and
    // `highlightedAvatarName` (the name of the outlined tile, shared by every
    // layout) must outlive the page.
    virtual void Init(Engine::Object* hostingElement,
                      const TBXPlayerProfileCustomizationsServices& services,
                      std::string& highlightedAvatarName) = 0;
    // After its layouts and `Init`: shows the picture avatars as the
    // single-extension page of the game's customization options.
    virtual void ConfigureAsAvatarPage() = 0;
    // The shown layout builds its list again (keeping the badges it shows).
    virtual void ReloadContentForType() = 0;
    virtual void ClearAllOfflineAvatarBadges() = 0;
    virtual void MarkAllOfflineAvatarRewardsAsSeen() = 0;
};

}  // namespace TBX::Profile
