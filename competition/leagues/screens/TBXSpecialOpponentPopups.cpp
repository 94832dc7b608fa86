/*
 * Fills and closes the three popups, each a controller over one element per layout. A controller's
 * Populate wraps the caller's callbacks and gives each element closures that reach the popup
 * through an Engine::Handle, so a late tap finds null and stops. The elements set texts and wire
 * buttons, while the controllers dismiss the popup and play the closing sound. A callback is taken
 * out of its storage before it runs, which keeps it to one run per showing. Time from DoUpdate
 * goes to the opponent view of the displayed layout.
 */
#include "competition/leagues/screens/TBXSpecialOpponentPopups.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesSeasonsPopups.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/screens/TBXSpecialOpponentProgressionContentView.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentDefinition.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentProgressArchive.h"
#include "content/localization/KVTLocalization.h"
#include "engine/render/Texture.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::Leagues::SpecialOpponent {

using KVT::Platform::AnalyticsServices;
using KVT::Platform::KVTIAnalyticsManager;

namespace {

// Yields null when there is no leagues manager and also when it holds another kind of special
// opponent manager, so callers must test the result.
TBXSpecialOpponentManager* SpecialManager() {
    auto* leagues = TheLeaguesManager();
    return leagues ? dynamic_cast<TBXSpecialOpponentManager*>(leagues->specialOpponentManager())
                   : nullptr;
}

// The key is a parameter because the popups differ: the opt-out sends its name under
// "parameter_popup_name", the equip offer under "popup_name". Without an analytics manager nothing
// is logged.
void LogSelection(const std::string& nameKey, const std::string& name, const char* option) {
    if (auto* analytics = KVTIAnalyticsManager::Instance()) {
        const KVT::Platform::AnalyticsParameters parameters{{nameKey, name},
                                                            {"parameter_popup_option", option}};
        analytics->LogEvent(AnalyticsServices::TreasureData, "PopupSelection", &parameters);
    }
}

}  // namespace

// From one day on the days are rounded up: 1.0 gives 1 and 1.2 gives 2. Below that, 0.9 for
// instance, the result is empty and the caller has to build the title from the countdown format. A
// null countdownFormat is accepted and leaves just the empty result.
std::string AnnouncementTitle(const std::string& opponentName, double daysLeft,
                              std::string* countdownFormat) {
    if (daysLeft >= 1.0)
        return LeaguesTextFormat("TBX_SPECIAL_OPPONENT_POPUP_BODY_1", opponentName,
                                 static_cast<std::int32_t>(std::ceil(daysLeft)));
    // Passing "{0}" as the second argument keeps a placeholder in the formatted text, which the
    // timer later fills with the remaining time.
    if (countdownFormat)
        *countdownFormat =
            LeaguesTextFormat("TBX_SPECIAL_OPPONENT_ALT_POPUP_BODY_1", opponentName, "{0}");
    return {};
}

// --- Announcement ------------------------------------------------------------------------------

using AppearsElement = TBXSpecialOpponentAppearsElement;

// The strings are the keys used by the screen data, so renaming one here cuts the link to that
// data. The base class registers its own fields first.
void AppearsElement::DescribeFields(Engine::FieldTable<AppearsElement>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("headerLabel", &AppearsElement::headerLabel)
        .Field("specialOpponentWidget", &AppearsElement::specialOpponentWidget)
        .Field("titleText", &AppearsElement::titleText)
        .Field("bodyText", &AppearsElement::bodyText)
        .Field("closeButton", &AppearsElement::closeButton)
        .Field("closeButtonLabel", &AppearsElement::closeButtonLabel);
}

