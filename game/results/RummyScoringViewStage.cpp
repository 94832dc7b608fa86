/*
 * Plays the scoring presentation on a view that is instantiated by the first call needing it and
 * held until CleanUp or the destructor. Calls that change the picture go through View(), which
 * makes the view; the queries for bubble targets, hand places and place count use view(), which
 * does not. ShowWinner records the winner's avatar, score label and whether a human won, for the
 * bubble target, score text and flights to read afterwards. Flights and the closing fade join the
 * caller's sequence and hold handles, so a step whose object is gone does nothing. CleanUp belongs
 * last, since a later drawing call would make a new view.
 */
#include "game/results/RummyScoringViewStage.h"

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/results/RummyScoringViewController.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHUDPlayerScoreView.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace Rummy::Results {

using KVT::UI::KVTGenericTweener;

namespace {
void SetActive(const Engine::Handle<Engine::Object>& o, bool active) {
    if (auto* object = o.Get()) object->SetActive(active);
}
// A template may fill fewer places than the flow asks for, so an index outside the list, such as
// -1 or 3 in a list of three, gives null just as an empty handle does.
template <typename T>
T* At(const std::vector<Engine::Handle<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(index)].Get()
               : nullptr;
}
}  // namespace

RummyScoringViewStage::RummyScoringViewStage(KVT::UI::KVTUIManagerBaseCore& ui,
                                             Engine::World& world, std::string templatePath)
    : ui_(ui), world_(world), templatePath_(std::move(templatePath)) {}

// Covers a stage destroyed in mid-presentation; after CleanUp the handle is empty and nothing runs
// twice. The bubble is released while the view it was held on still exists.
RummyScoringViewStage::~RummyScoringViewStage() {
    if (auto* v = view_.Get()) {
        if (holdScoringBubble) holdScoringBubble(nullptr);
        Engine::Destroy(v->GetObject());
    }
}

RummyScoringViewController* RummyScoringViewStage::controller() const {
    return view_.Get();
}

RummyScoringViewElement* RummyScoringViewStage::view() const {
    const RummyScoringViewController* c = view_.Get();
    return c ? c->displayedElement() : nullptr;
}

RummyScoringViewElement* RummyScoringViewStage::View() {
    if (auto* v = view()) return v;
    // Made under the UI root, not pushed on the view stack.
    auto* c =
        KVT::UI::InstantiateMultiLayoutUI<RummyScoringViewController>(ui_, world_, templatePath_);
    // A failed instantiation leaves view_ empty, so the callers return quietly and the next call
    // tries again.
    if (!c) return nullptr;
    c->GetObject().SetActive(true);
    view_ = Engine::Handle<RummyScoringViewController>(c);
    if (holdScoringBubble) holdScoringBubble(&c->GetObject());
    return c->displayedElement();
}

bool RummyScoringViewStage::TryGetBubbleTarget(bool isWinner, int place,
                                               Engine::Vector2& anchoredPosition) {
    const RummyScoringViewElement* v = view();
    if (!v) return false;
    const std::optional<Engine::Vector2> offset = ScoringBubbleFixedOffset(isWinner);
    if (!offset) return false;
    // The winner's avatar is the one ShowWinner recorded, so there is no winner target before that
    // call, and place matters only for a loser.
    const Engine::Object* avatar =
        isWinner ? chosenWinnerAvatar_.Get() : At(v->losingAvatars, place);
    if (!avatar) return false;
    Engine::Vector2 local;
    if (!TryConvertAvatarWorldToBubbleLocal(*avatar, local)) return false;
    anchoredPosition = {local.x + offset->x, local.y + offset->y};
    return true;
}

std::optional<Engine::Vector2> RummyScoringViewStage::ScoringBubbleFixedOffset(
    bool isWinner) const {
    const Table::RummyPlayfieldPositionerBase* p = positioner ? positioner() : nullptr;
    if (!p || !hud) return std::nullopt;
    const Table::RummyPlayfieldParameters& parameters = p->playfieldParameters();
    const auto& x = isWinner ? parameters.winnerScoringBubbleFixedOffsetX
                             : parameters.loserScoringBubbleFixedOffsetX;
    const auto& y = isWinner ? parameters.winnerScoringBubbleFixedOffsetY
                             : parameters.loserScoringBubbleFixedOffsetY;
    // One unit is a card's height on the HUD canvas. With a unit of 120, a HUD scale of 0.5 and a
    // parent scale of 0.25, the unit becomes 240, and an offset of 0.5 then gives 120 in the
    // parent's space.
    float unit = hud->ConvertPlayfieldScalarToUISpace(p->cardRect.height);
    // The HUD canvas's units in the bubble parent's (they differ while the
    // bubble stands on the scoring view, under the UI root's scaler).
    const Engine::UI::RectTransform* parent = scoringBubbleParent ? scoringBubbleParent() : nullptr;
    const Engine::UI::Canvas* hudCanvas = hud->canvas.Get();
    if (parent && hudCanvas) {
        const float parentScale = parent->GetObject().GetTransform().LossyScale().x;
        if (parentScale > 0)
            unit *= hudCanvas->GetObject().GetTransform().LossyScale().x / parentScale;
    }
    return Engine::Vector2{p->Lerp(x) * unit, p->Lerp(y) * unit};
}

