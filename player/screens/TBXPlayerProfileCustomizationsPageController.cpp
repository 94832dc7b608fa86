/*
 * Drives the customizations page for every layout at once. Init builds one shared avatar selection
 * from the catalogue and the user's record, has each layout build its tabs and pages around it,
 * then opens the starting tab on the shown layout. Later tab changes and badge updates loop over
 * all layouts, so the hidden ones match when the screen size swaps them in. Per-frame updates go
 * to the shown layout alone. Close asks the manager to dismiss the page, and a flag makes repeated
 * calls harmless.
 */
#include "player/screens/TBXPlayerProfileCustomizationsPageController.h"

#include "engine/core/FieldTable.h"

namespace TBX::Profile {

void TBXPlayerProfileCustomizationsPageController::DescribeFields(
    Engine::FieldTable<TBXPlayerProfileCustomizationsPageController>& t) {
    KVTMultiLayoutUI::DescribeFields(
        t.As<KVTMultiLayoutUI<TBXPlayerProfileCustomizationsPageElements>>());
}

// The services and selection data are stored before the layouts are built, because each layout
// reads both back through this controller to decide which tabs it can offer. Without a catalogue
// the selection stays null, and no layout offers the composed-avatar tab.
void TBXPlayerProfileCustomizationsPageController::Init(
    KVT::UI::KVTUIManagerBaseCore& argManager,
    const TBXPlayerProfileCustomizationsServices& argServices, bool shownFromProfileScreen,
    Options startingTab) {
    manager = &argManager;
    services = &argServices;
    viewShownFromProfileScreen = shownFromProfileScreen;
    startingTabOption = startingTab;
    if (services->onlineCatalogue) {
        auto& catalogue = *services->onlineCatalogue;
        selectionData =
            std::make_shared<AvatarSelectionData>(AvatarSelectionData::FromCatalogue(catalogue));
        // The user's composed avatar, its unset parts drawn at random (never a hat).
        Avatars::TBXOnlineAvatarData record;
        // Without this callback the record keeps its default ids. A part the user has already
        // chosen is copied here first, so the random draw below fills only what is still unset.
        if (services->usersOnlineAvatar) {
            const auto users = services->usersOnlineAvatar();
            record.baseId = users.baseId;
            record.hairstyleId = users.hairstyleId;
            record.hairColorId = users.hairColorId;
            record.overlayId = users.overlayId;
            record.hatId = users.hatId;
        }
        if (services->random)
            record.RandomizeUnsetComponentIds(catalogue, services->random, true, nullptr, false);
        selectionData->SelectRecord(record);
    }

    // InitTogglesAndPages: every layout builds its tabs and pages, then the
    // shown layout opens the starting tab.
    Engine::Handle<TBXPlayerProfileCustomizationsPageController> self(this);
    // The done action holds a handle and checks it on each press, so it does not rely on the page
    // still being there.
    for (auto* element : instancedLayouts)
        element->InitToggleAndPages(
            *this,
            [self] {
                if (auto* c = self.Get()) c->Close();
            },
            startingTabOption);
    // A layout with fewer than two tabs has dropped its tab bar by now, so the pointer can be null
    // and no starting tab is opened. The callback goes to HandleSubmenuToggleChanged, not
    // OnTabSelected, which keeps the tab sound and the clearing of item badges for the player's
    // own picks.
    auto* shown = currentlyDisplayedElement;
    if (auto* toggle = shown ? shown->toggleMenuView.Get() : nullptr)
        toggle->InitUIToStartingTab(startingTabOption,
                                    [this](Options tab) { HandleSubmenuToggleChanged(tab); });
}

void TBXPlayerProfileCustomizationsPageController::HandleSubmenuToggleChanged(Options tab) {
    bool hasBadge = false;
    // The update call stands left of the || so that it runs for every layout. With hasBadge first,
    // the first true result would short-circuit the rest and leave their bars on the old tab.
    for (auto* element : instancedLayouts)
        if (auto* toggle = element->toggleMenuView.Get())
            hasBadge = toggle->UpdateViewFromToggleChange(tab) || hasBadge;
    // Entering a tab counts its items as seen, whether or not its badge was
    // showing (an item unlocked since the bar was built); the items' own
    // badges stay until the player leaves the tab.
    if (hasBadge) {
        if (tab == Options::OfflineAvatars) MarkAllOfflineAvatarRewardsAsSeen();
        if (tab == Options::OnlineAvatars) MarkAllOnlineAvatarRewardsAsSeen();
        if (tab == Options::Emotes) MarkAllEmoteRewardsAsSeen();
    }
    for (auto* element : instancedLayouts)
        if (auto* toggle = element->toggleMenuView.Get()) toggle->SetLastKnownTab(tab);
}

// The tab being left is read from the shown bar before HandleSubmenuToggleChanged passes the new
// tab to the bars. Going from OnlineAvatars to Emotes, for example, clears the hat badges in all
// layouts, reloads every emote picker, updates the bars and then plays the sound.
void TBXPlayerProfileCustomizationsPageController::OnTabSelected(Options tab) {
    auto* shown = currentlyDisplayedElement;
    auto* toggle = shown ? shown->toggleMenuView.Get() : nullptr;
    if (toggle && toggle->LastSelectedTab() != Options::None)
        ClearBadgesForPage(toggle->LastSelectedTab());
    if (tab == Options::OfflineAvatars)
        for (auto* element : instancedLayouts)
            if (auto* page = element->OfflineAvatarPage()) page->ReloadContentForType();
    if (tab == Options::Emotes)
        for (auto* element : instancedLayouts)
            if (auto* picker = element->EmotePicker()) picker->ReloadContentForType();
    HandleSubmenuToggleChanged(tab);
    if (services && services->playTabChangeSound) services->playTabChangeSound();
}

void TBXPlayerProfileCustomizationsPageController::ClearBadgesForPage(Options tab) {
    for (auto* element : instancedLayouts) element->ClearBadgesForPage(tab);
}

void TBXPlayerProfileCustomizationsPageController::MarkAllOfflineAvatarRewardsAsSeen() {
    for (auto* element : instancedLayouts)
        if (auto* page = element->OfflineAvatarPage()) page->MarkAllOfflineAvatarRewardsAsSeen();
}

void TBXPlayerProfileCustomizationsPageController::MarkAllOnlineAvatarRewardsAsSeen() {
    for (auto* element : instancedLayouts)
        if (auto* editor = element->onlineAvatarsPageEmbeddedController.Get())
            editor->MarkAllHatRewardsAsSeen();
}

// A dynamic_cast of a null pointer gives null, so an absent page and a page that takes no updates
// are skipped by the same test.
void TBXPlayerProfileCustomizationsPageController::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    auto* shown = currentlyDisplayedElement;
    if (!shown) return;
    if (shown->emotesAvailable())
        if (auto* picker = dynamic_cast<KVT::Common::KVTIUpdatable*>(shown->EmotePicker()))
            picker->DoUpdate(timeVals);
    if (auto* page = dynamic_cast<KVT::Common::KVTIUpdatable*>(shown->OfflineAvatarPage()))
        page->DoUpdate(timeVals);
}

