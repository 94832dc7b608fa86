/*
 * Wires the cross-promotion into a run and takes it out again. The constructor publishes the
 * package manager, fills a table of callbacks into the UI, the analytics and the game manager, and
 * builds the promotion manager from that table; the play menu's promotion comes after it. Both are
 * attached to the game manager by name, and then fed from outside: the game logic reports new
 * games, a scene object passes on engine pauses. The callbacks hold references to the UI manager,
 * the world and the game manager, so those must outlive their use. The destructor unhooks each
 * manager before it frees it.
 */
#include "app/play/RummyPlayCrossPromo.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/RummyAppIdentity.h"
#include "app/RummyGameManager.h"
#include "app/play/RummyGetXPopupBox.h"
#include "content/images/KVTHttpWebImageTransfers.h"
#include "content/localization/KVTLocalization.h"
#include "content/localization/TextByKeyName.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTStatisticsBase.h"
#include "game/controller/RummyGameLogic.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/system/KVTDesktopPackageManager.h"
#include "services/analytics/KVTAnalyticsManager.h"
#include "services/crosspromo/KVTCrossPromoGameList.h"
#include "services/crosspromo/KVTCrossPromoManager.h"
#include "services/crosspromo/KVTCrossPromoResultScreenTray.h"
#include "services/crosspromo/KVTCrossPromoTypes.h"
#include "services/crosspromo/RummyCrossPromoPlayMenuManager.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::App {

using KVT::CrossPromotion::KVTCrossPromoGameList;
using KVT::CrossPromotion::KVTCrossPromoGetXPopup;
using KVT::CrossPromotion::KVTCrossPromoManager;
using KVT::CrossPromotion::KVTCrossPromoManagerServices;

// Member order matters: members are destroyed last to first, so the transfers, which the promotion
// manager is built with, are still there while that manager goes. The constructor fills this as an
// aggregate, in the same order.
struct RummyPlayCrossPromo::Parts {
    KVT::Platform::KVTDesktopPackageManager packages;
    KVT::Common::KVTHttpWebImageTransfers transfers;
    std::unique_ptr<KVTCrossPromoManager> manager;
    std::unique_ptr<Rummy::RummyCrossPromoPlayMenuManager> playMenu;
    // A handle and not an owning pointer, because the object belongs to the world; the destructor
    // checks whether it still exists.
    Engine::Handle<Engine::Object> pauseHook;
};

namespace {

// The engine's pause callback, for the cross-promotion manager: coming back
// after the resume rules' time asks for the configuration again.
class CrossPromoPauseHook : public Engine::Component {
public:
    // Asks for the instance at each call and keeps no pointer, so a pause that arrives while no
    // manager exists is dropped.
    void OnPause(bool paused) override {
        if (auto* promo = KVTCrossPromoManager::instance()) promo->OnApplicationPause(paused);
    }
};

// The scene's settings of the manager: the spot tags and its switches.
void ApplySettings(KVTCrossPromoManager& m, const std::filesystem::path& file) {
    // A missing file gives a null value, and broken JSON a discarded one, since parsing runs with
    // exceptions off. Neither is an object, so both return early and leave the manager's fields as
    // they were.
    std::ifstream in(file);
    const auto json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!json.is_object()) return;
    // Tags are added behind those the manager already has, in file order; entries that are not
    // strings are skipped.
    if (auto it = json.find("crossPromoAdTags"); it != json.end() && it->is_array())
        for (const auto& t : *it)
            if (t.is_string()) m.crossPromoAdTags.push_back(t.get<std::string>());
    // The defaults from here on stand in for a missing key only. A key that is present must have
    // the matching type, as value() converts it and does not fall back.
    m.midSessionTrayVariationSupported = json.value("midSessionTrayVariationSupported", false);
    m.resultsScreenTrayEnabled = json.value("resultsScreenTrayEnabled", false);
    m.resultsScreenTrayMinAspectRatioPhoneValue =
        json.value("resultsScreenTrayMinAspectRatioPhone", 1.75f);
    m.useAlternateResultScreenUIForCrossPromoTrayValue =
        json.value("useAlternateResultScreenUIForCrossPromoTray", false);
    m.shouldTrackCrossPromoInstalls = json.value("shouldTrackCrossPromoInstalls", false);
    m.animatedPromosSupported = json.value("animatedPromosSupported", false);
    m.animatedPromoMaskMaterial = json.value("animatedPromoMaskMaterial", std::string());
}

