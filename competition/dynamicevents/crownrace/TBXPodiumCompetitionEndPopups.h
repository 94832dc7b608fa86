#pragma once
// The popups at a crown race's end: the win popup (the player's avatar with
// the trophy's crown and frame and how long the trophy lasts) and the loss
// popup (the final standings as a row of avatars and when the next race
// starts). Each layout's button runs the race's close action; the back key
// and a tap on the dimmer dismiss the popup without it. A dismissed popup
// destroys itself.
//
// Data fields: the controllers' "layoutPrefabs", "bgDim" (KVTBackgroundDimmer
// id); the elements' layout and presentation fields, "bodyLabel" (Label id),
// "button" (KVTButton id); the win element's "avatarRewardContainer"
// (TBXDynamicEventAvatarRewardElement id), "avatarBackgroundBanner",
// "avatarIcon" (Image ids); the loss element's "placementAvatarIcons" (Image
// ids, best place first).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventAvatarRewardElement.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundations/time/DateTime.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/popups/KVTIPopup.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTViewInterfaces.h"
#include "ui/shell/widgets/timers/TBXTimerTextUpdater.h"

namespace TBX::Rewards {
class TBXAvatarTrophyReward;
}

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionEventInstance;
class TBXPodiumCompetitionParticipant;

// What both popups' layouts share: the body text and the button.
class TBXPodiumCompetitionEndElementBase : public KVT::UI::KVTMultiLayoutElementBase {
public:
    using Action = std::function<void()>;

    // Every listener of the button goes; the one added runs the action when set.
    void SetOnButtonPressed(Action action);
    void SetBodyText(const std::string& format, const std::vector<std::string>& args = {});
    // The countdown to the date inside the format, through the server clock.
    void SetBodyText(KVT::System::DateTime date, const std::string& format);

    Engine::Handle<Engine::UI::Label> bodyLabel;
    Engine::Handle<KVT::UI::KVTButton> button;

protected:
    static void DescribeBaseFields(Engine::FieldTable<TBXPodiumCompetitionEndElementBase> t);

private:
    TBX::TBXServerTimerTextUpdater bodyCountdown_;
};

class TBXPodiumCompetitionEndWinElement : public TBXPodiumCompetitionEndElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionEndWinElement>& t);
    // The trophy's crown and frame, and its background banner.
    void SetAvatarReward(const Rewards::TBXAvatarTrophyReward& reward);
    void SetAvatarIcon(const std::optional<Engine::Sprite>& sprite);

    Engine::Handle<TBXDynamicEventAvatarRewardElement> avatarRewardContainer;
    Engine::Handle<Engine::UI::Image> avatarBackgroundBanner;
    Engine::Handle<Engine::UI::Image> avatarIcon;
};

class TBXPodiumCompetitionEndLossElement : public TBXPodiumCompetitionEndElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionEndLossElement>& t);
    // Icon i shows participant i's avatar; extra icons, and icons of
    // participants without a picture, stay as they are.
    void SetPlacementAvatarIcons(
        const std::vector<std::shared_ptr<TBXPodiumCompetitionParticipant>>& participants);

    std::vector<Engine::Handle<Engine::UI::Image>> placementAvatarIcons;
};

// The popup behaviour both controllers share.
template <typename Element>
class TBXPodiumCompetitionEndController : public KVT::UI::KVTMultiLayoutUI<Element>,
                                          public virtual KVT::UI::Popups::KVTIPopup,
                                          public virtual KVT::UI::KVTIDimmableView {
public:
    using Base = KVT::UI::KVTMultiLayoutUI<Element>;
    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionEndController> t) {
        Base::DescribeFields(t.template As<Base>());
        t.Field("bgDim", &TBXPodiumCompetitionEndController::bgDim);
    }

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    // Dismissed through the UI manager; the button's action does not run.
    bool HandleBackButtonPressed() override;
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override {
        return this->currentlyDisplayedElement
                   ? this->currentlyDisplayedElement->GetPresentationParams()
                   : nullptr;
    }
    Engine::Object* GetPresentationTarget() override {
        return this->currentlyDisplayedElement
                   ? this->currentlyDisplayedElement->GetPresentationTarget()
                   : nullptr;
    }
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return true; }
    // A tap on the dimmer closes the popup as the back button does, without
    // the button's action.
    void ViewDismissedByClickingDimmer() override { HandleBackButtonPressed(); }

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> bgDim;
    // The UI manager presenting the popup (set by whoever shows it).
    KVT::UI::KVTUIManagerBaseCore* uiManager = nullptr;

protected:
    void SetOnButtonPressed(const std::function<void()>& onButtonPressed) {
        for (auto* element : this->instancedLayouts) element->SetOnButtonPressed(onButtonPressed);
    }
};

class TBXPodiumCompetitionEndWinController
    : public TBXPodiumCompetitionEndController<TBXPodiumCompetitionEndWinElement> {
public:
    using Popup = TBXPodiumCompetitionEndController<TBXPodiumCompetitionEndWinElement>;
    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionEndWinController>& t) {
        Popup::DescribeFields(t.As<Popup>());
    }
    using KVTMultiLayoutUI::Init;
    void Init(TBXPodiumCompetitionEventInstance& race, std::int32_t placement,
              KVT::System::DateTime crownRewardExpirationDate,
              std::function<void()> onButtonPressed);
};

class TBXPodiumCompetitionEndLossController
    : public TBXPodiumCompetitionEndController<TBXPodiumCompetitionEndLossElement> {
public:
    using Popup = TBXPodiumCompetitionEndController<TBXPodiumCompetitionEndLossElement>;
    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionEndLossController>& t) {
        Popup::DescribeFields(t.As<Popup>());
    }
    using KVTMultiLayoutUI::Init;
    void Init(TBXPodiumCompetitionEventInstance& race,
              KVT::System::DateTime nextScheduledPodiumEventStartDate,
              std::function<void()> onButtonPressed);
};

// The body text of either popup: whole days from now to the date, rounded
// down, fill the format's placeholder ("1 day", "{0} days"); below the
// shortest span the countdown does, and a date already passed gives the
// fallback when there is one.
struct TBXPodiumCompetitionEndBodyText {
    enum class Kind { Days, Countdown, NoData };
    Kind kind = Kind::Countdown;
    std::string text;  // the finished text for Days and NoData
};
TBXPodiumCompetitionEndBodyText WinBodyText(KVT::System::DateTime now,
                                            KVT::System::DateTime expiration);
TBXPodiumCompetitionEndBodyText LossBodyText(KVT::System::DateTime now,
                                             KVT::System::DateTime nextStart);

}  // namespace TBX::DynamicEvent::PodiumCompetition
