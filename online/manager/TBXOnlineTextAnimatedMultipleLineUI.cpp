/*
 * Shows several lines of text with a row of dots that grows by one on each Animate call and then
 * starts over.
 */
#include "online/manager/TBXOnlineTextAnimatedMultipleLineUI.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace TBX::Online {

void TBXOnlineTextAnimatedMultipleLineUI::DescribeFields(
    Engine::FieldTable<TBXOnlineTextAnimatedMultipleLineUI>& t) {
    t.Field("lines", &TBXOnlineTextAnimatedMultipleLineUI::lines)
        .Field("animatedDots", &TBXOnlineTextAnimatedMultipleLineUI::animatedDots);
}

void TBXOnlineTextAnimatedMultipleLineUI::SetVisible(bool visible) {
    GetObject().SetActive(visible);
}

void TBXOnlineTextAnimatedMultipleLineUI::SetLines(const std::vector<std::string>& localizedLines) {
    // The shorter list sets the limit: three texts for two labels fill two, and surplus labels
    // keep their old text.
    const std::size_t count = std::min(localizedLines.size(), lines.size());
    for (std::size_t i = 0; i < count; ++i)
        if (auto* label = lines[i].Get()) label->SetText(localizedLines[i]);
}

void TBXOnlineTextAnimatedMultipleLineUI::Animate() {
    // With a maximum of 3, the count would run 1, 2, 3, 0, and 0 gives an empty text.
    amountOfDotsCurrentlyShown =
        amountOfDotsCurrentlyShown + 1 > MAX_NUMBER_OF_DOTS ? 0 : amountOfDotsCurrentlyShown + 1;
    if (auto* dots = animatedDots.Get())
        dots->SetText(std::string(static_cast<std::size_t>(amountOfDotsCurrentlyShown), '.'));
}

}  // namespace TBX::Online
