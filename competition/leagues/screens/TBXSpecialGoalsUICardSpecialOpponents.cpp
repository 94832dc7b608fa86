/*
 * Chooses the opponent once, in Init, and lets the later calls work from that choice. Populate
 * reads it through archive(), whose null result selects the locked layout and whose non-null
 * result the unlocked one. DoUpdate then ticks the long widget and, while its label is visible,
 * the countdown to GetExpirationDate. Init has to come before Populate, since without a definition
 * Populate leaves the card untouched and the countdown stands still.
 */
#include "competition/leagues/screens/TBXSpecialGoalsUICardSpecialOpponents.h"

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/TBXLeaguesTierDefinition.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesSeasonsPopups.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/screens/TBXSpecialOpponentProgressionContentView.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentDefinition.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentProgressArchive.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "foundations/logging/KVTLogger.h"

namespace TBX::Leagues::SpecialOpponent {

namespace {

using Card = TBXSpecialGoalsUICardSpecialOpponents;

TBXSpecialOpponentManager* SpecialManager() {
    auto* leagues = TheLeaguesManager();
    return leagues ? dynamic_cast<TBXSpecialOpponentManager*>(leagues->specialOpponentManager())
                   : nullptr;
}

// Handles that no longer resolve are skipped.
void ShowEach(const std::vector<Engine::Handle<Engine::Object>>& items, bool shown) {
    for (const auto& item : items)
        if (auto* o = item.Get()) o->SetActive(shown);
}

}  // namespace

// The strings are the keys the data uses, so a member can be renamed freely but a string cannot.
void Card::DescribeFields(Engine::FieldTable<Card>& t) {
    auto base = t.As<TBXSpecialGoalsUICard>();
    TBXSpecialGoalsUICard::DescribeFields(base);
    t.Field("lockedSpecialOpponentWidget", &Card::lockedSpecialOpponentWidget)
        .Field("longSpecialOpponentWidget", &Card::longSpecialOpponentWidget)
        .Field("monthHeaderText", &Card::monthHeaderText)
        .Field("nameHeaderText", &Card::nameHeaderText)
        .Field("headerTimerText", &Card::headerTimerText)
        .Field("bodyText", &Card::bodyText)
        .Field("lockedLeagueBadge", &Card::lockedLeagueBadge)
        .Field("lockedLeagueName", &Card::lockedLeagueName)
        .Field("unlockedScreenOnlyItems", &Card::unlockedScreenOnlyItems)
        .Field("lockedScreenOnlyItems", &Card::lockedScreenOnlyItems);
}

// Defaulted here rather than in the header because freshArchive_ is a unique_ptr to a type the
// header only declares; destroying it needs the full type included above.
Card::TBXSpecialGoalsUICardSpecialOpponents() = default;
Card::~TBXSpecialGoalsUICardSpecialOpponents() = default;

const TBXSpecialOpponentProgressArchive* Card::archive() const {
    // The fresh archive wins until the next Init drops it, even if the manager has stored one by
    // then. A pointer got from here must not be kept across Init.
    if (freshArchive_) return freshArchive_.get();
    auto* special = SpecialManager();
    return special && specialOpponentDefinition ? special->GetSpecialOpponentProgressArchiveById(
                                                      specialOpponentDefinition->UniqueId())
                                                : nullptr;
}

KVT::System::DateTime Card::GetExpirationDate() const {
    if (!specialOpponentDefinition) return KVT::System::DateTime::MaxValue();
    return specialOpponentDefinition->CalculateLeaveDate(
        TBXSpecialOpponentSystemConfiguration::CurrentTime());
}

void Card::Init() {
    // Cleared before the new choice, since archive() would otherwise go on returning the previous
    // opponent's.
    freshArchive_.reset();
    auto* special = SpecialManager();
    specialOpponentDefinition = special ? special->GetDefinitionToBeShownInGoalsScreen() : nullptr;
    if (!specialOpponentDefinition) {
        constexpr const char* kMissing =
            "Special Opponent Definition is missing, unable to create goal screen.";
        KVT::Common::KVTLogger::LogException("TBXSpecialGoalsUICardSpecialOpponents", kMissing,
                                             kMissing);
        return;
    }
    // The manager is not null here, as the definition came from it. A user who has no stored
    // archive and is not eligible gets no fresh one either, so archive() returns null and the
    // locked layout shows.
    if (special->GetSpecialOpponentProgressArchiveById(specialOpponentDefinition->UniqueId()) ==
            nullptr &&
        special->isUserEligibleToUnlockSpecialOpponents())
        freshArchive_ = std::make_unique<TBXSpecialOpponentProgressArchive>(
            specialOpponentDefinition->UniqueId(), specialOpponentDefinition, *special);
}

void Card::Populate() {
    if (!specialOpponentDefinition) return;
    const auto* shownArchive = archive();
    // The two lists get opposite values, so an item belongs in one of them only; for an item in
    // both, the second call would decide.
    ShowEach(unlockedScreenOnlyItems, shownArchive != nullptr);
    ShowEach(lockedScreenOnlyItems, shownArchive == nullptr);
    auto* special = SpecialManager();
    const auto& definition = *specialOpponentDefinition;
    if (special)
        SetLabelText(bodyText.Get(),
                     special->GetPopupBodyTextBasedOnSpecialOpponentRewards(
                         shownArchive ? shownArchive->specialOpponentConfig.get() : nullptr));
    SetLabelText(monthHeaderText.Get(),
                 LeaguesTextFormat("TBX_SPECIAL_OPPONENT_POPUP_TITLE",
                                   KVT::Content::KVTLocalization::GetMonthName(
                                       static_cast<std::int32_t>(definition.monthToAppear), true)));
    SetLabelText(nameHeaderText.Get(), definition.Name());
    // The required tier's badge and name are filled whether or not the card is locked. A tier
    // without a definition gives an empty name.
    if (special) {
        const std::int32_t tier = special->configuration().minimumLeaguesTierRequirement;
        const auto* leagues = TheLeaguesManager();
        if (auto* badge = lockedLeagueBadge.Get())
            badge->SetUpLeagueBadgeIcon(leagues, tier, 0, true);
        const auto tierDefinition = leagues ? leagues->GetLeagueTier(tier) : nullptr;
        SetLabelText(lockedLeagueName.Get(),
                     tierDefinition ? LeaguesText(tierDefinition->tierTitle) : std::string());
    }
    // The long widget is skipped without an archive, while the locked one always gets null, even
    // for a user who has met the opponent.
    if (auto* widget = longSpecialOpponentWidget.Get(); widget && shownArchive)
        widget->Populate(specialOpponentDefinition, shownArchive);
    if (auto* widget = lockedSpecialOpponentWidget.Get())
        widget->Populate(specialOpponentDefinition, nullptr);
}

void Card::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    TBXSpecialGoalsUICard::DoUpdate(timeVals);
    if (auto* widget = longSpecialOpponentWidget.Get()) widget->DoUpdate(timeVals);
    auto* timer = headerTimerText.Get();
    // A hidden label costs no timer work; it catches up on the first update after it shows, as the
    // date is computed on each call.
    if (!timer || !timer->GetObject().IsActiveInHierarchy() || !specialOpponentDefinition) return;
    specialOpponentTimer.TryUpdateTimerWithServerTime(*timer, GetExpirationDate(), std::string(),
                                                      true);
}

void Card::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    TBXSpecialGoalsUICard::HandleScreenSizeChanged(layout);
    // Both widgets are told, whichever is showing, so neither is left at an old size when the
    // layouts switch.
    if (auto* widget = lockedSpecialOpponentWidget.Get()) widget->HandleScreenSizeChanged(layout);
    if (auto* widget = longSpecialOpponentWidget.Get()) widget->HandleScreenSizeChanged(layout);
}

}  // namespace TBX::Leagues::SpecialOpponent
