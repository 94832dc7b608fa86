// The daily-challenge calendar: opening it once the server time is known,
// playing the selected day (or resuming it), its leaderboard and trophy
// meter, today's challenge for the prompts, and the flow's message boxes.
// Every wait sits behind the cancellable loading indicator and carries a
// token: a reply after the player cancelled, or after a newer wait, is
// dropped and deals nothing. Nothing opens without a server time manager;
// the daily challenges themselves need their manager, which this game lacks.
#include "foundations/extensions/DateTimeExtensions.h"
#include "foundations/util/KVTCulture.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {

using Color = KVTMessageBoxController::ButtonColor;
using Common::KVTIDailyChallengesManager;
using Common::KVTServerTimeManager;
using Token = KVTRequestTokens::Token;
constexpr float kLoadingShowDelay = 0.5f;

// Starts a wait behind the loading indicator. Its cancel (the player's, or
// the stop after an accepted reply) only makes this wait's token stale.
Token BeginWait(KVTUIManager& ui, const std::shared_ptr<KVTRequestTokens>& tokens,
                unsigned& loadingId, bool isAdPlacement) {
    // The token is taken before the indicator starts because the cancel handler below captures it
    // by value and later compares it with the current one.
    const Token token = tokens->Begin();
    // The handler holds the tokens weakly, so a cancel that comes after they are gone finds
    // nothing to lock and does nothing.
    std::weak_ptr<KVTRequestTokens> weak = tokens;
    // The id goes back through the reference, so the reply handler can later stop this same
    // indicator.
    loadingId = ui.StartLoading(
        [weak, token] {
            // Only the wait that is still current may be cancelled. If wait A was followed by wait
            // B, a late cancel of A finds B's token current and leaves B running.
            if (auto t = weak.lock(); t && t->IsCurrent(token)) t->Cancel();
        },
        kLoadingShowDelay, true, isAdPlacement);
    return token;
}

// A read-only way in for callers that only query. It gives null in a game without daily
// challenges, so each caller here tests the result before using it.
const KVTIDailyChallengesManager* Challenges() {
    return KVTIDailyChallengesManager::instance();
}

}  // namespace

// Two independent sources can be waiting: the calendar's own tokens, and the request object for
// today's challenge, which does not exist until DealCurrentDailyChallenge is first called.
bool KVTUIManager::IsCalendarRequestPending() const {
    return calendarRequestTokens->IsPending() ||
           (currentChallengeRequests && currentChallengeRequests->IsWaiting());
}

// This and dailyChallengesView read the same handle through two interfaces. Both give null until
// CreateDailyChallengesMenu has stored the component.
Common::KVTIDailyChallengesScreen* KVTUIManager::dailyChallengesScreen() const {
    return dynamic_cast<Common::KVTIDailyChallengesScreen*>(dailyChallengesMenu.Get());
}

KVTIPresentableUIView* KVTUIManager::dailyChallengesView() const {
    return dynamic_cast<KVTIPresentableUIView*>(dailyChallengesMenu.Get());
}

// Builds the menu, checks it, stores it and wires its buttons, but does not show it;
// ShowDailyChallengesUI does that. It returns null, with the stored handle untouched, if the
// template gives nothing usable.
Common::KVTIDailyChallengesScreen* KVTUIManager::CreateDailyChallengesMenu() {
    // The screen is the daily challenges' own: built by its type name from
    // the template and held through its interfaces.
    auto* built = InstantiateEntry<KVTIMultiLayoutUI>("dailyChallengesMainMenuPath",
                                                      uiRoot ? &uiRoot->GetObject() : nullptr);
    auto* menu = dynamic_cast<Common::KVTIDailyChallengesScreen*>(built);
    auto* component = dynamic_cast<Engine::Component*>(built);
    // All three interfaces are needed later: the screen for calendar calls, the component for the
    // handle, the view for showing and dismissing. An object that lacks one of them is destroyed
    // here, so a half-usable menu does not stay in the scene.
    if (!menu || !component || !dynamic_cast<KVTIPresentableUIView*>(built)) {
        if (component) World().DestroyNow(component->GetObject());
        return nullptr;
    }
    // Stored before the buttons are wired, because the callbacks capture only the manager and find
    // the menu again through this handle when pressed.
    dailyChallengesMenu = component;
    Common::KVTIDailyChallengesScreen::Callbacks callbacks;
    callbacks.play = [this] { OnDailyChallengePlayPressed(); };
    callbacks.playFuture = [this] { OnDailyChallengePlayFuturePressed(); };
    callbacks.leaderboard = [this] { OnDailyChallengesMenuLeaderboardPressed(); };
    callbacks.help = [this] { ShowDailyChallengeFTUE(false); };
    callbacks.trophyMeter = [this] { OnDailyChallengesTrophyMeterPressed(); };
    callbacks.done = [this] { DismissDailyChallengesUI(); };
    const KVTIDailyChallengesManager* dc = Challenges();
    // Without a daily challenges manager the screen is still set up, with null archives.
    menu->InitScreen(dc ? &dc->archives() : nullptr, KVTServerTimeManager::instance(),
                     std::move(callbacks), DailyChallengesScreenServices());
    menu->SetLeaderboardButtonVisible(ShouldShowDailyChallengesMenuLeaderboardButton());
    return menu;
}

