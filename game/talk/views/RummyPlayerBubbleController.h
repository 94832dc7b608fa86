#pragma once
// The table's speech bubbles over the HUD: it builds the bubble set, places
// the seat bubbles where the HUD puts them, plays the manager's scoring
// lines where the scoring presentation puts them, hides the bubbles while the emote menu is
// open and on screen changes, and tells the emote manager where the bubbles
// stand (the celebration bursts start there and aim at the screen centre).
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/talk/views/RummyPlayerBubbleElement.h"
#include "game/talk/views/TBXPlayerBubblesController.h"

namespace Engine::UI {
class RectTransform;
}
namespace TBX::Emotes {
class TBXEmoteRequest;
}

namespace Rummy::Talk {

class RummyEmoteManager;

class RummyPlayerBubbleController : public TBX::Emotes::TBXPlayerBubblesController {
public:
    using TailPosition = RummyPlayerBubbleElement::TailPosition;
    using Positions = std::array<Engine::Vector2, RummyPlayerBubbleElement::SEAT_BUBBLES>;

    // The set under this object (stretched over the HUD canvas), drawing the
    // manager's bubbles; the manager must outlive the controller, which is
    // the manager's bubble controller while it lives. The set is made from
    // the screen template "talk/RummyPlayerBubbleElement"; without it there
    // are no bubbles (logged).
    void Init(RummyEmoteManager& manager, const TBX::Emotes::TBXTalkViewStyle& style, float unit,
              TBX::Emotes::TBXEmoteSprites& sprites, bool portrait);
    RummyPlayerBubbleElement* element() const { return element_.Get(); }

    // --- Seat bubbles ---
    // Calls `position` with each bubble's transform; an index without a
    // bubble is logged.
    void SetEmoteBubbleRectTransformState(
        int bubbleIndex, const std::function<void(Engine::UI::RectTransform&)>& position);
    // The HUD's bubble places by bubble index, in canvas units.
    void SetBubblePositions(const Positions& positions);
    // The places the seat bubbles keep off (the hands), in the same units.
    void SetKeepOutRects(const std::vector<Engine::Rect>& rects);
    TBX::Emotes::TBXPlayerBubbleDynamic* GetActiveLayoutBubbleOfSpecificPlayer(
        int bubbleIndex) const override;
    void HideBubble(int bubbleIndex) override;
    void HideAllBubbles() override;
    // The bubbles' bodies are hidden while the menu is open; the models run on.
    void OnEmoteMenuShown() override;
    void OnEmoteMenuHid() override;
    // The emotes that show are lost (plain texts stay) and the top seat's
    // tail turns with the screen.
    void HandleScreenSizeChanged(bool portrait) override;

    // --- The scoring bubble ---
    TBX::Emotes::TBXPlayerBubbleDynamic* GetCurrentLayoutScoringBubble() const;
    // Points the scoring bubble at its seat, moves it and queues the request.
    void PlayEmoteOnScoringBubble(const std::shared_ptr<TBX::Emotes::TBXEmoteRequest>& request,
                                  bool isWinner, Engine::Vector2 anchoredPosition);
    void HideScoringBubble();
    void DismissScoringBubbleGracefully();
    // Moves the scoring bubble under `parent`, last (drawn over what is
    // there), keeping its place and size on screen: the scoring view holds it
    // while the HUD is hidden under the view. None brings it back to the set.
    void SetScoringBubbleParent(Engine::Object* parent);

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    RummyPlayerBubbleElement* ElementFromTemplate();
    void ReportBubbleWorldPositions();

    RummyEmoteManager* manager_ = nullptr;
    Engine::Handle<RummyPlayerBubbleElement> element_;
    Positions positions_{};
    // The scoring bubble's own scale in the set, while it stands elsewhere.
    Engine::Vector3 scoringHomeScale_{1, 1, 1};
    bool portrait_ = false;
    int screenWidth_ = 0, screenHeight_ = 0;
};

}  // namespace Rummy::Talk
