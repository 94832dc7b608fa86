/*
 * Runs the results screen: it builds one element set per supported layout and passes texts,
 * buttons and state to all of them, so a rotation finds the new layout already filled in. Init
 * picks the templates and wires the buttons; the setters and AttachCustomContent need the
 * instances it creates. The view then goes through will-be-shown, was-shown, will-be-dismissed and
 * was-dismissed, which fade the background, attach, open and detach the cross-promotion tray, and
 * notify the modular contents. DoUpdate drives the countdown to midnight, the contents and the
 * no-ads timers between those steps. The last step destroys the object.
 */
#include "game/results/KVTResultsController.h"

#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTICrossPromoManager.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIPuzzleManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::UI {

void KVTResultsController::DescribeFields(Engine::FieldTable<KVTResultsController>& t) {
    KVTMultiLayoutUI<KVTResultsElements>::DescribeFields(
        t.As<KVTMultiLayoutUI<KVTResultsElements>>());
    t.Field("background", &KVTResultsController::background)
        .Field("alternatePrefabsForCrossPromoTraySupport",
               &KVTResultsController::alternatePrefabsForCrossPromoTraySupport);
}

// Templates are swapped before the base Init runs, and the instances in instancedLayouts are used
// only after it.
void KVTResultsController::Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) {
    usingAlternatePrefabs = false;
    const KVTResultsTrayScreen screen = trayScreen ? trayScreen() : KVTResultsTrayScreen{};
    auto* tray = resultsScreenCrossPromoTray;
    // The screen's long side over its short side.
    const float r = screen.heightOverWidth;
    // Taking the larger of the ratio and its inverse makes the result independent of rotation: 0.5
    // in landscape and 2.0 in portrait both give 2.0. A ratio of zero or less gives 0 and avoids
    // the division.
    const float aspect = r > 0.0f ? std::max(r, 1.0f / r) : 0.0f;
    // The alternate templates need a tray that asks for them and is ready, plus enough room: a
    // tablet passes at once, a phone only when its screen is long enough.
    if (tray && tray->UsesAlternateResultsLayout() &&
        !alternatePrefabsForCrossPromoTraySupport.empty() && tray->IsResultScreenTrayReady() &&
        (screen.isTablet || aspect >= GAME_RESULTS_TRAY_SMALL_PHONE_CUTOFF)) {
        for (const TemplatePtr& alternate : alternatePrefabsForCrossPromoTraySupport) {
            if (!alternate) continue;
            const KVTLayout a = MultiLayoutDetail::TemplateLayoutType(*alternate);
            for (TemplatePtr& t : layoutPrefabs) {
                if (!t) continue;
                const KVTLayout l = MultiLayoutDetail::TemplateLayoutType(*t);
                // Only device and orientation are compared. A replaced entry still matches the
                // same pair, so of two alternates for one pair the later one wins.
                if (l.device == a.device && l.orientation == a.orientation) t = alternate;
            }
        }
        usingAlternatePrefabs = true;
    }
    KVTMultiLayoutUI<KVTResultsElements>::Init(currentLayout, supportedLayouts);
    // The button lambdas look up the handlers when pressed, not now, so SetButton can set or
    // replace them after Init. A press without a handler does nothing.
    for (KVTResultsElements* element : instancedLayouts)
        element->Init(
            [this] {
                if (delOnButtonOnePressed) delOnButtonOnePressed();
            },
            [this] {
                if (delOnButtonTwoPressed) delOnButtonTwoPressed();
            });
    // Kept before any fade changes the image, because the fades need the full colour as their end
    // point.
    if (auto* image = background.Get()) backgroundColor = image->GetColor();
    // One ready button in any layout enables the buttons in all of them.
    const bool crossPromo = AnyCrossPromoButtonReady();
    ForEachLayout(
        [crossPromo](KVTResultsElements& e) { e.SetCrossPromoButtonEnabled(crossPromo); });
    PlaceLeaderboardButton();
    // The daily-streak tracker after a deal that counts for the streak.
    const auto* gm = Common::KVTIGameManagerBase::instance();
    const auto* logic = gm ? gm->gameLogicBase() : nullptr;
    const Common::KVTDealBase* deal = logic ? logic->currentDeal() : nullptr;
    const bool streak = deal && Common::KVTIDailyStreakManager::IsFeatureAvailable() &&
                        deal->type != Common::KVTDealBase::Type::Multi;
    ForEachLayout([streak](KVTResultsElements& e) { e.SetDailyStreakTrackerShown(streak); });
    timeLeftLabelString =
        Content::KVTLocalization::Get(Content::LocKey::KVT::PUZZLE_PIECE_RESULTS_SCREEN_TIMER_TEXT);
    // Room for the label, the 15-character colour tag and a nine-character time, so that
    // rebuilding the text in UpdateCountdown seldom has to allocate.
    timeLeftSB.reserve(timeLeftLabelString.size() + std::string("<color=#34D82B>000:00:00").size());
}