Common::KVTIDailyChallengesScreen* KVTUIManager::ShowDailyChallengesUI() {
    return ShowDailyChallengesUI({}, {});
}

// Opens the menu from the time manager's callback, not directly. The return value is the menu as
// it stood at the call, so the first call returns null even when the menu is built and shown
// later.
Common::KVTIDailyChallengesScreen* KVTUIManager::ShowDailyChallengesUI(
    std::function<void()> onTweenIn, const std::string& entryPoint) {
    Common::KVTIDailyChallengesScreen* asCalled = dailyChallengesScreen();
    KVTServerTimeManager* time = KVTServerTimeManager::instance();
    // Leaves before the gameplay timer is paused or a wait begins, so there is nothing to undo.
    if (!time) return asCalled;
    PauseGameplayTimer();
    const Token token = BeginWait(*this, calendarRequestTokens, calendarLoadingId, false);
    std::weak_ptr<KVTRequestTokens> weak = calendarRequestTokens;
    time->PerformTimeDependentAction(
        [this, weak, token, onTweenIn = std::move(onTweenIn), entryPoint](System::DateTime, bool) {
            auto tokens = weak.lock();
            // The callback holds a raw manager pointer, so the tokens are checked before it is
            // used: if they are gone, or this wait is stale, the reply ends here.
            if (!tokens || !tokens->Accept(token)) return;
            // Stopping comes after Accept because the stop can run the indicator's cancel handler.
            // In the other order that cancel could make the token stale, and a good reply would be
            // dropped.
            StopLoading(calendarLoadingId);
            Common::KVTIDailyChallengesScreen* menu = dailyChallengesScreen();
            // A menu from an earlier call is reused. If none can be built, the indicator is
            // already stopped and nothing opens.
            if (!menu && !(menu = CreateDailyChallengesMenu())) return;
            // The day is chosen before the view is shown, so the calendar opens on it.
            menu->SelectDay(GetBestDailyChallengeSelection());
            ShowView(dailyChallengesView(), nullptr, onTweenIn, true, true, false);
            menu->dealEntryPoint() = entryPoint;
            if (auto* dc = KVTIDailyChallengesManager::instance()) dc->OnUIShown();
        });
    // Logged once the request has been made, whether or not the menu ends up opening.
    LogEvent("ShowDailyDeals");
    return asCalled;
}

// A menu on its way out counts as not showing, which makes a second DismissDailyChallengesUI
// during the dismissal do nothing.
bool KVTUIManager::IsDailyChallengesUIShowing() const {
    KVTIPresentableUIView* menu = dailyChallengesView();
    return menu && IsViewDisplayed(menu) && !IsDismissing(menu);
}

// MinValue stands for "no menu". Otherwise the time of day is cut off, so the result can be
// compared directly with other whole dates.
System::DateTime KVTUIManager::GetSelectedDate() const {
    const Common::KVTIDailyChallengesScreen* menu = dailyChallengesScreen();
    return menu ? menu->selectedDay().Date() : System::DateTime::MinValue();
}

// Prefers the daily deal in progress, then the archives' next available date, and falls back to
// today. For example, with an unfinished daily deal dated 3 May the answer is 3 May, unless
// CanViewMonth refuses that month, in which case it is today.
System::DateTime KVTUIManager::GetBestDailyChallengeSelection() const {
    const KVTServerTimeManager* time = KVTServerTimeManager::instance();
    const System::DateTime now = time ? time->currentTime() : System::DateTime::MinValue();
    const System::DateTime today = now.Date();
    const KVTIDailyChallengesManager* dc = Challenges();
    if (!dc) return today;
    System::DateTime best = today;
    const Common::KVTDealBase* deal = CurrentDeal();
    if (deal && deal->type == Common::KVTDealBase::Type::Daily &&
        dc->IsChallengeInProgress(deal->date))
        best = deal->date.Date();
    else
        best = dc->archives().GetNextAvailableDailyChallengeDate(now, today);
    return dc->CanViewMonth(best, now) ? best : today;
}