// Copes with partial data: without a definition the header, title and body keep their earlier
// text, and without an archive the body is emptied. The close button is wired in each case, so the
// popup can still be left.
void AppearsElement::Populate(const std::shared_ptr<TBXSpecialOpponentDefinition>& definition,
                              std::function<void()> onCompletion) {
    auto* special = SpecialManager();
    const TBXSpecialOpponentProgressArchive* archive =
        special && definition
            ? special->GetSpecialOpponentProgressArchiveById(definition->UniqueId())
            : nullptr;
    if (auto* widget = specialOpponentWidget.Get()) {
        widget->GetObject().SetActive(true);
        widget->Populate(definition, archive);
    }
    if (definition && titleText.Get() && bodyText.Get()) {
        SetLabelText(
            headerLabel.Get(),
            LeaguesTextFormat("TBX_SPECIAL_OPPONENT_POPUP_TITLE",
                              KVT::Content::KVTLocalization::GetMonthName(
                                  static_cast<std::int32_t>(definition->monthToAppear), true)));
        // One reading of the clock serves the leave date, the day count and the countdown, so the
        // three agree with each other.
        const auto now = TBXSpecialOpponentSystemConfiguration::CurrentTime();
        const auto leave = definition->CalculateLeaveDate(now);
        // The ticks become doubles before the division to keep the fraction: 36 hours give 1.5 and
        // a title with 2 days, 18 hours give 0.75 and a countdown. Whole-number division would
        // turn these into 1 and 0.
        const double days = static_cast<double>((leave - now).Ticks()) /
                            static_cast<double>(KVT::System::TimeSpan::TicksPerDay);
        std::string countdown;
        const std::string title = AnnouncementTitle(definition->Name(), days, &countdown);
        // A filled format means less than a day is left. The title is empty then, and writing it
        // would blank the label.
        if (!countdown.empty()) {
            timer_.ClearStatusData();
            timer_.TryUpdateTimer(*titleText.Get(), leave, now, countdown, false);
        } else {
            titleText->SetText(title);
        }
        bodyText->SetText(
            archive && special
                ? special->GetPopupBodyTextBasedOnSpecialOpponentRewards(definition.get())
                : std::string());
    }
    SetLabelText(closeButtonLabel.Get(), LeaguesText("CONTINUE"));
    SetOnlyClick(closeButton.Get(), std::move(onCompletion));
}

using Appears = TBXSpecialOpponentAppearsController;

void Appears::DescribeFields(Engine::FieldTable<Appears>& t) {
    TBXLeaguesDimmedPopup::DescribeFields(t.As<TBXLeaguesDimmedPopup>());
}

void Appears::Populate(const std::shared_ptr<TBXSpecialOpponentDefinition>& definition,
                       std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    Engine::Handle<Appears> self(this);
    ForEachLayout([&](AppearsElement& e) {
        e.Populate(definition, [self] {
            if (auto* popup = self.Get()) popup->HandleCloseButtonClicked();
        });
    });
}

// The completion is moved to a local before DismissPopup, since dismissing can destroy the popup;
// nothing after that call reads a member. It runs last, so whatever it opens comes after the
// dismissal.
void Appears::HandleCloseButtonClicked() {
    auto done = std::exchange(onComplete_, nullptr);
    PlaySpecialOpponentHook("newOpponentPopupClosed");
    DismissPopup();
    if (done) done();
}

// Nothing is displayed at first, hence the test; the views of the other layouts get no time.
void Appears::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    if (auto* shown = currentlyDisplayedElement)
        if (auto* widget = shown->specialOpponentWidget.Get()) widget->DoUpdate(timeVals);
}

// Back takes the same path as the close button, so the completion runs here too.
bool Appears::HandleBackButtonPressed() {
    HandleCloseButtonClicked();
    return true;
}

// --- Opt-out -----------------------------------------------------------------------------------

using OptOutElement = TBXSpecialOpponentOptOutElement;

void OptOutElement::DescribeFields(Engine::FieldTable<OptOutElement>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("opponentView", &OptOutElement::opponentView)
        .Field("bodyText", &OptOutElement::bodyText)
        .Field("closeButton", &OptOutElement::closeButton)
        .Field("closeButtonLabel", &OptOutElement::closeButtonLabel)
        .Field("optOutButton", &OptOutElement::optOutButton)
        .Field("optOutButtonLabel", &OptOutElement::optOutButtonLabel);
}

