#pragma once
// The badge beside the play menu's events button: the picture of the
// running event.
//
// Data fields: "badgeImage".
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"

namespace KVT::UI {

class KVTEventBadgeWidget : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTEventBadgeWidget>& t) {
        t.Field("badgeImage", &KVTEventBadgeWidget::badgeImage);
    }
    void SetTexture(std::shared_ptr<Engine::Texture> texture) {
        if (auto* image = badgeImage.Get()) image->SetTexture(std::move(texture));
    }
    // The badge picture's width in pixels (0 without one).
    float BadgeTextureWidth() const {
        const auto* image = badgeImage.Get();
        return image && image->GetTexture() ? static_cast<float>(image->GetTexture()->Width()) : 0;
    }

    Engine::Handle<Engine::UI::RawImage> badgeImage;
};

}  // namespace KVT::UI