bool RummyScoringViewStage::TryConvertAvatarWorldToBubbleLocal(const Engine::Object& avatar,
                                                               Engine::Vector2& localPoint) const {
    Engine::UI::RectTransform* parent = scoringBubbleParent ? scoringBubbleParent() : nullptr;
    if (!parent) return false;
    // Both conversions must use the same camera: the point goes from world to screen and from
    // there into the parent's rectangle. Without a root canvas both get a null camera.
    const Engine::UI::Canvas* canvas = ui_.GetUIRootCanvas();
    const Engine::Camera* camera = canvas ? canvas->WorldCamera() : nullptr;
    const Engine::Vector2 screen = Engine::UI::RectTransformUtility::WorldToScreenPoint(
        camera, avatar.GetTransform().Position());
    return Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen,
                                                                                camera, localPoint);
}

void RummyScoringViewStage::PlaySound(std::string_view hook, int index) {
    if (playSound) playSound(hook, index);
}

// The answer can change during a presentation: 3 until the view exists, then the size of the
// template's score container list.
int RummyScoringViewStage::LoserPlaceCount() const {
    // Before the view is made its template's count is not known: the view
    // has three places.
    const auto* v = view();
    return v ? static_cast<int>(v->scoreContainers.size()) : 3;
}

void RummyScoringViewStage::ShowWinner(int seat, bool humanWon, const std::string& scoreText) {
    auto* v = View();
    if (!v) return;
    // Stored before the score text is set below, which may choose its label by this flag; later
    // score increases and flights choose their parts by it too.
    humanWon_ = humanWon;
    Engine::Object* avatar = v->WinnerAvatarFor(humanWon);
    chosenWinnerAvatar_ =
        avatar ? Engine::Handle<Engine::Object>(avatar) : Engine::Handle<Engine::Object>{};
    // Forgets the label of an earlier call, so that a winner without a seat container falls back
    // to the template's own label.
    winnerScoreView_ = {};
    if (avatar) {
        if (auto* container = SetUpSeatContainer(*avatar, seat, true)) {
            if (auto* view = container->GetItem<Table::RummyHUDAvatarView>())
                view->GetObject().SetName("UI_HUD_Avatar");
            if (auto* score = container->GetItem<Table::RummyHUDPlayerScoreView>()) {
                score->GetObject().SetName("UI_HUD_Score");
                winnerScoreView_ = score->text;
            }
        }
        avatar->SetActive(true);
    }
    SetWinnerScoreText(scoreText);
}

Table::RummyHUDExpandableContainer* RummyScoringViewStage::SetUpSeatContainer(
    Engine::Object& avatar, int seat, bool withScore) {
    // Without the HUD even a plain picture is left as the template has it. Null is also returned
    // after a plain picture is filled in, so callers only learn whether there is a container whose
    // items they can look up.
    if (!hud) return nullptr;
    auto* container = avatar.Find<Table::RummyHUDExpandableContainer>();
    if (!container) {
        // A plain picture in the template shows the seat's picture itself.
        if (auto* image = avatar.Find<Engine::UI::Image>())
            if (auto picture = SeatAvatar(seat)) {
                image->SetSprite(std::move(picture));
                image->SetColor(Engine::Color::White());
            }
        return nullptr;
    }
    // Made once per view: the container keeps the items it was given.
    if (container->ItemCount() == 0)
        hud->InitializeAvatarContainer(
            *container, withScore ? Table::RummyHUDManager::MakeAvatarAndScoreContainerConfig(false)
                                  : Table::RummyHUDManager::MakeAvatarOnlyContainerConfig());
    // The picture is set on every call, not only the first, so a reused container follows the seat
    // it is given now.
    if (auto* view = container->GetItem<Table::RummyHUDAvatarView>())
        view->SetPlayerAvatar(seat, SeatAvatar(seat));
    if (auto* score = container->GetItem<Table::RummyHUDPlayerScoreView>())
        score->GetObject().SetActive(withScore);
    container->Refresh();
    return container;
}