void KVTResultsController::PlaceLeaderboardButton() {
    // The leaderboard button goes last into the displayed layout's contents.
    if (auto* shown = currentlyDisplayedElement)
        if (auto* board = shown->leaderboardContainer.Get())
            if (auto* contents = shown->contentsContainer.Get()) {
                if (board->Parent() != contents) board->SetParent(contents, false);
                // The count is read after the parent is set, so it includes the button itself:
                // with four children the last index is 3.
                board->SetSiblingIndex(contents->ChildCount() - 1);
            }
}

void KVTResultsController::HandleScreenSizeChanged(const KVTLayout& currentLayout) {
    // The base goes first, so that the steps below work on the layout it leaves displayed.
    KVTMultiLayoutUI<KVTResultsElements>::HandleScreenSizeChanged(currentLayout);
    PlaceLeaderboardButton();
    auto* tray = resultsScreenCrossPromoTray;
    // A tray that isn't attached is left alone; ViewWillBeShown attaches it and positions the
    // contents itself.
    if (!tray || !tray->IsResultScreenTrayReady() || !tray->IsAttached()) return;
    const bool supported = CurrentLayoutSupportsTray();
    if (supported) {
        tray->UpdateOpenPosition();
        // The contents move to half the tray's height and keep their x: a tray 200 high puts them
        // at y 100.
        if (currentlyDisplayedElement)
            if (auto* contents = currentlyDisplayedElement->contentsContainer.Get())
                if (auto* rect = Engine::UI::RectTransform::Of(*contents))
                    rect->SetAnchoredPosition({rect->AnchoredPosition().x, tray->TrayHeight() / 2});
    }
    // Set in both cases, so turning to an unsupported layout hides the tray and turning back shows
    // it again.
    tray->SetVisibility(supported);
}

void KVTResultsController::SetTrayOpenAnimTypeSelector(
    std::function<KVTICrossPromoResultScreenTray::OpenAnimType()> selector) {
    if (resultsScreenCrossPromoTray)
        resultsScreenCrossPromoTray->SetTrayOpenAnimTypeSelector(std::move(selector));
}

void KVTResultsController::SetCrossPromoTrayAutoScrolling(bool on) {
    if (resultsScreenCrossPromoTray) resultsScreenCrossPromoTray->SetAutoScrolling(on);
}

// Width and height are maximized separately, so the result may match no single button: 300x100 and
// 200x150 give 300x150. It stays 0x0 when no layout of the device has a button.
Engine::Vector2 KVTResultsController::GetResultsPromoImageSize(
    KVTLayout::LayoutDevices device) const {
    Engine::Vector2 size{0.0f, 0.0f};
    for (const KVTResultsElements* e : instancedLayouts) {
        if (!e || !KVTLayout::IsMatch(e->layoutType().device, device)) continue;
        if (const auto* button = e->crossPromoButton.Get()) {
            const Engine::Vector2 s = button->GetPromoImageSize();
            size = {std::max(size.x, s.x), std::max(size.y, s.y)};
        }
    }
    return size;
}

