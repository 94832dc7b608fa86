#pragma once
// The table's waiting texts of online play: lines written from given texts
// and a label of trailing dots that grows by one with each call to Animate,
// back to none after three. The HUD calls Animate once per cycle of its
// waiting animation, so the dots run 1, 2, 3, none, 1, ...
//
// Data fields: "lines" (Label ids, in order), "animatedDots" (Label id).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace TBX::Online {

class TBXOnlineTextAnimatedMultipleLineUI : public Engine::Component {
public:
    static constexpr int MAX_NUMBER_OF_DOTS = 3;
    static void DescribeFields(Engine::FieldTable<TBXOnlineTextAnimatedMultipleLineUI>& t);

    virtual void SetVisible(bool visible);
    // Line i shows text i, for i below both counts; the rest stay as they are.
    virtual void SetLines(const std::vector<std::string>& localizedLines);
    virtual void Animate();

    std::vector<Engine::Handle<Engine::UI::Label>> lines;
    Engine::Handle<Engine::UI::Label> animatedDots;
    int amountOfDotsCurrentlyShown = 0;
};

}  // namespace TBX::Online