void KVTUIManager::OnDailyChallengePlayPressed() {
    PlaySelectedCalendarDay(&CalendarPlayEntryPoint);
}

void KVTUIManager::OnDailyChallengePlayFuturePressed() {
    if (playAudioHook) playAudioHook("uiButtonRV");
    PlaySelectedCalendarDay(&CalendarPlayFutureEntryPoint);
}

// Both play buttons end up here and differ only in the function that names the entry point from
// the day's completed and replayable flags. Without a manager both flags are false.
void KVTUIManager::PlaySelectedCalendarDay(std::string (*entryPoint)(bool, bool)) {
    const System::DateTime date = GetSelectedDate();
    const KVTIDailyChallengesManager* dc = Challenges();
    const bool completed = dc && dc->archives().HasChallengeBeenCompleted(date);
    const bool replayable = dc && dc->IsValidReplayDate(date);
    // Written before OnDailyChallengesMenuPlayPressed runs, as that method reads it back from the
    // menu and passes it on as the last known entry point.
    if (auto* menu = dailyChallengesScreen())
        menu->dealEntryPoint() = entryPoint(completed, replayable);
    SendDailyChallengeButtonAnalytics(date);
    OnDailyChallengesMenuPlayPressed();
}

void KVTUIManager::SendDailyChallengeButtonAnalytics(System::DateTime date) {
    LogEvent("CalendarPlayDC", GetDailyChallengeButtonAnalyticsParameters(date));
}

KVTUIManagerServices::Params KVTUIManager::GetDailyChallengeButtonAnalyticsParameters(
    System::DateTime date) const {
    KVTUIManagerServices::Params params;
    const KVTIDailyChallengesManager* dc = Challenges();
    if (!dc) return params;
    // A default DateTime means no last deal time to report, so the key is left out instead of
    // carrying a meaningless number of seconds.
    if (dc->GetLastDailyChallengeDealtAtTime() != System::DateTime())
        params["last_daily_challenge_date"] =
            std::to_string(Extensions::SecondsSinceEpoch(dc->GetLastDailyChallengeDealtAtTime()));
    params["parameter_DC_calendar_date"] = Common::KVTCulture::Current().FormatShortDate(date);
    params["parameter_dc_type"] = dc->GetDCType(date);
    return params;
}

// Takes one of three ways: resume the selected day if it is already in progress, deal at once if
// server time is available and trusted, or fetch the time first and deal from the reply.
void KVTUIManager::OnDailyChallengesMenuPlayPressed() {
    Common::KVTIDailyChallengesScreen* menu = dailyChallengesScreen();
    // An empty entry point leaves the last known one as it was.
    if (menu && !menu->dealEntryPoint().empty() && services().setLastKnownEntryPoint)
        services().setLastKnownEntryPoint(menu->dealEntryPoint());
    const System::DateTime selected = GetSelectedDate();
    const KVTIDailyChallengesManager* dc = Challenges();
    // Resuming needs neither server time nor network, so it is tried first. A deal that no longer
    // matches the settings is not resumed and goes on to the checks for a fresh deal.
    if (dc && dc->IsChallengeInProgress(selected) &&
        !KVTUIManagerServices::Ask(services().isCurrentDealOutOfSyncWithSettings)) {
        DismissDailyChallengesUI();
        KVTUIManagerServices::Run(services().dealReplay);
        return;
    }
    const bool cached = dc && dc->IsChallengeCached(selected);
    KVTServerTimeManager* time = KVTServerTimeManager::instance();
    if (!time) return;
    if (time->IsServerTimeAvailableAndTrusted()) {
        // A cached day can be dealt offline, so reachability matters only for days not in the
        // cache. If no reachability hook is set, the network is taken to be there.
        if (!cached && services().hasInternetReachability &&
            !services().hasInternetReachability()) {
            ShowNetworkNotAvailableMessageBox(nullptr);
            return;
        }
        AttemptDealSelectedDailyChallenge(time->currentTime().Date(), selected);
        return;
    }
    const Token token = BeginWait(*this, calendarRequestTokens, calendarLoadingId, true);
    std::weak_ptr<KVTRequestTokens> weak = calendarRequestTokens;
    time->FetchLatestTime([this, weak, token, selected](System::DateTime, bool succeeded) {
        auto tokens = weak.lock();
        if (!tokens || !tokens->Accept(token)) return;
        StopLoading(calendarLoadingId);
        const KVTServerTimeManager* t = KVTServerTimeManager::instance();
        // The date comes from the time manager after the fetch, not from the callback's argument,
        // which is unnamed and unused. A failed fetch deals nothing and shows the network message.
        if (succeeded && t)
            AttemptDealSelectedDailyChallenge(t->currentTime().Date(), selected);
        else
            ShowNetworkNotAvailableMessageBox(nullptr);
    });
}

