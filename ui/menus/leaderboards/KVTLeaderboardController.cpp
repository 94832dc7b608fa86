/*
 * Fills the leaderboard screen, in all its layouts at once, from either the boards of a winning
 * deal or the local leaderboards. A populate call picks the mode, and ShowLeaderboardWithIndex
 * remembers the tab and shows it. For deals the names are first drawn into an atlas, and
 * ShowDealBoard fills the rows once that is ready. SetUpForWinningDeals has to come before
 * populating with a deal, because it supplies the tab count, headers and aliases. Day steps go
 * through RefreshForDate, which may wait for an answer and uses request numbers to drop outdated
 * ones.
 */
#include "ui/menus/leaderboards/KVTLeaderboardController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "content/localization/KVTLocalization.h"
#include "content/text/KVTNativeTextRendererChoice.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/extensions/ScrollRectExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/logic/KVTDealTypeName.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/menus/KVTMenuBannerSlot.h"
#include "ui/menus/leaderboards/KVTButtonDisabledLook.h"

namespace KVT::UI {

using Scope = KVTLocalLeaderboard::TimeScope;
using K = Content::LocKey::KVT;
using Content::KVTLocalization;

namespace {
bool IsTablet() {
    auto* manager = KVTUIControlsHost::UIManager();
    return manager && manager->isTablet();
}
// A true result also proves the deal is not null, and callers rely on that when they read its date
// afterwards.
bool IsDailyChallenge(const Common::KVTDealBase* deal) {
    return deal && deal->type == Common::KVTDealBase::Type::Daily;
}
// The tabs last shown: none (-1) or one of the few tabs a screen has.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTLeaderboardController",
    {{KVTLeaderboardController::LAST_WINNING_DEAL_LEADERBOARD_TAB_SHOWN,
      KVTLeaderboardController::INVALID_LEADERBOARD_INDEX, 1000},
     {KVTLeaderboardController::LAST_LOCAL_LEADERBOARD_TAB_SHOWN,
      KVTLeaderboardController::INVALID_LEADERBOARD_INDEX, 1000}}};
}  // namespace

// ---- rows ----

void KVTLeaderboardEntryElements::DescribeFields(
    Engine::FieldTable<KVTLeaderboardEntryElements>& t) {
    using R = KVTLeaderboardEntryElements;
    t.Field("highlightedBackground", &R::highlightedBackground)
        .Field("leftLabel", &R::leftLabel)
        .Field("middleLabel", &R::middleLabel)
        .Field("rightLabel", &R::rightLabel)
        .Field("aliasRenderer", &R::aliasRenderer)
        .Field("normalColor", &R::normalColor)
        .Field("highlightedColor", &R::highlightedColor);
}

// Rows are reused for other entries, so both states are written out in full. Otherwise a row that
// was once highlighted would keep its background and colour.
void KVTLeaderboardEntryElements::SetHiglighted(bool highlighted) {
    if (auto* b = highlightedBackground.Get()) b->GetObject().SetActive(highlighted);
    for (auto* l : {leftLabel.Get(), middleLabel.Get(), rightLabel.Get()})
        if (l) l->SetColor(highlighted ? highlightedColor : normalColor);
}

void KVTLeaderboardEntryElements::SetLeftLabelText(const std::string& text) {
    if (auto* l = leftLabel.Get()) l->SetText(text);
}

void KVTLeaderboardEntryElements::SetRightLabelText(const std::string& text) {
    if (auto* l = rightLabel.Get()) l->SetText(text);
}

// A name appears either as label text or as a picture cut from the atlas. Without an atlas the
// label is used and the picture hidden; with one the label is hidden, even if the atlas turns out
// to lack the name.
void KVTLeaderboardEntryElements::SetEntryName(const std::string& alias,
                                               const Common::KVTNativeTextAtlas* atlas) {
    if (auto* l = middleLabel.Get()) {
        l->GetObject().SetActive(atlas == nullptr);
        if (!atlas) l->SetText(alias);
    }
    auto* picture = aliasRenderer.Get();
    if (!picture) return;
    if (!atlas) {
        picture->GetObject().SetActive(false);
        return;
    }
    // This test has to precede the Item call below, whose result is dereferenced. A missing sprite
    // leaves the name blank while the other columns of the row still show.
    if (!atlas->ContainsSprite(alias)) {
        Common::KVTLogger::LogWarning(
            "The leaderboard username alias atlas does not contain expected sprite: " + alias);
        picture->GetObject().SetActive(false);
        return;
    }
    picture->GetObject().SetActive(true);
    picture->SetImageData(atlas->atlasTexture, atlas->Item(alias)->spriteRect);
}

