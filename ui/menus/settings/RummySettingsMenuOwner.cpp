/*
 * Checks that the settings list was given each address it needs, and shows the list's one-button
 * dialog. The two functions share no state: the check reads only the struct, while the dialog
 * depends on the controls' manager and the engine world.
 */
#include "ui/menus/settings/RummySettingsMenuOwner.h"

#include "content/localization/KVTLocalization.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"

namespace Rummy::Menus {

bool RummySettingsMenuFields::IsComplete() const {
    // Going through const void* lets pointers of different types share one loop, and the first
    // null ends it. A pointer added to the struct must be added here too, or its absence goes
    // unnoticed.
    for (const void* p : std::initializer_list<const void*>{
             framework, game, profileHeaderCollapsed, preferencesHeaderCollapsed,
             gameRulesHeaderCollapsed, visualStylesHeaderCollapsed, goalsHeaderCollapsed,
             rulesHeaderCollapsed, informationHeaderCollapsed, emotesEnabled, textReactionsEnabled,
             meldHighlightEnabled, confirmDiscards, idleHintsEnabled, warningMessagesEnabled,
             hasSeenAutomaticSortingPromptOrChangedSetting})
        if (!p) return false;
    return true;
}

void ShowSettingsMessageBox(const std::string& title, const std::string& text,
                            const std::string& image) {
    using namespace KVT::UI;
    KVTUIManagerBaseCore* manager = KVTUIControlsHost::UIManager();
    Engine::World* world = KVT::Common::KVTEngineContext::World();
    // The function returns void, so a caller cannot tell that no dialog appeared.
    if (!manager || !world) return;
    KVTMessageBoxController* box = CreateMessageBox(*manager, *world);
    if (!box) return;
    box->SetTitle(title).SetMainText(text);
    if (!image.empty()) box->SetImage(image);
    box->SetButton1(KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::OK), nullptr,
                    KVTMessageBoxController::ButtonColor::Blue);
    box->SetButton2Active(false);
    KVT::UI::ShowMessageBox(*manager, *box);
}

}  // namespace Rummy::Menus