// The play menu's promotions: the shipped list, shown once a game was won,
// moving on at the first game start after one was seen.
std::unique_ptr<Rummy::RummyCrossPromoPlayMenuManager> MakePlayMenuPromotion(
    Engine::World& world, RummyGameManager& manager, const std::filesystem::path& folder) {
    using Promotion = TBX::TBXCrossPromoPlayMenuButtonScriptableObject;
    // Rows that FromJson turns down are left out and the rest keep the file's order. With no
    // readable file the list stays empty and the manager is built all the same.
    std::vector<Promotion> promotions;
    std::ifstream in(folder / "CrossPromoPlayMenuPromotions.json");
    const auto json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (json.is_object() && json.contains("promotions") && json["promotions"].is_array())
        for (const auto& row : json["promotions"])
            if (auto promotion = Promotion::FromJson(row))
                promotions.push_back(std::move(*promotion));
    // The promotions name their texts by key: looked up in the key sets,
    // the key itself when none has it.
    Promotion::translate = [](const std::string& key) {
        // Set on the type and not on one promotion, so it serves them all. It captures nothing, so
        // it may stay in place after this wiring is gone.
        const std::string* text = KVT::Content::FindTextByKeyName(key);
        return text ? *text : key;
    };
    Rummy::RummyCrossPromoPlayMenuManager::Services s;
    s.numGamesEverWon = [&manager] {
        // Looked up at each call, as the logic or its statistics may be absent; that counts as no
        // game won yet.
        const auto* stats = manager.gameLogic ? manager.gameLogic->statisticsBase() : nullptr;
        return stats ? stats->numGamesEverWon : 0;
    };
    // The avatar pictures by number, as the avatar selector names them.
    s.relaxedAvatarPicture = s.leaguesAvatarPicture = [](int id) -> std::optional<std::string> {
        // Number 7 gives "avatars/pictures/img_avatar_007.png", 35 characters. The buffer has room
        // for seven digits and the closing zero; snprintf would cut off a longer name.
        char name[40];
        std::snprintf(name, sizeof name, "avatars/pictures/img_avatar_%03d.png", id);
        return std::string(name);
    };
    auto playMenu =
        std::make_unique<Rummy::RummyCrossPromoPlayMenuManager>(s, std::move(promotions));
    playMenu->featureSupported = true;
    // The layout list gains the button only if its template loads; otherwise it is left as it was.
    if (auto button = world.GetResources().Load<Engine::ObjectTemplate>(
            "crosspromo/playmenu/KVTCrossPromoPlayMenuButton"))
        playMenu->layoutPrefabs.push_back(button);
    return playMenu;
}

}  // namespace