void KVTLeaderboardEntryElements::Show(const KVTLeaderboardRowText& row,
                                       const Common::KVTNativeTextAtlas* atlas) {
    // The row may have been switched off by an earlier, shorter list or by HideEntryViews, so it
    // is activated again here.
    GetObject().SetActive(true);
    SetHiglighted(row.highlighted);
    SetLeftLabelText(row.left);
    SetEntryName(row.name, atlas);
    SetRightLabelText(row.right);
}

// ---- elements ----

void KVTLeaderboardElements::DescribeFields(Engine::FieldTable<KVTLeaderboardElements>& t) {
    using E = KVTLeaderboardElements;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("entryTemplate", &E::entryTemplate)
        .Field("headerLabel", &E::headerLabel)
        .Field("subHeaderLabel", &E::subHeaderLabel)
        .Field("previousLeaderboardButton", &E::previousLeaderboardButton)
        .Field("nextLeaderboardButton", &E::nextLeaderboardButton)
        .Field("smhtwButtonContainer", &E::smhtwButtonContainer)
        .Field("smhtwButton", &E::smhtwButton)
        .Field("leaderboardToggle", &E::leaderboardToggle)
        .Field("personalBestParent", &E::personalBestParent)
        .Field("personalBestHeader", &E::personalBestHeader)
        .Field("personalBestValueLabel", &E::personalBestValueLabel)
        .Field("smallerHeaderDivider", &E::smallerHeaderDivider)
        .Field("entryScrollView", &E::entryScrollView)
        .Field("entryContainer", &E::entryContainer)
        .Field("emptyMessageLabel", &E::emptyMessageLabel)
        .Field("footerTextContainer", &E::footerTextContainer)
        .Field("footerText", &E::footerText)
        .Field("closeButton", &E::closeButton)
        .Field("nicknameButton", &E::nicknameButton);
}

// Row objects are kept and reused. Going from 12 rows to 5 refills entries 0 to 4 and deactivates
// 5 to 11; going back to 12 needs no new copies.
void KVTLeaderboardElements::ShowRows(const std::vector<KVTLeaderboardRowText>& rows,
                                      const Common::KVTNativeTextAtlas* atlas) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i >= entries.size()) {
            KVTLeaderboardEntryElements* t = entryTemplate.Get();
            // Without a template or container no more rows can be made, so the list ends at the
            // rows that already exist.
            if (!t || !entryContainer) break;
            Engine::Object& copy = GetWorld().Clone(t->GetObject(), entryContainer.Get());
            // The index equals the old size of entries here, so the new copy lands exactly at
            // position i and can be read back just below.
            entries.emplace_back(copy.Find<KVTLeaderboardEntryElements>());
        }
        if (auto* row = entries[i].Get()) row->Show(rows[i], atlas);
    }
    for (std::size_t i = rows.size(); i < entries.size(); ++i)
        if (auto* row = entries[i].Get()) row->GetObject().SetActive(false);
    if (auto* m = emptyMessageLabel.Get()) m->GetObject().SetActive(rows.empty());
    ResetList();
}

// Nothing scrolls yet: the current frame number is noted and OnFrame does the reset later. An
// inactive layout, or one without a scroll view, records no request.
void KVTLeaderboardElements::ResetList() {
    if (entryScrollView && GetObject().IsActiveInHierarchy())
        resetListAfterFrame = GetWorld().Clock().FrameCount();
}

void KVTLeaderboardElements::OnFrame() {
    // A negative number means no reset is pending. A request noted in frame 100 waits while the
    // count is still 100 and runs at 101 or later. A new request in between moves the wait to its
    // own frame.
    if (resetListAfterFrame < 0 || GetWorld().Clock().FrameCount() <= resetListAfterFrame) return;
    resetListAfterFrame = -1;
    if (auto* s = entryScrollView.Get()) {
        // Leftover scrolling speed could carry the list away from the top again, so movement is
        // stopped before the position is set.
        s->StopMovement();
        Extensions::EngineUI::ResetToTop(*s);
    }
}

