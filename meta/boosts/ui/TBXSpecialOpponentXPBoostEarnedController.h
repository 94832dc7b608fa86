#pragma once
// The popup announcing an XP boost won from the monthly special opponent.
// The first one explains the boost and waits for its button (or the back
// key); later ones go straight to the badge flight. The badge leaves the
// popup, grows in, the popup goes, and the badge flies to the XP bar's coin;
// on arrival the completion runs once (at once when the badge has nowhere
// to go).
//
// Element data fields: those of KVTMultiLayoutElementBase, "closeButton"
// (KVTTMPButton id), "doubleXPPopupHeaderText", "doubleXPPopupBodyText"
// (Label ids), "boostBadge" (the object of a travel badge), "popupBody"
// (object id). Controller: "layoutPrefabs", "bgDim".
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace TBX::Boosts {

class TBXISpecialOpponentAudioHooks;

class TBXSpecialOpponentXPBoostEarnedElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialOpponentXPBoostEarnedElement>& t);

    void Populate(std::function<void()> onComplete, std::function<void()> onClose,
                  const std::optional<std::string>& alternateText);
    // The close button and the back key: the continue sound, then the flight.
    void HandleCloseButton();
    // The badge's flight to the XP bar; skipping puts it at the screen's
    // centre and hides the explanation first.
    void StartBadgeFlight(bool skipping);
    bool HasStartedFlight() const { return flightStarted; }

    Engine::Handle<KVT::UI::KVTTMPButton> closeButton;
    Engine::Handle<Engine::UI::Label> doubleXPPopupHeaderText, doubleXPPopupBodyText;
    Engine::Handle<Engine::Object> boostBadge;
    Engine::Handle<Engine::Object> popupBody;
    std::function<void()> closeAction, completionAction;
    TBXISpecialOpponentAudioHooks* audioHooks = nullptr;

protected:
    void OnDestroyed() override;

private:
    void SendBadgeToTheBar();
    void Arrived();
    void PlayAudio(std::string_view hook) const;

    bool flightStarted = false;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> delay;
};

class TBXSpecialOpponentXPBoostEarnedController
    : public KVT::UI::KVTMultiLayoutUI<TBXSpecialOpponentXPBoostEarnedElement>,
      public virtual KVT::UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialOpponentXPBoostEarnedController>& t);

    // onComplete runs once the badge has reached the XP bar.
    void Populate(std::function<void()> onComplete, bool argSkipToAnimation,
                  const std::optional<std::string>& alternateText);
    // The special opponent's sounds; a popup populated without them takes
    // the registered table (TBXISpecialOpponentAudioHooks::instance()), and
    // none plays when there is none.
    void SetAudioHooks(TBXISpecialOpponentAudioHooks* hooks);

    void ViewWillBeShown() override {}
    void ViewWasShown() override;
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> bgDim;
    bool skipToAnimation = false;
};

}  // namespace TBX::Boosts
