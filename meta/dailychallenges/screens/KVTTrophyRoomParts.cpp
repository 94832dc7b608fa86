/*
 * Fills in the trophy room's month tiles and the panel that describes the selected month. Both
 * take their facts from a borrowed archives pointer, cache them in members and then redraw from
 * that cache, so a redraw alone does not pick up new archive data. A tile gets its data in Init
 * and UpdateInformation, while a click goes through MonthSelected to the callback. The panel needs
 * Init before SetSelectedMonth, which computes the numbers and calls UpdateUI. Both hand earned
 * trophies to a KVTTrophyMonthView and show a plain swapped picture when there is none.
 */
#include "meta/dailychallenges/screens/KVTTrophyRoomParts.h"

#include <nlohmann/json.hpp>

#include "content/localization/KVTLocalization.h"
#include "foundations/extensions/StringExtensions.h"
#include "game/base/services/KVTIDailyChallengesManager.h"

namespace KVT::DailyChallenges {

namespace {
using Common::KVTDailyChallengesArchives;
using Common::KVTDailyChallengeTrophyType;
using Content::KVTLocalization;
using Key = Content::LocKey::KVT;
using System::DateTime;

// Accepts null so that callers can pass an unset handle's result directly.
void SetShown(Engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

// ---------------------------------------------------------------------------
// Month tile

void KVTTrophyMonthButton::DescribeFields(Engine::FieldTable<KVTTrophyMonthButton>& t) {
    using B = KVTTrophyMonthButton;
    t.Field("button", &B::button)
        .Field("monthTitle", &B::monthTitle)
        .Field("crownCount", &B::crownCount)
        .Field("headerBackground", &B::headerBackground)
        .Field("trophyImageBank", &B::trophyImageBank)
        .Field("trophyView", &B::trophyView)
        .Field("trophy", &B::trophy)
        .Field("backgroundSelectedImageBank", &B::backgroundSelectedImageBank)
        .Field("crownTextColor", &B::crownTextColor)
        .Field("headerTextColor", &B::headerTextColor)
        .Field("trophyColors", &B::trophyColors);
}

// The members must be filled before UpdateInformation, which reads the month, year, date, archives
// and selection. The tile whose month equals the date's month starts out selected. The archives
// are not owned and have to outlive their use by the tile.
void KVTTrophyMonthButton::Init(int argMonth, DateTime date,
                                const KVTDailyChallengesArchives* archives) {
    _month = argMonth;
    currDateTime = date;
    dailyChallengeArchives = archives;
    // Replaces the view's own disabledTint, and does so before the first LoadTrophy, which
    // UpdateInformation triggers further down.
    if (auto* view = trophyView.Get()) view->disabledTint = trophyColors.DisabledColor();
    year = date.Year();
    _selected = _month == date.Month();
    // The listener holds a handle instead of this, so a click that arrives after the tile is gone
    // finds null and does nothing.
    Engine::Handle<KVTTrophyMonthButton> self(this);
    if (auto* b = button.Get())
        b->onClick.AddListener([self] {
            if (auto* tile = self.Get()) tile->MonthSelected();
        });
    UpdateInformation();
    UpdateUi();
}

// Stores the values without redrawing. Call UpdateInformation afterwards to fetch the trophy,
// crowns and availability for the new year.
void KVTTrophyMonthButton::SetYear(int argYear, bool isSelected) {
    year = argYear;
    _selected = isSelected;
}

// Months are compared by their first day. Without archives the tile has no trophy and no crowns,
// and is disabled and hidden.
void KVTTrophyMonthButton::UpdateInformation() {
    const DateTime first(year, _month, 1);
    const auto trophyType = dailyChallengeArchives
                                ? dailyChallengeArchives->GetCurrentTrophyForMonth(first, 0)
                                : KVTDailyChallengeTrophyType::None;
    trophyImage = TrophyImagesMethods::GetTrophyImageType(trophyType, _selected);
    completedDays = dailyChallengeArchives
                        ? dailyChallengeArchives->GetNumEarnedCrownsForMonth(first, false)
                        : 0;
    // Both bounds are inclusive: with an oldest month of 1 March and a newest of 1 June, tiles 3
    // to 6 of that year are enabled. The range is measured from currDateTime, not from the year on
    // display.
    const bool enabled = dailyChallengeArchives &&
                         first >= dailyChallengeArchives->GetOldestViewableMonth(currDateTime) &&
                         first <= KVTDailyChallengesArchives::GetNewestViewableMonth(currDateTime);
    // Redraws the tile as well, so trophyImage and completedDays have to be set before this call.
    setItemMonthTileEnabled(enabled);
    GetObject().SetActive(enabled);
}

void KVTTrophyMonthButton::setItemMonthTileEnabled(bool value) {
    _monthTileEnabled = value;
    // Must come before UpdateUi, because SetEnabled reads the state back from the button and not
    // from _monthTileEnabled.
    if (auto* b = button.Get()) b->SetInteractable(value);
    UpdateUi();
}

// SetEnabled goes before SetCounterText, which sets the crown count's colour again and so has the
// last word: a selected tile ends with the selected colour even when it is disabled.
void KVTTrophyMonthButton::UpdateUi() {
    SetEnabled();
    SetBackground();
    SetMonthText();
    SetCounterText(completedDays);
    SetTrophyImage(trophyImage);
}

void KVTTrophyMonthButton::SetEnabled() {
    if (auto* bank = backgroundSelectedImageBank.Get())
        if (auto* image = bank->targetImage()) image->GetObject().SetActive(true);
    // A tile without a button counts as not interactable here, so its header is hidden and its
    // title takes the disabled colour.
    const bool interactable = button.Get() && button->Interactable();
    if (auto* header = headerBackground.Get()) header->GetObject().SetActive(interactable);
    if (interactable) {
        if (auto* title = monthTitle.Get())
            title->SetColor(_selected ? headerTextColor.SelectedColor()
                                      : headerTextColor.EnabledColor());
    } else {
        if (auto* title = monthTitle.Get()) title->SetColor(headerTextColor.DisabledColor());
        if (auto* count = crownCount.Get()) count->SetColor(crownTextColor.DisabledColor());
    }
}

void KVTTrophyMonthButton::SetBackground() {
    if (auto* bank = backgroundSelectedImageBank.Get())
        bank->SwapTo(_selected ? Assets::SelectedImages::Selected
                               : Assets::SelectedImages::NotSelected);
}

void KVTTrophyMonthButton::SetMonthText() {
    if (auto* title = monthTitle.Get()) title->SetText(KVTLocalization::GetMonthName(_month, true));
}

void KVTTrophyMonthButton::SetCounterText(int crowns) {
    auto* count = crownCount.Get();
    if (!count) return;
    // Selection wins over the disabled state here, whereas SetTrophyImage lets the disabled colour
    // win.
    count->SetColor(_selected           ? crownTextColor.SelectedColor()
                    : _monthTileEnabled ? crownTextColor.EnabledColor()
                                        : crownTextColor.DisabledColor());
    // The total depends on the stored year as well as the month: February shows 29 days for 2024
    // and 28 for 2023.
    count->SetText(KVTLocalization::Get(Key::TROPHY_MONTH_TILE_CROWN_COUNT_FORMAT, crowns,
                                        DateTime::DaysInMonth(year, _month)));
}

void KVTTrophyMonthButton::SetTrophyImage(TrophyImages image) {
    if (image == TrophyImages::None || image == TrophyImages::SelectedNone) {
        // The stored picture may predate a change of selection, since setSelected and
        // MonthSelected redraw without recomputing it. A tile holding None that is then clicked
        // becomes SelectedNone here, and the result is stored back.
        image = _selected ? TrophyImages::SelectedNone : TrophyImages::None;
        SetShown(trophy.Get() ? &trophy->GetObject() : nullptr, true);
        if (auto* view = trophyView.Get()) view->GetObject().SetActive(false);
        if (auto* bank = trophyImageBank.Get()) bank->SwapTo(image);
        // White leaves the picture's own colours unchanged for a selected, enabled tile. Being
        // disabled comes next, so a disabled tile is dimmed even when selected.
        if (auto* picture = trophy.Get())
            picture->SetColor(_selected && _monthTileEnabled ? Engine::Color(1, 1, 1, 1)
                              : !_monthTileEnabled           ? trophyColors.DisabledColor()
                                                             : trophyColors.EnabledColor());
        trophyImage = image;
        return;
    }
    trophyImage = image;
    SetShown(trophy.Get() ? &trophy->GetObject() : nullptr, false);
    if (auto* view = trophyView.Get()) {
        view->GetObject().SetActive(true);
        // The last argument is the view's disabled flag, so an earned trophy on an unselected tile
        // is dimmed even though its month can be opened.
        view->LoadTrophy(_month, KVTTrophyMonthView::ConvertTrophyImageToViewTime(image), true,
                         !_selected);
    }
}

void KVTTrophyMonthButton::SetTrophyImage(KVTDailyChallengeTrophyType type) {
    SetTrophyImage(TrophyImagesMethods::GetTrophyImageType(type, _selected));
}

// Changes this tile alone; clearing the previous selection is left to whoever set the callback.
// The redraw comes first, so the callback already sees the tile as selected.
void KVTTrophyMonthButton::MonthSelected() {
    _selected = true;
    UpdateUi();
    if (selectedCallback) selectedCallback(_month);
}

// ---------------------------------------------------------------------------
// Overview

void KVTSelectedTrophyOverview::DescribeFields(Engine::FieldTable<KVTSelectedTrophyOverview>& t) {
    using O = KVTSelectedTrophyOverview;
    t.Field("trophyHotSwap", &O::trophyHotSwap)
        .Field("trophyMonthView", &O::trophyMonthView)
        .Field("monthYearText", &O::monthYearText)
        .Field("solvedText", &O::solvedText)
        .Field("numberUntilNextText", &O::numberUntilNextText)
        .Field("earnedTrophyRadialAnimation", &O::earnedTrophyRadialAnimation);
}

// Recomputes each cached value for the month, then redraws. With no archives it falls back to no
// trophy, no crowns and nothing left to earn.
void KVTSelectedTrophyOverview::SetSelectedMonth(int argYear, int argMonth) {
    year = argYear;
    month = argMonth;
    const DateTime first(year, month, 1);
    const auto* archives = dailyChallengeArchives;
    trophyImage = TrophyImagesMethods::GetTrophyImageType(
        archives ? archives->GetCurrentTrophyForMonth(first, 0) : KVTDailyChallengeTrophyType::None,
        true);
    numberSolved = archives ? archives->GetNumEarnedCrownsForMonth(first, false) : 0;
    // The count left comes from the archives' next trophy, while UpdateUI derives the name shown
    // beside it from trophyImage. The two must agree, or the label would pair one trophy's count
    // with another's name.
    const auto next =
        archives ? archives->GetNextTrophyForMonth(first) : KVTDailyChallengeTrophyType::Bronze;
    // Needed crowns are a total for the month, so those already earned are taken off: 20 needed
    // with 12 solved leaves 8.
    untilNextTrophy =
        (archives ? archives->GetNumCrownsNeededForTrophy(next, first) : 0) - numberSolved;
    canViewMonth = Common::KVTIDailyChallengesManager::CanViewMonth(first, currDateTime);
    UpdateUI();
}

// The step to the next picture adds one to the enum value, which relies on Bronze, Silver and Gold
// being consecutive in TrophyImages: Bronze leads to Silver, and Gold to a value that
// SetNumberUntilTrophy treats as no next trophy.
void KVTSelectedTrophyOverview::UpdateUI() {
    SetTrophyImage(trophyImage);
    SetDateText(year, month);
    SetSolvedText(numberSolved, year, month);
    // None and SelectedNone are followed by Bronze; Gold by nothing.
    const TrophyImages next =
        trophyImage == TrophyImages::None || trophyImage == TrophyImages::SelectedNone
            ? TrophyImages::Bronze
            : static_cast<TrophyImages>(static_cast<int>(trophyImage) + 1);
    SetNumberUntilTrophy(untilNextTrophy, next, canViewMonth);
}

// Exactly one of the two displays is switched on: the month view for an earned trophy, the swapped
// picture otherwise. Unlike the tile's method of this name, it does not store image, so
// trophyImage must be set by the caller.
void KVTSelectedTrophyOverview::SetTrophyImage(TrophyImages image) {
    const bool earned = image == TrophyImages::Bronze || image == TrophyImages::Silver ||
                        image == TrophyImages::Gold;
    if (auto* view = trophyMonthView.Get()) {
        view->GetObject().SetActive(earned);
        if (earned)
            view->LoadTrophy(month, KVTTrophyMonthView::ConvertTrophyImageToViewTime(image), true,
                             false);
    }
    if (auto* swap = trophyHotSwap.Get()) {
        if (auto* picture = swap->targetImage()) picture->GetObject().SetActive(!earned);
        if (!earned) swap->SwapTo(image);
    }
    SetShown(earnedTrophyRadialAnimation.Get(), earned);
}

void KVTSelectedTrophyOverview::SetDateText(int argYear, int argMonth) {
    if (auto* l = monthYearText.Get())
        l->SetText(KVTLocalization::Get(Key::TROPHY_OVERVIEW_DATE_FORMAT,
                                        KVTLocalization::GetMonthName(argMonth, true), argYear));
}

void KVTSelectedTrophyOverview::SetSolvedText(int solved, int argYear, int argMonth) {
    auto* l = solvedText.Get();
    // year is 0 until a month is selected, and SetSolvedTextFormat calls this at once. A format
    // set that early leaves the label alone and is used by the first SetSelectedMonth.
    if (!l || argYear <= 0) return;
    const std::string format = solvedTextFormat.empty()
                                   ? KVTLocalization::Get(Key::TROPHY_OVERVIEW_SOLVED_TEXT_FORMAT)
                                   : solvedTextFormat;
    l->SetText(Extensions::SafeFormat(format, solved, DateTime::DaysInMonth(argYear, argMonth)));
}

// Has three outcomes. A viewable month with a trophy still to earn shows the count, a month that
// can't be viewed and has no trophy shows the no-trophy text, and the rest hide the label, such as
// a month with Gold. The no-trophy test reads the trophyImage member, not next.
void KVTSelectedTrophyOverview::SetNumberUntilTrophy(int number, TrophyImages next,
                                                     bool argCanViewMonth) {
    auto* l = numberUntilNextText.Get();
    if (!l) return;
    const bool hasNext =
        next == TrophyImages::Bronze || next == TrophyImages::Silver || next == TrophyImages::Gold;
    const bool noTrophy =
        trophyImage == TrophyImages::None || trophyImage == TrophyImages::SelectedNone;
    if (argCanViewMonth && hasNext) {
        l->GetObject().SetActive(true);
        l->SetText(
            KVTLocalization::Get(Key::TROPHY_OVERVIEW_UNTIL_NEXT_TROPHY_FORMAT, number,
                                 KVTTrophyMonthView::GetNameForTrophyType(
                                     KVTTrophyMonthView::ConvertTrophyImageToViewTime(next))));
    } else if (!argCanViewMonth && noTrophy) {
        l->GetObject().SetActive(true);
        l->SetText(KVTLocalization::Get(Key::NO_TROPHY));
    } else {
        l->GetObject().SetActive(false);
    }
}

}  // namespace KVT::DailyChallenges

namespace Engine {

// Each state is optional and keeps its default when absent: an object with just "enabled" still
// has grey for disabled and white for selected.
void ReadValue(const nlohmann::json& j, KVT::DailyChallenges::ColorStates& out,
               FieldReadContext& c) {
    if (!j.is_object()) c.Fail("colour states are an object");
    if (j.contains("disabled")) ReadValue(j.at("disabled"), out._disabledColor, c);
    if (j.contains("enabled")) ReadValue(j.at("enabled"), out._enabledColor, c);
    if (j.contains("selected")) ReadValue(j.at("selected"), out._selectedColor, c);
}

}  // namespace Engine