void KVTLeaderboardElements::ShowDealView(const KVTDealBoardView& view,
                                          const Common::KVTNativeTextAtlas* atlas) {
    ShowRows(view.rows, atlas);
    // ShowRows has just set this message from the row count alone. The view makes its own
    // decision, so this line must stay after that call.
    if (auto* m = emptyMessageLabel.Get()) m->GetObject().SetActive(view.emptyMessageShown);
    if (auto* p = personalBestParent.Get()) p->SetActive(true);
    if (auto* d = smallerHeaderDivider.Get()) d->SetActive(false);
    if (auto* l = personalBestHeader.Get()) l->SetText(view.personalBestHeader);
    if (auto* l = personalBestValueLabel.Get()) l->SetText(view.personalBestValue);
    if (auto* f = footerTextContainer.Get()) f->SetActive(view.footerShown);
    // The two footer texts belong together: with fewer than two labels neither is written.
    if (footerText.size() >= 2) {
        if (auto* l = footerText[0].Get()) l->SetText(view.footerYourTime);
        if (auto* l = footerText[1].Get()) l->SetText(view.footerBestTime);
    }
}

void KVTLeaderboardElements::ShowLocalRows(const std::vector<KVTLeaderboardRowText>& rows) {
    ShowRows(rows);
    // These three switches are the reverse of the deal view's, or hide what it may show, so a
    // layout used for deals before does not keep its personal best or footer.
    if (auto* d = smallerHeaderDivider.Get()) d->SetActive(true);
    if (auto* p = personalBestParent.Get()) p->SetActive(false);
    if (auto* f = footerTextContainer.Get()) f->SetActive(false);
}

void KVTLeaderboardElements::SetTabBadge(int index, bool on) {
    KVTToggleGroup* tabs = leaderboardToggle.Get();
    KVTToggle* tab = tabs ? tabs->GetToggleAtIndex(index) : nullptr;
    // A layout without tabs, or without this tab, is skipped. Passing false for a tab that exists
    // takes away a badge left by an earlier call.
    if (!tab) return;
    if (on)
        KVTBadge::Attach(&tab->GetObject());
    else
        KVTBadge::Remove(&tab->GetObject());
}

std::vector<KVTLeaderboardEntryElements*> KVTLeaderboardElements::VisibleRows() const {
    std::vector<KVTLeaderboardEntryElements*> out;
    for (const auto& e : entries)
        if (e && e->GetObject().IsActiveSelf()) out.push_back(e.Get());
    return out;
}

// ---- controller ----

void KVTLeaderboardController::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt(LAST_WINNING_DEAL_LEADERBOARD_TAB_SHOWN, lastSelectedWinningDealLeaderboardIndex);
    writer.SetInt(LAST_LOCAL_LEADERBOARD_TAB_SHOWN, lastSelectedLocalLeaderboardIndex);
}

void KVTLeaderboardController::LoadMyData(Common::KVTIStorageReader& reader) {
    // A key that was not stored reads as INVALID_LEADERBOARD_INDEX, which makes the populate
    // methods pick their default tab. Stored numbers pass through the key table's limits before
    // they are used.
    lastSelectedWinningDealLeaderboardIndex = kStoredKeys.Clamp(
        LAST_WINNING_DEAL_LEADERBOARD_TAB_SHOWN,
        reader.GetInt(LAST_WINNING_DEAL_LEADERBOARD_TAB_SHOWN, INVALID_LEADERBOARD_INDEX),
        INVALID_LEADERBOARD_INDEX);
    lastSelectedLocalLeaderboardIndex = kStoredKeys.Clamp(
        LAST_LOCAL_LEADERBOARD_TAB_SHOWN,
        reader.GetInt(LAST_LOCAL_LEADERBOARD_TAB_SHOWN, INVALID_LEADERBOARD_INDEX),
        INVALID_LEADERBOARD_INDEX);
}

KVTLeaderboardController::KVTLeaderboardController()
    : nativeTextHandler(std::make_unique<Common::KVTNativeTextHandler>(
          Common::CreatePlatformTextRendererLogic())) {}

// Destroying the unique_ptr needs the complete handler type, which is available in this file.
KVTLeaderboardController::~KVTLeaderboardController() = default;

void KVTLeaderboardController::DescribeFields(Engine::FieldTable<KVTLeaderboardController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTLeaderboardElements>>());
    t.Field("dimmer", &KVTLeaderboardController::_dimmer);
}

