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

#include "player/screens/TBXPlayerProfileProgressionBarElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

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
    // The titles the bar's list shows and picks from; none: the list stays shut.
    KVT::Progression::KVTIProgressionTitlesSource* titlesSource = nullptr;
    // The list closed after showing the new titles.
    std::function<void()> allNewTitlesSeen;
    std::optional<TBXProfileProgressionSource> progression;
};

class TBXProgressionBarController
    : public KVT::UI::KVTMultiLayoutUI<TBXPlayerProfileProgressionBarElements>,
      public TBXProfileProgressionData {
public:
    static constexpr std::string_view GAME_END_LOCATION = "XP_Bar_Game_End";
    static constexpr std::string_view MAIN_MENU_LOCATION = "XP_Bar_Main_Menu";

    static void DescribeFields(Engine::FieldTable<TBXProgressionBarController>& t);

    using KVTMultiLayoutUI::Init;
    // Wires every layout; the services are kept.
    void Init(TBXProgressionBarServices argServices);
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    // The avatar manager's side, given once it exists (the bar is made
    // before it): what the avatar button opens and the picture it shows.
    // The pictures are read again at once.
    void SetPlayerServices(std::function<void()> showAvatarSelector,
                           std::function<void(const std::string&)> showPlayerProfilePage,
                           std::function<std::shared_ptr<Engine::Texture>()> avatarTexture);

    void Show(bool withInteraction, const std::function<void()>& onShown);
    void Hide(const std::function<void()>& onHidden);
    void SetInteractable(bool interactable);
    void BringToFront() { GetObject().SetAsLastSibling(); }
    // Every layout reads its figures and badge again.
    void ReloadView();
    bool IsAbleToShowBadge(const TBXPlayerProfileProgressionBarElements& e) const;
    // Whether the titles list offers the gendered forms of the titles to
    // choose from (on until the game turns it off).
    void SetGenderSelectionAvailable(bool available) { genderSelectionAvailable = available; }
    bool IsGenderSelectionAvailable() const { return genderSelectionAvailable; }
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
            if (!image || !genieDismiss || !bar->GetObject().IsActiveInHierarchy()) return false;
            genieDismiss(view, image->GetObject(), std::move(onDone));
            return true;
        };
    }

protected:
    const TBXProfileProgressionSource* ProgressionSource() const override {
        return services.progression ? &*services.progression : nullptr;
    }

private:
    TBXProgressionBarServices services;
    bool genderSelectionAvailable = true;
};

}  // namespace TBX::Profile
