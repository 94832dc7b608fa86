/*
 * Shows the leagues hub and its popups as message boxes, and makes the points tally badge on
 * demand. Hub and badge are held by handles that are tested before each use, so one that is gone
 * reads as none. Opening the hub builds its box and then runs the leagues' steps, except at the
 * end of a game, where SetupLeaguesHubUIAnimation runs them after the points callback. The
 * promotion popup builds its own box, and the other popups go through ShowPopup, which runs the
 * caller's completion at most once. The leagues manager is looked up afresh in each call, and its
 * absence is handled.
 */
#include "game/results/TBXLeaguesUIManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXLeaguesSeasonsManager.h"
#include "competition/leagues/TBXLeaguesSeasonsMonthArchive.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/services/TBXILeaguesManager.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/results/TBXLeaguesPointsTallyBadge.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace Rummy::Results {

using Color = KVT::UI::KVTMessageBoxController::ButtonColor;
using TBX::Leagues::LeaguesText;
using TBX::Leagues::TBXILeaguesManager;

TBXLeaguesUIManager::TBXLeaguesUIManager(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world)
    : ui_(ui), world_(world) {}

void TBXLeaguesUIManager::InitUI() {
    if (badge_.Get()) return;
    auto found = world_.GetResources().Load<Engine::ObjectTemplate>(POINTS_TALLY_BADGE_TEMPLATE);
    // Without the template the handle stays empty, so the next request for the badge tries the
    // load again.
    if (!found) return;
    Engine::Object* parent = nullptr;
    // Without a root canvas the badge is instantiated with no parent.
    if (auto* canvas = ui_.GetUIRootCanvas()) parent = &canvas->GetObject();
    Engine::Object* object = world_.Instantiate(*found, parent);
    if (!object) return;
    // Hidden until a flight activates it; the badge hides itself again on landing.
    object->SetActive(false);
    badge_ = Engine::Handle<TBXLeaguesPointsTallyBadge>(object->Find<TBXLeaguesPointsTallyBadge>());
}

TBXLeaguesPointsTallyBadge* TBXLeaguesUIManager::leaguesPointsTallyBadge() {
    // A badge destroyed with its canvas is made again.
    InitUI();
    return badge_.Get();
}

// --- The hub as a message box ---------------------------------------------------------------

std::string TBXLeaguesUIManager::HubText(bool withGains) {
    // Builds one line per participant, in the order the leagues sort them. A user ranked 3 with
    // 120 points and 15 pending reads "> 3. Name  120 (+15)" with gains, and the same without the
    // bracket otherwise.
    const auto* leagues = TBXILeaguesManager::instance();
    if (leagues == nullptr) return {};
    std::string text;
    for (const auto& row : leagues->GetSortedLeaguesParticipantsInTier()) {
        // Rows without a definition have no name to show and are skipped.
        if (!row || !row->participantDefinition) continue;
        const bool user = row->isHumanPlayer;
        text += (user ? "> " : "") + std::to_string(row->currentRankInTier) + ". " +
                row->participantDefinition->GetName() + "  " + std::to_string(row->currentPoints);
        // The plus is added by hand because to_string writes a sign for negative numbers only. A
        // pending change of zero gets no bracket.
        if (withGains && row->GetPendingPoints() != 0)
            text += " (" + std::string(row->GetPendingPoints() > 0 ? "+" : "") +
                    std::to_string(row->GetPendingPoints()) + ")";
        text += "\n";
    }
    if (leagues->IsAtMaxLeagueTier()) {
        text += "You are at the top of the leagues";
    } else {
        // Without participant data for the user, the points count as zero and the full requirement
        // is shown.
        const auto* user = leagues->GetHumanPlayerParticipantData();
        const int left =
            leagues->GetRequiredProgressForNextTier() - (user ? user->currentPoints : 0);
        // Points beyond the requirement would give a negative rest: with 500 required and 520
        // held, the text says 0 instead of -20.
        text += std::to_string(left > 0 ? left : 0) + " points to the next tier";
    }
    return text;
}

