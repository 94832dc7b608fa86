#pragma once
// The streak reminder's badge picture: a base picture of at most 256 x 256
// pixels with the streak number pasted on it from digit pictures, written as
// PNG through a temporary file renamed over the target (a kill never leaves
// half a picture behind the cache key).
#include <cstdint>
#include <filesystem>
#include <memory>

namespace Engine {
class Texture;
}

namespace KVT::DailyStreak {

class KVTDailyStreakBadge {
public:
    static constexpr int MAX_BASE_SIZE = 256;

    // The base and digits lie below `pictures` ("Collected/...",
    // "Uncollected/...", "Numbers/img_notification_number_<d>.png"). False
    // (logged) when the base is missing, damaged or too large.
    static bool Compose(const std::filesystem::path& pictures, bool gold, std::int32_t number,
                        const std::filesystem::path& destination);

    // The base with the number drawn on it; none for a negative number or a
    // missing base (logged). A missing digit stops the drawing there.
    static std::shared_ptr<Engine::Texture> AddNumberToTexture(
        const Engine::Texture* base, std::int32_t number, bool gold,
        const std::filesystem::path& pictures);
    // Copies the digit's pixels with alpha above one half, scaled, to the
    // target at (startX, startY), y counted from the bottom edge.
    static void ApplyNumberPixelsToBadgeTexture(Engine::Texture& target,
                                                const Engine::Texture& digit, int startX,
                                                int startY, float scale);
};

}  // namespace KVT::DailyStreak
