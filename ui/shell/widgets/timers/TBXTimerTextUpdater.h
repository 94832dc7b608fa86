#pragma once
// Keeps countdown labels current: each call works out the time left and
// rewrites a label only when one of its shown components changed, in the
// format its range calls for (under an hour "4m 05s", under a day "3h 7m",
// else "2d 5h"). One updater serves several labels, told apart by their
// handles: a new label never takes over what a destroyed one showed, even
// at the same address.
#include <string>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "foundations/time/DateTime.h"

namespace Engine::UI {
class Label;
}

namespace TBX {

class TBXTimerTextUpdater {
public:
    struct UpdateData {
        int remainingHoursLastTimerUpdate = -1;
        int remainingMinutesLastTimerUpdate = -1;
        int remainingSecondsLastTimerUpdate = -1;
        // Days too: a label of a long countdown shows them.
        int remainingDaysLastTimerUpdate = -1;
        bool didUpdateOnZero = false;
    };

    virtual ~TBXTimerTextUpdater() = default;

    // True when the time has run out and nothing more will be written.
    // formatText is a composite format with {0}, or empty for none.
    bool TryUpdateTimer(Engine::UI::Label& timerText, KVT::System::DateTime expirationTime,
                        KVT::System::DateTime currentTime, const std::string& formatText,
                        bool updateOnZero);
    void ClearStatusData() { statusPerLabelId.clear(); }

protected:
    std::unordered_map<Engine::Handle<Engine::UI::Label>, UpdateData> statusPerLabelId;
};

// The same against the trusted server time; blank while none is known.
class TBXServerTimerTextUpdater : public TBXTimerTextUpdater {
public:
    bool TryUpdateTimerWithServerTime(Engine::UI::Label& timerText,
                                      KVT::System::DateTime expirationTime,
                                      const std::string& formatText, bool updateOnZero);
};

}  // namespace TBX
