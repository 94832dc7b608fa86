/*
 * Builds the bubble views from one template and pairs them with the manager's models by index. The
 * template's fields supply the bubble template and the tails, so they must be loaded before Init
 * runs. Init then makes the seat views in index order and the scoring view after them. The tail
 * getters are read again later, when the orientation or the scoring seat changes.
 */
#include "game/talk/views/RummyPlayerBubbleElement.h"

#include <string>

#include "engine/core/Object.h"
#include "foundations/logging/KVTLogger.h"
#include "player/emotes/TBXEmoteManager.h"

namespace Rummy::Talk {

using TBX::Emotes::TBXPlayerBubbleDynamic;

// These strings are the keys a template uses, so renaming one cuts off existing templates. The
// scoring bubble's handle isn't among them, as Init makes that bubble at run time.
void RummyPlayerBubbleElement::DescribeFields(Engine::FieldTable<RummyPlayerBubbleElement>& t) {
    t.Field("layoutType", &RummyPlayerBubbleElement::layoutType)
        .Field("playerBubbleTemplate", &RummyPlayerBubbleElement::playerBubbleTemplate)
        .Field("bottomTailPosition", &RummyPlayerBubbleElement::bottomTailPosition)
        .Field("leftTailPosition", &RummyPlayerBubbleElement::leftTailPosition)
        .Field("topTailPositionPortrait", &RummyPlayerBubbleElement::topTailPositionPortrait)
        .Field("topTailPositionLandscape", &RummyPlayerBubbleElement::topTailPositionLandscape)
        .Field("rightTailPosition", &RummyPlayerBubbleElement::rightTailPosition)
        .Field("topScoringTailPositionPortrait",
               &RummyPlayerBubbleElement::topScoringTailPositionPortrait)
        .Field("topScoringTailPositionLandscape",
               &RummyPlayerBubbleElement::topScoringTailPositionLandscape)
        .Field("bottomScoringTailPositionPortrait",
               &RummyPlayerBubbleElement::bottomScoringTailPositionPortrait)
        .Field("bottomScoringTailPositionLandscape",
               &RummyPlayerBubbleElement::bottomScoringTailPositionLandscape);
}

void RummyPlayerBubbleElement::Init(TBX::Emotes::TBXEmoteManager& manager,
                                    const TBX::Emotes::TBXTalkViewStyle& style, float unit,
                                    TBX::Emotes::TBXEmoteSprites& sprites, bool portrait) {
    // Ordered by bubble index: 0 bottom, 1 left, 2 top, 3 right.
    const TailPosition tails[SEAT_BUBBLES] = {bottomTailPosition, leftTailPosition,
                                              TopTailPosition(portrait), rightTailPosition};
    auto create = [&](int index, const std::string& name, TailPosition tail) {
        TBX::Emotes::TBXPlayerBubble* model = manager.GetBubble(index);
        // A missing model or template gives an empty handle, which is still added to the list, so
        // the seats after it keep their index.
        if (model == nullptr || !playerBubbleTemplate)
            return Engine::Handle<TBXPlayerBubbleDynamic>();
        // Hidden before the view is made, so the new view doesn't start on an emote still showing
        // in the model.
        model->Hide();
        auto* view = TBXPlayerBubbleDynamic::Create(GetObject(), name, style, unit, *model, sprites,
                                                    *playerBubbleTemplate);
        if (view == nullptr) {
            KVT::Common::KVTLogger::LogError("The bubble template lacks a part: no bubble " + name);
            return Engine::Handle<TBXPlayerBubbleDynamic>();
        }
        view->SetBubblePosition(tail);
        return Engine::Handle<TBXPlayerBubbleDynamic>(view);
    };
    playerBubbles_.clear();
    for (int b = 0; b < SEAT_BUBBLES; ++b)
        playerBubbles_.push_back(create(b, "Bubble " + std::to_string(b), tails[b]));
    // The model at index 4. Its tail here is a starting value; PlayEmoteOnScoringBubble sets the
    // fitting one for each line.
    scoringBubble = create(SEAT_BUBBLES, "ScoringBubble", bottomScoringTailPositionPortrait);
}

RummyPlayerBubbleElement::TailPosition RummyPlayerBubbleElement::GetTailPositionForScoring(
    bool isWinner, bool portrait) const {
    if (isWinner)
        return portrait ? bottomScoringTailPositionPortrait : bottomScoringTailPositionLandscape;
    return portrait ? topScoringTailPositionPortrait : topScoringTailPositionLandscape;
}

}  // namespace Rummy::Talk