void KVTLeaderboardController::Init(const KVTLayout& currentLayout,
                                    const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    Engine::Handle<KVTLeaderboardController> self(this);
    for (auto* e : instancedLayouts) {
        if (auto* scroll = e->entryScrollView.Get()) e->scrollWatch.Watch(*scroll);
        if (e->nicknameButton) e->nicknameButton->GetObject().SetActive(true);
        if (auto* b = e->previousLeaderboardButton.Get()) {
            // Old listeners are removed first, because after a repeated Init one tap would
            // otherwise step more than one day.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self] {
                if (auto* c = self.Get()) c->ShowPreviousLeaderboard();
            });
        }
        if (auto* b = e->nextLeaderboardButton.Get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self] {
                if (auto* c = self.Get()) c->ShowNextLeaderboard();
            });
        }
    }
}

// Runs the statement after it once per layout, with e as the layout. Hidden layouts get the same
// texts and listeners, so they are up to date when they become the displayed one.
#define KVT_EACH for (KVTLeaderboardElements * e : instancedLayouts)
void KVTLeaderboardController::SetHeaderText(const std::string& text) {
    KVT_EACH if (e->headerLabel) e->headerLabel->SetText(text);
}
void KVTLeaderboardController::SetSubHeaderText(const std::string& text) {
    KVT_EACH if (e->subHeaderLabel) e->subHeaderLabel->SetText(text);
}
void KVTLeaderboardController::SetEmptyLeaderboardMessage(const std::string& text) {
    KVT_EACH if (e->emptyMessageLabel) e->emptyMessageLabel->SetText(text);
}
void KVTLeaderboardController::SetCloseButtonText(const std::string& text) {
    KVT_EACH if (e->closeButton && e->closeButton->label) e->closeButton->label->SetText(text);
}
void KVTLeaderboardController::SetOnCloseButtonPressed(std::function<void()> action) {
    // The action is also kept for HandleBackButtonPressed. Listeners on the buttons add up over
    // several calls, while closeCB holds just the latest action.
    closeCB = action;
    KVT_EACH if (e->closeButton) e->closeButton->onClick.AddListener(action);
}
void KVTLeaderboardController::SetOnSMHTWButtonPressed(std::function<void()> action) {
    KVT_EACH if (e->smhtwButton) e->smhtwButton->onClick.AddListener(action);
}
void KVTLeaderboardController::SetNicknameButtonPressed(std::function<void()> action) {
    KVT_EACH if (e->nicknameButton) e->nicknameButton->onClick.AddListener(action);
}
void KVTLeaderboardController::ShowSMHTWButton(bool show) {
    // The container is preferred, so that whatever surrounds the button disappears with it. The
    // bare button is switched only where a layout has no container.
    KVT_EACH {
        if (e->smhtwButtonContainer)
            e->smhtwButtonContainer->SetActive(show);
        else if (e->smhtwButton)
            e->smhtwButton->GetObject().SetActive(show);
    }
}
void KVTLeaderboardController::SetNicknameButtonPressed() {
    Engine::Handle<KVTLeaderboardController> self(this);
    KVT_EACH if (e->nicknameButton) e->nicknameButton->onClick.AddListener([self] {
        // The prompt service is looked up at the moment of the tap, so it may be supplied after
        // this listener was added. Without it the tap does nothing.
        auto* c = self.Get();
        if (c && c->dealServices.showNicknamePrompt)
            c->dealServices.showNicknamePrompt(K::NAME_PROMPT_DESCRIPTION);
    });
}
// The row objects stay in entries for ShowRows to use again. RefreshForDate passes false, so a day
// that is still loading does not look like an empty board.
void KVTLeaderboardController::HideEntryViews(bool showEmptyMessage) {
    KVT_EACH {
        for (auto& row : e->entries)
            if (row) row->GetObject().SetActive(false);
        if (e->emptyMessageLabel) e->emptyMessageLabel->GetObject().SetActive(showEmptyMessage);
    }
}
#undef KVT_EACH

void KVTLeaderboardController::SetUpForWinningDeals(const std::vector<std::string>& tabNames,
                                                    const std::vector<std::string>& headers,
                                                    const std::vector<std::string>& aliases,
                                                    const std::string& anonymous) {
    numTabs = static_cast<int>(tabNames.size());
    playerAliases = aliases;
    yourBestHeaders = headers;
    anonymousAlias = anonymous;
    Engine::Handle<KVTLeaderboardController> self(this);
    for (auto* e : instancedLayouts)
        if (auto* tabs = e->leaderboardToggle.Get(); tabs && tabNames.size() >= 2) {
            // The tabs are built once; later calls only replace the selection callback. With fewer
            // than two names there is nothing to choose between, and the tabs are left alone.
            if (!tabs->IsInitialized()) tabs->Populate(tabNames, 0);
            tabs->onSelectionChanged = [self](int i) {
                if (auto* c = self.Get()) c->OnLeaderboardSelectionChanged(i);
            };
        }
}

