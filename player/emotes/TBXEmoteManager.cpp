/*
 * Decides which emotes and text banter lines may be played, passes them to the bubble of the
 * sending seat, and reacts once they appear. TryPlayEmote checks a request and attaches callbacks;
 * when the bubble starts showing it, the callback runs the celebration, statistics and analytics,
 * and may schedule a bot's reply, which comes back through TryPlayEmote. The statistics in
 * recentBanterStats feed the rate limits, so the turn, round and game hooks must be called as play
 * moves on. CreateBubbles has to run before anything can be shown. Callbacks that can outlive the
 * manager test the alive_ token first.
 */
#include "player/emotes/TBXEmoteManager.h"

#include <utility>

#include <algorithm>

#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTUtil.h"
#include "online/TBXIOnlineGameManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "player/profile/TBXPlayerProfileManager.h"

namespace TBX::Emotes {

using Config = TBXEmoteTextBanterConfiguration;

namespace {
KVT::Common::KVTRandom& Random() {
    return KVT::Common::KVTUtil::GetSharedRandom();
}

// Emotes sent over the whole install and in one round, and the times the
// reply tip showed: far above one a second of a long round or a life of play.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXEmoteManager",
    {{"ReplyFtueCount", 0, 100000},
     {"TotalEmotesUsedAllTime", 0, 100000000},
     {"TotalEmotesUsedForRound", 0, 100000},
     {"LastReplyFtueDate", KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks, true}}};
}  // namespace

// Starts a one-off countdown, through the timer manager when there is one and on the timer itself
// otherwise. The caller keeps the returned handle in order to stop the countdown early. done must
// hold a callable, since it is called without a test.
std::shared_ptr<KVT::Timer::KVTCountdownTimer> StartEmoteCountdown(float seconds,
                                                                   std::function<void()> done) {
    auto timer = std::make_shared<KVT::Timer::KVTCountdownTimer>(
        seconds, [done = std::move(done)](KVT::Timer::KVTTimerBase&) { done(); });
    if (auto* timers = KVT::Timer::KVTTimerManager::instance()) {
        timers->StartTimer(timer);
    } else {
        timer->Start();
    }
    return timer;
}

// A null configuration is replaced by a default one, so configuration_ is not null and the methods
// below use it without checking.
TBXEmoteManager::TBXEmoteManager(std::shared_ptr<const TBXEmoteConfiguration> configuration)
    : configuration_(configuration ? std::move(configuration)
                                   : std::make_shared<TBXEmoteConfiguration>()) {}

// Both countdowns capture this, so they are stopped before the members go. Their callbacks, and
// those left on requests that live longer than the manager, hold alive_ weakly and give up once it
// has expired.
TBXEmoteManager::~TBXEmoteManager() {
    *alive_ = false;
    if (scheduledReplyEmoteRequest) scheduledReplyEmoteRequest->Stop();
    if (scheduledShowingReplyFtue) scheduledShowingReplyFtue->Stop();
}

// --- Static queries ------------------------------------------------------------------

bool TBXEmoteManager::IsEmotesSupported() {
    return instance() && instance()->IsFeatureSupported();
}

// One kind of emote is enough. Being static, it asks instance() and not the object at hand, so
// methods such as DismissEmoteMenu and OnTouchStarted, which call it, do nothing useful while no
// instance is registered.
bool TBXEmoteManager::IsEmotesEnabled() {
    return instance() && (instance()->AreImageEmotesAvailableBySetting() ||
                          instance()->AreTextReactionsAvailableBySetting());
}

bool TBXEmoteManager::Static_IsBanterSupportedByApp() {
    return instance() && instance()->banterConfiguration() != nullptr;
}

// Bots react only outside online games; the text counterpart below has the same condition.
// TryPlayEmote applies both to requests marked as coming from a bot.
bool TBXEmoteManager::AreBotImageReactionsAvailableForCurrentGame() const {
    return IsFeatureSupported() && !IsOnlineGameInProgress() && AreImageEmotesAvailableBySetting();
}

bool TBXEmoteManager::AreTextReactionsAvailableBySetting() const {
    return IsFeatureSupported() && banterConfiguration() != nullptr && IsBanterViewableByApp();
}

bool TBXEmoteManager::AreBotTextReactionsAvailableForCurrentGame() const {
    return banterConfiguration() != nullptr && IsBanterViewableByApp() &&
           !IsOnlineGameInProgress() && AreTextReactionsAvailableBySetting();
}

TBXEmoteManager::Ptr TBXEmoteManager::CreateRequest(std::int32_t emoteId, float duration) const {
    return std::make_shared<TBXEmoteRequest>(emoteId, duration, false, true, TBXEmoteRequest::UNSET,
                                             nullptr);
}

// Replaces the whole set, so whatever the old bubbles held is lost and pointers obtained from
// GetBubble must not be kept across this call. The line width is copied from the banter
// configuration here; a later change there does not reach existing bubbles.
void TBXEmoteManager::CreateBubbles(std::size_t count) {
    bubbles_.assign(count, TBXPlayerBubble{});
    const auto* banter = banterConfiguration();
    for (TBXPlayerBubble& bubble : bubbles_) {
        if (banter) bubble.banterMaxCharsPerLine = banter->maxCharsDisplayableInOneLine;
        // The lookups capture this without the alive_ token, which works because the bubbles are
        // members of the manager and go away with it.
        bubble.SetLookups(
            [this](std::int32_t id) { return FindEmoteDefinitionById(id) != nullptr; },
            [this](const TBXEmoteRequest& request) {
                // Text already formatted on the request wins over the configured line. With
                // neither, the result is empty text.
                if (!request.formattedEmoteText.empty()) return request.formattedEmoteText;
                std::string text;
                if (const auto* config = banterConfiguration())
                    config->TryGetStringForLineId(request.lineId, text, false);
                return text;
            });
    }
}

// --- Lifecycle -------------------------------------------------------------------------

