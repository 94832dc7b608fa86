/*
 * Tries once a frame to draw a red texel and read it back, then reports through a callback.
 * PerformTexturePackerFunctionalityCheck adds the component and fills in its settings, OnFrame
 * counts the tries, and done_ keeps the report to a single one.
 */
#include "content/cards/KVTTexturePackerFunctionalityCheck.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/RenderTarget.h"

namespace KVT::Common {

void KVTTexturePackerFunctionalityCheck::PerformTexturePackerFunctionalityCheck(
    Engine::Object& host, int framesToRetry, OnCompleted onCompleted) {
    if (!onCompleted) return;
    auto& check = host.Add<KVTTexturePackerFunctionalityCheck>();
    check.framesToRetry_ = framesToRetry;
    check.onCompleted_ = std::move(onCompleted);
    check.startTime_ = host.GetWorld().Clock().TimeSinceStart();
}

bool KVTTexturePackerFunctionalityCheck::TryOnce() {
    Engine::Texture sentinel(1, 1);
    sentinel.Fill({255, 0, 0, 255});
    Engine::RenderTarget target(1, 1);
    Engine::RenderDevice& device = target.Device();
    // Starts from transparent black, so a red reading can come only from the draw.
    device.Clear({0, 0, 0, 0});
    const Engine::Color32 white{255, 255, 255, 255};
    const Engine::ScreenVertex quad[] = {
        {0, 0, white, 0, 1}, {1, 0, white, 1, 1}, {1, 1, white, 1, 0}, {0, 1, white, 0, 0}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    if (!device.Draw(&sentinel, Engine::BlendMode::Opaque, quad, indices)) return false;
    device.Flush();
    target.FinishDrawing();
    const Engine::Color32 got = target.ReadPixel(0, 0);
    return got == Engine::Color32{255, 0, 0, 255};
}

void KVTTexturePackerFunctionalityCheck::OnFrame() {
    if (done_) return;
    ++tries_;
    const bool available = TryOnce();
    // With framesToRetry_ at 3, the third failed try is reported; at 0 or less, the first one is.
    if (!available && tries_ < framesToRetry_) return;
    done_ = true;
    const double now = GetObject().GetWorld().Clock().TimeSinceStart();
    // Moved to a local so that the function outlives this component should the callback remove it.
    auto callback = std::move(onCompleted_);
    callback({available, tries_, static_cast<float>(now - startTime_)});
}

}  // namespace KVT::Common
