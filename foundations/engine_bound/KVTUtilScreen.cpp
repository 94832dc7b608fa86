#include "foundations/engine_bound/KVTUtilScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTIGameCamera.h"
#include "foundations/engine_bound/KVTIUICanvas.h"

namespace KVT::Common::KVTUtil {
namespace {

constexpr float FALLBACK_DPI = 240.0f;

struct ScreenCache {
    bool _dpiOverrideChecked = false;
    float _dpiOverride = -1.0f;
};

ScreenCache& Cache() {
    static ScreenCache cache;
    return cache;
}

// Devices whose reported density is known to be wrong; looked up once.
float GetOverrideScreenDPI() {
    ScreenCache& cache = Cache();
    if (!cache._dpiOverrideChecked) {
        const std::string& model = KVTEngineContext::Screen().DeviceModel();
        if (model == "iPhone12,1") {
            cache._dpiOverride = 326.0f;
        } else if (model == "iPhone12,3" || model == "iPhone12,5") {
            cache._dpiOverride = 458.0f;
        } else {
            cache._dpiOverride = -1.0f;
        }
        cache._dpiOverrideChecked = true;
    }
    return cache._dpiOverride;
}

}  // namespace

float GetScreenDPI() {
    const float overrideDpi = GetOverrideScreenDPI();
    if (overrideDpi > 0.0f) return overrideDpi;
    const float reported = KVTEngineContext::Screen().Dpi();
    return reported > 0.0f ? reported : FALLBACK_DPI;
}

float GetScreenVectorLengthInches(float screenX, float screenY) {
    return std::sqrt(screenX * screenX + screenY * screenY) / GetScreenDPI();
}

float GetScreenDiagonal() {
    const Engine::Screen& screen = KVTEngineContext::Screen();
    return GetScreenVectorLengthInches(static_cast<float>(screen.Width()),
                                       static_cast<float>(screen.Height()));
}

float GetScreenAspectRatio() {
    const Engine::Screen& screen = KVTEngineContext::Screen();
    const float w = static_cast<float>(screen.Width());
    const float h = static_cast<float>(screen.Height());
    return std::max(w, h) / std::min(w, h);
}

bool IsDeviceTablet() {
    if (KVTEngineContext::Screen().Platform() != KVTEngineSystemInfo::PLATFORM_ANDROID) {
        return false;
    }
    const float threshold = GetScreenAspectRatio() < 1.4f ? 5.0f : 7.0f;
    return GetScreenDiagonal() >= threshold;
}

Engine::Rect GetSafeAreaRect() {
    return KVTEngineContext::Screen().SafeArea();
}

Engine::Rect GetSafeAreaInUISpace() {
    const Engine::Rect s = GetSafeAreaRect();
    const KVTIUICanvas* canvas = KVTIUICanvas::Instance();
    if (canvas == nullptr) return s;
    const Engine::Vector2 scale = canvas->GetCanvasScaleFactor();
    return {s.x / scale.x, s.y / scale.y, s.width / scale.x, s.height / scale.y};
}

SafeAreaOffsets GetFullscreenSafeAreaOffsets() {
    const Engine::Rect s = GetSafeAreaInUISpace();
    const KVTIUICanvas* canvas = KVTIUICanvas::Instance();
    const Engine::Screen& screen = KVTEngineContext::Screen();
    const Engine::Vector2 c = canvas ? canvas->GetCanvasSize()
                                     : Engine::Vector2(static_cast<float>(screen.Width()),
                                                       static_cast<float>(screen.Height()));
    return {{s.x, s.y}, {s.x + s.width - c.x, s.y + s.height - c.y}};
}

Engine::Rect GetSafeAreaInWorldSpace() {
    const Engine::Rect s = GetSafeAreaRect();
    Engine::Vector3 centre(s.x + s.width / 2.0f, s.y + s.height / 2.0f, 0.0f);
    const KVTIGameCamera* manager = KVTIGameCamera::Instance();
    if (const Engine::Camera* camera = manager ? manager->gameCamera() : nullptr) {
        centre = camera->ScreenToWorldPoint(centre);
    }
    return {centre.x - s.width / 2.0f, centre.y - s.height / 2.0f, s.width, s.height};
}

bool DeviceHasSafeArea() {
    const Engine::Rect s = GetSafeAreaRect();
    const Engine::Screen& screen = KVTEngineContext::Screen();
    constexpr float tolerance = 0.0001f;
    const bool whole = std::fabs(s.x) < tolerance && std::fabs(s.y) < tolerance &&
                       std::fabs(s.width - static_cast<float>(screen.Width())) < tolerance &&
                       std::fabs(s.height - static_cast<float>(screen.Height())) < tolerance;
    return !whole;
}

Engine::Vector2 GetDisplayedSize(Engine::Vector2 rectSize, bool preserveAspect,
                                 Engine::Vector2 spriteSize) {
    if (!preserveAspect) return rectSize;
    const float w = rectSize.x, h = rectSize.y;
    if (w > h) return {spriteSize.x * h / spriteSize.y, h};
    return {w, spriteSize.y * w / spriteSize.x};
}

void ResetScreenCaches() {
    Cache() = ScreenCache{};
}

}  // namespace KVT::Common::KVTUtil
