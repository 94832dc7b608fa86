/*
 * Fills a UI raw image from the game manager's card atlas when enabled and takes the texture off
 * again when disabled.
 */
#include "content/cards/KVTRawImageCardAsset.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/base/services/KVTGameManagerBase.h"

namespace KVT::Common {

void KVTRawImageCardAsset::DescribeFields(Engine::FieldTable<KVTRawImageCardAsset>& t) {
    t.Field("side", &KVTRawImageCardAsset::side)
        .Field("suit", &KVTRawImageCardAsset::suit)
        .Field("rank", &KVTRawImageCardAsset::rank);
}

void KVTRawImageCardAsset::OnEnabled() {
    const KVTGameManagerBase* manager = KVTGameManagerBase::instance();
    if (manager == nullptr) return;
    // The image found is kept for later calls, so OnDisabled clears the same element that was
    // filled here.
    if (targetRawImage == nullptr) targetRawImage = GetObject().Find<Engine::UI::RawImage>();
    if (targetRawImage == nullptr) return;
    std::shared_ptr<Engine::Texture> atlas;
    Engine::Rect rect;
    // A back needs no suit or rank; those two fields matter for fronts alone.
    if (side == Card::KVTCardSide::Back)
        manager->GetCardBackAtlasImageData(atlas, rect);
    else
        manager->GetCardFrontAtlasImageData(suit, rank, atlas, rect);
    // A card missing from the atlas leaves the element as it is.
    if (!atlas) return;
    targetRawImage->SetTexture(std::move(atlas));
    targetRawImage->SetUvRect(rect);
}

// Drops the element's hold on the texture. The UV rectangle stays as it was until the next
// successful enable sets both again.
void KVTRawImageCardAsset::OnDisabled() {
    if (targetRawImage != nullptr) targetRawImage->SetTexture(nullptr);
}

}  // namespace KVT::Common
