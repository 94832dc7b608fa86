#pragma once
// The app's XP bar with the avatar button, one
// TBXPlayerProfileProgressionBarElements per layout. The avatar button opens
// the avatar selector while the profile page is not offered, and otherwise
// the profile page (from "XP_Bar_Game_End" when the game's results show or
// the play menu is away, else from "XP_Bar_Main_Menu"). Its badge shows
// while there are newly unlocked cosmetics, or the highlights were seen
// before the profile ever was; its avatar nudges while there are newly
// unlocked cosmetics. The figures fall back as the profile page's do.
//
// Data fields: "layoutPrefabs".
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/progression/bar/KVTProgressionController.h"
#include "player/screens/TBXPlayerProfileProgressionBarElements.h"

namespace Engine {
class Texture;
}

namespace TBX::Profile {

struct TBXProgressionBarServices {
    std::function<bool()> isPlayerProfileScreenViewable;
    std::function<void()> showAvatarSelector;
    std::function<void(const std::string&)> showPlayerProfilePage;
    // The game's results are showing or the play menu is not active.
    std::function<bool()> isAtGameEnd;
    std::function<bool()> hasNewlyUnlockedCosmetics;
    std::function<std::shared_ptr<Engine::Texture>()> avatarTexture;
    // The list closed after showing the new titles.
    std::function<void()> allNewTitlesSeen;
};

class TBXProgressionBarController : public KVT::Progression::KVTProgressionController {
public:
    static constexpr std::string_view GAME_END_LOCATION = "XP_Bar_Game_End";
    static constexpr std::string_view MAIN_MENU_LOCATION = "XP_Bar_Main_Menu";

    static void DescribeFields(Engine::FieldTable<TBXProgressionBarController>& t);

    using KVTProgressionController::Init;
    // Wires every layout's avatar button; the services are kept.
    void Init(TBXProgressionBarServices argServices);
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    // The avatar manager's side, given once it exists (the bar is made
    // before it): what the avatar button opens and the picture it shows.
    // The pictures are read again at once.
    void SetPlayerServices(std::function<void()> showAvatarSelector,
                           std::function<void(const std::string&)> showPlayerProfilePage,
                           std::function<std::shared_ptr<Engine::Texture>()> avatarTexture);

    void SetInteractable(bool interactable);
    // The displayed layout reads its figures again; every layout its badge.
    void ReloadView();
    bool IsAbleToShowBadge(const TBXPlayerProfileProgressionBarElements& e) const;
    // The shown layout's avatar picture: where the highlights popup closes into.
    Engine::UI::Image* GetAvatarImage() const;
    void PressAvatarButton();
    // The highlights popup's closing hook: `genieDismiss` (the UI manager's
    // genie dismissal into a target) into the avatar picture; false, and
    // nothing done, while there is no avatar picture to close into.
    template <typename View>
    std::function<bool(View&, std::function<void()>)> MakeDismissIntoAvatar(
        std::function<void(View&, Engine::Object&, std::function<void()>)> genieDismiss) {
        Engine::Handle<TBXProgressionBarController> self(this);
        return [self, genieDismiss](View& view, std::function<void()> onDone) {
            auto* bar = self.Get();
            auto* image = bar ? bar->GetAvatarImage() : nullptr;
            if (!image || !genieDismiss || !bar->IsVisible()) return false;
            genieDismiss(view, image->GetObject(), std::move(onDone));
            return true;
        };
    }

    // The avatar layouts of the bar (every layout of its templates is one).
    std::vector<TBXPlayerProfileProgressionBarElements*> AvatarLayouts() const;

private:
    TBXProgressionBarServices services;
};

}  // namespace TBX::Profile