void TBXEmoteManager::DoFirstUpdate() {
    defaultEmoteShowDuration = configuration_->defaultEmoteShowDuration;
    // Set before the early return below, so a UI handed over later through SetEmoteUIManager still
    // receives its first update.
    firstUpdateDone_ = true;
    if (!emoteUIManager_) emoteUIManager_ = CreateEmoteUIManager();
    if (!emoteUIManager_) {
        KVT::Common::KVTLogger::LogError("Could not create or get emoteUIManager!");
        return;
    }
    emoteUIManager_->DoFirstUpdate();
    UpdateEmoteMenuIndicators(false);
}

// Accepts null to remove the UI. Before the manager's own first update the new UI is just stored,
// and DoFirstUpdate initialises it later; afterwards it is initialised here. This keeps a UI from
// being started twice.
void TBXEmoteManager::SetEmoteUIManager(std::unique_ptr<TBXIEmoteUIManager> ui) {
    // The old owner lets go of its screens before the new one takes over.
    emoteUIManager_.reset();
    emoteUIManager_ = std::move(ui);
    if (emoteUIManager_ && firstUpdateDone_) emoteUIManager_->DoFirstUpdate();
    UpdateEmoteMenuIndicators(false);
}

void TBXEmoteManager::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    // The clock moves first: celebrations are stamped with timeSinceStart and expire by it, and
    // callbacks fired from the bubbles below then see the time of this frame. It counts real time,
    // not scaled game time.
    timeSinceStart += timeVals.deltaRealTime();
    celebrations.CleanupExpiredParticleSystems(timeSinceStart);
    for (TBXPlayerBubble& bubble : bubbles_) bubble.DoUpdate(timeVals.deltaRealTime());
    if (emoteUIManager_) emoteUIManager_->DoUpdate(timeVals);
}

// Creates nothing. With this body DoFirstUpdate depends on SetEmoteUIManager having been called,
// and otherwise logs an error and returns.
std::unique_ptr<TBXIEmoteUIManager> TBXEmoteManager::CreateEmoteUIManager() {
    return nullptr;
}

// Closes the menu and, if asked, also hides what the app user's own bubble shows. Other seats'
// bubbles are left alone.
void TBXEmoteManager::DismissEmoteMenu(bool hideBubbleContent) {
    if (!IsEmotesEnabled()) return;
    if (emoteUIManager_) emoteUIManager_->CloseEmoteMenu();
    if (!hideBubbleContent) return;
    const int bubbleIndex = GetBubbleIndexForPlayer(configuration_->appUserPlayerIndex);
    if (TBXPlayerBubble* bubble = GetBubble(bubbleIndex)) bubble->Hide();
}

void TBXEmoteManager::AddEmoteMenuBlocker(const std::string& name) {
    if (emoteUIManager_) emoteUIManager_->AddEmoteMenuBlocker(name);
}

void TBXEmoteManager::RemoveEmoteMenuBlocker(const std::string& name) {
    if (emoteUIManager_) emoteUIManager_->RemoveEmoteMenuBlocker(name);
}

void TBXEmoteManager::ClearEmoteMenuBlockers() {
    if (emoteUIManager_) emoteUIManager_->ClearEmoteMenuBlockers();
}

namespace {
// Both numbers count from zero: page 0, slot 3 is "EquippedEmote_0_3". Loading and saving share
// this key, so a new format would lose the choices already stored.
std::string EquippedKey(std::size_t page, std::size_t slot) {
    return "EquippedEmote_" + std::to_string(page) + "_" + std::to_string(slot);
}
}  // namespace

// Restores the saved state, with counters and the date held to the ranges in kStoredKeys. The
// equipped slots are laid out from the configured pages and the save only fills them in, so the
// configuration must be complete before this runs, and saved slots beyond the layout are not read.
void TBXEmoteManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    hasOpenedEmoteMenu = reader.GetBool("HasOpenedEmoteMenu", false);
    replyFtueSeenCount = kStoredKeys.Clamp("ReplyFtueCount", reader.GetInt("ReplyFtueCount", 0));
    const auto never = KVT::System::DateTime::MinValue();
    lastReplyFtueDate = kStoredKeys.ClampDate(
        "LastReplyFtueDate", reader.GetDateTime("LastReplyFtueDate", never), never);
    hasFinishedReplyFtue = reader.GetBool("HasFinishedReplyFtue", false);
    LastKnownSelectedEmote = reader.GetString("LastKnownSelectedEmote", "").value_or("");
    TotalAmountEmotesUsedAllTime =
        kStoredKeys.Clamp("TotalEmotesUsedAllTime", reader.GetInt("TotalEmotesUsedAllTime", 0));
    TotalAmountEmotesUsedForRound =
        kStoredKeys.Clamp("TotalEmotesUsedForRound", reader.GetInt("TotalEmotesUsedForRound", 0));
    equippedEmotes.clear();
    for (std::size_t p = 0; p < configuration_->pages.size(); ++p) {
        std::vector<TBXEmoteButtonConfig> slots = configuration_->pages[p].buttonConfigs;
        if (SupportsEquippedEmoteMenu()) {
            for (std::size_t s = 0; s < slots.size(); ++s) {
                const std::string key = EquippedKey(p, s);
                const std::int32_t id = reader.GetInt(key, 0);
                // Zero stands for nothing stored. With an authored slot of 1002, a stored 1005
                // found in the catalogue takes its place; a stored 9999 that is not found is
                // logged and 1002 stays.
                if (id > 0 && FindEmoteDefinitionById(id)) {
                    slots[s] = {id, false, -1};
                } else if (id != 0 && id != slots[s].id) {
                    // The slot keeps its authored emote (which the save holds
                    // while nothing else is equipped).
                    KVT::Common::KVTLogger::LogError(
                        "Stored value \"" + key + "\" of " + std::to_string(id) +
                        " names no emote of the catalogue; the slot's own emote is used");
                }
            }
        }
        equippedEmotes.push_back(std::move(slots));
    }
    recentBanterStats.LoadMyData(reader);
}

