#include "game/talk/views/TBXPlayerBubbleDynamic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/anim/AnimationClipField.h"
#include "engine/anim/ObjectAnimationTarget.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/talk/views/TBXEmoteSprites.h"
#include "game/talk/views/TBXTalkViewStyle.h"
#include "player/emotes/TBXPlayerBubble.h"

namespace TBX::Emotes {

using Engine::Object;
using Engine::Vector2;
using namespace Engine::UI;

namespace {

// Where each tail position meets the body (a share of its size) and the way
// the tail points from there.
struct TailPlace {
    Vector2 edge;
    Vector2 outward;
};
constexpr TailPlace kTailPlaces[TBXPlayerBubbleDynamic::TAIL_POSITIONS] = {
    {{0.2f, 1}, {0, 1}},  {{0.5f, 1}, {0, 1}},  {{0.8f, 1}, {0, 1}},  {{0.2f, 0}, {0, -1}},
    {{0.5f, 0}, {0, -1}}, {{0.8f, 0}, {0, -1}}, {{0, 0.8f}, {-1, 0}}, {{0, 0.5f}, {-1, 0}},
    {{0, 0.2f}, {-1, 0}}, {{1, 0.8f}, {1, 0}},  {{1, 0.5f}, {1, 0}},  {{1, 0.2f}, {1, 0}},
};

// The shortest move along one axis that takes `body` clear of `k` by `gap`:
// never towards the tail (`outward`), which points at the seat, never past
// the parent's edges (`half` its half size around its middle), and never so
// far sideways that the bubble leaves its seat: the moves so far (`moved`)
// and this one stay within `reach` on each axis. None when every way is closed.
std::optional<Vector2> MoveClear(const Engine::Rect& body, const Engine::Rect& k, Vector2 outward,
                                 Vector2 half, float gap, Vector2 moved, Vector2 reach) {
    const Vector2 moves[] = {{k.XMax() + gap - body.XMin(), 0},
                             {k.XMin() - gap - body.XMax(), 0},
                             {0, k.YMax() + gap - body.YMin()},
                             {0, k.YMin() - gap - body.YMax()}};
    std::optional<Vector2> best;
    for (const Vector2& m : moves) {
        if (m.x * outward.x + m.y * outward.y > 0) continue;
        if (std::abs(moved.x + m.x) > reach.x || std::abs(moved.y + m.y) > reach.y) continue;
        const bool inside = body.XMin() + m.x >= -half.x && body.XMax() + m.x <= half.x &&
                            body.YMin() + m.y >= -half.y && body.YMax() + m.y <= half.y;
        if (!inside) continue;
        const float length = std::abs(m.x) + std::abs(m.y);
        if (!best || length < std::abs(best->x) + std::abs(best->y)) best = m;
    }
    return best;
}

}  // namespace

void TBXPlayerBubbleDynamic::DescribeFields(Engine::FieldTable<TBXPlayerBubbleDynamic>& t) {
    t.Field("container", &TBXPlayerBubbleDynamic::container)
        .Field("backgroundImage", &TBXPlayerBubbleDynamic::backgroundImage)
        .Field("emoteImage", &TBXPlayerBubbleDynamic::emoteImage)
        .Field("emoteText", &TBXPlayerBubbleDynamic::emoteText)
        .Field("tailStems", &TBXPlayerBubbleDynamic::tailStems)
        .Field("inAnim", &TBXPlayerBubbleDynamic::inAnim)
        .Field("outAnim", &TBXPlayerBubbleDynamic::outAnim)
        .Field("scoreBoxEmoteAnimation", &TBXPlayerBubbleDynamic::scoreBoxEmoteAnimation);
}

TBXPlayerBubbleDynamic* TBXPlayerBubbleDynamic::FromTemplate(
    Object& parent, const std::string& name, const TBXTalkViewStyle& style, float unit,
    const Engine::ObjectTemplate& bubbleTemplate) {
    auto& world = parent.GetWorld();
    Object* root = world.Instantiate(bubbleTemplate, &parent);
    if (root == nullptr) return nullptr;
    auto* bubble = root->Find<TBXPlayerBubbleDynamic>();
    const bool whole = bubble && bubble->container.Get() && bubble->backgroundImage.Get() &&
                       bubble->emoteImage.Get() && bubble->emoteText.Get() &&
                       bubble->tailStems.size() == TAIL_POSITIONS &&
                       std::all_of(bubble->tailStems.begin(), bubble->tailStems.end(),
                                   [](const auto& stem) { return stem.Get() != nullptr; });
    if (!whole) {
        world.Destroy(*root);
        return nullptr;
    }
    root->SetName(name);
    root->SetLayer(parent.Layer());
    // The template carries the parts, the tails and the clips; the style
    // sizes and tints them.
    bubble->container.Get()->SetSizeDelta(style.bubbleSize * unit);
    bubble->backgroundImage.Get()->SetColor(style.bubbleColour);
    const float tail = style.tailSize * unit;
    for (int i = 0; i < TAIL_POSITIONS; ++i) {
        const TailPlace& place = kTailPlaces[i];
        Image& stem = *bubble->tailStems[static_cast<std::size_t>(i)].Get();
        stem.SetColor(style.bubbleColour);
        if (auto* r = RectTransform::Of(stem.GetObject())) {
            r->SetSizeDelta({tail, tail});
            r->SetAnchoredPosition(place.outward * (tail * 0.5f));
        }
        stem.GetObject().SetActive(false);
        bubble->tailEntries[static_cast<std::size_t>(i)] = {static_cast<TailPosition>(i), &stem,
                                                            place.edge};
    }
    Label& text = *bubble->emoteText.Get();
    text.SetColor(style.textColour);
    text.SetFontSize(style.fontSize * unit);
    text.SetMinFontSize(style.fontSize * unit * 0.5f);
    text.SetMaxFontSize(style.fontSize * unit);
    bubble->container.Get()->GetObject().SetActive(false);
    return bubble;
}

TBXPlayerBubbleDynamic* TBXPlayerBubbleDynamic::Create(
    Object& parent, const std::string& name, const TBXTalkViewStyle& style, float unit,
    TBXPlayerBubble& model, TBXEmoteSprites& sprites,
    const Engine::ObjectTemplate& bubbleTemplate) {
    auto* bubble = FromTemplate(parent, name, style, unit, bubbleTemplate);
    if (bubble == nullptr) return nullptr;
    bubble->model_ = &model;
    bubble->sprites_ = &sprites;
    bubble->textBodySize_ = style.bubbleSize * unit;
    bubble->emoteBodySize_ = style.emoteBubbleSize * unit;
    // The model holds the bubble for the clips' lengths.
    model.inAnimLength = bubble->inAnim ? bubble->inAnim->Length() : 0.0f;
    model.outAnimLength = bubble->outAnim ? bubble->outAnim->Length() : 0.0f;
    if (bubble->scoreBoxEmoteAnimation)
        model.scoreBoxEmoteAnimationLength = bubble->scoreBoxEmoteAnimation->Length();
    bubble->SetBubblePosition(TailPosition::BottomCenter);
    return bubble;
}

void TBXPlayerBubbleDynamic::SetBubblePosition(TailPosition position) {
    tail_ = position;
    const TailEntry* matched = nullptr;
    for (const TailEntry& entry : tailEntries) {
        const bool on = entry.position == position;
        if (auto* stem = entry.stem.Get()) stem->GetObject().SetActive(on);
        if (on) matched = &entry;
    }
    if (matched == nullptr) return;
    tailImage = matched->stem;
    Refresh();
}

void TBXPlayerBubbleDynamic::SetAnchoredPosition(Vector2 position) {
    if (auto* r = GetRectTransform()) r->SetAnchoredPosition(position);
}

RectTransform* TBXPlayerBubbleDynamic::GetRectTransform() const {
    return RectTransform::Of(GetObject());
}

Image* TBXPlayerBubbleDynamic::GetBubbleBackgroundImage() const {
    return backgroundImage.Get();
}

Label* TBXPlayerBubbleDynamic::GetEmoteText() const {
    return emoteText.Get();
}

bool TBXPlayerBubbleDynamic::IsBodyShown() const {
    const auto* body = container.Get();
    return body && body->GetObject().IsActiveSelf();
}

void TBXPlayerBubbleDynamic::OnFrame() {
    if (model_ && model_->showingRequest().get() == shownRequest_ && shownRequest_)
        shownFor_ += GetWorld().Clock().RealStepF();
    Refresh();
}

void TBXPlayerBubbleDynamic::Refresh() {
    auto* body = container.Get();
    if (body == nullptr || model_ == nullptr) return;
    const TBXEmoteRequest* showing = model_->showingRequest().get();
    if (showing != shownRequest_) {
        shownRequest_ = showing;
        shownFor_ = 0.0f;
    }
    const bool show = model_->IsVisible() && !menuShown_;
    if (body->GetObject().IsActiveSelf() != show) body->GetObject().SetActive(show);
    if (!show) return;
    const std::int32_t emote = model_->shownEmoteId();
    const std::optional<Engine::Sprite>* sprite =
        emote != 0 && sprites_ ? &sprites_->GetEmoteSprite(emote) : nullptr;
    const bool picture = sprite && sprite->has_value();
    if (auto* image = emoteImage.Get()) {
        if (picture &&
            !(image->GetSprite() && image->GetSprite()->GetTexture() == (*sprite)->GetTexture()))
            image->SetSprite(**sprite);
        image->GetObject().SetActive(picture);
    }
    if (auto* text = emoteText.Get()) {
        if (!picture && text->GetText() != model_->shownText()) text->SetText(model_->shownText());
        // A text longer than the bubble's line length wraps; a shorter one
        // stays on one line.
        if (!picture && text->Wrap() != model_->IsMultiLineEnabled())
            text->SetWrap(model_->IsMultiLineEnabled());
        text->GetObject().SetActive(!picture);
    }
    // The text body's width is the template's, scaled by the text's share.
    const Vector2 size =
        picture ? emoteBodySize_
                : Vector2{textBodySize_.x * model_->MultiLineWidthFactor(), textBodySize_.y};
    if (body->SizeDelta() != size) body->SetSizeDelta(size);
    // The tail's tip stands on the bubble's place.
    const TailPlace& place = kTailPlaces[static_cast<int>(tail_)];
    float length = 0.0f;
    if (const auto* stem = tailImage.Get())
        if (const auto* stemRect = RectTransform::Of(stem->GetObject()))
            length = stemRect->SizeDelta().x;
    Vector2 pivot = place.edge;
    if (size.x > 0) pivot.x += place.outward.x * length / size.x;
    if (size.y > 0) pivot.y += place.outward.y * length / size.y;
    if (body->Pivot() != pivot) body->SetPivot(pivot);
    // Near a screen edge the body slides along it to stay whole on screen.
    Vector2 shift;
    const auto* root = GetRectTransform();
    const auto* parent = root ? root->ParentRect() : nullptr;
    if (root && parent) {
        const Vector2 half{parent->GetRect().width * 0.5f, parent->GetRect().height * 0.5f};
        const Vector2 at = root->AnchoredPosition();
        const float left = at.x - pivot.x * size.x, right = at.x + (1 - pivot.x) * size.x;
        if (size.x < 2 * half.x) {
            if (left < -half.x) shift.x = -half.x - left;
            if (right > half.x) shift.x = half.x - right;
        }
        // Off the places it must not cover, a tail's length clear of them,
        // as long as the body still stands over its seat: along the tail's
        // edge by at most half the body. Where that cannot clear a place,
        // the bubble stays at its seat rather than speak from another.
        Engine::Rect box(left + shift.x, at.y - pivot.y * size.y, size.x, size.y);
        constexpr float kAnyway = std::numeric_limits<float>::max();
        const Vector2 reach = place.outward.x != 0 ? Vector2{kAnyway, size.y * 0.5f}
                                                   : Vector2{size.x * 0.5f, kAnyway};
        Vector2 moved;
        for (int pass = 0; pass < 2; ++pass)
            for (const Engine::Rect& k : keepOut_) {
                if (!box.Overlaps(k)) continue;
                if (const auto move =
                        MoveClear(box, k, place.outward, half, length, moved, reach)) {
                    moved = moved + *move;
                    shift = shift + *move;
                    box.x += move->x;
                    box.y += move->y;
                }
            }
    }
    if (body->AnchoredPosition() != shift) body->SetAnchoredPosition(shift);
    PoseByClips();
}

void TBXPlayerBubbleDynamic::PoseByClips() {
    auto* body = container.Get();
    if (body == nullptr) return;
    Engine::Anim::ObjectAnimationTarget target(body->GetObject());
    auto pose = [&target](const std::shared_ptr<const Engine::Anim::AnimationClip>& clip,
                          float time) {
        if (clip) clip->Sample(std::clamp(time, 0.0f, clip->Length()), target);
    };
    // A dismissal or a clearing takes the body away over the out-clip.
    if (model_->IsOutClipPlaying()) {
        pose(outAnim, outAnim ? model_->OutClipProgress() * outAnim->Length() : 0.0f);
        return;
    }
    const auto& request = model_->showingRequest();
    // A plain text stands at the in-clip's end.
    if (!request) {
        pose(inAnim, inAnim ? inAnim->Length() : 0.0f);
        return;
    }
    const float outStart = model_->ShowingInClipLength() + request->duration;
    if (outAnim && !request->persistent && shownFor_ >= outStart) {
        pose(outAnim, shownFor_ - outStart);
        return;
    }
    pose(model_->IsShowingScoreBoxInClip() ? scoreBoxEmoteAnimation : inAnim, shownFor_);
}

}  // namespace TBX::Emotes