void TBXLeaguesUIManager::ShowLeaguesHubUI(bool endGameFlowAnimations, bool checkPreLaunchActions,
                                           bool /*checkPostLaunchActions*/) {
    // There are three ways through: the leagues take the opening over, an open hub is refreshed,
    // or a new box is made. The callback given to the leagues passes false for the pre-launch
    // check, so the second opening cannot be taken over again. It captures this, so the manager
    // has to outlive it.
    auto* leagues = TBXILeaguesManager::instance();
    if (leagues == nullptr) return;
    // Outside the end of a game the leagues may take the opening over (and
    // open the hub themselves when done).
    if (!endGameFlowAnimations && checkPreLaunchActions &&
        leagues->OnLeaguesHubWillOpenSoon([this] { ShowLeaguesHubUI(false, false, false); }))
        return;
    // Set before the refresh below, because HubText reads it to decide on the gains. An opening
    // the leagues took over returns earlier and leaves the mode as it was.
    endGameMode_ = endGameFlowAnimations;
    if (auto* open = hub_.Get()) {
        // An open hub keeps its box and buttons. Just its texts change, and the steps are not run
        // a second time.
        RefreshHubUI(true, false);
        (void)open;
        return;
    }
    KVT::UI::KVTMessageBoxController* box = KVT::UI::CreateMessageBox(ui_, world_);
    // Without a box the hub does not count as showing, and no steps run.
    if (box == nullptr) return;
    // The title and text set here are the same two that RefreshHubUI rewrites later, so a change
    // to one place belongs in the other too. Both buttons report leaving the hub through
    // onHubLeft, Play by way of OnPlayPressed.
    box->SetTitle(leagues->GetCurrentLeagueTierName())
        .SetMainText(HubText(endGameMode_))
        .SetButton1(
            LeaguesText("PLAY"), [this] { OnPlayPressed(); }, Color::Green)
        .SetButton2(
            LeaguesText("CLOSE"),
            [this] {
                if (onHubLeft) onHubLeft();
            },
            Color::Grey)
        .SetCancelable(true);
    // The handle is stored before the box is shown, so a refresh or dismissal arriving from then
    // on finds the hub.
    hub_ = Engine::Handle<KVT::UI::KVTMessageBoxController>(box);
    KVT::UI::ShowMessageBox(ui_, *box, "LeaguesHubShow");
    // The end of a game runs them after its points animation.
    if (!endGameFlowAnimations) RunHubSteps(false);
}

void TBXLeaguesUIManager::RunHubSteps(bool endGameFlow) {
    // The waiting-for-players call is made on the concrete manager, not the interface. With
    // another implementation behind the instance, the cast gives null and no steps run.
    auto* leagues = dynamic_cast<TBX::Leagues::TBXLeaguesManager*>(TBXILeaguesManager::instance());
    if (leagues == nullptr) return;
    using Condition = TBX::Leagues::TBXLeaguesManager::LeaguesAnimationConditions;
    // An empty list stands for a plain opening; the end of a game adds its one condition.
    std::vector<Condition> conditions;
    if (endGameFlow) conditions.push_back(Condition::EndGameFlow);
    // The hub has nothing left to animate: its refresh is the continuation.
    leagues->OnLeaguesHubWaitingForPlayersAnimationFinished([this] { RefreshHubUI(false, false); },
                                                            conditions);
}

void TBXLeaguesUIManager::OnPlayPressed() {
    auto* leagues = TBXILeaguesManager::instance();
    // Leaving the hub is reported before a game starts or resumes, and even when there is no
    // leagues manager.
    if (onHubLeft) onHubLeft();
    if (leagues == nullptr) return;
    // A new game when none is running or set aside, else the running one
    // goes on (not while the round results are showing).
    if (!leagues->IsLeaguesGameActive() && !leagues->HasSuspendedLeaguesGameSaved())
        leagues->StartGame();
    else if (!(isRoundResultsShowing && isRoundResultsShowing()))
        leagues->ResumeGame();
}

void TBXLeaguesUIManager::RefreshHubUI(bool /*shouldScrollToPlayer*/,
                                       bool /*needsToPlayRankAnimation*/) {
    // Does nothing when the hub is closed, so it can serve as a late continuation of the steps.
    // The end-of-game mode of the last opening still applies, so the gains stay in the text.
    auto* box = hub_.Get();
    const auto* leagues = TBXILeaguesManager::instance();
    if (box == nullptr || leagues == nullptr) return;
    box->SetTitle(leagues->GetCurrentLeagueTierName()).SetMainText(HubText(endGameMode_));
}