// Starts from the authored slots and lays the given ids over them. Missing pages, missing slots,
// ids of zero or less and unknown ids leave the authored emote: ids 0 and 1005 over authored 1000
// and 1001 give 1000 and 1005. The argument must not be equippedEmotes itself, which is cleared
// before the argument is read.
void TBXEmoteManager::AssignEquippedEmotes(
    const std::vector<std::vector<TBXEmoteButtonConfig>>& newlyEquipped) {
    equippedEmotes.clear();
    for (std::size_t p = 0; p < configuration_->pages.size(); ++p) {
        std::vector<TBXEmoteButtonConfig> slots = configuration_->pages[p].buttonConfigs;
        if (SupportsEquippedEmoteMenu() && p < newlyEquipped.size()) {
            for (std::size_t s = 0; s < slots.size() && s < newlyEquipped[p].size(); ++s) {
                const std::int32_t id = newlyEquipped[p][s].id;
                if (id > 0 && FindEmoteDefinitionById(id)) slots[s] = {id, false, -1};
            }
        }
        equippedEmotes.push_back(std::move(slots));
    }
    if (emoteUIManager_) emoteUIManager_->RefreshEquippedEmoteMenu();
}

// Answers false when the profile screen cannot be viewed or no definitionNeedsToBeSeen callback is
// set; otherwise one definition that needs to be seen is enough.
bool TBXEmoteManager::HasEmoteDefinitionsNeededToBeBadged() const {
    if (!TBX::Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable() ||
        !definitionNeedsToBeSeen)
        return false;
    for (const TBXEmoteDefinition& d : configuration_->definitions)
        if (definitionNeedsToBeSeen(d.UniqueId())) return true;
    return false;
}

// The support test comes first because equippedEmotes also holds the authored slots when equipping
// is not supported, and those do not count as equipped.
bool TBXEmoteManager::IsEmoteCurrentlyEquipped(std::int32_t emoteId) const {
    if (!SupportsEquippedEmoteMenu()) return false;
    for (const auto& page : equippedEmotes)
        for (const TBXEmoteButtonConfig& slot : page)
            if (slot.id == emoteId) return true;
    return false;
}

void TBXEmoteManager::ResetPlayerAccountData() {
    if (SupportsEquippedEmoteMenu()) {
        // An empty list puts the authored emotes back in all slots and refreshes the menu.
        AssignEquippedEmotes({});
    }
    hasFinishedReplyFtue = false;
    // Zero also brings back the block in TryPlayEmote that holds back most bot lines until the
    // reply tip has been shown.
    replyFtueSeenCount = 0;
    lastReplyFtueDate = KVT::System::DateTime::MinValue();
    hasOpenedEmoteMenu = false;
}

void TBXEmoteManager::ReloadEmoteAssets() {
    if (emoteUIManager_) emoteUIManager_->RefreshEquippedEmoteMenu();
}

// Remembers whether the menu was open as the touch began. Without this, the release of the very
// touch that opened the menu could close it again.
void TBXEmoteManager::OnTouchStarted(Engine::Vector3) {
    wasEmoteMenuShowingOnTouchStart =
        IsEmotesEnabled() && emoteUIManager_ && emoteUIManager_->IsEmoteMenuShowing();
}

void TBXEmoteManager::OnTouchEnded(Engine::Vector3 worldPoint) {
    // The exchange stands first so that the flag is used up by this release whatever the other
    // conditions say.
    if (!std::exchange(wasEmoteMenuShowingOnTouchStart, false) || !IsEmotesEnabled() ||
        !emoteUIManager_ || !emoteUIManager_->IsEmoteMenuShowing() || !emoteMenuWorldBounds)
        return;
    const auto box = emoteMenuWorldBounds();
    if (!box) return;
    const auto& [low, high] = *box;
    // The edges count as inside, and depth is ignored. Only a release outside closes the menu, and
    // it hides the user's bubble as well.
    const bool inside = worldPoint.x >= low.x && worldPoint.x <= high.x && worldPoint.y >= low.y &&
                        worldPoint.y <= high.y;
    if (!inside) DismissEmoteMenu(true);
}

void TBXEmoteManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetBool("HasOpenedEmoteMenu", hasOpenedEmoteMenu);
    writer.SetInt("ReplyFtueCount", replyFtueSeenCount);
    writer.SetDateTime("LastReplyFtueDate", lastReplyFtueDate);
    writer.SetBool("HasFinishedReplyFtue", hasFinishedReplyFtue);
    writer.SetString("LastKnownSelectedEmote", LastKnownSelectedEmote);
    writer.SetInt("TotalEmotesUsedAllTime", TotalAmountEmotesUsedAllTime);
    writer.SetInt("TotalEmotesUsedForRound", TotalAmountEmotesUsedForRound);
    if (SupportsEquippedEmoteMenu()) {
        for (std::size_t p = 0; p < equippedEmotes.size(); ++p) {
            for (std::size_t s = 0; s < equippedEmotes[p].size(); ++s) {
                // Slots without a positive id are not written; LoadMyData treats an absent key as
                // the authored emote.
                if (equippedEmotes[p][s].id > 0)
                    writer.SetInt(EquippedKey(p, s), equippedEmotes[p][s].id);
            }
        }
    }
    recentBanterStats.SaveMyData(writer);
}

// --- Playing ---------------------------------------------------------------------------

const TBXEmoteDefinition* TBXEmoteManager::FindEmoteDefinitionById(std::int32_t id) const {
    return configuration_->FindDefinition(id);
}

std::shared_ptr<Engine::Sprite> TBXEmoteManager::GetEmoteSprite(std::int32_t emoteId) const {
    using TBX::Assets::TBXAssetBundleAssetManager;
    auto* assets = TBXAssetBundleAssetManager::instance();
    return assets ? assets->GetOrCreateSpriteById(
                        emoteId, TBXAssetBundleAssetManager::EMOTES_ASSET_BUNDLE_TYPE)
                  : nullptr;
}

