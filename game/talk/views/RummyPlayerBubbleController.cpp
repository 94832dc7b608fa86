/*
 * Joins the emote manager's bubble models to the views that draw them over the HUD. Init builds
 * the set from its template and then registers the controller with the manager. From then on,
 * calls by seat index or for the scoring bubble find the view through the element handle, and
 * playing or hiding is passed on to that view's model. Frame updates watch the screen size and
 * write the bubbles' world positions back to the manager. Without an element the lookups give
 * null, which the callers must expect.
 */
#include "game/talk/views/RummyPlayerBubbleController.h"

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/views/RummyTalkViewTypes.h"
#include "game/talk/views/TBXPlayerBubbleDynamic.h"
#include "game/talk/views/TBXReplyBubbleElement.h"
#include "player/emotes/TBXPlayerBubble.h"

namespace Rummy::Talk {

using Engine::Vector2;
using TBX::Emotes::TBXPlayerBubbleDynamic;

void RummyPlayerBubbleController::Init(RummyEmoteManager& manager,
                                       const TBX::Emotes::TBXTalkViewStyle& style, float unit,
                                       TBX::Emotes::TBXEmoteSprites& sprites, bool portrait) {
    manager_ = &manager;
    portrait_ = portrait;
    RummyPlayerBubbleElement* element = ElementFromTemplate();
    if (element == nullptr) {
        KVT::Common::KVTLogger::LogError(std::string("No seat bubbles: no screen template ") +
                                         RummyPlayerBubbleElement::TEMPLATE_PATH);
        return;
    }
    // The element is filled and stored before the manager learns of this controller, so a call
    // coming from the manager finds the bubbles in place.
    element->Init(manager, style, unit, sprites, portrait);
    element_ = element;
    manager.SetBubbleController(this);
    // The manager's scoring lines play here, where the scoring presentation
    // puts them.
    manager.playEmoteOnScoringBubble = [this](const auto& request, bool isWinner,
                                              Vector2 anchoredPosition) {
        // The callback holds a bare pointer to this controller and must not outlive it;
        // OnDestroyed clears it together with the registration.
        PlayEmoteOnScoringBubble(request, isWinner, anchoredPosition);
    };
}

RummyPlayerBubbleElement* RummyPlayerBubbleController::ElementFromTemplate() {
    auto& world = GetWorld();
    // The template names the talk views' own types: they are registered
    // before it is read, whoever set the world up.
    Rummy::Talk::RegisterRummyTalkViewTypes(world);
    auto found =
        world.GetResources().Load<Engine::ObjectTemplate>(RummyPlayerBubbleElement::TEMPLATE_PATH);
    if (!found) return nullptr;
    Engine::Object* layout = world.Instantiate(*found, &GetObject());
    auto* element = layout ? layout->Find<RummyPlayerBubbleElement>() : nullptr;
    if (element == nullptr) {
        // A layout without the component is of no use to the caller and would stay under this
        // object, so the copy is removed before giving up.
        if (layout) world.Destroy(*layout);
        return nullptr;
    }
    layout->SetLayer(GetObject().Layer());
    return element;
}

void RummyPlayerBubbleController::OnDestroyed() {
    // A scoring bubble standing elsewhere would outlive the set it plays for.
    if (auto* scoring = GetCurrentLayoutScoringBubble();
        scoring && element_.Get() && scoring->GetObject().Parent() != &element_.Get()->GetObject())
        GetWorld().Destroy(scoring->GetObject());
    // Another controller may have registered since. Its entry and its callback must survive when
    // the older one goes away.
    if (manager_ && manager_->bubbleController() == this) {
        manager_->SetBubbleController(nullptr);
        manager_->playEmoteOnScoringBubble = nullptr;
    }
}

void RummyPlayerBubbleController::SetEmoteBubbleRectTransformState(
    int bubbleIndex, const std::function<void(Engine::UI::RectTransform&)>& position) {
    auto* bubble = GetActiveLayoutBubbleOfSpecificPlayer(bubbleIndex);
    auto* rect = bubble ? bubble->GetRectTransform() : nullptr;
    if (rect == nullptr) {
        KVT::Common::KVTLogger::LogError("Cannot Set Emote Bubble Positions of bubble index: " +
                                         std::to_string(bubbleIndex));
        return;
    }
    position(*rect);
}

void RummyPlayerBubbleController::SetBubblePositions(const Positions& positions) {
    positions_ = positions;
    for (int b = 0; b < RummyPlayerBubbleElement::SEAT_BUBBLES; ++b) {
        const Vector2 at = positions[static_cast<std::size_t>(b)];
        SetEmoteBubbleRectTransformState(
            b, [at](Engine::UI::RectTransform& r) { r.SetAnchoredPosition(at); });
    }
    // Reported at once, so that a reader in the same frame doesn't get the places from before the
    // move.
    ReportBubbleWorldPositions();
}

void RummyPlayerBubbleController::SetKeepOutRects(const std::vector<Engine::Rect>& rects) {
    // The scoring bubble is left out: its caller gives its place directly.
    for (int b = 0; b < RummyPlayerBubbleElement::SEAT_BUBBLES; ++b)
        if (auto* bubble = GetActiveLayoutBubbleOfSpecificPlayer(b)) bubble->SetKeepOutRects(rects);
}

TBXPlayerBubbleDynamic* RummyPlayerBubbleController::GetActiveLayoutBubbleOfSpecificPlayer(
    int bubbleIndex) const {
    const auto* element = element_.Get();
    return element ? element->bubble(bubbleIndex) : nullptr;
}

void RummyPlayerBubbleController::HideBubble(int bubbleIndex) {
    if (auto* bubble = GetActiveLayoutBubbleOfSpecificPlayer(bubbleIndex)) bubble->model().Hide();
}

void RummyPlayerBubbleController::HideAllBubbles() {
    for (int b = 0; b < RummyPlayerBubbleElement::SEAT_BUBBLES; ++b) HideBubble(b);
}

void RummyPlayerBubbleController::OnEmoteMenuShown() {
    if (const auto* element = element_.Get())
        for (const auto& bubble : element->playerBubbles())
            if (auto* b = bubble.Get()) b->OnEmoteMenuShown();
}

void RummyPlayerBubbleController::OnEmoteMenuHid() {
    if (const auto* element = element_.Get())
        for (const auto& bubble : element->playerBubbles())
            if (auto* b = bubble.Get()) b->OnEmoteMenuHid();
}

void RummyPlayerBubbleController::HandleScreenSizeChanged(bool portrait) {
    portrait_ = portrait;
    // Plain texts keep their place; emotes are lost.
    auto hideUnlessKept = [](TBX::Emotes::TBXPlayerBubbleDynamic* bubble) {
        if (bubble && !bubble->model().IsPreventingHideOnScreenResize()) bubble->model().Hide();
    };
    // Each bubble is judged by its own model, since one seat can show a plain text while another
    // shows an emote.
    for (int b = 0; b < RummyPlayerBubbleElement::SEAT_BUBBLES; ++b)
        hideUnlessKept(GetActiveLayoutBubbleOfSpecificPlayer(b));
    hideUnlessKept(GetCurrentLayoutScoringBubble());
    // Index 2 is the top seat, the one seat whose tail has separate portrait and landscape values.
    if (auto* top = GetActiveLayoutBubbleOfSpecificPlayer(2))
        if (const auto* element = element_.Get())
            top->SetBubblePosition(element->TopTailPosition(portrait));
}

TBXPlayerBubbleDynamic* RummyPlayerBubbleController::GetCurrentLayoutScoringBubble() const {
    const auto* element = element_.Get();
    return element ? element->scoringBubble.Get() : nullptr;
}

void RummyPlayerBubbleController::PlayEmoteOnScoringBubble(
    const std::shared_ptr<TBX::Emotes::TBXEmoteRequest>& request, bool isWinner,
    Vector2 anchoredPosition) {
    auto* bubble = GetCurrentLayoutScoringBubble();
    const auto* element = element_.Get();
    if (bubble == nullptr || element == nullptr) return;
    // Tail and place are set before the request is handed over, so the line doesn't start at the
    // previous one's spot. A winner in portrait, for example, gets
    // bottomScoringTailPositionPortrait.
    bubble->SetBubblePosition(element->GetTailPositionForScoring(isWinner, portrait_));
    bubble->SetAnchoredPosition(anchoredPosition);
    bubble->model().TryPlayEmote(request);
}

void RummyPlayerBubbleController::HideScoringBubble() {
    if (auto* bubble = GetCurrentLayoutScoringBubble()) bubble->model().Hide();
}

void RummyPlayerBubbleController::SetScoringBubbleParent(Engine::Object* parent) {
    auto* bubble = GetCurrentLayoutScoringBubble();
    auto* element = element_.Get();
    if (bubble == nullptr || element == nullptr) return;
    Engine::Object& object = bubble->GetObject();
    Engine::Object& home = element->GetObject();
    Engine::Object& target = parent ? *parent : home;
    if (object.Parent() == &target) return;
    // Saved on leaving the set, but not between two outside parents, where the local scale is
    // already altered. A scale of 1 moved under a parent scaled 0.5 becomes 2 to look the same
    // size; moving on from there must not store that 2 as the home scale.
    if (object.Parent() == &home) scoringHomeScale_ = object.GetTransform().LocalScale();
    if (&target == &home) {
        // The way home doesn't keep the place on screen: the bubble returns to the set's own
        // space, and the saved scale replaces the one it had outside.
        object.SetParent(&home, false);
        object.GetTransform().SetLocalScale(scoringHomeScale_);
    } else {
        object.SetParent(&target, true);
        object.SetLayer(target.Layer());
        object.SetAsLastSibling();
    }
}

void RummyPlayerBubbleController::DismissScoringBubbleGracefully() {
    if (auto* bubble = GetCurrentLayoutScoringBubble())
        bubble->model().DismissCurrentEmoteGracefully();
}

void RummyPlayerBubbleController::OnFrame() {
    // A new screen size (a rotation) loses the emotes that show.
    const auto& screen = GetWorld().GetScreen();
    if (screen.Width() != screenWidth_ || screen.Height() != screenHeight_) {
        // A width of 0 means that no size is recorded yet, so the first frame stores it without
        // hiding anything; Init was already given the orientation. Later, a change from 1080x1920
        // to 1920x1080 passes portrait as false, and so does a square screen.
        const bool first = screenWidth_ == 0;
        screenWidth_ = screen.Width();
        screenHeight_ = screen.Height();
        if (!first) HandleScreenSizeChanged(screenHeight_ > screenWidth_);
    }
    ReportBubbleWorldPositions();
}

void RummyPlayerBubbleController::ReportBubbleWorldPositions() {
    if (manager_ == nullptr) return;
    auto& worlds = manager_->bubbleWorldPositions;
    // Five entries: the seats at 0 to 3 and the scoring bubble at 4. An entry without a bubble
    // stays at zero instead of being dropped, so the indexes keep their meaning.
    worlds.assign(RummyPlayerBubbleElement::SEAT_BUBBLES + 1, {});
    for (int b = 0; b < RummyPlayerBubbleElement::SEAT_BUBBLES; ++b)
        if (auto* bubble = GetActiveLayoutBubbleOfSpecificPlayer(b))
            worlds[static_cast<std::size_t>(b)] = bubble->GetObject().GetTransform().Position();
    if (auto* scoring = GetCurrentLayoutScoringBubble())
        worlds.back() = scoring->GetObject().GetTransform().Position();
    // The bursts' focus on the canvas the bubbles stand on (its middle unless
    // the bursts' template says otherwise).
    if (const auto* rect = Engine::UI::RectTransform::Of(GetObject())) {
        // Corners 0 and 2 lie opposite each other, so their difference spans the full width and
        // height. From (-4, -2, 0) to (4, 2, 0), a focus of (0.25, 0.5) gives (-2, 0, 0). Depth
        // takes the middle whatever the focus is.
        const auto corners = rect->GetWorldCorners();
        const Engine::Vector2 f = manager_->celebrationFocusViewportPoint;
        const Engine::Vector3 span = corners[2] - corners[0];
        manager_->celebrationFocusPoint =
            corners[0] + Engine::Vector3(span.x * f.x, span.y * f.y, span.z * 0.5f);
    }
}

}  // namespace Rummy::Talk
