#pragma once
// The special opponent's three popups: the announcement of a new opponent
// (its progress view, month, days left or a countdown, what it still has to
// win), the opt-out of the next match against it and the offer to equip a
// reward just won from it. Each is made for one showing from the
// special-opponent screen table, dims the screen (a dimmer tap does
// nothing), closes with its back key as with its close button and destroys
// itself once dismissed.
//
// Element data fields (after those of the layout element base):
//   TBXSpecialOpponentAppearsElement: "headerLabel", "titleText", "bodyText",
//     "closeButtonLabel" (Label ids), "specialOpponentWidget"
//     (TBXSpecialOpponentProgressionContentView id), "closeButton" (Button id);
//   TBXSpecialOpponentOptOutElement: "opponentView", "bodyText",
//     "closeButton", "closeButtonLabel", "optOutButton", "optOutButtonLabel";
//   TBXSpecialOpponentEquipRewardElement: "headerLabel", "rewardImage" (Image
//     id), "xpRewardParent" (Object id), "linkText", "bodyText", "closeButton",
//     "closeButtonLabel", "equipButton", "equipButtonLabel", "linkbutton",
//     "linkButtonEmote" (Image id).
// Controller data fields: "layoutPrefabs", "bgDim".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "competition/leagues/screens/TBXLeaguesDimmedPopup.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/shell/widgets/timers/TBXTimerTextUpdater.h"

namespace Engine {
class Texture;
}

namespace TBX::Leagues {
class TBXSpecialOpponentDefinition;
class TBXSpecialOpponentProgressArchive;
}  // namespace TBX::Leagues

namespace TBX::Leagues::SpecialOpponent {

class TBXSpecialOpponentProgressionContentView;

// The announcement's title: the days left (rounded up) from one day on,
// else "" with the countdown format in `countdownFormat`.
std::string AnnouncementTitle(const std::string& opponentName, double daysLeft,
                              std::string* countdownFormat);

class TBXSpecialOpponentAppearsElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialOpponentAppearsElement>& t);
    void Populate(const std::shared_ptr<TBXSpecialOpponentDefinition>& definition,
                  std::function<void()> onCompletion);
    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<TBXSpecialOpponentProgressionContentView> specialOpponentWidget;
    Engine::Handle<Engine::UI::Label> titleText;
    Engine::Handle<Engine::UI::Label> bodyText;
    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::UI::Label> closeButtonLabel;

private:
    TBX::TBXTimerTextUpdater timer_;
};

class TBXSpecialOpponentAppearsController
    : public TBXLeaguesDimmedPopup<TBXSpecialOpponentAppearsElement> {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialOpponentAppearsController>& t);
    // Each layout's close button closes the popup, then runs onComplete once.
    void Populate(const std::shared_ptr<TBXSpecialOpponentDefinition>& definition,
                  std::function<void()> onComplete);
    void HandleCloseButtonClicked();
    bool HandleBackButtonPressed() override;
    // The opponent's view counts its leave countdown down.
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;

private:
    std::function<void()> onComplete_;
};

class TBXSpecialOpponentOptOutElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialOpponentOptOutElement>& t);
    void Populate(const TBXSpecialOpponentProgressArchive* archive,
                  std::function<void()> onConfirmOptOut, std::function<void()> onCancelOptOut);

    Engine::Handle<TBXSpecialOpponentProgressionContentView> opponentView;
    Engine::Handle<Engine::UI::Label> bodyText;
    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::UI::Label> closeButtonLabel;
    Engine::Handle<Engine::UI::Button> optOutButton;
    Engine::Handle<Engine::UI::Label> optOutButtonLabel;
};

class TBXSpecialOpponentOptOutController
    : public TBXLeaguesDimmedPopup<TBXSpecialOpponentOptOutElement> {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialOpponentOptOutController>& t);
    // The opponent's name stands in for a missing archive.
    void Populate(const TBXSpecialOpponentProgressArchive* archive, const std::string& name,
                  std::function<void()> onConfirm, std::function<void()> onCancel);
    // Dismisses, logs "PopupSelection" and plays the confirm or cancel sound.
    void HandleCloseButtonClicked(bool confirmed);
    bool HandleBackButtonPressed() override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;

private:
    std::function<void()> onCancel_;
};

class TBXSpecialOpponentEquipRewardElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialOpponentEquipRewardElement>& t);
    void Populate(const std::string& rewardTypeName, std::int32_t rewardedEmoteId,
                  std::shared_ptr<const Engine::Texture> rewardImg,
                  std::function<void()> onCompletion, std::function<void()> onEquip,
                  std::function<void()> onCloseButtonClicked,
                  const std::string& alternateRewardText);
    void OnClosePopup(bool didEquip);
    void OnEquipReward();
    void ShowMyReactionsUI();

    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<Engine::UI::Image> rewardImage;
    Engine::Handle<Engine::Object> xpRewardParent;
    Engine::Handle<Engine::UI::Label> linkText;
    Engine::Handle<Engine::UI::Label> bodyText;
    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::UI::Label> closeButtonLabel;
    Engine::Handle<Engine::UI::Button> equipButton;
    Engine::Handle<Engine::UI::Label> equipButtonLabel;
    Engine::Handle<Engine::UI::Button> linkbutton;
    Engine::Handle<Engine::UI::Image> linkButtonEmote;
    std::string rewardType;
    std::int32_t rewardId = -1;
    std::function<void()> equipAction;
    std::function<void()> closeAction;
    std::function<void()> completionAction;
};

class TBXSpecialOpponentEquipRewardController
    : public TBXLeaguesDimmedPopup<TBXSpecialOpponentEquipRewardElement> {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialOpponentEquipRewardController>& t);
    void Populate(const std::string& rewardTypeName, std::int32_t rewardedEmoteId,
                  std::shared_ptr<const Engine::Texture> rewardImg,
                  std::function<void()> onComplete, std::function<void()> onEquip,
                  const std::string& alternateRewardText);
    bool HandleBackButtonPressed() override;
};

}  // namespace TBX::Leagues::SpecialOpponent
