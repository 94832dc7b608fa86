#pragma once
// The meld bar of the person's hand cards: no object of its own, but two
// extra texture channels of the card's face quad that the card material
// draws from (channel 1: the bar's texture coordinates and, in z, how far it
// is shown; channel 2: its colour). Keeps that data per card, writes it into
// the card's mesh and animates the bar's position and colour. The table owns
// one instance and forgets all data whenever the deck is rebuilt.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Common {
class KVTCard;
}
namespace KVT::UI {
class KVTGenericTweener;
}

namespace Rummy::Table {

struct RummyCardExtraData {
    std::vector<Engine::Vector3> meldBarUVs;
    std::vector<Engine::Vector4> meldBarVertexColors;
    float currentMeldBarPosition = 0.0f;
    Engine::Color currentMeldBarColor{0, 0, 0, 0};
    std::shared_ptr<KVT::UI::KVTGenericTweener> meldBarPositionTweener;
    std::shared_ptr<KVT::UI::KVTGenericTweener> meldBarColorTweener;
    // Where the running animations go: a request is measured against these
    // while they run, so a show asked right after a hide still shows.
    float meldBarPositionTarget = 0.0f;
    Engine::Color meldBarColorTarget{0, 0, 0, 0};
};

class RummyCardExtensions {
public:
    using KVTCard = KVT::Common::KVTCard;
    using TweenEasing = KVT::UI::KVTTweenerBase::TweenEasing;
    // Only the face quad's four vertices carry bar data.
    static constexpr int FACE_VERTEX_COUNT = 4;

    RummyCardExtensions() = default;
    RummyCardExtensions(const RummyCardExtensions&) = delete;
    RummyCardExtensions& operator=(const RummyCardExtensions&) = delete;
    ~RummyCardExtensions();

    // Ends a running position animation (not at its end, its completion
    // called) and sets the position, clamped to 0..1, at once.
    void SetMeldBarPosition(KVTCard& card, float position);
    void ClearMeldBar(KVTCard& card) { SetMeldBarPosition(card, 0.0f); }
    void SetMeldBarColor(KVTCard& card, Engine::Color colour);
    // The bar's texture rectangle on the four face vertices.
    void SetMeldBarUVs(KVTCard& card, const Engine::Rect& rect);
    // A hidden bar takes the colour at once and slides in; a bar sliding out
    // keeps its colour; otherwise the colour fades with the same timing.
    void AnimateMeldBarToColorAndPosition(KVTCard& card, Engine::Color colour, float position,
                                          float duration, TweenEasing easing);
    void ClearMeldBarExtraData();

    // The card's data; none for a card without a mesh.
    const RummyCardExtraData* Find(const KVTCard& card) const;

private:
    RummyCardExtraData* DataFor(KVTCard& card);
    void WritePosition(KVTCard& card, RummyCardExtraData& data, float position);
    void WriteColor(KVTCard& card, RummyCardExtraData& data, Engine::Color colour);
    void AnimatePosition(KVTCard& card, RummyCardExtraData& data, float position, float duration,
                         TweenEasing easing);
    void AnimateColor(KVTCard& card, RummyCardExtraData& data, Engine::Color colour, float duration,
                      TweenEasing easing);

    std::unordered_map<const KVTCard*, RummyCardExtraData> cachedExtraDataTable_;
};

}  // namespace Rummy::Table
