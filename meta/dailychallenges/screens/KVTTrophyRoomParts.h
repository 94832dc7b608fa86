#pragma once
// The trophy room's pieces: the colours of a tile's states, one month's tile
// (its crowns, its trophy or plain picture, selection and whether the month
// may be viewed) and the overview of the selected month.
//
// KVTTrophyMonthButton data fields: "button" (Button id), "monthTitle",
// "crownCount" (Label ids), "headerBackground", "trophy" (Image ids),
// "trophyImageBank", "backgroundSelectedImageBank" (KVTHotSwapImage ids),
// "trophyView" (KVTTrophyMonthView id), "crownTextColor", "headerTextColor",
// "trophyColors" ({"disabled", "enabled", "selected"} colours).
// KVTSelectedTrophyOverview data fields: "trophyHotSwap" (KVTHotSwapImage
// id), "trophyMonthView" (KVTTrophyMonthView id), "monthYearText",
// "solvedText", "numberUntilNextText" (Label ids),
// "earnedTrophyRadialAnimation" (object id).
#include <functional>
#include <string>

#include "content/assets/KVTHotSwapper.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundations/time/DateTime.h"
#include "meta/dailychallenges/KVTDailyChallengesArchives.h"
#include "meta/dailychallenges/screens/KVTTrophyMonthView.h"

namespace KVT::DailyChallenges {

struct ColorStates {
    Engine::Color _disabledColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color _enabledColor{0, 0, 0, 1};
    Engine::Color _selectedColor{1, 1, 1, 1};
    Engine::Color DisabledColor() const { return _disabledColor; }
    Engine::Color EnabledColor() const { return _enabledColor; }
    Engine::Color SelectedColor() const { return _selectedColor; }
};

class KVTTrophyMonthButton : public Engine::Component {
public:
    using DateTime = System::DateTime;
    static void DescribeFields(Engine::FieldTable<KVTTrophyMonthButton>& t);

    void Init(int month, DateTime date, const Common::KVTDailyChallengesArchives* archives);
    void SetYear(int argYear, bool isSelected);
    void UpdateInformation();
    void UpdateUi();
    void SetEnabled();
    void SetBackground();
    void SetMonthText();
    void SetCounterText(int crowns);
    void SetTrophyImage(TrophyImages image);
    void SetTrophyImage(Common::KVTDailyChallengeTrophyType type);
    void SetSelectedCallback(std::function<void(int)> callback) {
        selectedCallback = std::move(callback);
    }
    void MonthSelected();

    int month() const { return _month; }
    bool selected() const { return _selected; }
    void setSelected(bool value) {
        _selected = value;
        UpdateUi();
    }
    bool ItemMonthTileEnabled() const { return _monthTileEnabled; }
    void setItemMonthTileEnabled(bool value);
    TrophyImages trophyImageShown() const { return trophyImage; }
    int completed() const { return completedDays; }

    Engine::Handle<Engine::UI::Button> button;
    Engine::Handle<Engine::UI::Label> monthTitle, crownCount;
    Engine::Handle<Engine::UI::Image> headerBackground;
    Engine::Handle<Assets::KVTHotSwapImage> trophyImageBank;
    Engine::Handle<KVTTrophyMonthView> trophyView;
    Engine::Handle<Engine::UI::Image> trophy;
    Engine::Handle<Assets::KVTHotSwapImage> backgroundSelectedImageBank;
    ColorStates crownTextColor, headerTextColor, trophyColors;
    int year = 0;
    int _month = 1;
    TrophyImages trophyImage = TrophyImages::None;
    bool _selected = false;
    bool _monthTileEnabled = true;
    int completedDays = 0;
    const Common::KVTDailyChallengesArchives* dailyChallengeArchives = nullptr;
    DateTime currDateTime;
    std::function<void(int)> selectedCallback;
};

class KVTSelectedTrophyOverview : public Engine::Component {
public:
    using DateTime = System::DateTime;
    static void DescribeFields(Engine::FieldTable<KVTSelectedTrophyOverview>& t);

    void Init(const Common::KVTDailyChallengesArchives* archives, DateTime date) {
        dailyChallengeArchives = archives;
        currDateTime = date;
    }
    void SetSelectedMonth(int argYear, int argMonth);
    void UpdateUI();
    void SetTrophyImage(TrophyImages image);
    void SetDateText(int argYear, int argMonth);
    void SetSolvedText(int solved, int argYear, int argMonth);
    // next is the picture state after the current one (Count after Gold: none).
    void SetNumberUntilTrophy(int number, TrophyImages next, bool argCanViewMonth);
    void SetSolvedTextFormat(std::string format) {
        solvedTextFormat = std::move(format);
        SetSolvedText(numberSolved, year, month);
    }

    Engine::Handle<Assets::KVTHotSwapImage> trophyHotSwap;
    Engine::Handle<KVTTrophyMonthView> trophyMonthView;
    Engine::Handle<Engine::UI::Label> monthYearText, solvedText, numberUntilNextText;
    Engine::Handle<Engine::Object> earnedTrophyRadialAnimation;
    TrophyImages trophyImage = TrophyImages::None;
    int month = 1;
    int year = 0;
    int numberSolved = 0;
    int untilNextTrophy = 0;
    bool canViewMonth = false;
    const Common::KVTDailyChallengesArchives* dailyChallengeArchives = nullptr;
    DateTime currDateTime;
    std::string solvedTextFormat;
};

}  // namespace KVT::DailyChallenges

namespace Engine {
void ReadValue(const nlohmann::json& j, KVT::DailyChallenges::ColorStates& out,
               FieldReadContext& c);
}
