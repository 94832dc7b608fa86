#pragma once
// The jigsaw events: a puzzle filled by won deals.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTJigsawEventsManager : public KVTEventManagerKind<KVTJigsawEventsManager> {
public:
    virtual bool ShouldShowJigsawWinningSequence(bool isResultsScreen) const = 0;
    virtual std::map<std::string, std::string, std::less<>> CreateJigsawAnalyticsParams() const = 0;
    virtual bool ShouldShowJigsawToast() const = 0;
    // Shows the jigsaw puzzle view, opened from the given place.
    virtual void ShowPuzzleView(std::string_view entryPoint) = 0;
    virtual void ShowPlayfieldButtonToast() = 0;
};

}  // namespace KVT::Common
