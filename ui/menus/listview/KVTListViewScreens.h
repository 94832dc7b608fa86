#pragma once
// Builds a list-view screen the way every owner of one does (settings,
// statistics, legal and data-rights lists): from the list-view template,
// titled, filled with the entries, with its close action, the done text
// (the framework's DONE when none is given) and whether the screen is
// destroyed once dismissed. The screen is built and initialised, not shown.
#include <functional>
#include <string>

#include "ui/menus/listview/KVTListViewController.h"

namespace KVT::UI {

inline constexpr const char* LIST_VIEW_TEMPLATE = "menus/KVTListView";

// The same from another list-view template.
KVTListViewController* CreateListViewScreen(KVTUIManagerBaseCore& manager, Engine::World& world,
                                            const std::string& templatePath,
                                            const std::string& title,
                                            const KVTListViewEntryModelList& entries,
                                            std::function<void()> closeAction,
                                            const std::string& doneText, bool destroyOnDismiss);

KVTListViewController* CreateSettingsMenu(KVTUIManagerBaseCore& manager, Engine::World& world,
                                          const std::string& title,
                                          const KVTListViewEntryModelList& entries,
                                          std::function<void()> closeAction,
                                          const std::string& doneText = {},
                                          bool destroyOnDismiss = false);

}  // namespace KVT::UI
