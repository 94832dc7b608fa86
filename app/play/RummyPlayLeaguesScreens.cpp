#include "app/play/RummyPlayLeaguesScreens.h"

#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace Rummy::App {

using TBX::Leagues::TBXLeaguesUIManager;

RummyPlayLeaguesScreens::RummyPlayLeaguesScreens(KVT::UI::KVTUIManagerBaseCore& ui,
                                                 RummyPlayPlayer& player) {
    // The leagues screens are found anew each time: they may be made again.
    // Only a change of layout counts, not every resize.
    ui.DelHandleScreenSizeChanged +=
        [last = KVT::UI::KVTUIManagerBaseCore::currentLayout()]() mutable {
            const KVT::UI::KVTLayout& now = KVT::UI::KVTUIManagerBaseCore::currentLayout();
            if (now.orientation == last.orientation && now.device == last.device) return;
            last = now;
            if (auto* screens = TBXLeaguesUIManager::Current()) screens->HandleScreenResize(now);
        };
    auto* screens = TBXLeaguesUIManager::Current();
    if (!screens) return;
    screens->userAvatarSource = [&player]() -> std::shared_ptr<Engine::Sprite> {
        auto texture = player.GetAvatarForPlayer(0);
        return texture ? std::make_shared<Engine::Sprite>(Engine::Sprite::FromTexture(texture))
                       : nullptr;
    };
    screens->onUserRowTapped = [&player] {
        if (TBX::Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable())
            player.ShowPlayerProfilePage("Tier_Screen", false);
        else
            player.ShowAvatarSelector();
    };
}

RummyPlayLeaguesScreens::~RummyPlayLeaguesScreens() {
    if (auto* screens = TBXLeaguesUIManager::Current()) {
        screens->userAvatarSource = nullptr;
        screens->onUserRowTapped = nullptr;
    }
}

}  // namespace Rummy::App