void TBXLeaguesUIManager::SetupLeaguesHubUIAnimation() {
    // The points callback comes first, so whatever it does has begun before the end-of-game steps
    // are run.
    if (onPointsAnimationFinished) onPointsAnimationFinished();
    RunHubSteps(true);
}

void TBXLeaguesUIManager::ShowLeaguesPromotedPopup(std::function<void()> onCompletion) {
    const auto* leagues = TBXILeaguesManager::instance();
    // No leagues manager and no box are treated alike: the completion runs at once, so the flow
    // waiting on it goes on.
    KVT::UI::KVTMessageBoxController* box =
        leagues ? KVT::UI::CreateMessageBox(ui_, world_) : nullptr;
    if (box == nullptr) {
        if (onCompletion) onCompletion();
        return;
    }
    box->SetTitle("Promoted!")
        .SetMainText("You reached " + leagues->GetCurrentLeagueTierName() + ".")
        .SetButton1(LeaguesText("OK"), nullptr, Color::Blue)
        .SetOnDismissedAction([onCompletion] {
            if (onCompletion) onCompletion();
        });
    KVT::UI::ShowMessageBox(ui_, *box, "LeaguesLevelUpShown");
}

bool TBXLeaguesUIManager::IsShowingHub() const {
    return hub_.Get() != nullptr;
}

void TBXLeaguesUIManager::DimissLeaguesHubUI(bool /*dismissImmediately*/) {
    if (auto* box = hub_.Get()) KVT::UI::DismissMessageBox(ui_, *box);
    // Cleared here as well as dismissed, so IsShowingHub is false straight away, however long the
    // box takes to go.
    hub_ = nullptr;
}

// --- The popups of the hub's steps ---------------------------------------------------------

void TBXLeaguesUIManager::ShowPopup(const std::string& title, const std::string& body,
                                    const std::string& button, const std::string& analyticsName,
                                    std::function<void()> onClosed) {
    // Once, whichever way the box goes.
    auto once = std::make_shared<std::function<void()>>(std::move(onClosed));
    // The function sits behind a shared pointer, so each copy of this lambda empties the same one.
    // It is swapped out before it is called, so a completion that leads back here finds nothing to
    // run. An empty completion is skipped.
    const auto close = [once] {
        if (auto done = std::exchange(*once, {})) done();
    };
    KVT::UI::KVTMessageBoxController* box = KVT::UI::CreateMessageBox(ui_, world_);
    // With no box there will be no dismissal, so the completion runs now.
    if (box == nullptr) {
        close();
        return;
    }
    // An empty button text falls back to OK. The button needs no action, as the completion runs
    // from the dismissal.
    box->SetTitle(title)
        .SetMainText(body)
        .SetButton1(button.empty() ? LeaguesText("OK") : button, nullptr, Color::Blue)
        .SetCancelable(true)
        .SetOnDismissedAction(close);
    KVT::UI::ShowMessageBox(ui_, *box, analyticsName);
}

void TBXLeaguesUIManager::ShowLeaguesInfoPopup() {
    ShowPopup("Leagues",
              "Win leagues games to earn points and climb the leaderboard of your tier. Reach "
              "the points of the next tier to be promoted.",
              LeaguesText("OK"), "LeaguesInfoPopup", {});
}

void TBXLeaguesUIManager::ShowLeaguesMessagePopup(const TBX::Leagues::TBXLeaguesMessagePopup& popup,
                                                  std::function<void()> onClosed) {
    // A popup without a name is shown under a common one; its empty button text is left for
    // ShowPopup to replace.
    ShowPopup(popup.title, popup.body, popup.button,
              popup.popupName.empty() ? "LeaguesMessagePopup" : popup.popupName,
              std::move(onClosed));
}

void TBXLeaguesUIManager::ShowSeasonsFTUEPopup(std::function<void()> onClosed) {
    ShowPopup("Leagues seasons",
              "Every month is a season. Play a leagues game in a month to earn its badge.",
              LeaguesText("OK"), "SeasonsFTUE", std::move(onClosed));
}

