#pragma once
// An optional view on the loading screen (a promotion, for one), placed by
// the screen's configuration. Called on a template: ShowView makes the
// shown copy under the parent, or none when the view has nothing to show.
// While a shown view does not want to be dismissed, the loading screen stays.
#include "engine/core/Component.h"

namespace Engine {
class Object;
}

namespace KVT::Assets {

class KVTLoadingViewBase : public Engine::Component {
public:
    virtual KVTLoadingViewBase* ShowView(Engine::Object& parent) = 0;
    virtual bool ShouldDismissView() = 0;
};

}  // namespace KVT::Assets