// Null for an index outside the current set, including the negative ones, so callers must test the
// result.
TBXPlayerBubble* TBXEmoteManager::GetBubble(int bubbleIndex) {
    if (bubbleIndex < 0 || static_cast<std::size_t>(bubbleIndex) >= bubbles_.size()) return nullptr;
    return &bubbles_[static_cast<std::size_t>(bubbleIndex)];
}

bool TBXEmoteManager::IsEmoteBubbleShowing(int bubbleIndex) const {
    if (bubbleIndex < 0 || static_cast<std::size_t>(bubbleIndex) >= bubbles_.size()) return false;
    return bubbles_[static_cast<std::size_t>(bubbleIndex)].IsVisible();
}

// The single way to a bubble, for the user's own emotes and for bots' replies. A request that may
// not be played is dropped silently. An accepted one is modified on the way: its celebration flag
// is settled and callbacks are attached, so a fresh request should be used for each play.
void TBXEmoteManager::TryPlayEmote(int seat, const Ptr& request) {
    if (request == nullptr) return;
    const Config* config = banterConfiguration();
    if (request->isFromBot) {
        if (request->IsImageEmote() && !AreBotImageReactionsAvailableForCurrentGame()) return;
        if (request->IsTextBanterEmote() && !AreBotTextReactionsAvailableForCurrentGame()) return;
    }
    if (request->IsTextBanterEmote()) {
        if (!IsBanterViewableByApp() || config == nullptr) return;
        const std::int32_t trigger = config->GetTriggerId(request->lineId);
        // Until the reply tip has been shown once, bots may send only tutorial lines and lines
        // whose trigger is exempt.
        if (replyFtueSeenCount < 1 && request->isFromBot && !IsTriggerIdBanterReplyFTUE(trigger) &&
            !IsTriggerExemptFromPreReplyFtueBlock(trigger))
            return;
        HandleLeagueAvatarOverride(seat, request);
    } else {
        const TBXEmoteDefinition* definition = FindEmoteDefinitionById(request->emoteId);
        if (definition == nullptr) return;
        if (!request->suppressAutomaticCelebrationEffects) {
            if (definition->usesCelebrationEffect) request->usesCelebrationEffect = true;
            if (definition->IsPremiumOption()) {
                // Replaces what the line above may have set. The app user's premium emotes
                // celebrate each time; another seat's only the first time in a round. If seat 2
                // sends two, the first finds the set without 2 and celebrates, the second does
                // not. The seat must therefore be inserted after the test.
                request->usesCelebrationEffect =
                    seat == GetAppUserIndex() ||
                    !playerIndexesThatHaveSentAPremiumEmoteThisRound.contains(seat);
                playerIndexesThatHaveSentAPremiumEmoteThisRound.insert(seat);
            }
        }
    }
    std::weak_ptr<bool> alive = alive_;
    HandleSpecialOpponentEmoteOverride(seat, request);
    // Pairs with the blocker added when the emote starts showing: the user cannot open the menu
    // while their own emote is up, and the end of the emote lifts the block.
    if (seat == GetAppUserIndex()) {
        request->WithEmoteFinishedShowingCallback([this, alive] {
            if (!alive.expired()) RemoveEmoteMenuBlocker(std::string(BLOCKER_EMOTING));
        });
    }
    const int bubbleIndex = GetBubbleIndexForPlayer(seat);
    TBXPlayerBubble* bubble = GetBubble(bubbleIndex);
    // A request of this id clears the bubble first instead of meeting an emote still on show.
    if (bubble && request->emoteId == TBXEmoteConfiguration::EmoteText_BotText)
        bubble->CancelCurrentEmote(false);
    // The request holds this callback, so it holds the request only weakly.
    std::weak_ptr<TBXEmoteRequest> weakRequest = request;
    // Runs when the bubble really starts to show the request, not when it is handed over, so
    // statistics, events and replies cover only emotes that appeared. A bubble without a recorded
    // position gets a default vector for its celebration.
    request->WithEmoteStartedShowingCallback([this, alive, seat, weakRequest, bubbleIndex] {
        const std::shared_ptr<TBXEmoteRequest> request = weakRequest.lock();
        if (alive.expired() || !request) return;
        const auto at = static_cast<std::size_t>(bubbleIndex);
        celebrations.TryShowCelebrationEmoteVFX(
            bubbleIndex, *request,
            at < bubbleWorldPositions.size() ? bubbleWorldPositions[at] : Engine::Vector3{},
            celebrationFocusPoint, timeSinceStart);
        if (seat == GetAppUserIndex()) AddEmoteMenuBlocker(std::string(BLOCKER_EMOTING));
        OnTextBanterEmoteShown(seat, request);
        onEmoteShown.Trigger(seat, *request);
        // A strong reference: the latest shown request stays alive until the next one replaces it.
        lastEmoteShown = {timeSinceStart, seat, request};
    });
    if (bubble) bubble->TryPlayEmote(request);
}

namespace {
void Log(std::string_view name, const KVT::Platform::AnalyticsParameters* parameters) {
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, name, parameters);
}
}  // namespace

// The hook receives parameters as passed, which may be null, as in OnOpenEmoteMenu, so it has to
// cope with that. Its result is kept in a local because Log takes a pointer to it.
void TBXEmoteManager::LogWithDealType(std::string_view name,
                                      const KVT::Platform::AnalyticsParameters* parameters) const {
    if (!addParametersForDealType) {
        Log(name, parameters);
        return;
    }
    const KVT::Platform::AnalyticsParameters withDealType = addParametersForDealType(parameters);
    Log(name, &withDealType);
}

void TBXEmoteManager::PopulatePlayerData(KVT::Common::KVTPlayerData& playerData) const {
    playerData["stat_emotes_used"] = TotalAmountEmotesUsedAllTime;
}