// Each missing service or callback means no timer. A missing deal doesn't, since only a current
// daily deal rules the timer out here.
bool KVTResultsController::ShouldShowPuzzlePieceTimer() const {
    const auto* gm = Common::KVTIGameManagerBase::instance();
    const auto* logic = gm ? gm->gameLogicBase() : nullptr;
    const Common::KVTDealBase* deal = logic ? logic->currentDeal() : nullptr;
    if (deal && deal->type == Common::KVTDealBase::Type::Daily) return false;
    const auto* manager = Common::KVTGameManagerBase::instance();
    if (!manager || !manager->PuzzleFeaturesEnabled()) return false;
    const auto* puzzles = Common::KVTIPuzzleManager::instance();
    if (!puzzles || puzzles->IsInstallDayWithoutPiece()) return false;
    if (!wantsPuzzlePieceTimer || !wantsPuzzlePieceTimer()) return false;
    // The timer is for players who still have a puzzle to finish but must wait for the next piece,
    // so a piece that can be awarded now hides it.
    return puzzles->HasIncompletePuzzles() && !puzzles->CanAwardNewPieceNow() &&
           puzzles->ShouldShowPuzzlePieceVisuals();
}

bool KVTResultsController::AnyCrossPromoButtonReady() const {
    for (const KVTResultsElements* e : instancedLayouts)
        if (e && e->IsCrossPromoButtonReady()) return true;
    return false;
}

// A phone has to be in portrait here, while Init looks at the long side in either orientation. A
// long phone held in landscape can therefore have the alternate templates but no visible tray
// until it is turned.
bool KVTResultsController::CurrentLayoutSupportsTray() const {
    const KVTResultsTrayScreen screen = trayScreen ? trayScreen() : KVTResultsTrayScreen{};
    if (screen.isTablet) return true;
    return screen.isPortrait && screen.heightOverWidth >= GAME_RESULTS_TRAY_SMALL_PHONE_CUTOFF;
}

void KVTResultsController::TellLayoutsNoAdsRunning(bool running) {
    // UpdateNoAdsTimers does nothing until this flag is set.
    noAdsTimersRunning_ = running;
    const bool tablet = trayScreen && trayScreen().isTablet;
    ForEachLayout([running, tablet](KVTResultsElements& e) {
        e.SetDailyStreakNoAdsRunning(running, tablet);
    });
    if (!running) return;
    // The next deal comes without its interstitial while the reward runs.
    if (auto* gm = Common::KVTIGameManagerBase::instance())
        if (auto* logic = dynamic_cast<Common::KVTGameLogic*>(gm->gameLogicBase()))
            logic->SetDontShowNextInterstitial();
}

void KVTResultsController::UpdateNoAdsTimers(Common::KVTTimeVals timeVals) {
    auto* streak = Common::KVTIDailyStreakManager::instance();
    // The frame update stops here unless a reward is running and the streak manager still reports
    // time for it.
    if (!noAdsTimersRunning_ || !streak || !streak->NoAdsRewardRemaining()) return;
    bool ended = false;
    // The call stands to the left of the ||, so every layout's timer advances even after an
    // earlier one has ended. The other way round, short-circuiting would skip the rest.
    ForEachLayout([&](KVTResultsElements& e) { ended = e.AdvanceNoAdsTimer(timeVals) || ended; });
    if (!ended) return;
    // Done here because TellLayoutsNoAdsRunning(false) returns before its own call. That call also
    // clears the running flag, so this ending is handled once.
    if (auto* gm = Common::KVTIGameManagerBase::instance())
        if (auto* logic = dynamic_cast<Common::KVTGameLogic*>(gm->gameLogicBase()))
            logic->SetDontShowNextInterstitial();
    TellLayoutsNoAdsRunning(false);
}

