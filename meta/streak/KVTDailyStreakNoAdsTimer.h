#pragma once
// The countdown of the running no-ads time: counted locally by the frame's
// real time and re-read from the no-ads item every 10 s, drawn as hours,
// minutes and seconds of two digits each when the whole seconds change.
//
// Data fields: "noAdsTimerText" (Label id).
#include <limits>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/results/KVTIDailyStreakNoAdsTimer.h"

namespace KVT::UI {

class KVTDailyStreakNoAdsTimer : public KVTIDailyStreakNoAdsTimer {
public:
    static constexpr float SYNC_INTERVAL_SECONDS = 10.0f;

    static void DescribeFields(Engine::FieldTable<KVTDailyStreakNoAdsTimer>& t) {
        t.Field("noAdsTimerText", &KVTDailyStreakNoAdsTimer::noAdsTimerText);
    }

    void DoUpdate(Common::KVTTimeVals timeVals);
    int UpdateTimerValue(bool forceUpdate);
    int DoUpdateAndUpdateTimer(Common::KVTTimeVals timeVals) override;
    void UpdateTimerText(const std::string& text);

    float secondsSinceLastTimeSync = std::numeric_limits<float>::max();
    float approxSecondsToRefreshTime = std::numeric_limits<float>::max();
    int previousTimeLeftSeconds = -1;
    std::string timerStringBuilder;
    Engine::Handle<Engine::UI::Label> noAdsTimerText;
};

}  // namespace KVT::UI
