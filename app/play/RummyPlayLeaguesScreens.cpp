/*
 * Installs callbacks on the current leagues UI manager and on the app's shell, so that leagues
 * code can ask for pictures, profile pages and emotes without knowing who supplies them. The
 * constructor sets the hooks in stages and stops where a target is absent; the destructor empties
 * them again. The callbacks hold plain references to the player and the UI manager, so both must
 * outlive this object.
 */
#include "app/play/RummyPlayLeaguesScreens.h"

#include <cstdint>
#include <string>
#include <vector>

#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubElements.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/talk/views/TBXEmoteSprites.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/cardgame/TBXUIManager.h"

namespace Rummy::App {

using TBX::Leagues::TBXLeaguesUIManager;

namespace {

// The person's equipped emotes, page by page (the page buttons left out).
std::vector<std::int32_t> EquippedEmotes() {
    // Without an emote manager the list is empty. Page order is kept and ids of zero or less are
    // dropped: buttons 7, 0, 9 and a page button give {7, 9}.
    std::vector<std::int32_t> ids;
    if (const auto* emotes = TBX::Emotes::TBXEmoteManager::instance())
        for (const auto& page : emotes->equippedEmotes)
            for (const auto& button : page)
                if (!button.isNextPageButton && button.id > 0) ids.push_back(button.id);
    return ids;
}

}  // namespace

RummyPlayLeaguesScreens::RummyPlayLeaguesScreens(KVT::UI::KVTUIManagerBaseCore& ui,
                                                 RummyPlayPlayer& player,
                                                 const std::filesystem::path& assets)
    : ui_(ui), emoteSprites_(std::make_unique<TBX::Emotes::TBXEmoteSprites>(assets / "emotes")) {
    // The leagues screens are found anew each time: they may be made again.
    // Only a change of layout counts, not every resize.
    ui.DelHandleScreenSizeChanged +=
        [last = KVT::UI::KVTUIManagerBaseCore::currentLayout()]() mutable {
            const KVT::UI::KVTLayout& now = KVT::UI::KVTUIManagerBaseCore::currentLayout();
            // A resize within the same orientation and device ends here, with `last` unchanged.
            // Otherwise `last` moves on even when there are no screens to tell.
            if (now.orientation == last.orientation && now.device == last.device) return;
            last = now;
            if (auto* screens = TBXLeaguesUIManager::Current()) screens->HandleScreenResize(now);
        };
    auto* screens = TBXLeaguesUIManager::Current();
    // Without leagues screens the shell's badge hook below stays unset too.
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
    screens->emoteSprite =
        [sprites = emoteSprites_.get()](std::int32_t emoteId) -> std::shared_ptr<Engine::Sprite> {
        // The caller gets a sprite of its own, copied from the store's; an id without a picture
        // gives null.
        const auto& sprite = sprites->GetEmoteSprite(emoteId);
        return sprite ? std::make_shared<Engine::Sprite>(*sprite) : nullptr;
    };
    auto* shell = dynamic_cast<TBX::UI::TBXUIManager*>(&ui);
    if (!shell) return;
    // The picker answers only when the person saves a choice.
    screens->showMyReactions = [shell](const std::string& entryPoint,
                                       TBXLeaguesUIManager::ReactionsAnswer answer) {
        // The equipped emotes are read when the choice is saved, not when the picker opens, so the
        // answer carries the new set.
        shell->ShowEmotePickerMenu(entryPoint, [answer = std::move(answer)] {
            if (answer) answer(true, EquippedEmotes());
        });
    };
    shell->refreshLeaguesHubNextGameBadges = [] {
        auto* leagues = TBXLeaguesUIManager::Current();
        // Each link may be missing, such as when the hub displays no element; the refresh then
        // does nothing.
        auto* hub = leagues ? leagues->leaguesHubController.Get() : nullptr;
        auto* shown = hub ? hub->currentlyDisplayedElement : nullptr;
        if (auto* panel = shown ? shown->GetLeaguesHubNextGameView() : nullptr)
            panel->RefreshBadges();
    };
}

RummyPlayLeaguesScreens::~RummyPlayLeaguesScreens() {
    // The emote hook points into `emoteSprites_`, which is destroyed after this body, so it must
    // be cleared here.
    if (auto* screens = TBXLeaguesUIManager::Current()) {
        screens->userAvatarSource = nullptr;
        screens->onUserRowTapped = nullptr;
        screens->emoteSprite = nullptr;
        screens->showMyReactions = nullptr;
    }
    if (auto* shell = dynamic_cast<TBX::UI::TBXUIManager*>(&ui_))
        shell->refreshLeaguesHubNextGameBadges = nullptr;
}

}  // namespace Rummy::App
