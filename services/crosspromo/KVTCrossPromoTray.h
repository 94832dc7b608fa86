#pragma once
// A sliding panel of cross-promotion buttons between a closed and an open
// position: the base of the toolbar's scrolling tray and of the results
// trays. A tray is created open and closes itself at Init with a zero-length
// slide; a toggle during a slide reverses it. When it has finished opening it
// reports the tray impression and the impressions of its visible buttons;
// while open, a tap that starts and ends outside it closes every tray of its
// owner.
//
// Data fields: "crossPromoButtons" (KVTCrossPromoButton ids in display
// order), "closedPosition" ([x, y] local position), "fadeInAndOut" (bool, with
// a CanvasGroup on the tray), "trayContentContainer" (object id, hidden while
// closed), "trayContentRect" (RectTransform id: where a touch is on the tray).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "services/crosspromo/KVTCrossPromoButton.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/shell/widgets/toolbar/KVTICrossPromoTray.h"

namespace KVT::CrossPromotion {

class KVTCrossPromoTray : public UI::KVTICrossPromoTray {
public:
    static constexpr float FORCE_CLOSE_DURATION = 0.25f;

    static void DescribeFields(Engine::FieldTable<KVTCrossPromoTray> t);

    void Init(std::function<void()> argForceAllCrossPromoTraysClosed) override;
    void DoUpdate(float realDeltaTime) override;
    void ToggleCrossPromoTray(float duration) override;
    void ForceCrossPromoTrayClosed() override;
    void SetTrayOpenPosition(Engine::Vector2 position) override;
    bool IsTrayOpen() const override { return opened || tweening; }
    bool IsTrayClosed() const override { return opened == tweening; }
    bool IsCrossPromoTrayReady() const override;
    Engine::UI::RectTransform* blockingRect() const override;
    Engine::Vector2 GetTrayImageIconSize() const override;
    bool IsScreenPointOnTray(Engine::Vector2 screenPoint) const;

    virtual void TriggerImpressionsOnVisibleButtons();
    virtual void OnTrayClose() {}
    virtual void OnTrayOpen() {}
    virtual void OnTrayWillOpen() {}

    std::vector<Engine::Handle<KVTCrossPromoButton>> crossPromoButtons;
    Engine::Vector2 closedPosition;
    Engine::Vector2 openedPosition;
    bool fadeInAndOut = false;
    Engine::Handle<Engine::Object> trayContentContainer;
    Engine::Handle<Engine::UI::RectTransform> trayContentRect;
    bool opened = true;
    bool tweening = false;
    bool startedTouchInTray = false;
    bool trayIsForResultsScreen = false;
    std::function<void()> forceAllCrossPromoTraysClosed;

protected:
    void TweenFinished();
    void OnDestroyed() override;
    // Primary pointer state of this frame (the mouse or the first touch).
    bool PrimaryPointerDown() const;
    bool PrimaryPointerWentDown() const;
    bool PrimaryPointerWentUp() const;
    Engine::Vector2 PrimaryPointerPosition() const;

    UI::KVTTweenerPtr trayTweener;
    UI::KVTTweenerPtr alphaTweener;
};

}  // namespace KVT::CrossPromotion
