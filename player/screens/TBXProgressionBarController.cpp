/*
 * Drives an XP bar whose layouts may carry an avatar button. Init connects the avatar layouts to
 * the service callbacks; later reloads, interactability changes and screen size changes let the
 * base controller do its part first and then evaluate the badges again. Layouts without an avatar
 * are left out of that, but their titles lists are still closed.
 */
#include "player/screens/TBXProgressionBarController.h"

#include "engine/render/Sprite.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "player/screens/TBXCosmeticsBadge.h"

namespace TBX::Profile {

void TBXProgressionBarController::DescribeFields(
    Engine::FieldTable<TBXProgressionBarController>& t) {
    KVTProgressionController::DescribeFields(t.As<KVTProgressionController>());
}

std::vector<TBXPlayerProfileProgressionBarElements*> TBXProgressionBarController::AvatarLayouts()
    const {
    std::vector<TBXPlayerProfileProgressionBarElements*> out;
    for (auto* e : instancedLayouts)
        if (auto* a = dynamic_cast<TBXPlayerProfileProgressionBarElements*>(e)) out.push_back(a);
    return out;
}

void TBXProgressionBarController::Init(TBXProgressionBarServices argServices) {
    services = std::move(argServices);
    Engine::Handle<TBXProgressionBarController> self(this);
    for (auto* e : AvatarLayouts()) {
        e->allNewTitlesSeen = services.allNewTitlesSeen;
        // The layout stores these callbacks itself, so the raw pointer to it goes away with them.
        // The controller may go first, hence the handle: the answer is then no, or no picture.
        e->isAbleToShowNudgeAnimation = [self, e] {
            auto* c = self.Get();
            return c && e->progressionHeaderInteractable &&
                   HasNewlyUnlockedCosmetics(c->services.hasNewlyUnlockedCosmetics);
        };
        e->isAbleToShowBadge = [self, e] {
            auto* c = self.Get();
            return c && c->IsAbleToShowBadge(*e);
        };
        e->avatarPicture = [self]() -> std::shared_ptr<Engine::Texture> {
            auto* c = self.Get();
            return c && c->services.avatarTexture ? c->services.avatarTexture() : nullptr;
        };
        if (auto* b = e->avatarButton.Get()) {
            // Init may run again, and a second listener would handle one press twice.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self] {
                if (auto* c = self.Get()) c->PressAvatarButton();
            });
        }
        // Comes after the wiring, because the reload reads the picture and nudge callbacks set
        // above.
        e->ReloadViewData();
        e->SetBadgeVisible(IsAbleToShowBadge(*e));
    }
}

// Replaces these three services and keeps the rest from Init. Nothing needs wiring again, since
// the layouts' callbacks read the controller's services at the moment they are called; the reload
// just makes the new picture show.
void TBXProgressionBarController::SetPlayerServices(
    std::function<void()> showAvatarSelector,
    std::function<void(const std::string&)> showPlayerProfilePage,
    std::function<std::shared_ptr<Engine::Texture>()> avatarTexture) {
    services.showAvatarSelector = std::move(showAvatarSelector);
    services.showPlayerProfilePage = std::move(showPlayerProfilePage);
    services.avatarTexture = std::move(avatarTexture);
    for (auto* e : AvatarLayouts()) e->ReloadViewData();
    ReloadView();
}

// An unset isPlayerProfileScreenViewable counts as not viewable, so the press leads to the avatar
// selector. An unset isAtGameEnd counts as the main menu.
void TBXProgressionBarController::PressAvatarButton() {
    const bool viewable =
        services.isPlayerProfileScreenViewable && services.isPlayerProfileScreenViewable();
    if (!viewable) {
        if (services.showAvatarSelector) services.showAvatarSelector();
        return;
    }
    // Closes the list in every layout, not just the displayed one, before the page opens. The
    // avatar selector path above leaves the lists as they are.
    for (auto* e : instancedLayouts) e->HideTitlesView();
    const bool atGameEnd = services.isAtGameEnd && services.isAtGameEnd();
    if (services.showPlayerProfilePage)
        services.showPlayerProfilePage(
            std::string(atGameEnd ? GAME_END_LOCATION : MAIN_MENU_LOCATION));
}

// Either reason is enough: new cosmetics, or highlights seen by a player who has not yet
// interacted with the profile. Without a profile manager only cosmetics count, and an
// uninteractable header hides the badge in both cases.
bool TBXProgressionBarController::IsAbleToShowBadge(
    const TBXPlayerProfileProgressionBarElements& e) const {
    const bool cosmetics = HasNewlyUnlockedCosmetics(services.hasNewlyUnlockedCosmetics);
    const auto* profile = TBXPlayerProfileManager::instance();
    const bool highlightsFirst = profile && !profile->HasInteractedWithPlayerProfile() &&
                                 profile->HasSeenPlayerProfileGameHighlights();
    return (cosmetics || highlightsFirst) && e.progressionHeaderInteractable;
}

void TBXProgressionBarController::ReloadView() {
    KVTProgressionController::ReloadView();
    for (auto* e : AvatarLayouts()) e->SetBadgeVisible(IsAbleToShowBadge(*e));
}

void TBXProgressionBarController::SetInteractable(bool interactable) {
    KVTProgressionController::SetInteractable(interactable);
    // The badge answer reads each layout's progressionHeaderInteractable, so it is worked out
    // after the base call.
    for (auto* e : AvatarLayouts()) e->SetBadgeVisible(IsAbleToShowBadge(*e));
}

void TBXProgressionBarController::HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
    for (auto* e : instancedLayouts) e->HideTitlesView();
    KVTProgressionController::HandleScreenSizeChanged(currentLayout);
    for (auto* e : AvatarLayouts()) e->SetBadgeVisible(IsAbleToShowBadge(*e));
}

// Null when no layout is displayed, when the displayed one has no avatar, or when its image handle
// is empty.
Engine::UI::Image* TBXProgressionBarController::GetAvatarImage() const {
    auto* e = dynamic_cast<TBXPlayerProfileProgressionBarElements*>(currentlyDisplayedElement);
    return e ? e->avatarImage.Get() : nullptr;
}

}  // namespace TBX::Profile
