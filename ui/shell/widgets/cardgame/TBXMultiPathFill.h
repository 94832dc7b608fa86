#pragma once
// A meter that fills several path images in turn, each by its share, with a
// handle riding on the fill front and a canvas group fading the whole meter.
//
// Data fields: "fillPaths" (image ids, in fill order), "startPoint",
// "weightedPaths" (the share of each path; may be shorter or empty),
// "handleRectTransform", "canvasGroup".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace TBX::UI {

class TBXMultiPathFill : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXMultiPathFill>& t);

    void SetFillValue(float value);
    float fillValue() const { return fillValue_; }
    float GetAlphaVisibility() const;
    void SetAlphaVisibility(float alpha);
    // The last path reached; it stays when the value drops to 0.
    Engine::UI::Image* highestFilledPath() const { return highestFilledPath_.Get(); }
    // Puts the handle on the fill front (also done every frame).
    void PlaceHandle();

    std::vector<Engine::Handle<Engine::UI::Image>> fillPaths;
    Engine::Handle<Engine::Object> startPoint;
    std::vector<float> weightedPaths;
    Engine::Handle<Engine::UI::RectTransform> handleRectTransform;
    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;

protected:
    void OnCreated() override { SetFillValue(0.0f); }
    void OnFrame() override { PlaceHandle(); }

private:
    float fillValue_ = 0.0f;
    Engine::Handle<Engine::UI::Image> highestFilledPath_;
};

}  // namespace TBX::UI
