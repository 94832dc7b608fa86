#pragma once
// The daily-challenge crown of the framework results screen: a crown won late
// shows no jewels; on time, every jewel in the on-time gem; late but perfect,
// the single jewels in the perfect gem; on time and perfect, every jewel in
// the perfect gem (a crown redrawn shows only its own jewels). The gem picture is loaded by its
// resource path (the resources count who holds it); loading one lets go of the one before.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/RawImage.h"
#include "game/base/services/KVTResultIcons.h"

namespace Engine {
class Texture;
}

namespace KVT::UI {

class KVTResultsCrownView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTResultsCrownView>& t);

    // Whether the icon is one of the crowns this view draws.
    static bool IsCrown(Common::KVTResultIcons icon);
    // Shows the jewels of a crown icon; other icons change nothing.
    void Draw(Common::KVTResultIcons icon);
    // Lets go of the loaded gem picture.
    void UnloadAssets();

    std::vector<Engine::Handle<Engine::UI::RawImage>> allJewelImages;
    std::vector<Engine::Handle<Engine::UI::RawImage>> singleJewelImages;
    // Resource paths of the gem pictures.
    std::string perfectGemResource;
    std::string onTimeGemResource;
    std::shared_ptr<Engine::Texture> loadedGemAsset;

protected:
    void OnDestroyed() override { UnloadAssets(); }

private:
    void LoadGem(const std::string& path);
};

}  // namespace KVT::UI
