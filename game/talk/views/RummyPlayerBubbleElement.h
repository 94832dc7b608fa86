#pragma once
// The table's set of speech bubbles: one for each seat (bottom, left, top,
// right by bubble index) and the scoring bubble the point counting's lines
// show in, each drawing the emote manager's bubble of the same index.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "game/talk/views/TBXPlayerBubbleDynamic.h"
#include "game/talk/views/TBXPlayerBubblesElement.h"

namespace TBX::Emotes {
class TBXEmoteManager;
class TBXEmoteSprites;
struct TBXTalkViewStyle;
}  // namespace TBX::Emotes

namespace Rummy::Talk {

class RummyPlayerBubbleElement : public TBX::Emotes::TBXPlayerBubblesElement {
public:
    using TailPosition = TBX::Emotes::TBXPlayerBubbleDynamic::TailPosition;
    static constexpr int SEAT_BUBBLES = 4;
    static constexpr const char* TEMPLATE_PATH = "talk/RummyPlayerBubbleElement";

    static void DescribeFields(Engine::FieldTable<RummyPlayerBubbleElement>& t);

    // Creates the seat bubbles with their tails and the scoring bubble, all
    // hidden, each a copy of `playerBubbleTemplate` (none without it). The
    // manager must hold a bubble for each seat and the scoring bubble after
    // them.
    void Init(TBX::Emotes::TBXEmoteManager& manager, const TBX::Emotes::TBXTalkViewStyle& style,
              float unit, TBX::Emotes::TBXEmoteSprites& sprites, bool portrait);
    // The winner's scoring bubble points down to its seat, a loser's up.
    TailPosition GetTailPositionForScoring(bool isWinner, bool portrait) const;
    // The top seat's tail for the orientation.
    TailPosition TopTailPosition(bool portrait) const {
        return portrait ? topTailPositionPortrait : topTailPositionLandscape;
    }

    TailPosition bottomTailPosition = TailPosition::BottomCenter;
    TailPosition leftTailPosition = TailPosition::TopLeft;
    TailPosition topTailPositionPortrait = TailPosition::TopCenter;
    TailPosition topTailPositionLandscape = TailPosition::TopCenter;
    TailPosition rightTailPosition = TailPosition::TopRight;
    TailPosition topScoringTailPositionPortrait = TailPosition::TopCenter;
    TailPosition topScoringTailPositionLandscape = TailPosition::TopCenter;
    TailPosition bottomScoringTailPositionPortrait = TailPosition::BottomCenter;
    TailPosition bottomScoringTailPositionLandscape = TailPosition::BottomCenter;
    Engine::Handle<TBX::Emotes::TBXPlayerBubbleDynamic> scoringBubble;
    // The layouts it serves (-1: any) and the template every bubble is a
    // copy of.
    std::vector<std::int32_t> layoutType;
    Engine::ResourceHandle<Engine::ObjectTemplate> playerBubbleTemplate;
};

}  // namespace Rummy::Talk
