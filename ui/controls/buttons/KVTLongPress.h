#pragma once
// A button that raises `onLongPress` once a press has lasted `longPressTime`
// (real time, through the timer manager) while the finger is still down.
// For `longPressTimeout` afterwards all pointer input on it is ignored, and
// the release that ends a long press raises no click however late it comes:
// a press does one thing.
//
// Data fields: those of the button base, "longPressTime" (default 0.75 s)
// and "longPressTimeout" (default 0.1 s).
#include <memory>

#include "engine/core/Handle.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/controls/buttons/KVTTMPButton.h"

namespace KVT::UI {

// The hold and timeout countdowns of one button.
class KVTLongPressTiming {
public:
    std::shared_ptr<Timer::KVTCountdownTimer> timer;
    bool timedOut = false;

    // Starts the hold countdown; `fire` runs when it ends.
    void StartHold(float seconds, std::function<void()> fire);
    // The countdown after a long press, at whose end input counts again.
    void StartTimeout(float seconds, std::function<void()> done);
    // Stops the running countdown without its completion and forgets it.
    void Cancel();
};

template <typename ButtonBase>
class KVTLongPressButtonOf : public ButtonBase {
public:
    static void DescribeLongPressFields(Engine::FieldTable<KVTLongPressButtonOf> t) {
        if constexpr (std::is_same_v<ButtonBase, KVTTMPButton>)
            KVTTMPButton::DescribeTmpFields(t.template As<KVTTMPButton>());
        else
            KVTButton::DescribeButtonFields(t.template As<KVTButton>());
        t.Field("longPressTime", &KVTLongPressButtonOf::longPressTime)
            .Field("longPressTimeout", &KVTLongPressButtonOf::longPressTimeout);
    }

    float longPressTime = 0.75f;
    float longPressTimeout = 0.1f;
    bool timedOut() const { return timing.timedOut; }

    void OnPointerDown(Engine::UI::PointerEventData& data) override {
        if (timing.timedOut) return;
        ButtonBase::OnPointerDown(data);
        longPressFired_ = false;
        timing.Cancel();
        Engine::Handle<KVTLongPressButtonOf> self(this);
        timing.StartHold(longPressTime, [self] {
            if (auto* b = self.Get()) b->FireLongPress();
        });
    }
    void OnPointerUp(Engine::UI::PointerEventData& data) override {
        if (timing.timedOut) return;
        ButtonBase::OnPointerUp(data);
        timing.Cancel();
    }
    void OnPointerExit(Engine::UI::PointerEventData& data) override {
        if (timing.timedOut) return;
        ButtonBase::OnPointerExit(data);
        if (!cancelOnlyWhenMoving || data.IsPointerMoving()) timing.Cancel();
    }
    void OnPointerClick(Engine::UI::PointerEventData& data) override {
        if (timing.timedOut) return;
        if (longPressFired_) {
            longPressFired_ = false;
            return;
        }
        ButtonBase::OnPointerClick(data);
    }

protected:
    explicit KVTLongPressButtonOf(bool cancelOnlyWhenMovingOnExit)
        : cancelOnlyWhenMoving(cancelOnlyWhenMovingOnExit) {
        // The toolkit's own long press stays off: this class times it.
        this->SetLongPressTime(0);
    }
    void OnDestroyed() override {
        timing.Cancel();
        ButtonBase::OnDestroyed();
    }

private:
    void FireLongPress() {
        timing.timedOut = true;
        longPressFired_ = true;
        Engine::Handle<KVTLongPressButtonOf> self(this);
        timing.StartTimeout(longPressTimeout, [self] {
            if (auto* b = self.Get()) b->timing.timedOut = false;
        });
        this->onLongPress.Invoke();
    }

    KVTLongPressTiming timing;
    bool cancelOnlyWhenMoving;
    // The current press has fired its long press: its release is no click.
    bool longPressFired_ = false;
};

// Any pointer exit stops the hold.
class KVTLongPressButton : public KVTLongPressButtonOf<KVTButton> {
public:
    KVTLongPressButton() : KVTLongPressButtonOf(false) {}
    static void DescribeFields(Engine::FieldTable<KVTLongPressButton>& t) {
        DescribeLongPressFields(t.As<KVTLongPressButtonOf<KVTButton>>());
    }
};

// An exit reported without pointer movement keeps the hold counting.
class KVTLongPressTMPButton : public KVTLongPressButtonOf<KVTTMPButton> {
public:
    KVTLongPressTMPButton() : KVTLongPressButtonOf(true) {}
    static void DescribeFields(Engine::FieldTable<KVTLongPressTMPButton>& t) {
        DescribeLongPressFields(t.As<KVTLongPressButtonOf<KVTTMPButton>>());
    }
};

}  // namespace KVT::UI
