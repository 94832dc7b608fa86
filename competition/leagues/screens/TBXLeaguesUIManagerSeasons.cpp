// The season screens of the leagues screens manager: the seasons' message
// boxes, the first-time popup, the "season completed" text, the summary,
// the badge-awarded popups, the badge collections and the travelling season
// badge that flies from the awarded popup into the collection.
#include <memory>

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesSeasonsMonthArchive.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesBadgeCollectionController.h"
#include "competition/leagues/screens/TBXLeaguesSeasonsPopups.h"
#include "competition/leagues/screens/TBXLeaguesSeasonsSummaryController.h"
#include "competition/leagues/screens/TBXLeaguesTravelAnimationLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"

namespace TBX::Leagues {

namespace {

using TemplatePtr = std::shared_ptr<Engine::ObjectTemplate>;

// The controller of a loaded template, or none (logged) with the
// completion run at once.
template <typename T>
T* MakeScreen(KVT::UI::KVTUIManagerBaseCore& ui, const TemplatePtr& found, const char* what,
              std::function<void()>& onClosed) {
    // A missing template (`found` null) and one that fails to instantiate both leave `made` null,
    // so they share the failure path below. `onClosed` comes in by reference and is touched only
    // on failure: after a success the caller still holds the full callback and can move it into
    // the screen.
    T* made = found ? KVT::UI::InstantiateMultiLayoutUI<T>(ui, *found) : nullptr;
    if (!made) {
        KVT::Common::KVTLogger::LogError(std::string("Leagues seasons: the ") + what +
                                         " template does not load.");
        // Moving the callback into a local spends the caller's copy, so a caller that gets null
        // back must simply return and not run `onClosed` again.
        if (auto done = std::move(onClosed)) done();
    }
    return made;
}

}  // namespace

// Shows a box with one button and reports its closing through `onClosed`. When no box can be made
// the completion runs at once, so a sequence waiting on it still moves on.
void TBXLeaguesUIManager::ShowLeaguesMessagePopup(const TBXLeaguesMessagePopup& popup,
                                                  std::function<void()> onClosed) {
    KVT::UI::KVTMessageBoxController* box = KVT::UI::CreateMessageBox(ui_, world_);
    if (box == nullptr) {
        if (onClosed) onClosed();
        return;
    }
    // The copies of `close` all share this one callback through the pointer. `std::exchange`
    // empties it before the call, so a second dismissal, or one set off from inside the completion
    // itself, finds null and does nothing.
    auto once = std::make_shared<std::function<void()>>(std::move(onClosed));
    auto close = [once] {
        if (auto done = std::exchange(*once, nullptr)) done();
    };
    // The completion hangs on the dismissal, not on the button, whose own action is null.
    box->SetTitle(popup.title)
        .SetMainText(popup.body)
        .SetButton1(popup.button, nullptr, KVT::UI::KVTMessageBoxController::ButtonColor::Blue)
        .SetCancelable(false)
        .SetOnDismissedAction(close);
    box->SetButton2Active(false);
    // A popup without an image name leaves the box's picture as it is.
    if (!popup.image.empty()) box->SetImage(popup.image);
    KVT::UI::ShowMessageBox(ui_, *box);
}

void TBXLeaguesUIManager::ShowSeasonsFTUEPopup(std::function<void()> onClosed) {
    // Without a screen table `found` is null, which `MakeScreen` treats like a template that does
    // not load: it is logged and the completion runs.
    auto found = table_ ? table_->GetSeasonFTUEPrefab(world_.GetResources()) : nullptr;
    auto* popup = MakeScreen<TBXLeaguesSeasonsFTUEController>(ui_, found, "first-time", onClosed);
    if (!popup) return;
    // `onClosed` is still intact here because `MakeScreen` consumes it only when it returns null.
    // The popup is given its completion before it is shown.
    popup->Init(std::move(onClosed));
    ui_.ShowView(popup);
}

void TBXLeaguesUIManager::ShowSeasonCompletedText(KVT::System::DateTime completedSeason,
                                                  std::function<void()> onClosed) {
    auto found =
        table_ ? table_->GetSeasonsSummaryTextAnimationPrefab(world_.GetResources()) : nullptr;
    auto* popup = MakeScreen<TBXLeaguesSeasonsSummaryTextAnimationController>(
        ui_, found, "season-completed text", onClosed);
    if (!popup) return;
    // The closure holds a handle instead of the raw pointer, since the popup may be gone by the
    // time the text animation ends. In that case the dismissal is skipped but `done` still runs.
    Engine::Handle<TBXLeaguesSeasonsSummaryTextAnimationController> self(popup);
    leaguesSeasonsSummaryTextAnimationController = self;
    popup->InitSeasonCompletedTextAnimation(completedSeason, [self, done = std::move(onClosed)] {
        if (auto* p = self.Get()) p->DismissPopup();
        if (done) done();
    });
    ui_.ShowView(popup);
}

void TBXLeaguesUIManager::ShowSeasonsSummary(const TBXLeaguesSeasonsMonthArchive& month,
                                             std::int32_t year, bool fromBadgeCollection,
                                             std::function<void()> onClosed) {
    auto found = table_ ? table_->GetSeasonSummaryPrefab(world_.GetResources()) : nullptr;
    auto* summary =
        MakeScreen<TBXLeaguesSeasonsSummaryController>(ui_, found, "season summary", onClosed);
    if (!summary) return;
    summary->Init(month, year, fromBadgeCollection, std::move(onClosed));
    // The last argument follows `fromBadgeCollection`, while the badge popups and the collection
    // pass false there.
    ui_.ShowView(summary, nullptr, {}, true, fromBadgeCollection);
}

// Returns the kept badge while its handle still resolves and otherwise makes a new one under the
// root canvas, or without a parent when there is no canvas. Callers must accept null: the awarded
// popups then close without a flight.
TBXLeaguesTravelAnimationLeaguesBadge* TBXLeaguesUIManager::AnimatedLeaguesBadge() {
    if (auto* kept = leaguesAnimatedLeaguesBadge.Get()) return kept;
    auto found =
        table_ ? table_->GetLeaguesAnimatedLeaguesBadgePrefab(world_.GetResources()) : nullptr;
    Engine::Object* parent = nullptr;
    if (auto* canvas = ui_.GetUIRootCanvas()) parent = &canvas->GetObject();
    Engine::Object* object = found ? world_.Instantiate(*found, parent) : nullptr;
    auto* badge = object ? object->Find<TBXLeaguesTravelAnimationLeaguesBadge>() : nullptr;
    if (!badge) return nullptr;
    // The new badge waits inactive; making it starts no flight. The awarded popups start that
    // themselves with `InitiateBadgeTransitionWithOriginBadge`.
    object->SetActive(false);
    leaguesAnimatedLeaguesBadge = Engine::Handle<TBXLeaguesTravelAnimationLeaguesBadge>(badge);
    return badge;
}

// `withSummary` picks between two popup types whose closing steps are the same, so a change to one
// closure most likely belongs in the other too.
void TBXLeaguesUIManager::ShowSeasonsBadgeAwardedPopup(const TBXLeaguesSeasonsMonthArchive& month,
                                                       std::int32_t /*year*/, bool withSummary,
                                                       std::function<void()> onClosed) {
    auto& resources = world_.GetResources();
    // The month's copy: the flight draws it after the popup is gone.
    auto archive = std::shared_ptr<TBXLeaguesSeasonsMonthArchive>(month.GetCopy());
    if (withSummary) {
        auto found = table_ ? table_->GetSeasonsSummaryBadgePrefab(resources) : nullptr;
        auto* popup =
            MakeScreen<TBXLeaguesSummaryBadgeController>(ui_, found, "badge-earned", onClosed);
        if (!popup) return;
        Engine::Handle<TBXLeaguesSummaryBadgeController> self(popup);
        // The closure shares ownership of `archive`, so the month passed by reference here stays
        // valid for as long as the popup keeps its callback. It is `mutable` because it moves the
        // completion out of its own capture.
        popup->InitSeasonsBadgeEarnedInfo(
            *archive, [this, self, archive, done = std::move(onClosed)]() mutable {
                auto* p = self.Get();
                if (!p) return;
                // The flight has to start before `DismissPopup`, because it takes its origin from
                // a badge object that belongs to the popup. The completion comes last, so whatever
                // it opens next finds the travelling badge already set going.
                if (auto* badge = AnimatedLeaguesBadge())
                    badge->InitiateBadgeTransitionWithOriginBadge(p->GetCurrentBadgeObject(),
                                                                  archive.get());
                p->DismissPopup();
                PlayAudio(TBXLeaguesAudioType::NewTierClosePopupSound);
                if (auto run = std::move(done)) run();
            });
        ui_.ShowView(popup, nullptr, {}, true, false);
        return;
    }
    auto found = table_ ? table_->GetSeasonsStartEndPrefab(resources) : nullptr;
    auto* popup =
        MakeScreen<TBXLeaguesSeasonsStartEndController>(ui_, found, "season start/end", onClosed);
    if (!popup) return;
    Engine::Handle<TBXLeaguesSeasonsStartEndController> self(popup);
    // Only this variant is published in a member; the summary variant above returns without
    // changing `leaguesSeasonsStartEndController`.
    leaguesSeasonsStartEndController = self;
    popup->InitSeasonsStartEndInfo(*archive,
                                   [this, self, archive, done = std::move(onClosed)]() mutable {
                                       auto* p = self.Get();
                                       if (!p) return;
                                       if (auto* badge = AnimatedLeaguesBadge())
                                           badge->InitiateBadgeTransitionWithOriginBadge(
                                               p->GetCurrentBadgeObject(), archive.get());
                                       p->DismissPopup();
                                       PlayAudio(TBXLeaguesAudioType::NewTierClosePopupSound);
                                       if (auto run = std::move(done)) run();
                                   });
    ui_.ShowView(popup, nullptr, {}, true, false);
}

// `kept` is a reference to one of two member handles, so the assignment near the end fills the
// slot of the version asked for and the two collections live independently. A failure is not
// remembered: the next call tries the template again, and logs again if it still does not load.
TBXLeaguesBadgeCollectionController* TBXLeaguesUIManager::MakeBadgeCollection(bool popupVersion) {
    auto& kept = popupVersion ? leaguesSeasonBadgeCollectionPopup : leaguesSeasonBadgeCollection;
    if (auto* made = kept.Get()) return made;
    auto found = !table_        ? nullptr
                 : popupVersion ? table_->GetBadgeCollectionPopupPrefab(world_.GetResources())
                                : table_->GetBadgeCollectionPrefab(world_.GetResources());
    auto* collection =
        found ? KVT::UI::InstantiateMultiLayoutUI<TBXLeaguesBadgeCollectionController>(ui_, *found)
              : nullptr;
    if (!collection) {
        KVT::Common::KVTLogger::LogError(
            "Leagues seasons: the badge collection template does "
            "not load.");
        return nullptr;
    }
    // Creating a collection does not show it; it stays inactive until
    // `ShowSeasonsBadgeCollectionUI` passes it to `ShowView`.
    collection->GetObject().SetActive(false);
    // Only the full-screen version gets a back handler here. The closure captures `this`, so the
    // manager must still exist whenever the button is pressed.
    if (!popupVersion)
        collection->SetOnBackButtonPressed([this] { DismissSeasonsBadgeCollectionUI(); });
    kept = Engine::Handle<TBXLeaguesBadgeCollectionController>(collection);
    return collection;
}

// Each successful call plays the sound and logs the event, even when the collection is already on
// screen.
TBXLeaguesBadgeCollectionController* TBXLeaguesUIManager::ShowSeasonsBadgeCollectionUI(
    std::int32_t selectedYear, bool showPopupVersion) {
    auto* collection = showPopupVersion ? CreateLeaguesSeasonBadgeCollectionPopup()
                                        : CreateLeaguesSeasonBadgeCollection();
    if (!collection) return nullptr;
    PlayNamedAudio(showPopupVersion ? "seasonsAnimationBadgeCollectionAppears"
                                    : "seasonsBadgesPopupAppear");
    LogEvent("BadgeMenuView");
    // The year is set before the view is shown. For a collection already displayed this assignment
    // is the only change made to it, as the check below keeps it from being shown a second time.
    collection->preSelectedYear = selectedYear;
    if (!ui_.IsViewDisplayed(collection)) ui_.ShowView(collection, nullptr, {}, true, false);
    return collection;
}

// Acts on the full-screen version only, and does nothing if that was never made or is not
// displayed. The popup version is dismissed by the closure in the landing overload below.
void TBXLeaguesUIManager::DismissSeasonsBadgeCollectionUI() {
    if (auto* collection = leaguesSeasonBadgeCollection.Get())
        if (ui_.IsViewDisplayed(collection)) ui_.DismissView(collection);
}

// Opens the popup version through the two-argument overload, then hands it the landing. With year
// 2024 and `landingMonth` 3, the collection first gets 2024 as `preSelectedYear`, then the
// transition is set up with 2024 and 3.
void TBXLeaguesUIManager::ShowSeasonsBadgeCollectionUI(std::int32_t year, std::int32_t landingMonth,
                                                       std::function<void()> onClosed) {
    auto* collection = ShowSeasonsBadgeCollectionUI(year, true);
    if (!collection) {
        // The awarded popup may already have sent the badge flying. With no collection to land in,
        // the flight is cancelled before the completion runs.
        if (auto* badge = leaguesAnimatedLeaguesBadge.Get()) badge->CancelTransitionAnimation();
        if (onClosed) onClosed();
        return;
    }
    Engine::Handle<TBXLeaguesBadgeCollectionController> self(collection);
    // The handle is read directly instead of through `AnimatedLeaguesBadge`, so no badge is
    // created here: if none was made earlier, the collection receives null.
    collection->SetupLeaguesBadgeTransitionAnimationForBadgeCollection(
        year, landingMonth, leaguesAnimatedLeaguesBadge.Get(),
        [this, self, done = std::move(onClosed)] {
            // The hiding sound and the dismissal are skipped if the collection is gone or was
            // closed by other means, but `done` runs in either case so the caller is not left
            // waiting.
            if (auto* c = self.Get(); c && ui_.IsViewDisplayed(c)) {
                PlayNamedAudio("seasonsAnimationBadgeCollectionHides");
                ui_.DismissView(c, nullptr, {}, true, false, false);
            }
            if (done) done();
        });
}

}  // namespace TBX::Leagues
