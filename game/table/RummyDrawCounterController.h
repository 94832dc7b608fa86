#pragma once
// The counter over the stock: the cards left (flashing when fewer than four),
// or, once the stock is empty, whether the discard pile can still be turned
// into a new stock.
#include <optional>
#include <string>

#include "content/localization/CultureFormat.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/table/RummyHUDControlElement.h"
#include "ui/controls/effects/KVTImageFlasher.h"

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Rummy::Table {

class RummyDrawCounterElement : public RummyHUDControlElement {
public:
    // "layoutType" and the parts by object id: "recycle", "outOfCards", "text", "flasher".
    static void DescribeFields(Engine::FieldTable<RummyDrawCounterElement>& t);
    Engine::Handle<Engine::UI::Image> recycle;
    Engine::Handle<Engine::UI::Image> outOfCards;
    Engine::Handle<Engine::UI::Label> text;
    // The badge behind the count; it pulses while the stock runs low.
    Engine::Handle<KVT::Effects::KVTImageFlasher> flasher;
};

class RummyDrawCounterController : public RummyHUDControl<RummyDrawCounterElement> {
public:
    // "layoutPrefabs": the element templates, one per layout.
    static void DescribeFields(Engine::FieldTable<RummyDrawCounterController>& t);
    static constexpr int FLASH_BELOW = 4;

    void SetNumberOfCards(int count);
    // `recycleImageScale` is the layout's scale of the out-of-cards image.
    void SetRecycle(bool canStillRecycle, float recycleImageScale = 1.0f);
    void SetAlpha(float alpha);
    void SetVertexColor(Engine::Color colour);
    // The counter's running tweens stop, then it shakes sideways the number
    // of times over the distance (UI units) in the given seconds, once.
    void Shake(int shakes, float distance, float duration);

private:
    // One formatter and one text for every count, so a count allocates nothing.
    KVT::Content::Culture::GroupedNumberFormatter formatter_;
    std::string countText_;
};

}  // namespace Rummy::Table