// The signal and the analytics go out before the local play and do not depend on its outcome. Text
// lines are sent by line id, image emotes by emote id.
void TBXEmoteManager::PlayEmoteAndSendEmoteRequestSignal(int seat, const Ptr& request) {
    if (request == nullptr) return;
    const bool isTextLine = request->IsTextBanterEmote();
    SendEmoteRequest(seat, isTextLine ? request->lineId : request->emoteId, isTextLine);
    TryPlayEmote(seat, request);
}

bool TBXEmoteManager::IsOnlineGameInProgress() const {
    return TBX::Online::TBXIOnlineGameManager::IsPlayingAnOnlineGame();
}

void TBXEmoteManager::SendEmoteRequest(int seat, std::int32_t id, bool isTextLine) {
    // Counts this use first, so the total reported below includes it: a stored 41 is sent as 42.
    UpdateEmoteUsedAnalytics(id);
    KVT::Platform::AnalyticsParameters p;
    const Config* config = banterConfiguration();
    const std::int32_t trigger = config ? config->GetTriggerId(id) : -1;
    // A text line whose trigger cannot be found is reported like an image emote, by its bare id.
    if (isTextLine && trigger != -1) {
        p["parameter_trigger_id"] = std::to_string(trigger);
        p["parameter_line_id"] = std::to_string(id);
        p["parameter_is_reply"] = IsRecentEnoughToBeAReply() ? "True" : "False";
    } else {
        p["parameter_emote_selected"] = std::to_string(id);
    }
    p["parameter_emote_used"] = std::to_string(TotalAmountEmotesUsedAllTime);
    LogWithDealType("EmoteWheelSelected", &p);
    using TBX::Online::TBXIOnlineGameManager;
    if (TBXIOnlineGameManager::IsPlayingAnOnlineGameInAnActiveGameRoom())
        TBXIOnlineGameManager::instance()->appAttachment()->SendEmoteRequest(seat, id);
}

void TBXEmoteManager::OnOpenEmoteMenu() {
    hasOpenedEmoteMenu = true;
    isEmoteMenuShowing = true;
    for (TBXIEmoteMenuBlockedUI* ui : mutuallyExclusiveUIElements)
        if (ui) ui->OnEmoteMenuShown();
    LogWithDealType("EmoteWheelClick", nullptr);
    // Logged in addition to the normal event while the tutorial waits for the user's answer, and
    // without the deal type parameters.
    if (isReplyFtueBotResponseReady) Log("EmoteWheelClickBanterFTUE", nullptr);
}

void TBXEmoteManager::OnCloseEmoteMenu() {
    isEmoteMenuShowing = false;
    for (TBXIEmoteMenuBlockedUI* ui : mutuallyExclusiveUIElements)
        if (ui) ui->OnEmoteMenuHid();
}

void TBXEmoteManager::ReportEmoteButtonClicked(const TBXEmoteButtonConfig& config) {
    if (config.isNextPageButton) LogWithDealType("EmoteWheelNext", nullptr);
}

void TBXEmoteManager::SendImageReactionsSettingChangedEvent(bool newValue) {
    Log(newValue ? "SettingShowReactionsOn" : "SettingShowReactionsOff", nullptr);
}

void TBXEmoteManager::SendTextReactionsSettingChangedEvent(bool newValue) {
    Log(newValue ? "SettingShowTextReactionsOn" : "SettingShowTextReactionsOff", nullptr);
}

void TBXEmoteManager::SendBanterEvent(const std::string& name, int seat,
                                      const TBXEmoteRequest& request, bool withCondition) const {
    const Config* config = banterConfiguration();
    KVT::Platform::AnalyticsParameters p;
    p["parameter_line_id"] = std::to_string(request.lineId);
    p["parameter_trigger_id"] = std::to_string(config ? config->GetTriggerId(request.lineId) : -1);
    if (withCondition) {
        p["parameter_trigger_condition"] = GetBanterTriggerCondition(request);
        if (seat != GetAppUserIndex()) p["parameter_is_special_opponent"] = "False";
    }
    Log(name, &p);
}

void TBXEmoteManager::UpdateEmoteUsedAnalytics(std::int32_t id) {
    LastKnownSelectedEmote = std::to_string(id);
    ++TotalAmountEmotesUsedAllTime;
    ++TotalAmountEmotesUsedForRound;
}

// Clearing the set lets the first premium emote of each seat celebrate again. The banter counters
// of the round are not touched here; UpdatePastRoundStatistics moves those on.
void TBXEmoteManager::ResetEmotesForNewRound() {
    TotalAmountEmotesUsedForRound = 0;
    playerIndexesThatHaveSentAPremiumEmoteThisRound.clear();
}

// Records a text line that has just appeared, chooses its analytics event and, for the app user's
// lines, looks for a bot to answer. Bot lines get no answer here, which keeps replies from setting
// off further replies.
void TBXEmoteManager::OnTextBanterEmoteShown(int seat, const Ptr& request) {
    const Config* config = banterConfiguration();
    if (request->IsImageEmote() || config == nullptr) return;
    recentBanterStats.UpdateBanterShownStatistics(seat == GetAppUserIndex(), *request, *config);
    // Taken before a bot line sets the turn counter to zero, so the answer does not reflect that
    // reset.
    const bool answer = IsRecentEnoughToBeAReply();
    if (request->isFromBot) numTurnsSinceLastReplyableBanterThisRound = 0;
    if (IsTriggerIdBanterReplyFTUE(config->GetTriggerId(request->lineId))) {
        SendBanterEvent("TextEmoteSentFTUE", seat, *request, false);
    } else {
        const std::string sent = GetBanterSentEventName(seat);
        SendBanterEvent(sent, seat, *request, true);
        if (sent == "TextEmoteSentPlayer" && answer) {
            // Has to be read before the reply is scheduled at the end, because
            // ScheduleReplyRequest clears this flag.
            if (isReplyFtueBotResponseReady) {
                SendBanterEvent("TextEmoteReplyFTUE", seat, *request, false);
            } else {
                SendBanterEvent(GetBanterReplyEventName(seat), seat, *request, true);
            }
        }
    }
    int replySeat = -1;
    Ptr reply;
    if (seat == GetAppUserIndex() && TryGetBanterReply(*request, replySeat, reply))
        ScheduleReplyRequest(replySeat, reply);
}

