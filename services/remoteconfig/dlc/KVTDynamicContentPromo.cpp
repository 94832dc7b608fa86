/*
 * Turns a manifest's promotion entry into a promotion with a period in local time, or into nothing
 * when the id or a date is unusable. Date text passes a shape check first, then the formats are
 * tried in turn, each having to match the whole text.
 */
#include "services/remoteconfig/dlc/KVTDynamicContentPromo.h"

#include <date/date.h>

#include <chrono>
#include <locale>
#include <sstream>

#include "content/images/KVTWebImageCache.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTIsoDateShape.h"

namespace KVT::DynamicContent {

namespace {

std::optional<System::DateTime> FromMicros(std::int64_t micros, System::DateTimeKind kind) {
    // A tick is 100 nanoseconds, so a microsecond is 10 ticks: one second after the epoch adds
    // 10,000,000. A result outside DateTime's range gives no value.
    const std::int64_t ticks = System::DateTime::UnixEpoch().Ticks() + micros * 10;
    if (ticks < System::DateTime::MinTicks || ticks > System::DateTime::MaxTicks) return {};
    return System::DateTime(ticks, kind);
}

// The whole text read with the format, as microseconds of its clock.
std::optional<std::int64_t> ReadWhole(const std::string& text, const char* format) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    date::sys_time<std::chrono::microseconds> parsed;
    in >> date::parse(format, parsed);
    // Text left over is a failure. "%FT%T" stops before a final "Z", so a zoned time is not
    // mistaken for a local one.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return {};
    return parsed.time_since_epoch().count();
}

}  // namespace

std::optional<System::DateTime> KVTDynamicContentPromo::ParseLocalDateTime(
    const std::string& text) {
    // The date library is only given text of the right shape.
    if (!Common::IsIsoDateTimeShape(text)) {
        Common::KVTLogger::LogWarning("[DLC] A promotion date does not read as a date");
        return std::nullopt;
    }
    // Formats that read seconds only for a text that has them (see
    // IsoDateTimeHasSeconds); a time without seconds reads only as local.
    if (Common::IsoDateTimeHasSeconds(text)) {
        // The offset is taken off while parsing, so 12:00:00+02:00 becomes 10:00:00 UTC and is
        // then converted to local time.
        for (const char* zoned : {"%FT%T%Ez", "%FT%TZ"})
            if (const auto micros = ReadWhole(text, zoned))
                if (const auto utc = FromMicros(*micros, System::DateTimeKind::Utc))
                    return utc->ToLocalTime();
        // Without a zone the clock reading is kept as it stands and only marked as local.
        for (const char* local : {"%FT%T", "%F %T"})
            if (const auto micros = ReadWhole(text, local))
                return FromMicros(*micros, System::DateTimeKind::Local);
        return std::nullopt;
    }
    // A bare date reads as midnight, so as a maximum it ends the promotion at the start of that
    // day.
    for (const char* local : {"%FT%R", "%F"})
        if (const auto micros = ReadWhole(text, local))
            return FromMicros(*micros, System::DateTimeKind::Local);
    return std::nullopt;
}

std::shared_ptr<KVTDynamicContentPromo> KVTDynamicContentPromo::CreateFromJson(
    const KVTDynamicContentJsonPromo& entry, Common::KVTWebImageCache* imageCache) {
    // The id is what the manager remembers as seen, so an entry without one cannot be used.
    if (entry.promoId.empty()) return nullptr;
    const auto minDate = ParseLocalDateTime(entry.popupMinDate);
    const auto maxDate = ParseLocalDateTime(entry.popupMaxDate);
    if (!minDate || !maxDate) return nullptr;
    auto promo = std::make_shared<KVTDynamicContentPromo>();
    promo->promotionId = entry.promoId;
    promo->minDate = *minDate;
    promo->maxDate = *maxDate;
    promo->popupTitle = entry.popupTitle;
    promo->popupBody = entry.popupBody;
    promo->popupImageUrl = entry.popupImage;
    promo->badgeSettings = entry.badgeSettings;
    promo->targetBackgroundIds = entry.targetBackgrounds;
    // Requested last, so a rejected entry fetches no images.
    if (imageCache) entry.CacheRequiredImages(*imageCache);
    return promo;
}

}  // namespace KVT::DynamicContent
