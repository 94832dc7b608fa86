/*
 * Turns a title, a list of entry models and a close action into a configured list-view controller.
 * The template is instantiated first; the labels, entries, close action and destroy flag are then
 * set on the controller before the caller gets it. CreateSettingsMenu takes the same path with the
 * template fixed to LIST_VIEW_TEMPLATE.
 */
#include "ui/menus/listview/KVTListViewScreens.h"

#include "content/localization/KVTLocalization.h"
#include "ui/controls/KVTControllerTemplates.h"

namespace KVT::UI {

KVTListViewController* CreateListViewScreen(KVTUIManagerBaseCore& manager, Engine::World& world,
                                            const std::string& templatePath,
                                            const std::string& title,
                                            const KVTListViewEntryModelList& entries,
                                            std::function<void()> closeAction,
                                            const std::string& doneText, bool destroyOnDismiss) {
    auto* list =
        InstantiateControllerFromTemplate<KVTListViewController>(manager, world, templatePath);
    // When the template yields no controller, closeAction is dropped without being called, so
    // callers must check for null before using the result.
    if (!list) return nullptr;
    list->SetLabelStrings(title, doneText.empty()
                                     ? Content::KVTLocalization::Get(Content::LocKey::KVT::DONE)
                                     : doneText);
    list->AddEntries(entries);
    // Moved because the function owns its copy; closeAction must not be used below this line.
    list->delOnDoneButtonPressed = std::move(closeAction);
    list->destroyOnDismiss = destroyOnDismiss;
    return list;
}

KVTListViewController* CreateSettingsMenu(KVTUIManagerBaseCore& manager, Engine::World& world,
                                          const std::string& title,
                                          const KVTListViewEntryModelList& entries,
                                          std::function<void()> closeAction,
                                          const std::string& doneText, bool destroyOnDismiss) {
    return CreateListViewScreen(manager, world, LIST_VIEW_TEMPLATE, title, entries,
                                std::move(closeAction), doneText, destroyOnDismiss);
}

}  // namespace KVT::UI