// --- Rate limits --------------------------------------------------------------------------

std::int32_t TBXEmoteManager::GetLimitBase(std::int32_t count, std::int32_t soft, std::int32_t hard,
                                           const std::vector<std::int32_t>& chances) {
    // The result is the limit the caller compares the count with, and a negative value means no
    // limit. At the hard limit no draw is made.
    if (hard >= 0 && count >= hard) return hard;
    if (!chances.empty() && soft >= 0 && count >= soft) {
        // The first chance belongs to the soft limit itself, and the last one serves for all
        // higher counts. With soft 2, hard 5 and chances 70 and 30, a count of 2 uses 70 and
        // counts of 3 and 4 use 30.
        const std::size_t at =
            std::min<std::size_t>(static_cast<std::size_t>(count - soft), chances.size() - 1);
        const std::int32_t chance = std::clamp(chances[at], 0, 100);
        // The chance is that of being let through: with 70, a draw below 30 returns the soft
        // limit, which the count has already reached, so the caller blocks. Other draws return the
        // hard limit.
        if (Random().Next(100) < 100 - chance) return soft;
    }
    return hard;
}

// Removes from options what bots may not say now and keeps the order of the rest. Entries without
// a request always go when the list is not empty; without a banter configuration nothing else is
// limited. Replies and lines started by bots have separate counters and limits.
void TBXEmoteManager::FilterOutRateLimitedBanterOptions(std::vector<BanterOption>& options,
                                                        bool forReplies) {
    if (options.empty()) return;
    std::erase_if(options, [](const BanterOption& o) { return o.first == nullptr; });
    const Config* config = banterConfiguration();
    if (options.empty() || config == nullptr) return;
    const bool chatty = AreChattyBanterBotsEnabled();
    const bool v2 = config->useV2Limits;
    const TBXBanterEmoteStatistics& s = recentBanterStats;
    // Removals are marked first and carried out at the end, so the indexes stay valid across the
    // two passes below.
    std::vector<bool> remove(options.size(), false);
    auto triggerOf = [config](const BanterOption& o) {
        return config->GetTriggerId(o.first->lineId);
    };
    if (forReplies) {
        const auto soft = config->GetRepliesToPlayerPerRoundSoftLimit(chatty);
        // The soft limit is drawn once for the whole list, so the options share one outcome and
        // differ only by their modifiers.
        const std::int32_t limit =
            GetLimitBase(s.numBotReplyBantersSeenThisRound, soft.limit,
                         config->GetRepliesToPlayerPerRoundHardLimit(chatty), soft.chances);
        for (std::size_t i = 0; i < options.size(); ++i) {
            const std::int32_t l =
                limit + (v2 ? config->GetLimitMod(triggerOf(options[i]), chatty) : 0);
            if (l >= 0 && s.numBotReplyBantersSeenThisRound >= l) remove[i] = true;
        }
    } else {
        const std::int32_t trick = config->GetMaxBantersPerTrickHardLimit(chatty);
        for (std::size_t i = 0; i < options.size(); ++i) {
            const std::int32_t t = triggerOf(options[i]);
            // The trick limit spares triggers that ignore round and trick limits. The two checks
            // after it do not: a trigger bots have already started this round is out, and so is
            // one that has reached its cap for the game. A cap below 1 means none.
            if (trick >= 0 && s.numBotInitiatedBantersSeenThisTrick >= trick &&
                !config->IgnoresRoundAndTrickLimit(t))
                remove[i] = true;
            if (s.botInitiatedTriggerIdsSeenThisRound.contains(t)) remove[i] = true;
            const std::int32_t perGame = config->GetMaxOccurrencesTriggerPerGame(t, chatty);
            const auto seen = s.botTriggerIDsSeenThisGame.find(t);
            if (perGame >= 1 && seen != s.botTriggerIDsSeenThisGame.end() &&
                seen->second >= perGame)
                remove[i] = true;
        }
        const auto soft = config->GetMaxBantersPerRoundSoftLimit(chatty);
        const std::int32_t limit =
            GetLimitBase(s.numBotInitiatedBantersSeenThisRound, soft.limit,
                         config->GetMaxBantersPerRoundHardLimit(chatty), soft.chances);
        for (std::size_t i = 0; i < options.size(); ++i) {
            const std::int32_t t = triggerOf(options[i]);
            if (config->IgnoresRoundAndTrickLimit(t)) continue;
            // With a limit of 3 and a modifier of 1 the option is blocked once four lines have
            // been seen. Without V2 limits the modifier is ignored.
            const std::int32_t l = limit + (v2 ? config->GetLimitMod(t, chatty) : 0);
            if (l >= 0 && s.numBotInitiatedBantersSeenThisRound >= l) remove[i] = true;
        }
    }
    // Relies on erase_if asking about the options once each from front to back, so the counter
    // stays in step with the marks.
    std::size_t i = 0;
    std::erase_if(options, [&](const BanterOption&) { return remove[i++]; });
}

// Runs the filter on a list of one, so a null request counts as limited. The soft limit may draw a
// random number, so two calls with the same request can differ; ask once and keep the answer.
bool TBXEmoteManager::ShouldBanterBeRateLimited(int seat, const Ptr& request, bool forReplies) {
    std::vector<BanterOption> one{{request, seat}};
    FilterOutRateLimitedBanterOptions(one, forReplies);
    return one.empty();
}

// --- Replies --------------------------------------------------------------------------------

