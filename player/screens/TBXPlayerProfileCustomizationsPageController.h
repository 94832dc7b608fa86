#pragma once
// The customizations page of the profile: one
// TBXPlayerProfileCustomizationsPageElements per layout, the tab changes
// that move the "new" badges (entering a tab marks its items as seen and
// hides its tab badge, leaving it removes its item badges), and the return
// to the profile page when it was opened from there. The back key is taken
// and the page stays open; the dismissed page is destroyed.
//
// Data fields: "layoutPrefabs".
#include <functional>
#include <memory>
#include <string>

#include "player/screens/TBXPlayerProfileCustomizationsPageElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"

namespace TBX::Profile {

class TBXPlayerProfileCustomizationsPageController
    : public KVT::UI::KVTPresentedMultiLayoutUI<TBXPlayerProfileCustomizationsPageElements>,
      public virtual KVT::UI::KVTIPresentableUIView {
public:
    using Options = TBXPlayerProfileCustomizationsToggleMenuView::Options;

    static void DescribeFields(Engine::FieldTable<TBXPlayerProfileCustomizationsPageController>& t);

    using KVTMultiLayoutUI::Init;
    // Stores the opening's choices and builds every layout's tabs and pages
    // (InitTogglesAndPages). The manager and services must outlive the page.
    void Init(KVT::UI::KVTUIManagerBaseCore& manager,
              const TBXPlayerProfileCustomizationsServices& services,
              bool viewShownFromProfileScreen, Options startingTab);
    void HandleSubmenuToggleChanged(Options tab);
    // The player picked a tab in the current layout's tab bar.
    void OnTabSelected(Options tab);
    void ClearBadgesForPage(Options tab);
    void MarkAllOfflineAvatarRewardsAsSeen();
    void MarkAllOnlineAvatarRewardsAsSeen();
    void MarkAllEmoteRewardsAsSeen();
    // The shown layout's emote page runs the emote picker's update.
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    void Close();

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {
        if (viewShownFromProfileScreen && onReturnToProfile) onReturnToProfile();
    }
    void ViewWasDismissed() override { GetWorld().Destroy(GetObject()); }
    bool HandleBackButtonPressed() override { return true; }

    const TBXPlayerProfileCustomizationsServices* Services() const { return services; }
    // The composed avatar every layout's editor shows (none without a catalogue).
    const std::shared_ptr<AvatarSelectionData>& SelectionData() const { return selectionData; }
    // Every layout's editor shows the shared choice again.
    void ResyncEditors();

    bool viewShownFromProfileScreen = false;
    Options startingTabOption = Options::None;
    std::string highlightedAvatarName;
    // Opens the profile page again when this page leaves after being opened from it.
    std::function<void()> onReturnToProfile;

private:
    KVT::UI::KVTUIManagerBaseCore* manager = nullptr;
    const TBXPlayerProfileCustomizationsServices* services = nullptr;
    std::shared_ptr<AvatarSelectionData> selectionData;
    bool closed = false;
};

}  // namespace TBX::Profile
