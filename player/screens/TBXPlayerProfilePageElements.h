#pragma once
// One layout of the profile page: the player's name with its edit button,
// the date since which the player has been playing, the page's own XP bar
// with the avatar button, the container of the report-card statistic cards
// (hidden while the game has no report card), the statistics button and the
// done button. The element answers its XP bar's questions, with fallbacks
// while progression is not set up.
//
// Data fields: those of KVTMultiLayoutElementBase, "statisticsPageButton",
// "editNameButton", "doneButton", "customizationsPageButton" (KVTButton ids),
// "playerNameText", "beenPlayingSinceText" (Label ids), "currentAvatarImage"
// (Image id), "statisticsContainer", "statisticsResetNotice" (object ids),
// "progressionBarElements" (a TBXPlayerProfileProgressionBarElements id),
// "statisticTemplate" (a hidden TBXReportCardStatisticView id), "isUninteractable".
#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/screens/TBXPlayerProfilePageServices.h"
#include "player/screens/TBXPlayerProfileProgressionBarElements.h"
#include "player/screens/TBXReportCardStatisticView.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace TBX::Profile {

class TBXPlayerProfilePageElements : public KVT::UI::KVTMultiLayoutElementBase,
                                     public TBXIProgressionElementsDataSource {
public:
    static constexpr std::int32_t FALLBACK_XP_SINCE_LEVEL = 40;
    static constexpr std::int32_t FALLBACK_XP_FOR_LEVEL = 100;

    static void DescribeFields(Engine::FieldTable<TBXPlayerProfilePageElements>& t);

    // Wires the buttons (dropping earlier listeners) and fills the labels;
    // `onDone` runs after the done button's own steps. The services must
    // outlive the element.
    void Init(std::function<void()> onDone, const TBXPlayerProfilePageServices& services,
              bool openedFromSettingsMenu);
    void UpdatePlayerName();
    void SubmitName(const std::string& typed);

    std::string GetCurrentTitle() override;
    std::int32_t GetXpSinceLevel() override;
    std::int32_t GetXpToNextLevel() override;
    std::int32_t GetCurrentLevel() override;
    std::int32_t GetXpForLevel(std::int32_t level) override;

    bool IsTitlePopupVisible() const { return titlePopupVisible; }
    void SetTitlePopupVisible(bool visible);
    float GetTitlesScrollPercent() const { return titlePopupScroll; }
    void SetTitlesScrollPercent(float percent) { titlePopupScroll = percent; }
    bool CanTitleBeChanged() const { return !isUninteractable; }

    Engine::Handle<KVT::UI::KVTButton> statisticsPageButton, editNameButton, doneButton,
        customizationsPageButton;
    Engine::Handle<Engine::UI::Label> playerNameText, beenPlayingSinceText;
    Engine::Handle<Engine::UI::Image> currentAvatarImage;
    Engine::Handle<Engine::Object> statisticsContainer, statisticsResetNotice;
    Engine::Handle<TBXPlayerProfileProgressionBarElements> progressionBarElements;
    Engine::Handle<TBX::ReportCard::TBXReportCardStatisticView> statisticTemplate;
    std::function<void()> doneAction;
    bool titlePopupVisible = false;
    float titlePopupScroll = -1.0f;
    bool isUninteractable = false;

private:
    void PressDone(bool openedFromSettingsMenu);
    void FillPlayingSince();
    void FillStatisticCards();

    const TBXPlayerProfilePageServices* services = nullptr;
};

}  // namespace TBX::Profile
