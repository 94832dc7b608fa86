/*
 * Ties the string names that screen templates use to the menus' component classes, by registering
 * each class with a world's registry. The single function here first brings in the hot-swap types,
 * then adds the list view, play menu, deal dialog, leaderboard and developer tool components. It
 * has to run for a world before a template naming one of these components is loaded there, since
 * the registration is made through the world handed in.
 */
#include "ui/menus/KVTUIMenusTypes.h"

#include "content/assets/KVTHotSwapper.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/menus/debug/KVTDebugTools.h"
#include "ui/menus/debug/KVTFrameTimeReport.h"
#include "ui/menus/debug/KVTJiraReportBugPopup.h"
#include "ui/menus/debug/KVTJiraReportBugStatusIndicator.h"
#include "ui/menus/debug/KVTLogView.h"
#include "ui/menus/dialogs/KVTNumberedDealSelectorController.h"
#include "ui/menus/dialogs/KVTWinningDealsSettingMenuController.h"
#include "ui/menus/leaderboards/KVTLeaderboardController.h"
#include "ui/menus/listview/KVTListViewCollabsibleContainer.h"
#include "ui/menus/listview/KVTListViewController.h"
#include "ui/menus/listview/KVTListViewToggleGroupAutoSizer.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"
#include "ui/menus/playmenu/KVTPlayMenuHeaderManager.h"

namespace KVT::UI {

// The string, not the C++ class name, is what a template has to match. Renaming a class therefore
// leaves the templates working as long as its string stays, while changing a string cuts off the
// templates that still carry the old one.
void RegisterUiMenusTypes(Engine::World& world) {
    Assets::RegisterHotSwapTypes(world);  // the list rows' icons
    auto& r = world.Registry();
    r.Register<KVTListViewElements>("KVTListViewElements");
    r.Register<KVTListViewController>("KVTListViewController");
    // The spelling is part of the key: a template has to write the name exactly as it stands here.
    r.Register<KVTListViewCollabsibleContainer>("KVTListViewCollabsibleContainer");
    r.Register<KVTListViewEntryViewHeader>("KVTListViewEntryViewHeader");
    r.Register<KVTListViewEntryViewSpacer>("KVTListViewEntryViewSpacer");
    r.Register<KVTListViewEntryViewStat>("KVTListViewEntryViewStat");
    r.Register<KVTListViewEntryViewLink>("KVTListViewEntryViewLink");
    r.Register<KVTListViewEntryViewToggle>("KVTListViewEntryViewToggle");
    r.Register<KVTListViewEntryViewToggleLink>("KVTListViewEntryViewToggleLink");
    r.Register<KVTListViewEntryViewToggleGroup>("KVTListViewEntryViewToggleGroup");
    r.Register<KVTListViewEntryViewToggleGroupExpand>("KVTListViewEntryViewToggleGroupExpand");
    r.Register<KVTListViewEntryViewToggleGroupLarge>("KVTListViewEntryViewToggleGroupLarge");
    r.Register<KVTListViewToggleGroupAutoSizer>("KVTListViewToggleGroupAutoSizer");
    r.Register<KVTSimplePlayMenuButton>("KVTSimplePlayMenuButton");
    r.Register<KVTPlayMenuElements>("KVTPlayMenuElements");
    r.Register<KVTCloudSavePlayMenuButtonSlot>("KVTCloudSavePlayMenuButtonSlot");
    r.Register<KVTPlayMenuController>("KVTPlayMenuController");
    r.Register<KVTNativeAdsDisplay>("KVTNativeAdsDisplay");
    r.Register<KVTPlayMenuHeaderButton>("KVTPlayMenuHeaderButton");
    r.Register<KVTPlayMenuHeaderElements>("KVTPlayMenuHeaderElements");
    r.Register<KVTPlayMenuHeaderManager>("KVTPlayMenuHeaderManager");
    r.Register<KVTNumberedDealSelectorElements>("KVTNumberedDealSelectorElements");
    r.Register<KVTNumberedDealSelectorController>("KVTNumberedDealSelectorController");
    r.Register<KVTWinningDealsSettingMenuElements>("KVTWinningDealsSettingMenuElements");
    r.Register<KVTWinningDealsSettingMenuController>("KVTWinningDealsSettingMenuController");
    r.Register<KVTWinningDealLeaderboardAliasRenderer>("KVTWinningDealLeaderboardAliasRenderer");
    r.Register<KVTLeaderboardEntryElements>("KVTLeaderboardEntryElements");
    r.Register<KVTLeaderboardElements>("KVTLeaderboardElements");
    r.Register<KVTLeaderboardController>("KVTLeaderboardController");
    r.Register<KVTDebugExceptionNotifier>("KVTDebugExceptionNotifier");
    // Two distinct classes share the simple name KVTDebugExceptionNotifier, one in KVT::UI and one
    // in KVT::UI::Debug. The second takes a qualified key so that the two stay apart in the
    // registry.
    r.Register<Debug::KVTDebugExceptionNotifier>("KVT.UI.KVTDebugExceptionNotifier");
    r.Register<KVTDebugStatusToast>("KVTDebugStatusToast");
    r.Register<KVTDebugInputDialog>("KVTDebugInputDialog");
    r.Register<KVTLogViewElements>("KVTLogViewElements");
    r.Register<KVTLogViewController>("KVTLogViewController");
    r.Register<KVTFrameTimeReport>("KVTFrameTimeReport");
    // These classes sit in namespaces of their own, yet keep plain keys, since no other key here
    // repeats their names.
    r.Register<MessageBox::KVTJiraReportBugPopupElements>("KVTJiraReportBugPopupElements");
    r.Register<MessageBox::KVTJiraReportBugPopupController>("KVTJiraReportBugPopupController");
    r.Register<DebugOptions::KVTJiraReportBugStatusIndicator>("KVTJiraReportBugStatusIndicator");
}

}  // namespace KVT::UI