// Keeps a running estimate of the seconds to midnight from frame times and corrects it against the
// clock after more than ten seconds. The largest float marks a value that isn't set yet: it isn't
// counted up or down, and as a time since the last sync it forces a sync.
void KVTResultsController::UpdateCountdown(float realSeconds) {
    if (secondsSinceLastTimeSync != std::numeric_limits<float>::max())
        secondsSinceLastTimeSync += realSeconds;
    if (approxSecondsToRefreshTime != std::numeric_limits<float>::max())
        approxSecondsToRefreshTime -= realSeconds;
    // A countdown that has run out is held at zero, and the else keeps it from being synced to the
    // following midnight.
    if (approxSecondsToRefreshTime <= 0.0f) {
        approxSecondsToRefreshTime = 0.0f;
    } else if (secondsSinceLastTimeSync > 10.0f) {
        const System::DateTime now = Common::KVTDateTime::Now();
        // From today's date plus one day, so at 22:30:00 this gives 5400 seconds.
        approxSecondsToRefreshTime =
            static_cast<float>((now.Date().AddDays(1) - now).TotalSeconds());
        secondsSinceLastTimeSync = 0.0f;
    }
    const int whole = std::max(0, static_cast<int>(approxSecondsToRefreshTime));
    // The fraction is cut off, so 5399.7 counts as 5399 and the text is rebuilt only when the
    // whole second changes, not on every frame.
    if (whole == prevTimeLeftSeconds) return;
    prevTimeLeftSeconds = whole;
    timeLeftSB.assign(timeLeftLabelString);
    timeLeftSB.append("<color=#34D82B>");
    Content::KVTLocalization::AppendTimeStringHours(whole, timeLeftSB);
    ForEachLayout([this](KVTResultsElements& e) { e.SetTimeLeftText(timeLeftSB); });
}

void KVTResultsController::FadeBackground(Engine::Color from, Engine::Color to) {
    // A fade still running is removed first, or two tweens would write the same colour.
    if (backgroundTweener_ && !backgroundTweener_->tweenCompleted())
        backgroundTweener_->Remove(false, false);
    Engine::Handle<Engine::UI::Image> image = background;
    if (!image.Get()) return;
    // The start colour is applied at once, so the image doesn't show its old colour before the
    // first tween step.
    image->SetColor(from);
    // The tween holds a handle to the image and checks it at each step, because the image can be
    // gone before the fade ends. Each channel moves linearly with f: an alpha going from 0 to 0.8
    // is 0.4 at f = 0.5.
    backgroundTweener_ = std::make_shared<KVTGenericTweener>(
        [image, from, to](float f, bool) {
            if (auto* i = image.Get())
                i->SetColor({from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f,
                             from.b + (to.b - from.b) * f, from.a + (to.a - from.a) * f});
        },
        CONGRATULATIONS_ANIMATION_DURATION, 0.0f, KVTTweenerBase::TweenEasing::IOSEaseOut);
    backgroundTweener_->Start();
}

void KVTResultsController::ForEachContent(
    void (KVTResultsModularContent::*hook)(KVTResultsController&)) {
    // The hook is a pointer to a member function, so one loop serves the shown and dismissed
    // notifications, in the order the contents were attached.
    for (KVTResultsModularContent* content : modularContents_) (content->*hook)(*this);
}

void KVTResultsController::DoUpdate(Common::KVTTimeVals timeVals) {
    // Real time is used because the countdown follows the clock.
    UpdateCountdown(timeVals.deltaRealTime());
    for (KVTResultsModularContent* content : modularContents_) content->DoUpdate(timeVals);
    UpdateNoAdsTimers(timeVals);
}