// Both buttons are wired before the return on a null archive, otherwise such a popup could not be
// answered. In that case the view and the body text are left to the controller.
void OptOutElement::Populate(const TBXSpecialOpponentProgressArchive* archive,
                             std::function<void()> onConfirmOptOut,
                             std::function<void()> onCancelOptOut) {
    SetOnlyClick(closeButton.Get(), std::move(onCancelOptOut));
    SetOnlyClick(optOutButton.Get(), std::move(onConfirmOptOut));
    SetLabelText(closeButtonLabel.Get(), LeaguesText("CANCEL"));
    SetLabelText(optOutButtonLabel.Get(), LeaguesText("OK"));
    if (!archive) return;
    if (auto* view = opponentView.Get()) view->Populate(archive->specialOpponentConfig, archive);
    SetLabelText(bodyText.Get(), LeaguesTextFormat("TBX_SPECIAL_OPPONENT_OPT_OUT_MESSAGE",
                                                   archive->specialOpponentConfig
                                                       ? archive->specialOpponentConfig->Name()
                                                       : std::string()));
}

using OptOut = TBXSpecialOpponentOptOutController;

void OptOut::DescribeFields(Engine::FieldTable<OptOut>& t) {
    TBXLeaguesDimmedPopup::DescribeFields(t.As<TBXLeaguesDimmedPopup>());
}

// Builds one closure that both buttons of every layout share, and the back key as well through
// onCancel_. That member doubles as the mark that the popup is still open.
void OptOut::Populate(const TBXSpecialOpponentProgressArchive* archive, const std::string& name,
                      std::function<void()> onConfirm, std::function<void()> onCancel) {
    // Either button ends the popup once: a second tap does nothing.
    auto confirm = std::make_shared<std::function<void()>>(std::move(onConfirm));
    // The callbacks sit behind shared pointers because the closure is copied into each button.
    // With plain copies, emptying one would leave the others loaded.
    auto cancel = std::make_shared<std::function<void()>>(std::move(onCancel));
    Engine::Handle<OptOut> self(this);
    const auto close = [self, confirm, cancel](bool confirmed) {
        auto* popup = self.Get();
        if (!popup || !popup->onCancel_) return;
        // Cleared before the dismissal, so a call that comes in while the popup closes returns at
        // the test above.
        popup->onCancel_ = nullptr;
        popup->HandleCloseButtonClicked(confirmed);
        // From here the closure works on its own captures, because the popup may be gone. The
        // chosen callback is moved out and both stored ones are emptied, which releases what they
        // hold even if a button keeps its closure longer.
        auto run = std::exchange(confirmed ? *confirm : *cancel, nullptr);
        *confirm = nullptr;
        *cancel = nullptr;
        if (run) run();
    };
    onCancel_ = [close] { close(false); };
    ForEachLayout([&](OptOutElement& e) {
        e.Populate(
            archive, [close] { close(true); }, [close] { close(false); });
        // Has to follow the element's Populate, which returns before the body text when the
        // archive is null.
        if (!archive)
            SetLabelText(e.bodyText.Get(),
                         LeaguesTextFormat("TBX_SPECIAL_OPPONENT_OPT_OUT_MESSAGE", name));
    });
}

// Does the closing but runs neither callback; that is left to the closure made in Populate.
// Nothing reads a member after DismissPopup.
void OptOut::HandleCloseButtonClicked(bool confirmed) {
    DismissPopup();
    LogSelection("parameter_popup_name", "Skip Special Match", confirmed ? "Yes" : "Close");
    PlaySpecialOpponentHook(confirmed ? "optOutPopupConfirmed" : "optOutPopupCancelled");
}

void OptOut::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    if (auto* shown = currentlyDisplayedElement)
        if (auto* view = shown->opponentView.Get()) view->DoUpdate(timeVals);
}

bool OptOut::HandleBackButtonPressed() {
    // Works on a copy because the closure clears onCancel_ while it runs; calling the member
    // directly would destroy the function in the middle of its own call.
    if (auto cancel = onCancel_) cancel();
    return true;
}