// ChooseSelectedDayAction decides from the two dates and whether the month may be viewed; without
// a manager that last flag is false. Any answer other than Deal clears the calendar and fills it
// again for the current date.
void KVTUIManager::AttemptDealSelectedDailyChallenge(System::DateTime currentDate,
                                                     System::DateTime selectedDate) {
    const KVTIDailyChallengesManager* dc = Challenges();
    const bool canView = dc && dc->CanViewMonth(selectedDate, currentDate);
    if (ChooseSelectedDayAction(currentDate, selectedDate, canView) == KVTSelectedDayAction::Deal) {
        DealSelectedDailyChallenge();
        return;
    }
    if (auto* menu = dailyChallengesScreen()) {
        menu->ClearAndRepopulateCalendar();
        menu->PopulateCalendar(currentDate);
    }
}

void KVTUIManager::DealSelectedDailyChallenge() {
    const System::DateTime day = GetSelectedDate();
    const KVTIDailyChallengesManager* dc = Challenges();
    // Days that need the RV step go only to their own hook. The return keeps the plain deal below
    // from running as well.
    if (dc && dc->ShouldShowRVForDate(day)) {
        if (services().dealDailyChallengeAfterRV)
            services().dealDailyChallengeAfterRV(day, "CalendarPlayFutureDC");
        return;
    }
    if (services().dealDailyChallenge) services().dealDailyChallenge(day);
}

// The request object is made on the first call and reused afterwards. Its hooks call services()
// each time they run, so they pick up the services as they are then.
void KVTUIManager::DealCurrentDailyChallenge(int daysOffset) {
    if (!currentChallengeRequests) {
        KVTCalendarFlowHooks hooks;
        // The start and stop hooks are separate closures that outlive this call, so they share the
        // id through a shared pointer. It is separate from calendarLoadingId, so the two flows do
        // not stop each other's indicator.
        auto loadingId = std::make_shared<unsigned>(0);
        hooks.startLoading = [this, loadingId](std::function<void()> onCancel) {
            *loadingId = StartLoading(std::move(onCancel), kLoadingShowDelay, true, true);
        };
        hooks.stopLoading = [this, loadingId] { StopLoading(*loadingId); };
        hooks.isCached = [](System::DateTime day) {
            const KVTIDailyChallengesManager* dc = Challenges();
            return dc && dc->IsChallengeCached(day);
        };
        hooks.dealChallenge = [this](System::DateTime day) {
            if (services().dealDailyChallenge) services().dealDailyChallenge(day);
        };
        hooks.dealRandomGame = [this] { KVTUIManagerServices::Run(services().dealNewRandomGame); };
        // Only the random deal gets an action here. Declining or cancelling the box carries a null
        // callback.
        hooks.showNetworkNotAvailable = [this](std::function<void()> onDealRandom) {
            ShowDailyChallengeNetworkNotAvailableMessageBox(nullptr, std::move(onDealRandom));
        };
        currentChallengeRequests = std::make_unique<KVTDailyChallengeCalendarRequests>(
            KVTServerTimeManager::instance(), std::move(hooks));
    }
    currentChallengeRequests->DealCurrentDailyChallenge(daysOffset);
}

void KVTUIManager::OnDailyChallengesMenuLeaderboardPressed() {
    const System::DateTime selected = GetSelectedDate();
    const Common::KVTDealBase* current = CurrentDeal();
    // When the selected day is the one on the table, its deal is already in memory and no wait is
    // needed. The deal's time is cut off first: 5 May 14:30 becomes 5 May 00:00, which equals the
    // selected date.
    if (current && current->type == Common::KVTDealBase::Type::Daily &&
        current->date.Date() == selected && services().currentDealShared) {
        OnWinningDealsLeaderboardButtonPressed(services().currentDealShared(), true);
        return;
    }
    KVTIDailyChallengesManager* dc = KVTIDailyChallengesManager::instance();
    if (!dc) return;
    const KVTServerTimeManager* time = KVTServerTimeManager::instance();
    const System::DateTime now = time ? time->currentTime() : System::DateTime::MinValue();
    const Token token = BeginWait(*this, calendarRequestTokens, calendarLoadingId, false);
    std::weak_ptr<KVTRequestTokens> weak = calendarRequestTokens;
    dc->GetChallengeForDay(selected, now,
                           [this, weak, token](std::shared_ptr<Common::KVTDealBase> deal) {
                               auto tokens = weak.lock();
                               if (!tokens || !tokens->Accept(token)) return;
                               StopLoading(calendarLoadingId);
                               // A null deal is the failure reply and is shown to the player as a
                               // network problem.
                               if (deal)
                                   OnWinningDealsLeaderboardButtonPressed(std::move(deal), false);
                               else
                                   ShowNetworkNotAvailableMessageBox(nullptr);
                           });
}

