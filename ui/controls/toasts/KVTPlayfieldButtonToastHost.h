#pragma once
// What the playfield-button toasts need of the events hub and the UI manager
// above them, reached without naming them: whether the circular events
// button shows, its root and layout, which side it sits on, and the
// background camera that must draw the strip in front of the table.
#include <functional>
#include <optional>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "ui/layout/KVTLayout.h"

namespace Engine {
class Object;
}

namespace KVT::UI {

class KVTPlayfieldButtonToastHost
    : public Common::KVTSingletonBehaviour<KVTPlayfieldButtonToastHost> {
public:
    struct PlayfieldButton {
        Engine::Object* buttonRoot = nullptr;  // none: the button element has no root
        KVTLayout layout;
    };

    // None while the hub does not show its button or has none.
    std::function<std::optional<PlayfieldButton>()> playfieldButton;
    std::function<bool(const KVTLayout& buttonLayout)> shouldShowPlayfieldButtonOnRight;
    std::function<void()> bringBackgroundCameraToFront;
    std::function<void()> sendBackgroundCameraToBack;
};

}  // namespace KVT::UI