bool TBXEmoteManager::ShouldMakeBanterReply(const TBXEmoteRequest& playerLine) {
    if (!AreBotTextReactionsAvailableForCurrentGame() || playerLine.isFromBot) return false;
    // The answer promised by the reply tip skips the chance below, though the rate limits still
    // apply in GetBanterReply.
    if (isReplyFtueBotResponseReady) return true;
    const std::int32_t shown = recentBanterStats.numBotTextEmotesThisTurn;
    // The first bot text of a turn is certain, the second has an even chance, and after two there
    // is no reply.
    const double chance = shown == 0 ? 100.0 : shown == 1 ? 50.0 : 0.0;
    return chance > 0.0 && Random().NextDouble() * 100.0 <= chance;
}

TBXEmoteManager::Ptr TBXEmoteManager::GetTextReplyRequestToTrigger(
    std::int32_t playerTrigger) const {
    return TBXEmoteRequest::GetTextTriggerRequest(Config::GetReplyTriggerId(playerTrigger));
}

TBXEmoteManager::BanterOption TBXEmoteManager::GetBanterReply(const TBXEmoteRequest& playerLine) {
    const Config* config = banterConfiguration();
    const int n = GetCurrentNumberOfPlayers();
    if (config == nullptr || n < 2) return {nullptr, -1};
    const int r = Random().Next(n - 1);
    // Picks among the other seats with equal weight by drawing from one seat fewer and swapping
    // the user's own seat for the last. With four players and the user at 1, draws of 0, 1 and 2
    // give seats 0, 3 and 2. If the user sits last, the draw cannot hit that seat.
    const int seat = r == GetAppUserIndex() ? n - 1 : r;
    Ptr request = GetTextReplyRequestToTrigger(config->GetTriggerId(playerLine.lineId));
    if (request == nullptr || ShouldBanterBeRateLimited(seat, request, true)) return {nullptr, -1};
    return {request, seat};
}

bool TBXEmoteManager::TryGetBanterReply(const TBXEmoteRequest& playerLine, int& seat,
                                        Ptr& request) {
    // Reset first, so a refusal does not leave older values of the caller in place.
    seat = -1;
    request = nullptr;
    if (!ShouldMakeBanterReply(playerLine)) return false;
    std::tie(request, seat) = GetBanterReply(playerLine);
    return request != nullptr && seat >= 0 && seat < GetCurrentNumberOfPlayers();
}

// Plays the bot's answer after part of the text show time: 4 seconds at 50 percent is a delay of
// 2. One reply can be pending, and a newer one replaces it. Scheduling also uses up the tutorial's
// promised answer.
void TBXEmoteManager::ScheduleReplyRequest(int seat, const Ptr& request) {
    const Config* config = banterConfiguration();
    if (config == nullptr || request == nullptr) return;
    ClearScheduledReplyRequest();
    isReplyFtueBotResponseReady = false;
    std::weak_ptr<bool> alive = alive_;
    scheduledReplyEmoteRequest = StartEmoteCountdown(
        config->defaultTextEmoteShowDuration * config->replyDelayPercentage / 100.0f,
        [this, alive, seat, request] {
            if (alive.expired()) return;
            scheduledReplyEmoteRequest.reset();
            // Weak because the request stores this callback; a strong pointer would make the
            // request keep itself alive.
            std::weak_ptr<TBXEmoteRequest> weak = request;
            request->WithEmoteStartedShowingCallback([this, alive, seat, weak] {
                const std::shared_ptr<TBXEmoteRequest> shown = weak.lock();
                if (!alive.expired() && shown)
                    SendBanterEvent(GetBanterReplyEventName(seat), seat, *shown, true);
            });
            // The checks run again at this moment, so a reply is dropped if bot texts became
            // unavailable during the delay.
            TryPlayEmote(seat, request);
        });
}

void TBXEmoteManager::CancelAllAnimations(std::optional<int> pageToDisplay) {
    if (emoteUIManager_) emoteUIManager_->CancelAllAnimations(pageToDisplay);
    ClearScheduledReplyRequest();
    CancelScheduledShowBanterFtue();
}

void TBXEmoteManager::ClearScheduledReplyRequest() {
    if (scheduledReplyEmoteRequest) scheduledReplyEmoteRequest->Stop();
    scheduledReplyEmoteRequest.reset();
}

// Leaves out the given seat, the app user and the excluded seats; a null set excludes nobody. With
// four players, the user at 0, seat 2 and an excluded 3, only seat 1 remains. The result is -1
// when no candidate is left.
int TBXEmoteManager::ChooseRandomPlayer(int seat, const std::set<int>* excluded) {
    std::vector<int> candidates;
    for (int s = 0; s < GetCurrentNumberOfPlayers(); ++s) {
        if (s != seat && s != GetAppUserIndex() && !(excluded && excluded->contains(s)))
            candidates.push_back(s);
    }
    if (candidates.empty()) return -1;
    return candidates[static_cast<std::size_t>(
        Random().Next(static_cast<std::int32_t>(candidates.size())))];
}

// --- Reply tutorial -----------------------------------------------------------------------

bool TBXEmoteManager::CanShowReplyFtue() {
    if (hasFinishedReplyFtue) return false;
    const double days = (KVT::Common::KVTDateTime::Now() - lastReplyFtueDate).TotalDays();
    // The tip may appear at once the first time, a full day after the first showing and three days
    // after the second. Shown once 20 hours ago, it has to wait; at 30 hours it may come.
    switch (replyFtueSeenCount) {
        case 0:
            return true;
        case 1:
            return days >= 1.0;
        case 2:
            return days >= 3.0;
        default:
            // This query changes state: after three showings it marks the tutorial finished, and
            // the test at the top then answers alone.
            hasFinishedReplyFtue = true;
            return false;
    }
}