// A null texture from avatarForPlayer falls through to the HUD's picture. With none from either, a
// plain template picture stays unchanged.
std::optional<Engine::Sprite> RummyScoringViewStage::SeatAvatar(int seat) const {
    if (avatarForPlayer)
        if (auto texture = avatarForPlayer(seat)) return Engine::Sprite::FromTexture(texture);
    if (hud)
        if (const auto* seatView = hud->GetAvatarHUDForPlayer(seat))
            if (const auto* image = seatView->avatar.Get()) return image->GetSprite();
    return std::nullopt;
}

// Nothing is faded on this view: the place's score container is hidden at once, the sequence gets
// no tween, and PositionLoser shows the container again.
void RummyScoringViewStage::FadeOutTableHand(int place, int, Sequence&, float, float) {
    auto* v = View();
    if (!v) return;
    if (auto* container = At(v->scoreContainers, place)) container->SetActive(false);
}

bool RummyScoringViewStage::TryGetLoserHandPlace(int place, LoserHandPlace& out) {
    // Only a view already made is measured, and out stays untouched on false, since nothing is
    // written before all the parts are found.
    const RummyScoringViewElement* v = view();
    Engine::UI::RectTransform* anchor = v ? At(v->cardAnchoredPositions, place) : nullptr;
    const Engine::Object* container = v ? At(v->scoreContainers, place) : nullptr;
    const auto* containerRect = container ? Engine::UI::RectTransform::Of(*container) : nullptr;
    Engine::UI::Canvas* canvas = ui_.GetUIRootCanvas();
    if (!anchor || !containerRect || !canvas) return false;
    // The places' rectangles as the canvas lays them out now.
    canvas->UpdateNow();
    const Engine::Camera* camera = canvas->WorldCamera();
    auto screen = [camera](Engine::Vector3 world) {
        return Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, world);
    };
    // Corners: bottom left, top left, top right, bottom right.
    const auto a = anchor->GetWorldCorners();
    const Engine::Vector2 bottomRight = screen(a[3]), topRight = screen(a[2]);
    // The hand starts at the middle of the anchor's right edge and has room up to the score
    // container's left edge, all in screen points. Right corners at (200, 100) and (200, 180) give
    // a start of (200, 140).
    out.start = {bottomRight.x, (bottomRight.y + topRight.y) / 2};
    out.roomEnd = screen(containerRect->GetWorldCorners()[0]).x;
    out.minCardScale = v->minCardScale;
    out.maxCardScale = v->maxCardScale;
    out.percentageOverlap = v->percentageOverlap;
    return true;
}

// The scale argument is not used here. Each part is looked up by itself, so a template missing one
// of them still shows the rest of the place.
void RummyScoringViewStage::PositionLoser(int place, int seat, float,
                                          const std::string& pointsText) {
    auto* v = View();
    if (!v) return;
    if (auto* avatar = At(v->losingAvatars, place)) {
        SetUpSeatContainer(*avatar, seat, false);
        avatar->SetActive(true);
    }
    if (auto* container = At(v->scoreContainers, place)) container->SetActive(true);
    if (auto* label = At(v->scoreLabels, place)) label->SetText(pointsText);
}

void RummyScoringViewStage::SetEntranceVisible(bool rummy, bool visible) {
    if (auto* v = View())
        SetActive(rummy ? v->rummyEntranceContainer : v->goOutEntranceContainer, visible);
}

void RummyScoringViewStage::EnterView(bool humanWon) {
    auto* v = View();
    if (!v) return;
    humanWon_ = humanWon;
    if (v->UsesAlternateWinner(humanWon)) {
        // The alternate container takes the winner container's name, so the
        // view's enter state animates it.
        Engine::Object* winner = v->winnerContainer.Get();
        Engine::Object* alternate = v->alternateWinnerContainer.Get();
        if (winner) {
            // The name is copied before the winner container loses it; the other way round the
            // alternate would get the placeholder name and the enter state would not animate it.
            alternate->SetName(winner->Name());
            winner->SetName("tmp_unused_winner");
        }
        alternate->SetActive(true);
    } else {
        SetActive(v->winnerContainer, true);
    }
    SetActive(v->opponentContainer, true);
    if (auto* sequence = v->sequenceAnimator.Get()) sequence->SetEnabled(true);
    if (auto* view = v->animator.Get(); view && !v->enterStateName.empty())
        view->GetAnimator().Play(v->enterStateName);
}

