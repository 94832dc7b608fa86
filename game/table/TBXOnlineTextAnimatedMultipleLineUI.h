#pragma once
// The online play's two-line waiting text as the HUD drives it: its lines
// are written from given texts and a call to Animate adds one trailing dot,
// going back to none after three. Online play provides it; this game has
// none, so the HUD's label stays empty and its waiting states never start.
#include <string>
#include <vector>

namespace Rummy::Table {

class TBXOnlineTextAnimatedMultipleLineUI {
public:
    virtual ~TBXOnlineTextAnimatedMultipleLineUI() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetLines(const std::vector<std::string>& lines) = 0;
    virtual void Animate() = 0;
};

}  // namespace Rummy::Table
