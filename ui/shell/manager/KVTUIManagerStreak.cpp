// The daily streak's prompts and its no-ads toast.
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/shell/flows/KVTDailyStreakToastText.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {

using Color = KVTMessageBoxController::ButtonColor;
using Common::KVTIDailyStreakManager;
constexpr float DAILY_STREAK_TOAST_SHOW_DURATION = 3.0f;
// One name serves the prompt's buttons, the shown report and the entry point that Play sets, so
// changing it changes all three.
constexpr const char* kFirstPrompt = "DailyStreakFirstPrompt";

}  // namespace

// Gathers the facts into a state record and lets ShouldQueueDailyStreakToast decide. The toast is
// queued rather than shown from here.
void KVTUIManager::AttemptShowDailyStreakToast() {
    const KVTIDailyStreakManager* streak = KVTIDailyStreakManager::instance();
    // A missing streak manager counts the same as no running reward: both leave the optional
    // empty, which makes noAdsRewardRunning false.
    const auto remaining = streak ? streak->NoAdsRewardRemaining() : std::nullopt;
    const Common::KVTDealBase* deal = CurrentDeal();
    KVTDailyStreakToastState state;
    state.noAdsRewardRunning = remaining.has_value();
    state.dealCurrent = deal != nullptr;
    state.multiDeal = deal && deal->type == Common::KVTDealBase::Type::Multi;
    state.replay = KVTUIManagerServices::Ask(services().isReplayRunning);
    // The text below dereferences remaining, so this rule has to keep refusing a state whose
    // noAdsRewardRunning is false.
    if (!ShouldQueueDailyStreakToast(state)) return;
    const std::string text =
        Text("DAILY_STREAK_NO_ADS_TOAST") + " " + FormatDailyStreakNoAdsRemaining(*remaining);
    // The toast set has no no-ads icon of its own; the toast shows the text alone.
    auto config = std::make_shared<KVTToastConfig>(
        text, ToastImages::None, DAILY_STREAK_TOAST_SHOW_DURATION, nullptr, nullptr, true);
    EnqueueToast(KVTToastManager::ToastType::DailyStreakNoAdsToast, std::move(config));
}

// Returns true only once the prompt has been shown. Both early exits leave the manager's flag
// untouched, so a later attempt can still show it.
bool KVTUIManager::AttemptToShowDailyStreakNewFeaturePrompt() {
    KVTIDailyStreakManager* streak = KVTIDailyStreakManager::instance();
    if (!KVTIDailyStreakManager::IsFeatureAvailable() ||
        !streak->ShouldShowDailyStreakNewFeaturePopup())
        return false;
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return false;
    box->SetTitle(Text("DAILY_STREAK_NEW_FEATURE_TITLE"));
    box->SetImage("Message Box Images/streak_new_feature");
    box->SetMainText(Text("DAILY_STREAK_NEW_FEATURE_BODY"));
    box->SetButton1(Text("CLOSE"), kFirstPrompt, "Close", nullptr, Color::Grey);
    box->SetButton2(
        Text("PLAY"), kFirstPrompt, "Play",
        [this] {
            // Checked when Play is clicked, not when the box is built. With a game in progress the
            // click neither sets the entry point nor deals, so the running game is not replaced.
            if (KVTUIManagerServices::Ask(services().isGameInProgress)) return;
            if (services().setLastKnownEntryPoint) services().setLastKnownEntryPoint(kFirstPrompt);
            OnDailyStreakNewFeaturePromptPlayClicked();
        },
        Color::Blue);
    ShowMessageBox(*box);
    // Cleared only after the box exists and is shown. Clearing it before the null check would use
    // up the prompt without the player seeing it.
    streak->SetShouldShowDailyStreakNewFeaturePopup(false);
    if (services().firePopupShown) services().firePopupShown(kFirstPrompt, {});
    return true;
}

void KVTUIManager::OnDailyStreakNewFeaturePromptPlayClicked() {
    KVTUIManagerServices::Run(services().dealNextGame);
}

// The marking callback runs before ShowDailyStreakRewardPrompt returns, so the captured pointer is
// not kept beyond this call. A missing manager skips only the marking; the box still appears.
void KVTUIManager::ShowDailyStreakFreezePopup(std::function<void()> onDismissed) {
    KVTIDailyStreakManager* streak = KVTIDailyStreakManager::instance();
    ShowDailyStreakRewardPrompt(
        "DAILY_STREAK_FREEZE_PROMPT_TITLE", "DAILY_STREAK_FREEZE_PROMPT_BODY",
        "Message Box Images/ice_streak_badge", Color::Blue, std::move(onDismissed), [streak] {
            if (streak) streak->MarkFreezePromptSeen();
        });
}

void KVTUIManager::ShowDailyStreakNoAdsPopup(std::function<void()> onDismissed) {
    KVTIDailyStreakManager* streak = KVTIDailyStreakManager::instance();
    ShowDailyStreakRewardPrompt("DAILY_STREAK_NO_ADS_PROMPT_TITLE",
                                "DAILY_STREAK_NO_ADS_PROMPT_BODY", "Message Box Images/img_no_ads",
                                Color::Grey, std::move(onDismissed), [streak] {
                                    if (streak) streak->MarkNoAdsPromptSeen();
                                });
}

// Builds the one-button box shared by the freeze and no-ads prompts. If no box can be made,
// neither markSeen nor onDismissed is called.
void KVTUIManager::ShowDailyStreakRewardPrompt(const char* title, const char* body,
                                               const char* image, Color colour,
                                               std::function<void()> onDismissed,
                                               const std::function<void()>& markSeen) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text(title));
    box->SetMainText(Text(body));
    box->SetImage(image);
    box->SetButton2Active(false);
    // The box closes through the stored handle, which is then cleared.
    box->SetDismissOnButton1Click(false);
    box->SetButton1(
        Text("CLOSE"),
        [this, onDismissed = std::move(onDismissed)] {
            // The caller's callback runs before this code dismisses the box. The stored handle is
            // read only afterwards, and an empty one is skipped.
            if (onDismissed) onDismissed();
            if (auto* shown = rewardPromptMessageBox.Get()) DismissMessageBox(*shown);
            rewardPromptMessageBox = nullptr;
        },
        colour);
    // The close button finds its box only through this handle, and automatic dismissal is off, so
    // without this line a click would leave the box open.
    rewardPromptMessageBox = box;
    ShowMessageBox(*box);
    // The prompt counts as seen once it is shown, not once it is closed.
    markSeen();
}

}  // namespace KVT::UI