namespace {
const char* const kMonthNames[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

std::string MonthText(std::int32_t month, std::int32_t year) {
    // Months count from 1 and the table from 0, so month 3 reads index 2, March. A month outside 1
    // to 12 is written as its number instead of reading past the table.
    const std::string name =
        month >= 1 && month <= 12 ? kMonthNames[month - 1] : std::to_string(month);
    return name + " " + std::to_string(year);
}

std::string TierText(std::int32_t tier) {
    // The tier is an index from 0 into the configured list. Without the concrete manager the list
    // is empty, so each tier takes the numbered fallback.
    const auto* leagues =
        dynamic_cast<const TBX::Leagues::TBXLeaguesManager*>(TBXILeaguesManager::instance());
    const auto tiers = leagues ? leagues->leaguesConfiguration.tierDefinitions()
                               : TBX::Leagues::TBXLeaguesConfiguration::TierList{};
    // Negative, too large and unfilled indexes get a plain text counted from 1: index 7 in a list
    // of five gives "tier 8".
    if (tier < 0 || tier >= static_cast<std::int32_t>(tiers.size()) ||
        !tiers[static_cast<std::size_t>(tier)])
        return "tier " + std::to_string(tier + 1);
    return LeaguesText(tiers[static_cast<std::size_t>(tier)]->tierTitle);
}
}  // namespace

void TBXLeaguesUIManager::ShowSeasonCompletedText(KVT::System::DateTime completedSeason,
                                                  std::function<void()> onClosed) {
    ShowPopup("Season completed", MonthText(completedSeason.Month(), completedSeason.Year()),
              LeaguesText("OK"), "SeasonCompleted", std::move(onClosed));
}

void TBXLeaguesUIManager::ShowSeasonsSummary(
    const TBX::Leagues::TBXLeaguesSeasonsMonthArchive& month, std::int32_t year,
    bool /*fromBadgeCollection*/, std::function<void()> onClosed) {
    const auto m = static_cast<std::int32_t>(month.month);
    std::string body = "Season of " + MonthText(m, year) + "\n";
    // The starting line is left out when the archive's data does not allow it; the tier and points
    // reached are shown either way.
    if (month.IsSeasonsDataValidForSummaryScreen())
        body += "Started in " + TierText(month.leaguesTierAtSeasonStart) + " with " +
                std::to_string(month.leaguesPointsAtSeasonStart) + " points\n";
    body += "Reached " + TierText(month.tierReached) + " with " + std::to_string(month.points) +
            " points";
    ShowPopup("Season summary", body, LeaguesText("OK"), "SeasonSummary", std::move(onClosed));
}

void TBXLeaguesUIManager::ShowSeasonsBadgeAwardedPopup(
    const TBX::Leagues::TBXLeaguesSeasonsMonthArchive& month, std::int32_t year,
    bool /*withSummary*/, std::function<void()> onClosed) {
    // The badge is named by the highest-level facts the archive gives here, its reached tier and
    // its month. The withSummary flag changes nothing in this box.
    ShowPopup("Season badge earned",
              "You earned the " + TierText(month.tierReached) + " badge of " +
                  MonthText(static_cast<std::int32_t>(month.month), year) + ".",
              LeaguesText("OK"), "SeasonBadge", std::move(onClosed));
}

void TBXLeaguesUIManager::ShowSeasonsBadgeCollectionUI(std::int32_t year, std::int32_t landingMonth,
                                                       std::function<void()> onClosed) {
    // The seasons come from the concrete manager, so a missing manager, seasons manager or year
    // archive each leaves the body empty.
    auto* leagues = dynamic_cast<TBX::Leagues::TBXLeaguesManager*>(TBXILeaguesManager::instance());
    auto* seasons = leagues ? leagues->GetSeasonsManager() : nullptr;
    std::string body;
    if (auto* yearArchive = seasons ? seasons->archives().GetArchiveForYear(year, false) : nullptr)
        for (const auto& m : yearArchive->GetAllMonthArchives()) {
            if (!m) continue;
            const auto month = static_cast<std::int32_t>(m->month);
            // The landing month gets the same mark as the user's row in the hub.
            body += (month == landingMonth ? "> " : "") + MonthText(month, year) + ": " +
                    TierText(m->tierReached) + "\n";
        }
    // Also reached when the year's archive exists but holds no filled months, so the box is not
    // shown blank.
    if (body.empty()) body = "No badges yet";
    ShowPopup("Season badges " + std::to_string(year), body, LeaguesText("OK"),
              "SeasonBadgeCollection", std::move(onClosed));
}

}  // namespace Rummy::Results
