#include "player/screens/TBXProgressionBarController.h"

#include "engine/render/Sprite.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "player/screens/TBXCosmeticsBadge.h"

namespace TBX::Profile {

void TBXProgressionBarController::DescribeFields(
    Engine::FieldTable<TBXProgressionBarController>& t) {
    KVTMultiLayoutUI::DescribeFields(
        t.As<KVTMultiLayoutUI<TBXPlayerProfileProgressionBarElements>>());
}

void TBXProgressionBarController::Init(TBXProgressionBarServices argServices) {
    services = std::move(argServices);
    Engine::Handle<TBXProgressionBarController> self(this);
    for (auto* e : instancedLayouts) {
        e->titlesSource = services.titlesSource;
        e->allNewTitlesSeen = services.allNewTitlesSeen;
        e->isAbleToShowNudgeAnimation = [self, e] {
            auto* c = self.Get();
            return c && e->progressionHeaderInteractable &&
                   HasNewlyUnlockedCosmetics(c->services.hasNewlyUnlockedCosmetics);
        };
        e->avatarPicture = [self]() -> std::shared_ptr<Engine::Texture> {
            auto* c = self.Get();
            return c && c->services.avatarTexture ? c->services.avatarTexture() : nullptr;
        };
        e->Init(*this);
        if (auto* b = e->avatarButton.Get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self] {
                if (auto* c = self.Get()) c->PressAvatarButton();
            });
        }
        e->SetBadgeVisible(IsAbleToShowBadge(*e));
    }
}

void TBXProgressionBarController::SetPlayerServices(
    std::function<void()> showAvatarSelector,
    std::function<void(const std::string&)> showPlayerProfilePage,
    std::function<std::shared_ptr<Engine::Texture>()> avatarTexture) {
    services.showAvatarSelector = std::move(showAvatarSelector);
    services.showPlayerProfilePage = std::move(showPlayerProfilePage);
    services.avatarTexture = std::move(avatarTexture);
    ReloadView();
}

void TBXProgressionBarController::PressAvatarButton() {
    const bool viewable =
        services.isPlayerProfileScreenViewable && services.isPlayerProfileScreenViewable();
    if (!viewable) {
        if (services.showAvatarSelector) services.showAvatarSelector();
        return;
    }
    for (auto* e : instancedLayouts) e->HideTitlesView();
    const bool atGameEnd = services.isAtGameEnd && services.isAtGameEnd();
    if (services.showPlayerProfilePage)
        services.showPlayerProfilePage(
            std::string(atGameEnd ? GAME_END_LOCATION : MAIN_MENU_LOCATION));
}

bool TBXProgressionBarController::IsAbleToShowBadge(
    const TBXPlayerProfileProgressionBarElements& e) const {
    const bool cosmetics = HasNewlyUnlockedCosmetics(services.hasNewlyUnlockedCosmetics);
    const auto* profile = TBXPlayerProfileManager::instance();
    const bool highlightsFirst = profile && !profile->HasInteractedWithPlayerProfile() &&
                                 profile->HasSeenPlayerProfileGameHighlights();
    return (cosmetics || highlightsFirst) && e.progressionHeaderInteractable;
}

void TBXProgressionBarController::ReloadView() {
    for (auto* e : instancedLayouts) {
        e->ReloadViewData();
        e->SetBadgeVisible(IsAbleToShowBadge(*e));
    }
}

void TBXProgressionBarController::SetInteractable(bool interactable) {
    for (auto* e : instancedLayouts) {
        e->SetInteractable(interactable);
        e->SetBadgeVisible(IsAbleToShowBadge(*e));
    }
}

void TBXProgressionBarController::Show(bool withInteraction, const std::function<void()>& onShown) {
    GetObject().SetActive(true);
    SetInteractable(withInteraction);
    ReloadView();
    if (onShown) onShown();
}

void TBXProgressionBarController::Hide(const std::function<void()>& onHidden) {
    for (auto* e : instancedLayouts) e->HideTitlesView();
    GetObject().SetActive(false);
    if (onHidden) onHidden();
}

void TBXProgressionBarController::HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
    for (auto* e : instancedLayouts) {
        e->HideTitlesView();
        e->SetBadgeVisible(IsAbleToShowBadge(*e));
    }
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
}

Engine::UI::Image* TBXProgressionBarController::GetAvatarImage() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->avatarImage.Get() : nullptr;
}

}  // namespace TBX::Profile