// --- Equip reward ------------------------------------------------------------------------------

using EquipElement = TBXSpecialOpponentEquipRewardElement;

void EquipElement::DescribeFields(Engine::FieldTable<EquipElement>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("headerLabel", &EquipElement::headerLabel)
        .Field("rewardImage", &EquipElement::rewardImage)
        .Field("xpRewardParent", &EquipElement::xpRewardParent)
        .Field("linkText", &EquipElement::linkText)
        .Field("bodyText", &EquipElement::bodyText)
        .Field("closeButton", &EquipElement::closeButton)
        .Field("closeButtonLabel", &EquipElement::closeButtonLabel)
        .Field("equipButton", &EquipElement::equipButton)
        .Field("equipButtonLabel", &EquipElement::equipButtonLabel)
        .Field("linkbutton", &EquipElement::linkbutton)
        .Field("linkButtonEmote", &EquipElement::linkButtonEmote);
}

// Sets up one layout for one reward. The type name steers what is visible and what is logged
// later, so its exact spelling matters: "XP boost", "emote" and "avatar" are compared as they
// stand.
void EquipElement::Populate(const std::string& rewardTypeName, std::int32_t rewardedEmoteId,
                            std::shared_ptr<const Engine::Texture> rewardImg,
                            std::function<void()> onCompletion, std::function<void()> onEquip,
                            std::function<void()> onCloseButtonClicked,
                            const std::string& alternateRewardText) {
    SetLabelText(bodyText.Get(), alternateRewardText.empty()
                                     ? LeaguesTextFormat("TBX_REWARD_UNLOCKED_BODY", rewardTypeName)
                                     : alternateRewardText);
    // Without a texture the image keeps the sprite it has. The cast is there because the sprite is
    // made from a non-const texture.
    if (auto* image = rewardImage.Get(); image && rewardImg)
        image->SetSprite(Engine::Sprite::FromTexture(
            std::const_pointer_cast<Engine::Texture>(std::move(rewardImg))));
    SetLabelText(headerLabel.Get(), LeaguesText("TBX_REWARD_UNLOCKED_TITLE"));
    SetLabelText(linkText.Get(), LeaguesText("TBX_EMOTE_SELECTION"));
    SetLabelText(closeButtonLabel.Get(), LeaguesText("CLOSE"));
    SetLabelText(equipButtonLabel.Get(), LeaguesText("TBX_SPECIAL_OPPONENT_EQUIP"));
    rewardType = rewardTypeName;
    rewardId = rewardedEmoteId;
    equipAction = std::move(onEquip);
    closeAction = std::move(onCloseButtonClicked);
    completionAction = std::move(onCompletion);
    // A boost shows its own object in place of the reward image. The link to the emote selection
    // needs an emote with an id of 0 or more: "emote" with 12 shows it, while "emote" with -1 or
    // "avatar" with 12 hides it.
    const bool xp = rewardTypeName == "XP boost";
    if (auto* parent = xpRewardParent.Get()) parent->SetActive(xp);
    if (auto* image = rewardImage.Get()) image->GetObject().SetActive(!xp);
    const bool link = !xp && rewardedEmoteId >= 0 && rewardTypeName == "emote";
    if (auto* button = linkbutton.Get()) button->GetObject().SetActive(link);
    if (link) {
        auto* ui = TBXLeaguesUIManager::Current();
        if (auto* emote = linkButtonEmote.Get(); emote && ui && ui->emoteSprite)
            if (auto sprite = ui->emoteSprite(rewardedEmoteId)) emote->SetSprite(*sprite);
    }
    Engine::Handle<EquipElement> self(this);
    SetOnlyClick(closeButton.Get(), [self] {
        if (auto* e = self.Get()) e->OnClosePopup(false);
    });
    SetOnlyClick(equipButton.Get(), [self] {
        if (auto* e = self.Get()) e->OnEquipReward();
        // The handle is resolved a second time because the equip action may have destroyed this
        // element.
        if (auto* e = self.Get()) e->OnClosePopup(true);
    });
    SetOnlyClick(linkbutton.Get(), [self] {
        if (auto* e = self.Get()) e->ShowMyReactionsUI();
    });
}

