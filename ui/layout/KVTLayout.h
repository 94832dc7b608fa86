#pragma once
// The kind of screen a layout element is made for: device, orientation,
// aspect ratio and platform, each a set of flags with -1 meaning any value.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace KVT::UI {

class KVTLayout {
public:
    enum class LayoutDevices : std::int32_t { Phone = 1, Tablet = 2 };
    enum class LayoutOrientations : std::int32_t { Portrait = 1, Landscape = 2 };
    enum class LayoutAspectRatios : std::int32_t { FourThree = 1, SixteenNine = 2 };
    enum class LayoutPlatforms : std::int32_t { iOS = 1, Android = 2 };

    KVTLayout() = default;
    KVTLayout(LayoutDevices d, LayoutOrientations o, LayoutAspectRatios a, LayoutPlatforms p)
        : device(d), orientation(o), aspectRatio(a), platform(p) {}

    // The one-field rule: a shared flag, or either value negative (any).
    template <typename Enum>
    requires std::is_enum_v<Enum>
    static bool IsMatch(Enum a, Enum b) {
        const auto x = static_cast<std::int64_t>(a);
        const auto y = static_cast<std::int64_t>(b);
        return (x & y) > 0 || (x | y) < 0;
    }
    // All four fields; false when either layout is none.
    static bool IsMatch(const KVTLayout* a, const KVTLayout* b);

    bool IsDeviceMatch(LayoutDevices d) const { return IsMatch(device, d); }
    bool IsOrientationMatch(LayoutOrientations o) const { return IsMatch(orientation, o); }
    bool IsAspectRatioMatch(LayoutAspectRatios a) const { return IsMatch(aspectRatio, a); }
    bool IsPlatformMatch(LayoutPlatforms p) const { return IsMatch(platform, p); }

    // The first template whose layout type matches `layout` (device,
    // orientation, platform, aspect ratio), or none.
    template <typename T>
    static T* GetEligiblePrefabForLayout(const std::vector<T*>& templates,
                                         const KVTLayout& layout) {
        for (T* t : templates) {
            if (!t) continue;
            const KVTLayout& type = t->layoutType();
            if (IsMatch(layout.device, type.device) &&
                IsMatch(layout.orientation, type.orientation) &&
                IsMatch(layout.platform, type.platform) &&
                IsMatch(layout.aspectRatio, type.aspectRatio))
                return t;
        }
        return nullptr;
    }

    friend bool operator==(const KVTLayout&, const KVTLayout&) = default;

    LayoutDevices device = static_cast<LayoutDevices>(-1);
    LayoutOrientations orientation = static_cast<LayoutOrientations>(-1);
    LayoutAspectRatios aspectRatio = static_cast<LayoutAspectRatios>(-1);
    LayoutPlatforms platform = static_cast<LayoutPlatforms>(-1);
};

}  // namespace KVT::UI