void RummyScoringViewStage::PlayScoreIncrease() {
    auto* v = View();
    if (!v) return;
    if (auto* winner = v->WinnerAnimatorFor(humanWon_)) {
        winner->GetAnimator().Play(v->scoreIncreaseStateName);
        return;
    }
    // A template without a winner animator pulses the score label itself.
    if (!v->winnerScoreLabel.Get()) return;
    // The score grows and settles back as points arrive.
    Engine::Handle<Engine::UI::Label> label = v->winnerScoreLabel;
    const float scale = v->scoreIncreaseScale;
    auto pulse = std::make_shared<KVTGenericTweener>(
        [label, scale](float f, bool) {
            if (auto* l = label.Get()) {
                // A triangle wave: with a scale of 1.2, f = 0 gives 1, f = 0.25 gives 1.1, f = 0.5
                // gives the peak of 1.2 and f = 1 is back at 1.
                const float s = 1.0f + (scale - 1.0f) * (1.0f - std::abs(2.0f * f - 1.0f));
                l->GetObject().GetTransform().SetLocalScale({s, s, 1});
            }
        },
        0.3f);
    pulse->Start();
}

void RummyScoringViewStage::SetWinnerScoreText(const std::string& text) {
    auto* v = View();
    if (!v) return;
    // The seat container's own score label comes first, then the alternate label when that set is
    // in use, then the standard one. A missing alternate label therefore still leaves the score on
    // the standard label.
    const auto& label = winnerScoreView_.Get() ? winnerScoreView_
                        : v->UsesAlternateWinner(humanWon_) && v->alternateWinnerScoreLabel.Get()
                            ? v->alternateWinnerScoreLabel
                            : v->winnerScoreLabel;
    if (auto* l = label.Get()) l->SetText(text);
}

void RummyScoringViewStage::FlyToWinner(int place, Sequence& sequence, float duration, float delay,
                                        Easing easing) {
    auto* v = View();
    if (!v) return;
    // A negative place stands for the bonus points; from 0 up it is a loser's score container.
    Engine::Object* container =
        place < 0 ? v->rummyPointsContainer.Get() : At(v->scoreContainers, place);
    Engine::Object* winnerAvatar = v->WinnerAvatarFor(humanWon_);
    if (!container || !winnerAvatar) return;
    Engine::Handle<Engine::Object> moving(container);
    Engine::Handle<Engine::Object> target(winnerAvatar);
    // The start is read now, not when the delay ends, so the container must already stand in its
    // place. From x = 100 towards 500, f = 0.25 gives 200; if the winner has moved to 540 by then,
    // it gives 210.
    const Engine::Vector3 from = container->GetTransform().Position();
    auto flight = std::make_shared<KVTGenericTweener>(
        [moving, target, from](float f, bool) {
            auto* m = moving.Get();
            auto* t = target.Get();
            if (!m || !t) return;
            // The winner is read on every step: it may still be moving.
            const Engine::Vector3 to = t->GetTransform().Position();
            m->GetTransform().SetPosition(
                {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, from.z});
        },
        duration, delay, easing);
    flight->SetOnTweenCompleted([moving] {
        if (auto* m = moving.Get()) m->SetActive(false);
    });
    sequence.AddTweener(flight);
}

// Needed before the bonus flight, since FlyToWinner moves the points container without activating
// it. Its landing hides the points only; the collection container stays until it is hidden here.
void RummyScoringViewStage::SetBonusVisible(bool visible) {
    if (auto* v = View()) {
        SetActive(v->rummyCollectionContainer, visible);
        SetActive(v->rummyPointsContainer, visible);
    }
}

// The exit state starts at once, while the fade waits for its delay in the sequence. Without a
// canvas group there is no fade, and in either case the view remains until CleanUp.
void RummyScoringViewStage::ExitView(Sequence& sequence, float fadeDuration, float fadeDelay) {
    auto* v = View();
    if (!v) return;
    if (auto* view = v->animator.Get(); view && !v->exitStateName.empty())
        view->GetAnimator().Play(v->exitStateName);
    if (!v->canvasGroup.Get()) return;
    Engine::Handle<Engine::UI::CanvasGroup> group = v->canvasGroup;
    sequence.AddTweener(std::make_shared<KVTGenericTweener>(
        [group](float f, bool) {
            if (auto* g = group.Get()) g->SetAlpha(1.0f - f);
        },
        fadeDuration, fadeDelay));
}

void RummyScoringViewStage::CleanUp(bool) {
    // The line of the presentation goes with it, before its view.
    if (holdScoringBubble) holdScoringBubble(nullptr);
    if (auto* c = view_.Get()) Engine::Destroy(c->GetObject());
    // Emptying the handles lets the next presentation start with a new view and no remembered
    // winner.
    view_ = {};
    chosenWinnerAvatar_ = {};
    winnerScoreView_ = {};
}

}  // namespace Rummy::Results
