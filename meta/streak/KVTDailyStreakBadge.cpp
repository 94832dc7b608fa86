/*
 * Builds the reminder's badge: loads the gold or silver base, checks its size, pastes the streak
 * number on a copy digit by digit, and writes the result as PNG. A failure before the write
 * returns early and leaves the destination as it was. A missing digit picture only ends the
 * drawing, so a badge with the digits placed so far is still written.
 */
#include "meta/streak/KVTDailyStreakBadge.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::DailyStreak {

using Common::KVTLogger;
namespace fs = std::filesystem;

namespace {

// The x offsets of 1 to 4 digits on the 256-pixel base.
constexpr std::array<std::array<int, 4>, 4> kGoldX{
    {{68}, {35, 106}, {28, 85, 142}, {36, 75, 116, 157}}};
// Row n - 1 holds the offsets for n digits. The unfilled places of the shorter rows are zero and
// are not read, since the drawing loop runs once per digit.
constexpr std::array<std::array<int, 4>, 4> kSilverX{
    {{65}, {25, 105}, {17, 81, 145}, {17, 67, 117, 167}}};

fs::path BasePath(const fs::path& pictures, bool gold) {
    return gold ? pictures / "Collected" / "img_daily_streak_collected_notification.png"
                : pictures / "Uncollected" / "img_daily_streak_uncollected_notification.png";
}

}  // namespace

bool KVTDailyStreakBadge::Compose(const fs::path& pictures, bool gold, std::int32_t number,
                                  const fs::path& destination) {
    std::string error;
    const auto base = Engine::Texture::LoadFile(BasePath(pictures, gold), &error);
    if (!base) return false;
    if (base->Width() > MAX_BASE_SIZE || base->Height() > MAX_BASE_SIZE) {
        KVTLogger::LogError(
            "Notification badge texture is too large. It should be 256x256 or smaller.");
        return false;
    }
    const auto badge = AddNumberToTexture(base.get(), number, gold, pictures);
    if (!badge) return false;
    const auto bytes = badge->EncodePng();
    if (bytes.empty()) return false;
    const auto written = Platform::WriteFileAtomically(
        destination.string(),
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!written.ok()) {
        KVTLogger::LogError("The streak badge could not be written: " + written.Describe());
        return false;
    }
    return true;
}

std::shared_ptr<Engine::Texture> KVTDailyStreakBadge::AddNumberToTexture(
    const Engine::Texture* base, std::int32_t number, bool gold, const fs::path& pictures) {
    if (number < 0 || base == nullptr) {
        KVTLogger::LogError("Invalid texture or number.");
        return nullptr;
    }
    // The digits go on a copy, so the caller's base stays unchanged.
    auto picture = std::make_shared<Engine::Texture>(*base);
    const std::string digits = std::to_string(number);
    // Streaks stay below 10000 (the day set is trimmed); more digits are not placed.
    if (digits.size() > 4) return picture;
    const auto& xs = (gold ? kGoldX : kSilverX)[digits.size() - 1];
    // A leading 1 moves the whole number, not just that digit: a gold 12 is drawn at 30 and 101
    // instead of 35 and 106.
    const int shift = digits.front() == '1' ? -5 : 0;
    // Longer numbers are drawn smaller and higher up, y being counted from the bottom. A silver
    // 150 gets y = 75 + 18 = 93 and a scale of 0.715 * 1.07, about 0.765.
    int y = number < 100 ? 57 : (number < 1000 ? 75 : 85);
    float scale = number < 100 ? 0.91f : (number < 1000 ? 0.715f : 0.52f);
    if (!gold) {
        y += 18;
        scale *= 1.07f;
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::string path =
            (pictures / ("Numbers/img_notification_number_" + std::string(1, digits[i]) + ".png"))
                .string();
        const auto digit = Engine::Texture::LoadFile(path);
        if (!digit) {
            KVTLogger::LogError("Number texture is null for path: " + path);
            break;
        }
        ApplyNumberPixelsToBadgeTexture(*picture, *digit, xs[i] + shift, y, scale);
    }
    return picture;
}

void KVTDailyStreakBadge::ApplyNumberPixelsToBadgeTexture(Engine::Texture& target,
                                                          const Engine::Texture& digit, int startX,
                                                          int startY, float scale) {
    const int h = digit.Height();
    for (int j = 0; j < h; ++j) {
        // j counts from the digit's bottom row; texture rows run from the top.
        const int ty = startY + static_cast<int>(std::floor(static_cast<float>(j) * scale));
        // Turns the height above the bottom edge into a row from the top: on a base 256 high, y 57
        // is row 198.
        const int targetRow = target.Height() - 1 - ty;
        for (int i = 0; i < digit.Width(); ++i) {
            const Engine::Color32 c = digit.GetPixel(i, h - 1 - j);
            // Pixels are either copied whole or left out, without blending, so an alpha of 128
            // already replaces the base pixel.
            if (c.a <= 127) continue;
            // With a scale below 1 several source pixels can share a target and the last one wins:
            // at 0.52, columns 0 and 1 both land on startX.
            const int tx = startX + static_cast<int>(std::floor(static_cast<float>(i) * scale));
            // The offsets suit a base of 256 pixels; on a smaller one, whatever falls outside is
            // cut off here.
            if (tx < 0 || tx >= target.Width() || targetRow < 0 || targetRow >= target.Height())
                continue;
            target.SetPixel(tx, targetRow, c);
        }
    }
    target.Apply();
}

}  // namespace KVT::DailyStreak