void KVTLeaderboardController::PopulateWithWinningDeal(
    std::function<const KVTDealBoard*(int)> boards, std::optional<KVTCurrentWin> win) {
    leaderboardType = LeaderboardType::WinningDeal;
    dealBoards = std::move(boards);
    currentWin = std::move(win);
    // A win on this deal badges the tabs of its new bests until they are seen.
    const KVTCurrentWin::LeaderboardNews* news =
        currentWin && currentWin->leaderboardNews && !currentWin->hasViewedLeaderboard
            ? &*currentWin->leaderboardNews
            : nullptr;
    // Without news all three flags are false, which also clears the badges of a deal shown before.
    for (auto* e : instancedLayouts) {
        e->SetTabBadge(KVTLeaderboardElements::WINNING_DEAL_FIRST_PLAY_TOGGLE_INDEX,
                       news && news->newBestFirstPlay);
        e->SetTabBadge(KVTLeaderboardElements::WINNING_DEAL_SCORE_TOGGLE_INDEX,
                       news && news->newBestScore);
        e->SetTabBadge(KVTLeaderboardElements::WINNING_DEAL_MOVES_TOGGLE_INDEX,
                       news && news->newBestMoves);
    }
    UpdateDayButtons();
    // This has to follow the badges, since the viewed flag set here would suppress them. The
    // exchange empties the callback before it runs, so this stored win reports its view at most
    // once.
    if (currentWin && currentWin->leaderboardNews) {
        if (auto mark = std::exchange(currentWin->markLeaderboardViewed, nullptr)) mark();
        currentWin->hasViewedLeaderboard = true;
    }
    // With no remembered tab the middle one is opened: 3 tabs give 3 / 2 = 1.
    ShowLeaderboardWithIndex(lastSelectedWinningDealLeaderboardIndex == INVALID_LEADERBOARD_INDEX
                                 ? numTabs / 2
                                 : lastSelectedWinningDealLeaderboardIndex);
}

void KVTLeaderboardController::PopulateWithWinningDeal(std::shared_ptr<Common::KVTDealBase> deal,
                                                       std::optional<KVTCurrentWin> win) {
    // The deal must be stored before the other overload runs, because UpdateDayButtons reads it
    // there.
    currentDeal = deal;
    // The deal's own three boards, as they stand when it is shown.
    auto boards = std::make_shared<std::array<std::optional<KVTDealBoard>, 3>>();
    // A null deal ends the loop at once and leaves all three boards empty, so lookups return null.
    // The array is shared with the lambda, which keeps the returned pointers valid for as long as
    // dealBoards holds it.
    for (int tab = 0; deal && tab < 3; ++tab) (*boards)[tab] = BoardOfDeal(*deal, tab);
    PopulateWithWinningDeal(
        [boards](int tab) -> const KVTDealBoard* {
            if (tab < 0 || tab >= 3 || !(*boards)[tab]) return nullptr;
            return &*(*boards)[tab];
        },
        win);
}

System::DateTime KVTLeaderboardController::Now() const {
    // The server's time is preferred when a service supplies it. Which days may be viewed is
    // judged by this value.
    return dealServices.serverTime ? dealServices.serverTime() : Common::KVTDateTime::Now();
}

void KVTLeaderboardController::UpdateDayButtons() {
    // Only a daily challenge steps between days; a day that may not be
    // viewed keeps its button with the disabled look.
    const bool daily = IsDailyChallenge(currentDeal.get());
    auto* challenges = Common::KVTIDailyChallengesManager::instance();
    for (auto* e : instancedLayouts)
        for (auto [button, step] : {std::pair{e->previousLeaderboardButton.Get(), -1},
                                    std::pair{e->nextLeaderboardButton.Get(), 1}}) {
            if (!button) continue;
            button->GetObject().SetActive(daily);
            if (!daily) continue;
            // Without a challenges manager no day counts as viewable. The date is read only after
            // the daily check above has shown that there is a deal.
            const bool viewable = challenges && challenges->CanViewLeaderboardForChallenge(
                                                    currentDeal->date.AddDays(step), Now());
            // Just the look changes: the click still reaches ShowAnotherDay, which explains in a
            // message why that day cannot be opened.
            SetButtonDisabledLook(button->GetObject(), !viewable);
        }
}