// Parts is built first because the steps below hand out pointers into it. It lives on the heap, so
// those addresses hold until the destructor is done.
RummyPlayCrossPromo::RummyPlayCrossPromo(Engine::World& world, RummyGameManager& manager,
                                         KVT::UI::KVTUIManager& ui, Engine::Net::HttpClient& http,
                                         const std::filesystem::path& assets,
                                         const std::filesystem::path& filesFolder)
    : manager_(manager),
      parts_(
          std::make_unique<Parts>(Parts{KVT::Platform::KVTDesktopPackageManager::FromConfiguration(
                                            KVT::Platform::KVTAppConfiguration::Current()),
                                        KVT::Common::KVTHttpWebImageTransfers(http),
                                        nullptr,
                                        {},
                                        {}})) {
    // The global pointer leads to a member of Parts, so the destructor has to clear it.
    KVT::Platform::KVTIPackageManager::SetInstance(&parts_->packages);
    KVT::CrossPromotion::RegisterCrossPromoTypes(world);
    // Set before the list is asked for its titles further down.
    KVTCrossPromoGameList::SetSourceFile(assets / "crosspromo" / "KVTCrossPromoGameList.json");

    KVTCrossPromoManagerServices s;
    s.persistentDataPath = filesFolder.string();
    s.whenAdvertisingIdFetched = [](std::function<void()> callback) {
        // Without an analytics manager the callback is dropped, not kept for later.
        if (auto* analytics = KVT::Analytics::KVTAnalyticsManager::instance())
            analytics->AddCallbackForAdvertisingIdFetched(std::move(callback));
    };
    // The three picture sizes are asked of the UI at each call, not fixed at start-up.
    s.getXImagePixelSize = [&ui] { return ui.GetCrossPromoGetXImagePixelSize(); };
    s.trayImagePixelSize = [&ui] { return ui.GetCrossPromoTrayImagePixelSize(); };
    s.resultsImagePixelSize = [&ui] { return ui.GetCrossPromoResultsImagePixelSize(); };
    s.showGetXPopup = [&ui, &world](KVTCrossPromoGetXPopup popup) {
        return ShowGetXPopupBox(ui, world.GetResources(), std::move(popup));
    };
    // The results tray reports how it opened ("None" without one).
    s.resultsTrayOpenAnimationType = [&ui] {
        // The cast gives null both when there is no tray and when the tray is of another type, so
        // either case reports "None".
        auto* host = dynamic_cast<KVT::CrossPromotion::KVTCrossPromoResultScreenTray*>(
            ui.resultsScreenCrossPromoTray());
        return host ? host->GetTrayOpenImpressionAnimationType() : std::string("None");
    };
    s.showNetworkNotAvailableMessageBox = [&ui] { ui.ShowNetworkNotAvailableMessageBox(nullptr); };
    s.noThanksText = [] {
        return KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::NO_THANKS);
    };
    s.playNowText = [] {
        return KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::PLAY_NOW);
    };
    s.appTitle = [&manager] { return manager.GetAppTitle(); };
    s.shouldAttemptToShowCPXLoadingViewNextSession = [&manager] {
        return manager.ShouldAttemptToShowCPXLoadingViewNextSession();
    };
    s.freshInstallDateTime = [&manager] {
        return std::optional<KVT::System::DateTime>(manager.freshInstallDateTime);
    };
    s.ownPackageId = std::string(kPackageIdentifier);
    // The table is moved away here, so every callback must be set above this line.
    parts_->manager = std::make_unique<KVTCrossPromoManager>(std::move(s), parts_->transfers);
    auto& promo = *parts_->manager;
    promo.numberPuzzleTitle = KVTCrossPromoGameList::numberPuzzleTitle();
    promo.alternativeTitleSwitchKey = KVTCrossPromoGameList::alternativeTitleSwitchKey();
    // The titles and settings are filled in before the manager is attached, so the game manager
    // does not get it half set up.
    ApplySettings(promo, assets / "crosspromo" / "KVTCrossPromoSettings.json");
    manager.managers.Attach("KVTCrossPromoManager", promo);
    parts_->playMenu = MakePlayMenuPromotion(world, manager, assets / "crosspromo" / "playmenu");
    manager.managers.Attach("KVTCrossPromoPlayMenuManager", *parts_->playMenu);
    // The promotion counts games: it hears each game's start, not each deal
    // (every round is a deal of its own).
    if (auto* logic = dynamic_cast<Controller::RummyGameLogic*>(manager.gameLogic))
        logic->onNewRummyGameStarted = [playMenu = parts_->playMenu.get()] {
            // Holds a plain pointer to the play menu's manager, which is why the destructor
            // empties this callback before it frees that manager.
            playMenu->OnNewGameStarted();
        };
    Engine::Object& hook = world.CreateObject("CrossPromoPause");
    hook.Add<CrossPromoPauseHook>();
    parts_->pauseHook = Engine::Handle<Engine::Object>(&hook);
}

// Undoes the constructor from the outside in: first the event that calls the play menu, then each
// manager's name, then the manager itself. The package manager's global pointer is cleared last,
// when the promotion manager is already gone; Parts is freed only after this body.
RummyPlayCrossPromo::~RummyPlayCrossPromo() {
    // The logic is looked up again, not remembered from the constructor; if there is none now,
    // there is no callback to clear.
    if (auto* logic = dynamic_cast<Controller::RummyGameLogic*>(manager_.gameLogic))
        logic->onNewRummyGameStarted = nullptr;
    manager_.managers.Detach("KVTCrossPromoPlayMenuManager");
    parts_->playMenu.reset();
    manager_.managers.Detach("KVTCrossPromoManager");
    // The handle gives null if the world has already removed the object, and then nothing is left
    // to destroy.
    if (Engine::Object* hook = parts_->pauseHook.Get()) Engine::Destroy(*hook);
    parts_->manager.reset();
    KVT::Platform::KVTIPackageManager::SetInstance(nullptr);
}

}  // namespace Rummy::App