void TBXPlayerProfileCustomizationsPageController::MarkAllEmoteRewardsAsSeen() {
    for (auto* element : instancedLayouts)
        if (auto* picker = element->EmotePicker()) picker->MarkEmoteRewardsAsSeen();
}

void TBXPlayerProfileCustomizationsPageController::ResyncEditors() {
    for (auto* element : instancedLayouts)
        if (auto* editor = element->onlineAvatarsPageEmbeddedController.Get()) editor->Resync();
}

void TBXPlayerProfileCustomizationsPageController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& currentLayout) {
    // The base class goes first, since the steps below read currentlyDisplayedElement and need the
    // newly shown layout.
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    // The shown composed avatar is the shared one.
    ResyncEditors();
    // The newly shown editor's carousel is put on the overlay once laid out.
    if (auto* shown = currentlyDisplayedElement)
        if (auto* editor = shown->onlineAvatarsPageEmbeddedController.Get())
            editor->DelayCarouselResync(1);
    // Every layout's emote picker follows the change (keeping an edited
    // order), and its picture-avatar page (rebuilding its list, keeping its badges).
    for (auto* element : instancedLayouts) {
        if (auto* picker = dynamic_cast<KVT::UI::KVTIMultiLayoutUI*>(element->EmotePicker()))
            picker->HandleScreenSizeChanged(currentLayout);
        if (auto* page = dynamic_cast<KVT::UI::KVTIMultiLayoutUI*>(element->OfflineAvatarPage()))
            page->HandleScreenSizeChanged(currentLayout);
    }
}

void TBXPlayerProfileCustomizationsPageController::Close() {
    // Both the done buttons and the editor's close button end up here. The flag is set before
    // DismissView, so a second press or a nested call returns at once; before Init there is no
    // manager and nothing happens.
    if (closed || !manager) return;
    closed = true;
    manager->DismissView(this);
}

}  // namespace TBX::Profile
