/*
 * Gathers named screen rectangles for what the table shows and prints them as one line of text.
 * CollectTableRects walks the playfield, the HUD, the bubbles and the header in a fixed order and
 * passes each rectangle through one filter that drops empty ones, so a name missing from the
 * result means nothing with an area was found for it. Cards are projected from their meshes
 * through the game camera, while UI elements go through their outermost canvas. The state is only
 * read, and the rectangles hold for the moment of the call.
 */
#include "app/play/RummyTableRects.h"

#include <algorithm>
#include <cmath>

#include "app/play/RummyPlayShell.h"
#include "app/play/RummyPlayTable.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/controller/RummyGameLogic.h"
#include "game/table/RummyCardActionButtonView.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawCounterController.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyGoOutButtonController.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummySortPanelController.h"
#include "game/talk/views/TBXPlayerBubbleDynamic.h"
#include "game/talk/views/TBXReplyBubbleController.h"
#include "game/talk/views/TBXReplyBubbleElement.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"

namespace Rummy::App {

namespace {

using Engine::Rect;

// An empty first box gives back the second, so a running union can start from a default Rect.
// Boxes from (0,0) to (10,10) and from (5,5) to (20,8) give (0,0) to (20,10).
Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    return Rect::MinMax(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()),
                        std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax()));
}

// The card's drawn face on the screen (its mesh's world box through the
// game camera).
Rect CardRect(const KVT::Common::KVTCard& card, const Engine::Camera& camera) {
    const Engine::MeshRenderer* mesh = card.GetObject().Find<Engine::MeshRenderer>();
    if (!mesh || !card.GetObject().IsActiveInHierarchy()) return {};
    const Engine::Bounds b = mesh->WorldBounds();
    // Only the two extreme corners of the world box are projected. The camera may swap left and
    // right or top and bottom, so min and max below put them back in order and keep width and
    // height from going negative.
    const Engine::Vector3 lo = camera.WorldToScreenPoint(b.Min());
    const Engine::Vector3 hi = camera.WorldToScreenPoint(b.Max());
    return Rect::MinMax(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x),
                        std::max(lo.y, hi.y));
}

// A null or empty stack gives an empty Rect, which the caller's filter then drops.
Rect StackRect(const KVT::Common::KVTCardStack* stack, const Engine::Camera& camera) {
    Rect r;
    if (!stack) return r;
    for (int i = 0; i < stack->Count(); ++i)
        if (const auto* card = stack->GetCardFromTop(i)) r = Union(r, CardRect(*card, camera));
    return r;
}

// A UI rectangle on the screen, through its root canvas's camera; nothing
// for a hidden one unless its place is asked for.
Rect ScreenRect(const Engine::Object& o, bool evenHidden = false) {
    const auto* rect = Engine::UI::RectTransform::Of(o);
    if (!rect || (!evenHidden && !o.IsActiveInHierarchy())) return {};
    const Engine::UI::Canvas* canvas = o.FindInParents<Engine::UI::Canvas>();
    // A nested canvas is not the one asked for its camera, so this climbs to the outermost. Each
    // search restarts at the parent of the canvas just found, which moves it upward on every pass
    // until no canvas is left above.
    while (canvas && canvas->GetObject().Parent()) {
        const auto* above = canvas->GetObject().Parent()->FindInParents<Engine::UI::Canvas>();
        if (!above) break;
        canvas = above;
    }
    const Engine::Camera* camera = canvas ? canvas->WorldCamera() : nullptr;
    const auto corners = rect->GetWorldCorners();
    // Without a camera the world coordinates are taken as screen pixels already.
    auto screen = [&](Engine::Vector3 p) {
        if (!camera) return Engine::Vector2{p.x, p.y};
        const Engine::Vector3 s = camera->WorldToScreenPoint(p);
        return Engine::Vector2{s.x, s.y};
    };
    // Corners 0 and 2 are used as the diagonal of the rectangle; min and max make the result
    // independent of which of them is lower or further left.
    const Engine::Vector2 a = screen(corners[0]), b = screen(corners[2]);
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                        std::max(a.y, b.y));
}