// Logs the choice, then runs the close action and after it the completion. A type other than
// "emote" or "avatar", such as "XP boost", is logged as "undefined".
void EquipElement::OnClosePopup(bool didEquip) {
    const std::string name = rewardType == "emote"    ? "EmojiRewardUnlock"
                             : rewardType == "avatar" ? "AvatarRewardUnlock"
                                                      : "undefined";
    LogSelection("popup_name", name, didEquip ? "Equip" : "Close");
    // The actions belong to this showing: a second close runs none of them.
    auto close = std::exchange(closeAction, nullptr);
    // Both actions are in locals before either runs, since the close action dismisses the popup
    // and may take this element with it.
    auto done = std::exchange(completionAction, nullptr);
    if (close) close();
    if (done) done();
}

void EquipElement::OnEquipReward() {
    if (auto equip = std::exchange(equipAction, nullptr)) equip();
    PlaySpecialOpponentHook("earnedRewardEquipped");
}

// Opens the emote selection over the popup and waits for its result. Without a UI manager or its
// callback the tap does nothing.
void EquipElement::ShowMyReactionsUI() {
    auto* ui = TBXLeaguesUIManager::Current();
    if (!ui || !ui->showMyReactions) return;
    Engine::Handle<EquipElement> self(this);
    // Copied so that the answer is checked against the emote offered when the selection was
    // opened.
    const std::int32_t emote = rewardId;
    ui->showMyReactions(
        "SpecialOpponentReward",
        [self, emote](bool saved, const std::vector<std::int32_t>& equipped) {
            auto* e = self.Get();
            if (!e || !saved) return;
            // A saved selection that holds the emote closes the popup as equipped, without running
            // equipAction. If the emote is not in it, the popup stays open for another choice.
            if (std::find(equipped.begin(), equipped.end(), emote) != equipped.end())
                e->OnClosePopup(true);
        });
}

using Equip = TBXSpecialOpponentEquipRewardController;

void Equip::DescribeFields(Engine::FieldTable<Equip>& t) {
    TBXLeaguesDimmedPopup::DescribeFields(t.As<TBXLeaguesDimmedPopup>());
}

void Equip::Populate(const std::string& rewardTypeName, std::int32_t rewardedEmoteId,
                     std::shared_ptr<const Engine::Texture> rewardImg,
                     std::function<void()> onComplete, std::function<void()> onEquip,
                     const std::string& alternateRewardText) {
    // One showing: the first layout to close runs the completion, the others none.
    auto complete = std::make_shared<std::function<void()>>(std::move(onComplete));
    // Shared among the layouts, so an equip from one layout empties it for the others too.
    auto equip = std::make_shared<std::function<void()>>(std::move(onEquip));
    Engine::Handle<Equip> self(this);
    ForEachLayout([&](EquipElement& e) {
        e.Populate(
            rewardTypeName, rewardedEmoteId, rewardImg,
            [complete] {
                // Emptied before the call, so a close triggered from inside the completion finds
                // nothing left to run.
                if (auto done = std::exchange(*complete, nullptr)) done();
            },
            [equip] {
                if (auto run = std::exchange(*equip, nullptr)) run();
            },
            [self] {
                PlaySpecialOpponentHook("earnedRewardPopupClosed");
                if (auto* popup = self.Get()) popup->DismissPopup();
            },
            alternateRewardText);
    });
}

bool Equip::HandleBackButtonPressed() {
    // Closes through the displayed element, which logs "Close" and runs the completion as its
    // button does. With no layout displayed the press is still taken.
    if (auto* shown = currentlyDisplayedElement) shown->OnClosePopup(false);
    return true;
}

}  // namespace TBX::Leagues::SpecialOpponent