// A new call replaces the pending countdown. When it runs out, the UI manager opens the tip if
// there is one, otherwise the manager's own method does.
void TBXEmoteManager::ScheduleShowingReplyFtueInSeconds(float seconds) {
    if (scheduledShowingReplyFtue) scheduledShowingReplyFtue->Stop();
    std::weak_ptr<bool> alive = alive_;
    scheduledShowingReplyFtue = StartEmoteCountdown(seconds, [this, alive] {
        if (alive.expired()) return;
        scheduledShowingReplyFtue.reset();
        const bool opened =
            emoteUIManager_ ? emoteUIManager_->TryOpenReplyBubbleFtue() : TryOpenReplyBubbleFtue();
        // Opening can succeed while the menu is already up and no bubble appears; such a case does
        // not count as a showing.
        if (opened && replyBubbleShowing) OnReplyFtueSucceeded();
    });
}

void TBXEmoteManager::CancelScheduledShowBanterFtue() {
    // The handle moves to a local first, which keeps the timer alive through the call even if the
    // scheduled callback runs and resets the member.
    if (auto timer = std::move(scheduledShowingReplyFtue)) timer->StopAndCallCompleteDelegate();
    scheduledShowingReplyFtue.reset();
}

// Counts one showing of the tip and starts the waiting time of CanShowReplyFtue from now. It also
// promises a reply to the user's next line and, with the count at 1 or more, lifts the block on
// bot lines in TryPlayEmote.
void TBXEmoteManager::OnReplyFtueSucceeded() {
    isReplyFtueBotResponseReady = true;
    ++replyFtueSeenCount;
    lastReplyFtueDate = KVT::Common::KVTDateTime::Now();
    if (isEmoteMenuShowing) hasFinishedReplyFtue = true;
}

void TBXEmoteManager::MarkReplyFtueFinished() {
    // Without effect until the tip has been shown at least once, so the tutorial cannot be
    // finished unseen.
    if (replyFtueSeenCount > 0) hasFinishedReplyFtue = true;
}

bool TBXEmoteManager::TryOpenReplyBubbleFtue() {
    if (!Static_IsBanterSupportedByApp() || !IsBanterViewableByApp() || !CanShowReplyFtue())
        return false;
    // With the menu open no bubble is shown, yet the result is still true; callers read
    // replyBubbleShowing to tell the two apart.
    if (!isEmoteMenuShowing) replyBubbleShowing = true;
    return true;
}

// The bubble closes in any case; the result tells only whether banter can be used.
bool TBXEmoteManager::TryCloseReplyBubbleFtue() {
    replyBubbleShowing = false;
    return Static_IsBanterSupportedByApp() && IsBanterViewableByApp();
}

// --- Game-flow hooks ------------------------------------------------------------------------

void TBXEmoteManager::UpdatePastTurnStatistics() {
    recentBanterStats.UpdatePastTurnStatistics();
    // -1 means no bot line yet this round and must stay so. A bot line sets 0, and two turns later
    // the value is 2.
    if (numTurnsSinceLastReplyableBanterThisRound != -1)
        ++numTurnsSinceLastReplyableBanterThisRound;
}

void TBXEmoteManager::UpdatePastRoundStatistics() {
    // The end of a round also ends its last turn and trick, so callers need not call those hooks
    // again. The turn counter is set to -1 last because the turn hook may raise it.
    UpdatePastTurnStatistics();
    UpdatePastTrickStatistics();
    recentBanterStats.UpdatePastRoundStatistics();
    numTurnsSinceLastReplyableBanterThisRound = -1;
}

void TBXEmoteManager::UpdatePastGameStatistics() {
    UpdatePastRoundStatistics();
    recentBanterStats.UpdatePastGameStatistics();
}

// --- Indicators -----------------------------------------------------------------------------

void TBXEmoteManager::AddEmoteMenuIndicatorBlocker(const std::string& name) {
    // A name is held once however often it is added, so one removal lifts it; blockers are not
    // counted.
    if (std::find(emoteMenuIndicatorBlockers.begin(), emoteMenuIndicatorBlockers.end(), name) !=
        emoteMenuIndicatorBlockers.end())
        return;
    emoteMenuIndicatorBlockers.push_back(name);
    UpdateEmoteMenuIndicators(false);
}

void TBXEmoteManager::RemoveEmoteMenuIndicatorBlocker(const std::string& name) {
    std::erase(emoteMenuIndicatorBlockers, name);
    UpdateEmoteMenuIndicators(false);
}

// Works out two separate states for the icons: whether they are visible, and whether they look
// usable. An open reply bubble or a menu that cannot open dims them without hiding them.
// hideCompletely is not remembered, so the next call with false can show them again.
void TBXEmoteManager::UpdateEmoteMenuIndicators(bool hideCompletely) {
    indicatorsShown = emoteMenuIndicatorBlockers.empty() && !hideCompletely && IsEmotesEnabled();
    indicatorsUndimmed =
        emoteUIManager_ && emoteUIManager_->CanOpenEmoteMenu() && !IsReplyBubbleActive();
    // Handles whose image is gone are dropped first, which lets the loop below use Get() without a
    // test.
    std::erase_if(emoteMenuIndicators, [](const auto& image) { return image.Get() == nullptr; });
    for (const auto& handle : emoteMenuIndicators) {
        Engine::UI::Image* image = handle.Get();
        if (image->GetObject().IsActiveSelf() != indicatorsShown)
            image->GetObject().SetActive(indicatorsShown);
        image->SetColor(indicatorsUndimmed ? undimmedEmoteMenuIndicatorColor
                                           : dimmedEmoteMenuIndicatorColor);
    }
}

void TBXEmoteManager::AddEmoteMenuIndicator(Engine::UI::Image& image) {
    // Compares by address, so adding the same image twice keeps one handle. The update below gives
    // a new icon the current state at once.
    const bool known = std::any_of(emoteMenuIndicators.begin(), emoteMenuIndicators.end(),
                                   [&image](const auto& h) { return h.Get() == &image; });
    if (!known) emoteMenuIndicators.emplace_back(&image);
    UpdateEmoteMenuIndicators(false);
}

}  // namespace TBX::Emotes
