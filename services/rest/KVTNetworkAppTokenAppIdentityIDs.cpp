/*
 * Builds the application's identity from the configuration and converts text between UTF-8 and
 * UTF-16LE bytes. FromConfiguration reads the settings into the free record, stores the secret as
 * UTF-16LE bytes and then lets Validate lower-case four of the identifiers. The paid record is
 * left empty there. secretKey goes the other way: it decodes the stored bytes on each call and
 * lower-cases the decoded copy, so the stored secret keeps its case.
 */
#include "services/rest/KVTNetworkAppTokenAppIdentityIDs.h"

#include <algorithm>
#include <cctype>

#include "foundations/util/KVTUtf8.h"
#include "platform/config/KVTAppConfiguration.h"

namespace KVT::Common {
namespace {

void LowerAscii(std::string& text) {
    // tolower is undefined for negative values, so each char passes through unsigned char first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

void AppendUnit(std::string& out, char16_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
}

}  // namespace

std::string Utf8ToUtf16LE(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8::CodePoint cp = Utf8::DecodeAt(text, pos);
        pos += cp.length;
        // Code points above U+FFFF take a surrogate pair: U+1F600 leaves v = 0xF600, which gives
        // the units D83D and DE00, stored as the bytes 3D D8 00 DE.
        if (cp.value >= 0x10000) {
            const char32_t v = cp.value - 0x10000;
            AppendUnit(out, static_cast<char16_t>(0xD800 + (v >> 10)));
            AppendUnit(out, static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            AppendUnit(out, static_cast<char16_t>(cp.value));
        }
    }
    return out;
}

std::string Utf16LEToUtf8(std::string_view bytes) {
    std::string out;
    const std::size_t units = bytes.size() / 2;
    const auto unitAt = [&](std::size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    };
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t unit = unitAt(i);
        // A high surrogate counts only with a low one right after it; the ++i below then consumes
        // that second unit. An unpaired surrogate of either kind becomes U+FFFD.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units && unitAt(i + 1) >= 0xDC00 &&
            unitAt(i + 1) <= 0xDFFF) {
            const char32_t high = unit - 0xD800;
            const char32_t low = unitAt(++i) - 0xDC00;
            Utf8::AppendCodePoint(out, 0x10000 + (high << 10) + low);
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            Utf8::AppendCodePoint(out, 0xFFFD);
        } else {
            Utf8::AppendCodePoint(out, unit);
        }
    }
    // A lone last byte is half a unit: three bytes give one unit's text plus one U+FFFD.
    if (bytes.size() % 2 != 0) Utf8::AppendCodePoint(out, 0xFFFD);
    return out;
}

KVTNetworkAppTokenAppIdentityIDs KVTNetworkAppTokenAppIdentityIDs::FromConfiguration(
    const Platform::KVTAppConfiguration& configuration) {
    const auto get = [&](std::string_view name) {
        // An unset setting reads as empty text, so loading itself does not fail on it.
        return configuration.GetString(name).value_or(std::string());
    };
    KVTNetworkAppTokenAppIdentityIDs ids;
    KVTIdentityIDs& free = ids.freeIdentifiers;
    free.gameID = get(GAME_ID_SETTING);
    free.appID = get(APP_ID_SETTING);
    free.appName = get(APP_NAME_SETTING);
    free.appVersionID = get(APP_VERSION_ID_SETTING);
    free.appSharedKey = get(APP_SHARED_KEY_SETTING);
    free.semanticVersion = get(SEMANTIC_VERSION_SETTING);
    free.secretKeyArray = Utf8ToUtf16LE(get(SECRET_KEY_SETTING));
    ids.Validate();
    return ids;
}

void KVTNetworkAppTokenAppIdentityIDs::Validate() {
    // appName, semanticVersion and the secret keep their case.
    for (KVTIdentityIDs* ids : {&freeIdentifiers, &paidIdentifiers}) {
        LowerAscii(ids->gameID);
        LowerAscii(ids->appID);
        LowerAscii(ids->appVersionID);
        LowerAscii(ids->appSharedKey);
    }
}

std::string KVTNetworkAppTokenAppIdentityIDs::secretKey() const {
    std::string key = Utf16LEToUtf8(freeIdentifiers.secretKeyArray);
    LowerAscii(key);
    return key;
}

}  // namespace KVT::Common