void KVTResultsController::ViewWillBeShown() {
    // Only the alpha differs from the full colour, so the fade changes opacity without shifting
    // the hue.
    Engine::Color clear = backgroundColor;
    clear.a = 0.0f;
    FadeBackground(clear, backgroundColor);
    SetPuzzlePieceTimerEnabled(ShouldShowPuzzlePieceTimer());
    // Registered under this as its key; ViewWasDismissed must remove it with the same key.
    if (auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->AddFrameRateLimiterBlocker(this, [] { return true; });
    if (auto* tray = resultsScreenCrossPromoTray; tray && tray->IsResultScreenTrayReady()) {
        tray->Attach();
        // Scroll or bounce with even chances, from the frame count.
        auto random = std::make_shared<Common::KVTRandom>(
            static_cast<std::int32_t>(GetWorld().Clock().FrameCount()));
        // The generator is shared by pointer, so copies of the selector continue one random
        // sequence instead of each repeating it from the same seed.
        tray->SetTrayOpenAnimTypeSelector([random] {
            return random->Next(2) == 0 ? KVTICrossPromoResultScreenTray::OpenAnimType::Scroll
                                        : KVTICrossPromoResultScreenTray::OpenAnimType::Bounce;
        });
        // The contents make room for the tray now, before ViewWasShown opens it.
        if (CurrentLayoutSupportsTray() && currentlyDisplayedElement)
            if (auto* contents = currentlyDisplayedElement->contentsContainer.Get())
                if (auto* rect = Engine::UI::RectTransform::Of(*contents))
                    rect->SetAnchoredPosition({rect->AnchoredPosition().x, tray->TrayHeight() / 2});
    }
    // The countdowns read the running no-ads item's time themselves.
    auto* streak = Common::KVTIDailyStreakManager::instance();
    const auto remaining = streak ? streak->NoAdsRewardRemaining() : std::nullopt;
    // A reward with no time left counts as not running, just like no reward at all.
    TellLayoutsNoAdsRunning(remaining.has_value() && remaining->TotalSeconds() > 0.0);
}

void KVTResultsController::SetNextDealButtonFlashing(bool on) {
    ForEachLayout([on](KVTResultsElements& e) {
        if (auto* flasher = e.nextDealFlasher.Get())
            flasher->SetFlashing(on, 0.8f, 1.5f, 0.2f, true, KVTTweenerBase::NO_RUNTIME_LIMIT);
    });
}

void KVTResultsController::ViewWasShown() {
    backgroundTweener_.reset();
    bool jigsawFlashing = false;
    ForEachLayout([&](KVTResultsElements& e) {
        jigsawFlashing = jigsawFlashing || e.IsJigsawButtonFlashing();
    });
    // The next-deal button flashes only if no layout's jigsaw button does, so the two don't
    // compete for attention.
    if (!jigsawFlashing) SetNextDealButtonFlashing(true);
    if (auto* tray = resultsScreenCrossPromoTray;
        tray && tray->IsResultScreenTrayReady() && CurrentLayoutSupportsTray()) {
        // The open position is brought up to date before opening, since the layout may have
        // changed since Init.
        tray->UpdateOpenPosition();
        tray->Open(false);
    }
    ForEachLayout([](KVTResultsElements& e) { e.StartRecordStars(); });
    ForEachContent(&KVTResultsModularContent::ContainerWasShown);
}

void KVTResultsController::ViewWillBeDismissed() {
    Engine::Color clear = backgroundColor;
    clear.a = 0.0f;
    const Engine::UI::Image* image = background.Get();
    // The fade starts from the image's present colour, so dismissing during the fade-in doesn't
    // make the background jump to full opacity.
    FadeBackground(image ? image->GetColor() : backgroundColor, clear);
    SetNextDealButtonFlashing(false);
    if (AnyCrossPromoButtonReady()) {
        // Only layouts active in the hierarchy count, as the others weren't seen. Impressions are
        // recorded in a pass of their own before the reload below, so they belong to the promotion
        // that was on screen.
        for (KVTResultsElements* e : instancedLayouts)
            if (e->GetObject().IsActiveInHierarchy())
                if (auto* button = e->crossPromoButton.Get()) button->RecordImpression();
        if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
            analytics->LogEvent(Platform::AnalyticsServices::Flurry, "CongratsCrossPromotionShown",
                                nullptr);
        // Each seen button's spot takes a fresh promotion for the next screen.
        if (auto* promo = Common::KVTICrossPromoManager::instance())
            for (KVTResultsElements* e : instancedLayouts)
                if (e->GetObject().IsActiveInHierarchy())
                    if (auto* button = e->crossPromoButton.Get())
                        promo->ReloadCrossPromoAd(button->tag());
    }
    if (resultsScreenCrossPromoTray) resultsScreenCrossPromoTray->Detach();
    ForEachContent(&KVTResultsModularContent::ContainerWillBeDismissed);
}

void KVTResultsController::ViewWasDismissed() {
    if (auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(this);
    // The tween is released and the stars and contents are told before the object is destroyed,
    // because those steps still use the layouts under it.
    backgroundTweener_.reset();
    ForEachLayout([](KVTResultsElements& e) { e.StopRecordStars(); });
    ForEachContent(&KVTResultsModularContent::ContainerWasDismissed);
    Engine::Destroy(GetObject());
}

// Back acts as the first button, and the result is true even when no handler is set.
bool KVTResultsController::HandleBackButtonPressed() {
    if (delOnButtonOnePressed) delOnButtonOnePressed();
    return true;
}

void KVTResultsController::SetResultIcon(Common::KVTResultIcons icon) {
    ForEachLayout([icon](KVTResultsElements& e) { e.SetResultIcon(icon); });
}

void KVTResultsController::SetButton(int index, const Common::KVTResultButtonConfig& config) {
    // The lambda can capture by reference because ForEachLayout has run it for the layouts by the
    // time it returns. Index 0 means the first button; any other value means the second.
    ForEachLayout([&](KVTResultsElements& e) { e.SetButtonText(index, config.item1); });
    (index == 0 ? delOnButtonOnePressed : delOnButtonTwoPressed) = config.item2;
}

void KVTResultsController::SetLeaderboardButton(std::int32_t rankedLeaderboards,
                                                Common::LeaderboardImages image,
                                                std::function<void()> action) {
    // A press takes the badge off every layout's button first.
    auto pressed = [this, action] {
        ForEachLayout([](KVTResultsElements& e) { e.RemoveLeaderboardBadge(); });
        // The action is copied into the wrapper, so it stays valid after this call. With an empty
        // action a press still removes the badges.
        if (action) action();
    };
    ForEachLayout(
        [&](KVTResultsElements& e) { e.SetLeaderboardButton(rankedLeaderboards, image, pressed); });
}

void KVTResultsController::SetPuzzlePieceButton(std::function<void()> action) {
    ForEachLayout([&](KVTResultsElements& e) { e.SetPuzzlePieceButton(action); });
}

void KVTResultsController::SetUpForBrainTraining(std::function<void()> action) {
    ForEachLayout([&](KVTResultsElements& e) { e.SetupForBrainTraining(action); });
}

void KVTResultsController::ConfigureJigsawEventResults(
    const std::shared_ptr<Engine::Texture>& pieceImage, std::function<void()> action,
    int pieceCount, bool isDailyChallenge) {
    ForEachLayout([&](KVTResultsElements& e) {
        e.ConfigureJigsawEventResults(pieceImage, action, pieceCount, isDailyChallenge);
    });
}

void KVTResultsController::SetJigsawResultsPieceCount(int count) {
    ForEachLayout([count](KVTResultsElements& e) { e.SetJigsawResultsPieceCount(count); });
}

void KVTResultsController::SetJigsawResultsButtonFlashing(bool on) {
    ForEachLayout([on](KVTResultsElements& e) { e.SetJigsawResultsButtonFlashing(on); });
}

void KVTResultsController::SetPerformNewRecordAnimations(bool on) {
    ForEachLayout([on](KVTResultsElements& e) { e.performNewRecordAnimations = on; });
}

// This setter and those below write to hidden layouts too, so the texts needn't be set again after
// a rotation.
void KVTResultsController::SetHeaderText(const std::string& text) {
    ForEachLayout([&](KVTResultsElements& e) { e.SetHeaderText(text); });
}
void KVTResultsController::SetSubHeadersEnabled(bool on) {
    ForEachLayout([on](KVTResultsElements& e) { e.SetSubHeadersEnabled(on); });
}
void KVTResultsController::SetSubHeaderText(const std::string& text, bool isNewHighScore) {
    ForEachLayout([&](KVTResultsElements& e) { e.SetSubHeaderText(text, isNewHighScore); });
}
void KVTResultsController::SetInfoText(const std::string& text) {
    ForEachLayout([&](KVTResultsElements& e) { e.SetInfoText(text); });
}
void KVTResultsController::SetInfoDescriptionText(const std::string& text) {
    ForEachLayout([&](KVTResultsElements& e) { e.SetInfoDescriptionText(text); });
}
void KVTResultsController::SetPuzzlePieceTimerEnabled(bool on) {
    ForEachLayout([on](KVTResultsElements& e) { e.SetPuzzlePieceTimerEnabled(on); });
}

void KVTResultsController::InsertTableEntries(const KVTResultsData& data) {
    ForEachLayout([&](KVTResultsElements& e) {
        // All layouts get the same data, but only the displayed one is passed true, so an element
        // set can tell whether its table is the visible one.
        e.InsertTableEntries(data, &e == currentlyDisplayedElement, playSound);
    });
}

void KVTResultsController::AttachCustomContent(
    ModularContentSection section, ModularContentPlacement placement,
    const std::vector<std::shared_ptr<Engine::ObjectTemplate>>& templates,
    std::function<void(Engine::Object&)> onInstantiate) {
    // Each layout gets its own instance, so a single call can add several contents and run
    // onInstantiate several times.
    Engine::World& world = GetObject().GetWorld();
    for (KVTResultsElements* layout : instancedLayouts) {
        // The first template made for this layout's device, orientation,
        // platform and aspect ratio.
        Engine::Object* made = nullptr;
        for (const auto& found : templates) {
            if (!found) continue;
            // The layout type is read from the instantiated content, so each candidate has to be
            // created before it can be compared; those that don't match are destroyed below.
            Engine::Object* object = world.Instantiate(*found, &layout->GetObject());
            auto* content = object ? object->Find<KVTResultsModularContent>() : nullptr;
            // An object without modular content is compared as a default KVTLayout.
            const KVTLayout& type = content ? content->layoutType() : KVTLayout{};
            const KVTLayout& mine = layout->layoutType();
            if (object && KVTLayout::IsMatch(mine.device, type.device) &&
                KVTLayout::IsMatch(mine.orientation, type.orientation) &&
                KVTLayout::IsMatch(mine.platform, type.platform) &&
                KVTLayout::IsMatch(mine.aspectRatio, type.aspectRatio)) {
                made = object;
                break;
            }
            if (object) Engine::Destroy(*object);
        }
        // A layout without a match is logged and skipped, and the remaining layouts still get
        // their content.
        if (!made) {
            Common::KVTLogger::LogError(
                "Could not find eligible prefab for header insertion of results screen.");
            continue;
        }
        // When the layout refuses the content, the instance is destroyed so that it doesn't stay
        // behind under the layout.
        if (!layout->InsertContent(section, placement, *made)) {
            Engine::Destroy(*made);
            continue;
        }
        if (auto* content = made->Find<KVTResultsModularContent>()) {
            // Init comes before the caller's callback, and the content joins the list last, so
            // updates and notifications reach it only once it is set up. An inserted object
            // without modular content stays in the layout but gets none of these.
            content->Init(*this);
            if (onInstantiate) onInstantiate(*made);
            modularContents_.push_back(content);
        }
    }
}

}  // namespace KVT::UI
