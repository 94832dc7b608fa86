#pragma once
// The framework's results screen after a won deal, as the UI manager shows
// it and the game logic configures it; the results side supplies it. Its
// content sections take features' own blocks from templates.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/base/services/KVTResultsView.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace Engine {
class Object;
class ObjectTemplate;
}  // namespace Engine

namespace KVT::UI {

class KVTIResultsScreen : public virtual KVTIPresentableUIView,
                          public virtual KVTIMultiLayoutUI,
                          public Common::KVTResultsView {
public:
    ~KVTIResultsScreen() override = default;
    virtual void SetPerformNewRecordAnimations(bool on) = 0;
    // Every screen of this kind has the sections.
    void AttachCustomContent(ModularContentSection section, ModularContentPlacement placement,
                             const std::vector<std::shared_ptr<Engine::ObjectTemplate>>& templates,
                             std::function<void(Engine::Object&)> onInstantiate) override = 0;
    // Canvas size of the largest cross-promotion image among the device's layouts.
    virtual Engine::Vector2 GetResultsPromoImageSize(KVTLayout::LayoutDevices device) const = 0;
};

}  // namespace KVT::UI