void KVTLeaderboardController::ShowAnotherDay(int step) {
    if (!IsDailyChallenge(currentDeal.get())) return;
    KVTUIControlsHost::PlayAudioHook("defaultButtonTapSound");
    const System::DateTime day = currentDeal->date.AddDays(step);
    auto* challenges = Common::KVTIDailyChallengesManager::instance();
    // The day is checked again on the tap, because a button with the disabled look still responds
    // and the time has moved on since the buttons were updated.
    if (challenges && challenges->CanViewLeaderboardForChallenge(day, Now())) {
        // Counts the days stepped to; ViewWasDismissed reports the total.
        ++leaderboardsChangeCount;
        RefreshForDate(day);
        return;
    }
    auto* ui = KVTUIControlsHost::UIManager();
    KVTMessageBoxController* box = ui ? CreateMessageBox(*ui, GetWorld()) : nullptr;
    if (!box) return;
    box->SetTitle(KVTLocalization::Get(K::LEADERBOARD))
        .SetMainText(KVTLocalization::Get(step < 0 ? K::DAILY_CHALLENGE_NO_PAST_MONTH
                                                   : K::DAILY_CHALLENGE_LEADERBOARD_FUTURE_DAY))
        .SetButton1(KVTLocalization::Get(K::OK), {}, KVTMessageBoxController::ButtonColor::Blue);
    box->SetButton2Active(false);
    ShowMessageBox(*ui, *box);
}

void KVTLeaderboardController::CancelPendingRequest() {
    pendingRESTRequest.Cancel();
    pendingRESTRequest = {};
    // Zero means that no answer is awaited. An answer that still arrives finds a different number
    // from its own and is dropped.
    awaitedDayRequest = 0;
    // The indicator is stopped only if one was started. Its id is cleared below, so calling this
    // again does not stop it twice.
    if (loadingOperationId != 0 && dealServices.stopLoading)
        dealServices.stopLoading(loadingOperationId);
    loadingOperationId = 0;
}

void KVTLeaderboardController::RefreshForDate(System::DateTime day) {
    // A day still loading is given up first, so its answer cannot overwrite the day asked for now.
    CancelPendingRequest();
    if (dealServices.dailyChallengeDateText)
        SetSubHeaderText(dealServices.dailyChallengeDateText(day));
    HideEntryViews(false);
    auto wonGame = [this](const Common::KVTDealBase& deal) -> std::optional<KVTCurrentWin> {
        if (!dealServices.wonGameOnDeal) return std::nullopt;
        return dealServices.wonGameOnDeal(deal);
    };
    if (dealServices.currentGameDeal) {
        std::shared_ptr<Common::KVTDealBase> game = dealServices.currentGameDeal();
        // Only the calendar day is compared, so the time of day in either value does not matter.
        // On a match the current game's own deal is shown without a request.
        if (IsDailyChallenge(game.get()) && game->date.Date() == day.Date()) {
            PopulateWithWinningDeal(game, wonGame(*game));
            ShowSMHTWButton(true);
            return;
        }
    }
    ShowSMHTWButton(false);
    auto* challenges = Common::KVTIDailyChallengesManager::instance();
    if (!challenges) return;
    // Every request gets its own number. If request 7 is replaced by 8 before it answers, its
    // callback compares 7 with the awaited 8 and returns.
    const std::uint64_t request = ++lastDayRequest;
    // The number is set before the request starts, because a cached day calls back before
    // GetChallengeForDay returns and would otherwise be taken for a cancelled one.
    awaitedDayRequest = request;
    Engine::Handle<KVTLeaderboardController> self(this);
    if (dealServices.startLoading)
        loadingOperationId = dealServices.startLoading(
            [self] {
                // Cancelling from the loading indicator clears the awaited number too, so the day
                // stays empty even if the answer comes in later.
                if (auto* c = self.Get()) c->CancelPendingRequest();
            },
            1.0f, true);
    Common::KVTNetworkRequestHandle running = challenges->GetChallengeForDay(
        day, Now(), [self, request, wonGame](std::shared_ptr<Common::KVTDealBase> deal) {
            auto* c = self.Get();
            if (!c || c->awaitedDayRequest != request) return;  // cancelled or replaced
            // Answered: the request is over, only the indicator is left to stop.
            c->pendingRESTRequest = {};
            c->CancelPendingRequest();
            // No deal means the day could not be fetched. The entries stay hidden, and the network
            // message is shown if there is a service for it.
            if (deal)
                c->PopulateWithWinningDeal(deal, wonGame(*deal));
            else if (c->dealServices.showNetworkUnavailable)
                c->dealServices.showNetworkUnavailable();
        });
    // Kept only while its answer is still awaited (a cached day answers at once).
    if (auto* c = self.Get(); c && c->awaitedDayRequest == request)
        c->pendingRESTRequest = std::move(running);
}