// Shown: active and not faded out.
bool Visible(const Engine::Object& o) {
    if (!o.IsActiveInHierarchy()) return false;
    // Each group is judged by its own alpha, from the object up to the root: one group at 0.01 or
    // below hides everything under it, while 0.02 still counts as shown.
    for (const Engine::Object* p = &o; p; p = p->Parent())
        if (const auto* group = p->Find<Engine::UI::CanvasGroup>();
            group && group->Alpha() <= 0.01f)
            return false;
    return true;
}

}  // namespace

std::vector<RummyTableRect> CollectTableRects(const RummyPlayTable& play,
                                              const RummyPlayShell& shell) {
    std::vector<RummyTableRect> out;
    // The single way into the result. Rectangles without an area are dropped here, so the callers
    // below can pass hidden or empty things without checking first. The name is built before this
    // test, so a counter raised in the call moves on even when the rectangle is dropped, and
    // numbers can have gaps.
    auto add = [&](std::string name, const Rect& r) {
        if (r.width > 0 && r.height > 0) out.push_back({std::move(name), r});
    };
    const Engine::Camera& camera = play.camera();
    const Table::RummyPlayfield& table = play.table();
    const Table::RummyHUDManager& hud = play.hud();
    const int seats = static_cast<int>(play.logic().GetPlayers().size());
    for (int seat = 0; seat < seats; ++seat) {
        // The seat number is part of both names, so a hand and its seat can be matched even when
        // one of them is absent.
        add("hand" + std::to_string(seat), StackRect(table.handStack(seat), camera));
        if (const auto* c = hud.container(seat); c && Visible(c->GetObject()))
            add("seat" + std::to_string(seat), ScreenRect(c->GetObject()));
    }
    // Each joker in the person's hand, by its drawn face.
    if (const auto* hand = table.handStack(0)) {
        // Index 0 is the top card, so counting down from the last index numbers the jokers from
        // the bottom of the hand upward. The suit value Total is what marks a joker here.
        int joker = 0;
        for (int i = hand->Count() - 1; i >= 0; --i)
            if (const auto* card = hand->GetCardFromTop(i);
                card && card->GetSuit() == KVT::Common::KVTCard::Suit::Total)
                add("joker" + std::to_string(joker++), CardRect(*card, camera));
    }
    // The top card alone stands for the whole pile; an empty stock gives no entry.
    if (const auto* stock = table.drawStack(); stock && stock->GetTopCard())
        add("stock", CardRect(*stock->GetTopCard(), camera));
    if (const auto* counter = hud.drawCounter.Get(); counter && Visible(counter->GetObject()))
        add("count", ScreenRect(counter->GetObject()));
    if (const auto* discard = table.discardStack(); discard && discard->GetTopCard())
        add("discard", CardRect(*discard->GetTopCard(), camera));
    if (const Engine::Object* area = hud.meldTableBackground.Get();
        area && area->IsActiveInHierarchy())
        add("meldarea", ScreenRect(*area));
    // The number is the meld stack's own index, so a laid meld keeps its name when a lower stack
    // is empty: with only stacks 0 and 2 filled, the names are meld0 and meld2.
    for (int m = 0; m < Table::RummyPlayfield::MELD_STACK_COUNT; ++m)
        add("meld" + std::to_string(m), StackRect(table.meldStack(m), camera));
    if (const auto* sort = hud.sortPanel.Get(); sort && Visible(sort->GetObject()))
        if (const auto* button = sort->GetObject().FindInChildren<Engine::UI::Button>())
            add("sort", ScreenRect(button->GetObject()));
    // Counted over the visible buttons only, so the numbers follow what is shown and not the
    // positions in the HUD's list.
    int action = 0;
    for (const auto& handle : hud.activeQuickButtons())
        if (const auto* b = handle.Get(); b && Visible(b->GetObject()))
            add("action" + std::to_string(action++), ScreenRect(b->GetObject()));
    // Every place a card action button may take over the person's hand.
    int place = 0;
    // These rectangles are added as the HUD gives them, with no camera or canvas step.
    for (const Rect& r : hud.CardActionButtonPlaces())
        add("actionplace" + std::to_string(place++), r);
    // The go-out button, shown or where it shows.
    if (const auto* goOut = hud.goOutButton.Get()) {
        // Hidden elements are collected too, so that the place can be reported before the button
        // shows. IsActiveSelf below picks the elements switched on themselves even when a parent
        // is off, and the name tells the two cases apart: goout when shown, gooutplace when not.
        std::vector<Table::RummyGoOutButtonElement*> elements;
        goOut->GetObject().CollectInChildren(elements, true);
        for (const auto* e : elements)
            if (const auto* button = e->goOutButton.Get(); button && e->GetObject().IsActiveSelf())
                add(Visible(goOut->GetObject()) ? "goout" : "gooutplace",
                    ScreenRect(button->GetObject(), true));
    }
    // The hint banner where a hint shows (the HUD keeps it placed while it
    // is hidden).
    if (const auto* banner = hud.hintBanner.Get())
        if (const auto* e =
                banner->GetObject().FindInChildren<KVT::UI::KVTHintsBannerElements>(true))
            if (const auto* strip = e->hintBanner.Get())
                add(Visible(banner->GetObject()) ? "banner" : "bannerplace",
                    ScreenRect(strip->GetObject(), true));
    // The bubbles stand over the HUD, under the scene root the HUD hangs from.
    const Engine::Object* top = &hud.GetObject();
    while (top->Parent()) top = top->Parent();
    {
        std::vector<TBX::Emotes::TBXPlayerBubbleDynamic*> bubbles;
        top->CollectInChildren(bubbles);
        int n = 0;
        for (const auto* b : bubbles) {
            const auto* box = b->container.Get();
            if (box && Visible(box->GetObject()))
                add("bubble" + std::to_string(n), ScreenRect(box->GetObject()));
            // Raised for hidden bubbles as well, so a bubble's number is its position in the
            // collected list: if only the second one is shown, it is bubble1.
            ++n;
        }
        // The reply tutorial's bubble, while it invites an answer.
        std::vector<TBX::Emotes::TBXReplyBubbleController*> replies;
        // Both the controller's own shown flag and the visibility of its element must hold, and
        // the entries carry no number.
        top->CollectInChildren(replies);
        for (const auto* r : replies)
            if (const auto* e = r->element(); e && r->IsBubbleShown() && Visible(e->GetObject()))
                add("reply", ScreenRect(e->GetObject()));
    }
    // The header is held under a type that need not be a component; when it is null or no
    // component, the cast gives null and no header buttons are listed.
    if (const auto* header = dynamic_cast<const Engine::Component*>(shell.ui().inGameHeader)) {
        std::vector<Engine::UI::Button*> buttons;
        header->GetObject().CollectInChildren(buttons);
        int n = 0;
        for (const auto* b : buttons)
            if (Visible(b->GetObject()))
                add("headerbutton" + std::to_string(n++), ScreenRect(b->GetObject()));
    }
    return out;
}

// The names contain no spaces, so the line can be split at them. Position and size are rounded
// separately, halves away from zero: stock at 10.4, 20.5 sized 30.4 by 40 reads "stock
// 10,21,30,40". An empty list gives an empty line.
std::string TableRectsLine(const std::vector<RummyTableRect>& rects) {
    std::string line;
    for (const auto& r : rects) {
        if (!line.empty()) line += ' ';
        line += r.name + ' ' + std::to_string(std::lround(r.rect.x)) + ',' +
                std::to_string(std::lround(r.rect.y)) + ',' +
                std::to_string(std::lround(r.rect.width)) + ',' +
                std::to_string(std::lround(r.rect.height));
    }
    return line;
}

}  // namespace Rummy::App