void KVTUIManager::OnDailyChallengesTrophyMeterPressed() {
    const KVTIDailyChallengesManager* dc = Challenges();
    ShowTrophyRoom(dc ? &dc->archives() : nullptr);
}

void KVTUIManager::DismissDailyChallengesUI() {
    if (!IsDailyChallengesUIShowing()) return;
    DismissView(
        dailyChallengesView(), nullptr,
        [this] {
            // A dismissal that leads into a new deal stays quiet. When nothing is being dealt, the
            // toast finds isDealing false and uses the resume text.
            if (!KVTUIManagerServices::Ask(services().isDealing)) ShowDailyChallengeToast();
        },
        true, true, true);
}

// Shows nothing unless the current deal is a daily challenge still in progress and no replay is
// running.
void KVTUIManager::ShowDailyChallengeToast() {
    const KVTIDailyChallengesManager* dc = Challenges();
    const Common::KVTDealBase* deal = CurrentDeal();
    if (!dc || !deal || deal->type != Common::KVTDealBase::Type::Daily ||
        !dc->IsChallengeInProgress(deal->date) ||
        KVTUIManagerServices::Ask(services().isReplayRunning))
        return;
    const bool dealing = KVTUIManagerServices::Ask(services().isDealing);
    const std::string text =
        TextFormat(dealing ? "DAILY_CHALLENGE_TOAST" : "DAILY_CHALLENGE_RESUME_TOAST",
                   dc->FormatDailyChallengeDateRegionAware(deal->date));
    auto config = std::make_shared<KVTToastConfig>(text, ToastImages::DailyChallenge,
                                                   DAILY_CHALLENGE_TOAST_SHOW_DURATION, nullptr,
                                                   nullptr, true);
    EnqueueToast(KVTToastManager::ToastType::DailyChallenge, std::move(config));
}

// onClassicDeal serves both the first button and the cancel action, so backing out of the box has
// the same effect as choosing the classic deal. It is copied for the button and moved only at its
// last use.
void KVTUIManager::ShowDailyChallengeFutureDaysMessageBox(std::function<void()> onClassicDeal,
                                                          std::function<void()> onFutureDeal) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("DAILY_CHALLENGE_RV_HEADER"));
    box->SetMainText(Text("DAILY_CHALLENGE_RV_BODY"));
    box->SetImage("Message Box Images/img_messagebox_icon_purple_crowns");
    box->SetButton1(Text("NAVIGATION_CLASSIC_HEADER"), onClassicDeal, Color::Blue);
    box->SetButton2(Text("DAILY_CHALLENGE_RV_BUTTON_FUTURE"), std::move(onFutureDeal),
                    Color::Green);
    box->SetButton2Badge("Prefabs/_VX/KVT_ui_vx_badge/KVT_ui_vx_badge_rv");
    // The box stays up after the future-day button is pressed, so something else has to close it:
    // CloseRVFutureDayPopUp, through the handle stored below.
    box->SetDismissOnButton2Click(false);
    box->GodRaysEnabled(true);
    box->DotBlurEnabled(true);
    box->SetCancelAction(std::move(onClassicDeal));
    rvMessageBox = box;
    ShowMessageBox(*box, "DailyChallengeFutureDays");
}

void KVTUIManager::CloseRVFutureDayPopUp() {
    if (auto* box = rvMessageBox.Get()) DismissView(box, nullptr, {}, true, true, true);
}

// Backing out counts as "no": onNoDeal is used for the first button and again for cancel, copied
// first and moved last.
void KVTUIManager::ShowDailyChallengeNetworkNotAvailableMessageBox(
    std::function<void()> onNoDeal, std::function<void()> onDealRandom) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetMainText(Text("ERROR_DC_DEAL_NO_NET"));
    box->SetImage("Message Box Images/Img_Popup_Icon_MessageBox_Warning_");
    box->SetButton1(Text("NO"), onNoDeal, Color::Blue);
    box->SetButton2(Text("YES"), std::move(onDealRandom), Color::Blue);
    box->SetCancelAction(std::move(onNoDeal));
    ShowMessageBox(*box);
}

}  // namespace KVT::UI
