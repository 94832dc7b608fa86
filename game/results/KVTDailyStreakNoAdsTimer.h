#pragma once
// The countdown of the daily streak's temporary no-ads reward on the
// framework results screen: the time left shown as hours, minutes and
// seconds, advanced by the frame's real time; it reports once when the
// reward's period has ended.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace KVT::UI {

class KVTDailyStreakNoAdsTimer : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTDailyStreakNoAdsTimer>& t) {
        t.Field("timerLabel", &KVTDailyStreakNoAdsTimer::timerLabel);
    }

    void SetRemaining(double seconds);
    // True at the update that ends the period; never again after it.
    bool Advance(float realSeconds);
    double remainingSeconds() const { return remaining_; }
    // "h:mm:ss" of the whole seconds left (0 and below as 0:00:00).
    static std::string FormatTimeLeft(double seconds);

    Engine::Handle<Engine::UI::Label> timerLabel;

private:
    void ShowTime();

    double remaining_ = 0.0;
    long long shownSeconds_ = -1;
    bool running_ = false;
};

}  // namespace KVT::UI
