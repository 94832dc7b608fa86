// The special opponent's popups of the leagues screens manager: plain
// message boxes, each running the callback that closes it exactly once.
#include <memory>

#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/render/Texture.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"

namespace TBX::Leagues {

using Color = KVT::UI::KVTMessageBoxController::ButtonColor;

namespace {

// Runs the first of the actions handed out and none after it.
class OnceOnly {
public:
    std::function<void()> Wrap(std::function<void()> action) {
        return [done = done_, action = std::move(action)] {
            if (*done) return;
            *done = true;
            if (action) action();
        };
    }

private:
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

}  // namespace

void TBXLeaguesUIManager::ShowNewSpecialOpponentPopup(
    const std::string& /*opponentName*/, const std::string& title, const std::string& body,
    std::shared_ptr<const Engine::Texture> portrait, std::function<void()> onPopupClosed) {
    KVT::UI::KVTMessageBoxController* box = KVT::UI::CreateMessageBox(ui_, world_);
    if (box == nullptr) {
        if (onPopupClosed) onPopupClosed();
        return;
    }
    box->SetTitle(title).SetMainText(body).SetButton1(LeaguesText("OK"), nullptr, Color::Green);
    if (portrait) {
        // The texture overload by name: a shared texture also converts to a
        // resource handle.
        using SetTexture = KVT::UI::KVTMessageBoxController& (
            KVT::UI::KVTMessageBoxController::*)(const std::shared_ptr<Engine::Texture>&);
        const std::shared_ptr<Engine::Texture> texture =
            std::const_pointer_cast<Engine::Texture>(portrait);
        (box->*static_cast<SetTexture>(&KVT::UI::KVTMessageBoxController::SetImage))(texture);
    }
    box->SetOnDismissedAction(OnceOnly().Wrap(std::move(onPopupClosed)));
    KVT::UI::ShowMessageBox(ui_, *box);
}

void TBXLeaguesUIManager::ShowSpecialOpponentOptOutPopup(const std::string& opponentName,
                                                         std::function<void()> onConfirm,
                                                         std::function<void()> onCancel) {
    KVT::UI::KVTMessageBoxController* box = KVT::UI::CreateMessageBox(ui_, world_);
    if (box == nullptr) {
        if (onCancel) onCancel();
        return;
    }
    OnceOnly once;
    auto cancel = once.Wrap(std::move(onCancel));
    box->SetTitle(opponentName)
        .SetMainText(LeaguesTextFormat("TBX_SPECIAL_OPPONENT_OPT_OUT_MESSAGE", opponentName))
        .SetButton1(LeaguesText("OK"), once.Wrap(std::move(onConfirm)), Color::Green)
        .SetButton2(LeaguesText("CANCEL"), cancel, Color::Grey)
        .SetCancelable(true)
        .SetOnDismissedAction(cancel);
    KVT::UI::ShowMessageBox(ui_, *box);
}

bool TBXLeaguesUIManager::ShowSpecialOpponentXPBoostEarnedPopup(std::function<void()> onComplete,
                                                                bool skipToAnimation,
                                                                const std::string& alternateText) {
    KVT::UI::KVTMessageBoxController* box = KVT::UI::CreateMessageBox(ui_, world_);
    if (box == nullptr) return false;
    std::string text =
        alternateText.empty() ? LeaguesText("TBX_DOUBLE_XP_FTUE_BODY") : alternateText;
    box->SetTitle(LeaguesText(skipToAnimation ? "TBX_BONUS_EXP_HAS_DOUBLE_XP_BOOSTER"
                                              : "TBX_DOUBLE_XP_FTUE_TITLE"))
        .SetMainText(text)
        .SetButton1(LeaguesText("OK"), nullptr, Color::Green)
        .SetOnDismissedAction(OnceOnly().Wrap(std::move(onComplete)));
    KVT::UI::ShowMessageBox(ui_, *box);
    return true;
}

void TBXLeaguesUIManager::ShowSpecialOpponentEquipRewardPopup(const std::string& rewardTypeName,
                                                              const std::string& alternateText,
                                                              std::function<void()> onEquip,
                                                              std::function<void()> onComplete) {
    KVT::UI::KVTMessageBoxController* box = KVT::UI::CreateMessageBox(ui_, world_);
    if (box == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    box->SetTitle(LeaguesText("TBX_SPECIAL_OPPONENT_RESULTS_HEADER_WIN"))
        .SetMainText(alternateText.empty()
                         ? LeaguesTextFormat("TBX_SPECIAL_OPPONENT_REWARD_EARNED", rewardTypeName)
                         : alternateText)
        .SetButton1(LeaguesText("TBX_SPECIAL_OPPONENT_EQUIP"), std::move(onEquip), Color::Green)
        .SetButton2(LeaguesText("CLOSE"), nullptr, Color::Grey)
        .SetCancelable(true)
        .SetOnDismissedAction(OnceOnly().Wrap(std::move(onComplete)));
    KVT::UI::ShowMessageBox(ui_, *box, "EquipReward");
}

void TBXLeaguesUIManager::ShowSpecialOpponentRetroactiveRewardsPopup(
    const std::string& title, const std::string& body, std::function<void()> onClose) {
    KVT::UI::KVTMessageBoxController* box = KVT::UI::CreateMessageBox(ui_, world_);
    if (box == nullptr) {
        if (onClose) onClose();
        return;
    }
    box->SetTitle(title)
        .SetMainText(body)
        .SetButton1(LeaguesText("OK"), nullptr, Color::Grey)
        .SetCancelable(false)
        .SetOnDismissedAction(OnceOnly().Wrap(std::move(onClose)));
    KVT::UI::ShowMessageBox(ui_, *box, "SORetroactive");
}

}  // namespace TBX::Leagues