void KVTLeaderboardController::PopulateWithLocalLeaderboard(
    KVTLocalLeaderboardsManager& manager, std::int32_t type,
    const std::vector<std::string>& tabNames) {
    leaderboardType = LeaderboardType::Local;
    numTabs = static_cast<int>(tabNames.size());
    // Only the address is kept, so the manager has to outlive its use by this controller.
    localManager = &manager;
    localType = type;
    Engine::Handle<KVTLeaderboardController> self(this);
    for (auto* e : instancedLayouts) {
        // Local boards have no days to step between, so both arrows are hidden.
        for (auto* b : {e->previousLeaderboardButton.Get(), e->nextLeaderboardButton.Get()})
            if (b) b->GetObject().SetActive(false);
        if (auto* tabs = e->leaderboardToggle.Get(); tabs && tabNames.size() >= 2) {
            if (!tabs->IsInitialized()) tabs->Populate(tabNames, 0);
            tabs->onSelectionChanged = [self](int i) {
                if (auto* c = self.Get()) c->OnLeaderboardSelectionChanged(i);
            };
        }
        if (e->nicknameButton) e->nicknameButton->GetObject().SetActive(false);
    }
    // Badges are worked out before the entries are marked as viewed at the end, because they
    // depend on hasUnviewedEntries still being set.
    ApplyLocalBadges();
    ShowLeaderboardWithIndex(lastSelectedLocalLeaderboardIndex == INVALID_LEADERBOARD_INDEX
                                 ? 0
                                 : lastSelectedLocalLeaderboardIndex);
    manager.MarkAllEntriesAsViewed();
}

void KVTLeaderboardController::ApplyLocalBadges() {
    if (!localManager) return;
    // Tab numbers must match the order in ShowLeaderboardWithIndex: all time, month, week.
    const struct {
        int tab;
        Scope scope;
    } boards[] = {{0, Scope::AllTime}, {1, Scope::Month}, {2, Scope::Week}};
    for (const auto& b : boards) {
        KVTLocalLeaderboard* board = localManager->GetLeaderboard(localType, b.scope);
        bool badge = false;
        // A board with fewer than ten entries gets no badge. The same test keeps the loop below
        // within the entries.
        if (board && board->Count() >= 10 && localManager->hasUnviewedEntries && lastWonGameTime)
            for (std::size_t i = 0; i < 10; ++i)
                if (std::fabs((board->entries[i].date - *lastWonGameTime).TotalSeconds()) < 5.0)
                    badge = true;
        for (auto* e : instancedLayouts) e->SetTabBadge(b.tab, badge);
    }
}

void KVTLeaderboardController::ShowLeaderboardWithIndex(int index) {
    // The index is stored before any tab is activated, so a selection report for this same tab is
    // ignored by OnLeaderboardSelectionChanged.
    selectedLeaderboardIndex = index;
    if (leaderboardType == LeaderboardType::WinningDeal) {
        lastSelectedWinningDealLeaderboardIndex = index;
        if (!nativeTextHandler) {
            ShowDealBoard(index);
            return;
        }
        // The names the rows may show, drawn into one atlas first.
        std::vector<std::string> names;
        // Empty names are skipped and repeated ones drawn once. The linear search keeps the names
        // in the order they were added.
        auto add = [&names](const std::string& name) {
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        };
        for (const std::string& alias : playerAliases) add(alias);
        if (const KVTDealBoard* board = BoardAt(index))
            for (const KVTDealBoardEntry& entry : board->entries) add(entry.name);
        // The anonymous name is added in every case, as a row may need it even when no entry
        // carries it.
        add(KVTLocalization::Get(K::ANONYMOUS));
        const bool tablet = IsTablet();
        Engine::Handle<KVTLeaderboardController> self(this);
        nativeTextHandler->RenderTextToAtlas(
            names, tablet ? 22.0f : 45.0f, tablet ? 225.0f : 500.0f,
            [self, index](std::unique_ptr<Common::KVTNativeTextAtlas> atlas) {
                auto* c = self.Get();
                if (!c) return;
                // The controller owns the atlas. It has to be stored before the rows are filled,
                // since ShowDealBoard passes aliasAtlas on to them.
                c->aliasAtlas = std::move(atlas);
                c->ShowDealBoard(index);
            },
            Engine::Color{});
        return;
    }
    lastSelectedLocalLeaderboardIndex = index;
    // Any index other than 1 or 2 falls back to the all-time board.
    const Scope scope = index == 2 ? Scope::Week : index == 1 ? Scope::Month : Scope::AllTime;
    KVTLocalLeaderboard* board =
        localManager ? localManager->GetLeaderboard(localType, scope) : nullptr;
    for (auto* e : instancedLayouts) {
        if (auto* tabs = e->leaderboardToggle.Get()) tabs->SetToggleActive(index);
        // A missing board is shown as an empty list, which hides old rows and brings up the empty
        // message.
        e->ShowLocalRows(board ? FillLocalRows(*board, lastWonGameTime)
                               : std::vector<KVTLeaderboardRowText>{});
    }
}

