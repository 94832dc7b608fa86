/*
 * Opens the avatar selector: creates it from its template, wires its buttons to the callables in
 * the services struct, fills it with avatars and the user's name, and shows it last. The button
 * handlers outlive the call, so they share one heap copy of the services and reach the selector
 * through a handle that they check before use. The manager is held as a plain pointer and must
 * outlive the selector. Most service callables are optional and are tested before they are called.
 */
#include "player/screens/RummyAvatarSelectorView.h"

#include <algorithm>

#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "content/localization/KVTLocalization.h"
#include "player/avatars/RummyAvatarManager.h"
#include "player/screens/KVTAvatarSelectorElements.h"
#include "player/screens/TBXTrimmedName.h"

namespace Rummy::Avatars {

using KVT::Content::KVTLocalization;
using KVT::Content::LocKey;
using KVT::UI::KVTAvatarSelectorControllerV2;

KVTAvatarSelectorControllerV2* ShowAvatarSelectorView(KVT::UI::KVTUIManagerBaseCore& manager,
                                                      Engine::World& world,
                                                      const std::string& templatePath,
                                                      RummyAvatarSelectorServices argServices,
                                                      std::function<void()> onNewAvatarSelected,
                                                      std::function<void()> onSelectorDismissed) {
    // The plain selector reopens on the user's avatar after this one was used.
    KVT::UI::KVTAvatarSelectorElements::snappedIndex = -1;
    auto* selector = KVT::UI::InstantiateMultiLayoutUI<KVTAvatarSelectorControllerV2>(
        manager, world, templatePath);
    // On a failed load neither callback ever runs, so a caller that waits for onSelectorDismissed
    // must check the result for null.
    if (!selector) return nullptr;
    const auto services = std::make_shared<RummyAvatarSelectorServices>(std::move(argServices));
    // With no avatar source the selector gets an empty list instead of a null one.
    auto list = std::make_shared<KVT::UI::AvatarList>(
        services->offlineAvatars ? services->offlineAvatars() : KVT::UI::AvatarList{});
    // The id falls back to 0 without a source; IndexOfAvatar turns the id into a position in the
    // list, which is what SetData takes.
    const std::int32_t current = services->currentAvatarId ? services->currentAvatarId() : 0;
    selector->SetData(RummyAvatarManager::IndexOfAvatar(*list, current));

    Engine::Handle<KVTAvatarSelectorControllerV2> self(selector);
    KVT::UI::KVTUIManagerBaseCore* ui = &manager;
    selector->SetOnBackButtonPressed([self, ui, onSelectorDismissed] {
        if (auto* s = self.Get()) ui->DismissView(s);
        if (onSelectorDismissed) onSelectorDismissed();
    });
    selector->SetOnDoneButtonPressed(
        [self, ui, services, onNewAvatarSelected, onSelectorDismissed](std::int32_t id) {
            // A second press while the view is being dismissed stops here, so one opening stores
            // one choice and runs the callbacks once.
            auto* s = self.Get();
            if (!s || ui->IsDismissing(s)) return;
            ui->DismissView(s);
            if (services->playNextButtonSound) services->playNextButtonSound();
            // The id is stored before the callback and the refreshes below, so whatever they read
            // back is already the new avatar.
            if (services->setCurrentAvatarId) services->setCurrentAvatarId(id);
            if (onNewAvatarSelected) onNewAvatarSelected();
            // The seats fetch their pictures anew below, in the new avatar's bundle.
            if (auto* bundles = TBX::Assets::TBXAssetBundleAssetManager::instance())
                bundles->UnloadAllLoadedAssets();
            // These refreshes must follow the unload, otherwise the pictures they fetch would be
            // dropped straight away.
            if (services->updateAllAvatars) services->updateAllAvatars();
            if (services->reloadEmoteAssets) services->reloadEmoteAssets();
            if (services->refreshLeaguesHub) services->refreshLeaguesHub();
            if (onSelectorDismissed) onSelectorDismissed();
        });
    selector->SetOnEditNameButtonPressed([self, services] {
        if (!services->showNicknameInput) return;
        services->showNicknameInput(KVTLocalization::Get(LocKey::KVT::EDIT_NAME),
                                    KVTLocalization::Get(LocKey::KVT::LEAGUES_EDIT_NAME_BODY_TEXT),
                                    services->userName ? services->userName() : "",
                                    [self, services](const std::string& typed) {
                                        const std::string name = TBX::Profile::TrimmedName(typed);
                                        // A name that trims to nothing is ignored and the old one
                                        // stays.
                                        if (name.empty()) return;
                                        if (services->setUserName) services->setUserName(name);
                                        // The name box can be submitted after the selector is
                                        // gone; the name is stored all the same and just the label
                                        // update is skipped.
                                        if (auto* s = self.Get()) s->SetEditNameText(name);
                                        if (services->refreshLeaguesHub)
                                            services->refreshLeaguesHub();
                                    });
    });
    selector->SetSounds(services->playScrollTick, services->playArrowTap);
    selector->SetEditNameText(services->userName ? services->userName() : "");
    selector->SetEditNameVisible(true);
    selector->LoadWithAvatarDefinitions(list, services->avatarTexture);
    manager.ShowView(selector);
    return selector;
}

}  // namespace Rummy::Avatars
