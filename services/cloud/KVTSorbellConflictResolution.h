#pragma once
// The save-conflict popup of the streaming-service edition and the handler
// that holds its screen templates. Nothing in this game places or calls them;
// they are kept so that a scene can hold them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "foundations/core/KVTIUpdatable.h"
#include "foundations/events/KVTEventTarget.h"

namespace Engine::UI {
class Label;
}

namespace KVT::Srbl {

class KVTSorbellConflictResolutionHandler : public Engine::Component,
                                            public Common::KVTIUpdatable,
                                            public Common::KVTEventTarget {
public:
    // Destroys the handler's object.
    void ForceDestroy();
    // Follows the UI manager's screen-size changes.
    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals) override {}
    void HandleScreenSizeChanged() {}

    std::string phonePortraitTemplatePath;
    std::string phoneLandscapeTemplatePath;
    std::string tabletTemplatePath;

protected:
    // Detached from its parent and kept across scene loads, so that it
    // outlives the screen and the scene it was made in.
    void OnCreated() override;
};

class KVTSorbellConflictResolutionPopup : public Engine::Component,
                                          public Engine::UI::IPointerClickHandler,
                                          public Common::KVTIUpdatable {
public:
    void ShowPopup() {}
    void HidePopup();
    void OnLocalClicked() {}
    void OnCloudClicked() {}
    void OnPointerClick(Engine::UI::PointerEventData&) override {}
    void DoFirstUpdate() override {}
    // Draws above its siblings.
    void DoUpdate(Common::KVTTimeVals) override;

    Engine::Handle<Engine::UI::Label> localLevelText;
    Engine::Handle<Engine::UI::Label> cloudLevelText;
    Engine::Handle<Engine::UI::Label> localDateText;
    Engine::Handle<Engine::UI::Label> cloudDateText;
};

}  // namespace KVT::Srbl