const KVTDealBoard* KVTLeaderboardController::BoardAt(int index) const {
    // Tabs outside 0 to 2 and an unset callback both give null, so callers need just one check.
    return (index >= 0 && index <= 2 && dealBoards) ? dealBoards(index) : nullptr;
}

void KVTLeaderboardController::ShowDealBoard(int index) {
    const KVTDealBoard* board = BoardAt(index);
    for (auto* e : instancedLayouts) {
        if (auto* tabs = e->leaderboardToggle.Get()) tabs->SetToggleActive(index);
        // Without a board the tab is still marked as selected, but the rows and texts of the
        // layout stay untouched.
        if (!board) continue;
        // Too few headers give an empty text instead of a read past the end. A negative index does
        // not get this far, because BoardAt returned null for it.
        const std::string header =
            index < static_cast<int>(yourBestHeaders.size()) ? yourBestHeaders[index] : "";
        e->ShowDealView(
            FillDealRows(*board, index, playerAliases, anonymousAlias, header, currentWin),
            aliasAtlas.get());
    }
}

void KVTLeaderboardController::OnLeaderboardSelectionChanged(int index) {
    if (index == selectedLeaderboardIndex) return;
    // The sound plays when the selection moves away from a tab already shown; the first selection
    // is silent.
    if (selectedLeaderboardIndex != INVALID_LEADERBOARD_INDEX)
        KVTUIControlsHost::PlayAudioHook("defaultButtonTapSound");
    ShowLeaderboardWithIndex(index);
}

bool KVTLeaderboardController::HandleBackButtonPressed() {
    // The action is moved into a local before it runs, so a second press cannot close again and
    // the running function does not depend on this object staying alive.
    if (auto close = std::move(closeCB)) {
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        closeCB = nullptr;
        close();
    }
    return true;
}

void KVTLeaderboardController::ViewWasDismissed() {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        const Platform::AnalyticsParameters params{
            {"leaderboard_days", std::to_string(leaderboardsChangeCount)}};
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "LeaderboardClosed",
                            &params);
    }
    // Destruction comes last, after the day count has been read for the event.
    GetWorld().Destroy(GetObject());
}

bool KVTLeaderboardController::ShouldShowBannerAd() {
    return currentlyDisplayedElement && currentlyDisplayedElement->areBannerAdsSupported();
}

int KVTLeaderboardController::GetBannerAdPosition() {
    // Before any layout is displayed the position is 0.
    return currentlyDisplayedElement ? currentlyDisplayedElement->bannerAdPosition() : 0;
}

void KVTLeaderboardController::ShowBannerAd(
    std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition) {
    for (auto* e : instancedLayouts)
        if (e->bannerAd() && e->areBannerAdsSupported())
            ShowMenuBannerSlot(*e->bannerAd(), definition);
}

void KVTLeaderboardController::HideBannerAd() {
    // Unlike showing, hiding does not ask whether banners are supported; any existing slot is
    // cleared.
    for (auto* e : instancedLayouts)
        if (e->bannerAd()) HideMenuBannerSlot(*e->bannerAd());
}

std::string KVTLeaderboardController::GetBannerTrackingName() {
    // A known deal decides the name through its type, whatever the leaderboard type says. Without
    // one the result is "LeaderboardLocal" or "LeaderboardWinningDeal".
    if (currentDeal) return "Leaderboard" + std::string(Common::KVTDealTypeName(currentDeal->type));
    return std::string("Leaderboard") +
           (leaderboardType == LeaderboardType::Local ? "Local" : "WinningDeal");
}

bool KVTLeaderboardController::IsCovering() {
    return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
}

}  // namespace KVT::UI
