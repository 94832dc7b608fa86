#pragma once
// The picture-avatar page of the profile's customizations: a customize
// picker of the single-extension page, embedded in a layout element of the
// customizations page, that lists the picture avatars and saves the chosen
// one as the user's avatar (TBXPlayerProfileOfflineAvatarCustomizationsPageElements).
//
// Data fields: those of the customize picker.
#include <string>

#include "meta/avatars/TBXPlayerProfileOfflineAvatarCustomizationsPageElements.h"
#include "meta/customize/KVTCustomizePickerController.h"
#include "player/screens/TBXIPlayerProfileOfflineAvatarPage.h"
#include "player/screens/TBXPlayerProfileCustomizationsServices.h"

namespace TBX::Customization {

class TBXPlayerProfileOfflineAvatarCustomizationsPageController
    : public KVT::UI::KVTCustomizePickerController,
      public Profile::TBXIPlayerProfileOfflineAvatarPage {
public:
    using Elements = TBXPlayerProfileOfflineAvatarCustomizationsPageElements;

    static void DescribeFields(
        Engine::FieldTable<TBXPlayerProfileOfflineAvatarCustomizationsPageController>& t);

    // [SECTION] the customizations page's interface
    using KVT::UI::KVTCustomizePickerController::Init;
    void Init(Engine::Object* hostingElement,
              const Profile::TBXPlayerProfileCustomizationsServices& services,
              std::string& highlightedAvatarName) override;
    void ConfigureAsAvatarPage() override;
    void ReloadContentForType() override;
    void ClearAllOfflineAvatarBadges() override;
    void MarkAllOfflineAvatarRewardsAsSeen() override;

    // [SECTION] the customize picker's overrides
    void ConfigureLayout(KVT::UI::KVTCustomizePickerElements& elements, CustomizationPage page,
                         const KVT::Common::KVTCustomizationOptions* options,
                         CustomizationType selectedType) override;
    // The picker rebuilds the shown layout's list; while the host's tab bar
    // shows this page, it is rebuilt once more for each layout.
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;

    const Profile::TBXPlayerProfileCustomizationsServices* Services() const { return services; }
    // The name of the outlined tile, shared by the page's layouts; none before Init.
    std::string* HighlightedAvatarName() const { return highlightedAvatarName; }

    Engine::Object* parentElement = nullptr;

private:
    const Profile::TBXPlayerProfileCustomizationsServices* services = nullptr;
    std::string* highlightedAvatarName = nullptr;
};

}  // namespace TBX::Customization
