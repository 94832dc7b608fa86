#pragma once
// A copy of the loading screen's background that the UI manager puts over
// everything during transitions and fades out; its anchors follow the
// orientation when shown.
//
// Data fields: "canvasGroup", "fadeOutTime", "orientationAnchors".
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/layout/KVTOrientationContainers.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

class KVTLoadingScreenBackgroundDummy : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTLoadingScreenBackgroundDummy>& t);

    void Show();
    void Dismiss(bool immediately, std::function<void()> onDismissed);
    bool isVisible() const { return _isVisible; }

    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
    float fadeOutTime = 0.5f;
    std::vector<Engine::Handle<KVTOrientationAnchors>> orientationAnchors;

protected:
    void OnDestroyed() override;

private:
    void Hide(const std::function<void()>& onDismissed);

    bool _isVisible = false;
    KVTTweenerPtr fadeTweener;
};

}  // namespace KVT::UI
