/*
 * Draws the jewels of a crown icon by switching two lists of images and giving the visible ones a
 * shared gem texture. Draw picks the gem path and the list, LoadGem fills loadedGemAsset, and Show
 * applies it, so the load has to come before the Show that uses it.
 */
#include "game/results/KVTResultsCrownView.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

namespace {
using Icon = Common::KVTResultIcons;
using Images = std::vector<Engine::Handle<Engine::UI::RawImage>>;

// Hidden images keep whatever texture they had, so gem may be null when visible is false; empty
// handles are skipped.
void Show(const Images& images, bool visible, const std::shared_ptr<Engine::Texture>& gem) {
    for (const auto& handle : images)
        if (auto* image = handle.Get()) {
            image->GetObject().SetActive(visible);
            if (visible) image->SetTexture(gem);
        }
}
}  // namespace

void KVTResultsCrownView::DescribeFields(Engine::FieldTable<KVTResultsCrownView>& t) {
    using V = KVTResultsCrownView;
    t.Field("allJewelImages", &V::allJewelImages)
        .Field("singleJewelImages", &V::singleJewelImages)
        .Field("perfectGemResource", &V::perfectGemResource)
        .Field("onTimeGemResource", &V::onTimeGemResource);
}

bool KVTResultsCrownView::IsCrown(Icon icon) {
    return icon == Icon::Crown || icon == Icon::JeweledCrown || icon == Icon::CrownPerfectLate ||
           icon == Icon::CrownPerfectOnTime;
}

void KVTResultsCrownView::LoadGem(const std::string& path) {
    // Letting go first means a missing path leaves loadedGemAsset null instead of holding the
    // previous crown's gem.
    UnloadAssets();
    auto& resources = GetWorld().GetResources();
    if (path.empty() || !resources.Exists(path)) {
        KVT::Common::KVTLogger::LogError("Crown gem texture not found: " + path);
        return;
    }
    loadedGemAsset = resources.Load<Engine::Texture>(path);
}

void KVTResultsCrownView::UnloadAssets() {
    loadedGemAsset.reset();
}

// Other icons return before the object is activated, so hiding the view for them is left to the
// caller.
void KVTResultsCrownView::Draw(Icon icon) {
    if (!IsCrown(icon)) return;
    GetObject().SetActive(true);
    switch (icon) {
        // The list to hide goes first: an image present in both lists then ends up visible, as the
        // last call decides.
        case Icon::JeweledCrown:
            LoadGem(onTimeGemResource);
            Show(singleJewelImages, false, nullptr);
            Show(allJewelImages, true, loadedGemAsset);
            break;
        case Icon::CrownPerfectLate:
            LoadGem(perfectGemResource);
            Show(allJewelImages, false, loadedGemAsset);
            Show(singleJewelImages, true, loadedGemAsset);
            break;
        case Icon::CrownPerfectOnTime:
            LoadGem(perfectGemResource);
            Show(singleJewelImages, false, nullptr);
            Show(allJewelImages, true, loadedGemAsset);
            break;
        default:  // a plain crown: no jewels
            Show(allJewelImages, false, nullptr);
            Show(singleJewelImages, false, nullptr);
            break;
    }
}

}  // namespace KVT::UI
