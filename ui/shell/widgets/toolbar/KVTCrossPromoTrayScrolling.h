#pragma once
// The cross-promotion tray the game's toolbar builds: a panel that slides up
// out of the toolbar to its open position and back, holding a scrolling row
// of promotion buttons. The buttons come with the template; the
// cross-promotion feature shows the ones it has creatives for, and the tray
// is ready while one shows. Its close button closes every tray.
//
// Data fields: "panel" (RectTransform id: the part that slides and takes
// touches while open), "promoButtons" (KVTButton ids, in order),
// "closeButton" (KVTButton id).
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/shell/widgets/toolbar/KVTCrossPromoTray.h"

namespace KVT::UI {

class KVTCrossPromoTrayScrolling : public KVTCrossPromoTray {
public:
    enum class TrayState { Closed, Opening, Open, Closing };

    static void DescribeFields(Engine::FieldTable<KVTCrossPromoTrayScrolling>& t);

    void Init(std::function<void()> closeAction) override;
    void DoUpdate(float /*realDeltaTime*/) override {}
    // Opens a tray that is closed or closing, closes one that is open or
    // opening, sliding over the duration.
    void ToggleCrossPromoTray(float duration) override;
    void ForceCrossPromoTrayClosed() override;
    // Open or moving.
    bool IsTrayOpen() const override { return state != TrayState::Closed; }
    // Closed at rest or closing.
    bool IsTrayClosed() const override {
        return state == TrayState::Closed || state == TrayState::Closing;
    }
    bool IsCrossPromoTrayReady() const override;
    void SetTrayOpenPosition(Engine::Vector2 position) override;
    Engine::UI::RectTransform* blockingRect() const override { return panel.Get(); }
    // The design size recorded on the first promotion button's picture; zero
    // without a button or without a record.
    Engine::Vector2 GetTrayImageIconSize() const override;
    TrayState trayState() const { return state; }

    Engine::Handle<Engine::UI::RectTransform> panel;
    std::vector<Engine::Handle<KVTButton>> promoButtons;
    Engine::Handle<KVTButton> closeButton;

protected:
    void OnDestroyed() override;

private:
    // Below the open position by the panel's height: hidden behind the toolbar.
    Engine::Vector2 ClosedPosition() const;
    void Slide(Engine::Vector2 to, float duration, TrayState moving, TrayState atRest);
    void StopSlide();

    TrayState state = TrayState::Closed;
    Engine::Vector2 openPosition;
    KVTTweenerPtr slide;
};

}  // namespace KVT::UI
