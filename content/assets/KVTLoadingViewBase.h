#pragma once
// An optional view on the loading screen (a promotion, for one), placed by
// the screen's configuration. Called on a template: ShowView makes the
// shown copy under the parent, or none when the view has nothing to show.
// While a shown view does not want to be dismissed, the loading screen stays.
// Like every per-layout element it names the layouts it serves: any, unless
// the code that makes the template says otherwise.
#include "engine/core/Component.h"
#include "ui/layout/KVTLayout.h"

namespace Engine {
class Object;
}

namespace KVT::Assets {

class KVTLoadingViewBase : public Engine::Component {
public:
    const UI::KVTLayout& layoutType() const { return _layoutType; }
    virtual KVTLoadingViewBase* ShowView(Engine::Object& parent) = 0;
    virtual bool ShouldDismissView() = 0;

    UI::KVTLayout _layoutType;
};

}  // namespace KVT::Assets
