/*
 * Lets the game logic open tutorial and tournament screens through the UI manager, with a bool
 * result telling it whether a screen came up. The object registers itself with the logic for its
 * whole lifetime and holds the logic, the UI manager and the player by reference, so all three
 * must outlive it. Callbacks pass from the logic through to the views; the flag picker's callback
 * also stores the saved flag's id here, which GetCurrentAvatarId then returns.
 */
#include "app/play/RummyPlayTutorialViews.h"

#include "app/play/RummyPlayPlayer.h"
#include "engine/render/Texture.h"

#include "game/controller/RummyGameLogic.h"
#include "player/avatars/RummyWorldCupFlagPicker.h"
#include "player/screens/RummyWorldCupViews.h"
#include "ui/controls/help/KVTFTUEHelpController.h"
#include "ui/shell/rummy/RummyIWorldCupAvatarPicker.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::App {

RummyPlayTutorialViews::RummyPlayTutorialViews(Controller::RummyGameLogic& logic,
                                               UI::RummyUIManager& ui, RummyPlayPlayer& player)
    : logic_(logic), ui_(ui), player_(player) {
    logic_.SetSpecialTournamentViews(this);
}

RummyPlayTutorialViews::~RummyPlayTutorialViews() {
    logic_.SetSpecialTournamentViews(nullptr);
}

bool RummyPlayTutorialViews::ShowTutorialView(int startPage, bool keepOpenUntilEnd,
                                              bool worldCupTemplate,
                                              std::function<void()> onClosed) {
    KVT::UI::KVTFTUEHelpController* view =
        ui_.ShowTutorialView(startPage, keepOpenUntilEnd, worldCupTemplate);
    // On false, onClosed is dropped without being called, so the caller has to carry on by itself.
    if (view == nullptr) return false;
    // After the pages' own close action, which dismisses them.
    view->SetOnCloseButtonPressed(std::move(onClosed));
    return true;
}

bool RummyPlayTutorialViews::ShowWorldCupFTUEPopupView(int startPage, bool keepOpenUntilEnd,
                                                       std::function<void()> onClosed) {
    return ShowTutorialView(startPage, keepOpenUntilEnd, true, std::move(onClosed));
}

bool RummyPlayTutorialViews::ShowWorldCupAvatarPicker(std::function<void()> onSaved) {
    auto* view = ui_.ShowWorldCupAvatarPicker();
    auto* picker = view ? view->Picker() : nullptr;
    if (picker == nullptr) return false;
    // The id is stored before onSaved runs, so a callback that asks for the current avatar already
    // gets the new flag. With no tile selected, or a tile without a definition, the former id
    // stays and onSaved still runs. The lambda holds this object and the picker by raw pointer and
    // must not fire after either is gone.
    picker->onAvatarSaved = [this, picker, onSaved = std::move(onSaved)] {
        if (const auto* tile = picker->SelectedTile(); tile && tile->definition)
            savedFlagId_ = std::to_string(tile->definition->UniqueId());
        if (onSaved) onSaved();
    };
    return true;
}

bool RummyPlayTutorialViews::ShowWorldCupVictoryView(std::function<void()> onComplete) {
    return ui_.ShowWorldCupVictoryView(std::move(onComplete)) != nullptr;
}

bool RummyPlayTutorialViews::ShowWorldCupVSView(std::function<void()> onIdle,
                                                std::function<void()> onComplete) {
    // The seats show the tournament's pictures before the intro shows them.
    player_.UpdateAllAvatars();
    // Handed over as a function, so seats, pictures and flags are read when it is called, not now.
    auto content = [this]() -> std::optional<Avatars::RummyWorldCupVSContent> {
        const auto& players = logic_.GetPlayers();
        int person = -1, opponent = -1;
        for (std::size_t seat = 0; seat < players.size(); ++seat) {
            if (!players[seat]) continue;
            // The first seat of each kind wins, because a filled slot is no longer negative: with
            // seat 0 empty, a human in 1 and others in 2 and 3, person is 1 and opponent is 2.
            int& slot = players[seat]->IsHumanPlayer() ? person : opponent;
            if (slot < 0) slot = static_cast<int>(seat);
        }
        if (person < 0 || opponent < 0) return std::nullopt;
        // A seat without a picture gives an empty sprite and does not cancel the rest of the
        // content.
        auto sprite = [this](int seat) -> std::optional<Engine::Sprite> {
            if (auto picture = player_.GetAvatarForPlayer(seat))
                return Engine::Sprite::FromTexture(picture);
            return std::nullopt;
        };
        auto& avatars = player_.avatars();
        return Avatars::RummyWorldCupVSContent{
            sprite(person), sprite(opponent),
            avatars.GetFlagCountryName(avatars.GetUsersCurrAvatarId()),
            avatars.GetFlagCountryName(avatars.GetWorldCupOpponentFlagId())};
    };
    return ui_.ShowWorldCupVSView(std::move(content), std::move(onIdle), std::move(onComplete)) !=
           nullptr;
}

std::string RummyPlayTutorialViews::GetWorldCupOpponentFlagId() const {
    return std::to_string(player_.avatars().GetWorldCupOpponentFlagId());
}

}  // namespace Rummy::App
