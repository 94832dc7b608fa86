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
#include "player/screens/TBXProfileProgressionData.h"
#include "player/screens/TBXReportCardStatisticView.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace TBX::Profile {

class TBXPlayerProfilePageElements : public KVT::UI::KVTMultiLayoutElementBase,
                                     public TBXProfileProgressionData {
public:
    static void DescribeFields(Engine::FieldTable<TBXPlayerProfilePageElements>& t);

    // Wires the buttons (dropping earlier listeners) and fills the labels;
    // `onDone` runs after the done button's own steps. The services must
    // outlive the element.
    void Init(std::function<void()> onDone, const TBXPlayerProfilePageServices& services,
              bool openedFromSettingsMenu);
    void UpdatePlayerName();
    void SubmitName(const std::string& typed);

    Engine::Handle<KVT::UI::KVTButton> statisticsPageButton, editNameButton, doneButton,
        customizationsPageButton;
    Engine::Handle<Engine::UI::Label> playerNameText, beenPlayingSinceText;
    Engine::Handle<Engine::UI::Image> currentAvatarImage;
    Engine::Handle<Engine::Object> statisticsContainer, statisticsResetNotice;
    Engine::Handle<TBXPlayerProfileProgressionBarElements> progressionBarElements;
    Engine::Handle<TBX::ReportCard::TBXReportCardStatisticView> statisticTemplate;
    std::function<void()> doneAction;

protected:
    const TBXProfileProgressionSource* ProgressionSource() const override {
        return services && services->progression ? &*services->progression : nullptr;
    }

private:
    void PressDone(bool openedFromSettingsMenu);
    // The Customize button and the page's avatar button: the titles list
    // shuts, the avatar's badge goes, and the customizations page opens.
    void OpenCustomizations();
    void FillPlayingSince();
    void FillStatisticCards();

    const TBXPlayerProfilePageServices* services = nullptr;
};

}  // namespace TBX::Profile
