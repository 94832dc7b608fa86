// The hashing family of KVTUtil: MD5 texts, request signatures and test tokens.
#include <nettle/md5.h>

#include <algorithm>
#include <fstream>

#include "foundations/extensions/DateTimeExtensions.h"
#include "foundations/json/KVTJson.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUrlEncode.h"
#include "foundations/util/KVTUtf8.h"
#include "foundations/util/KVTUtil.h"
#include "platform/crypto/KVTCrypto.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Common {

// Turns texts, files and key-value lists into MD5 checksums, and builds and reads JSON web tokens.
// The text checksum works on a reduced ASCII form, so texts that differ only in their non-ASCII
// characters can share a hash: "é" and "ü" both hash as "?". A signature sorts its entries, joins
// them into one text and sends that through the same text checksum, while the file checksum takes
// the raw bytes.
std::string KVTUtil::CalcMD5(std::string_view text) {
    // One byte per 16-bit unit of the text, as the servers compute it: ASCII as
    // it is, any other character of the basic plane (or a byte that starts no
    // valid sequence) as one '?', a character beyond it (two units) as "??".
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = Utf8::DecodeAt(text, i);
        if (c.valid && c.value < 0x80) {
            ascii += static_cast<char>(c.value);
        } else {
            ascii.append(c.valid && c.value > 0xFFFF ? 2 : 1, '?');
        }
        i += c.length;
    }
    return KVT::Platform::Md5Hex(ascii);
}

// Gathers the differing bits of every byte pair and has no early exit, so the time doesn't tell
// where the first mismatch is. Only a difference in length returns at once.
bool KVTUtil::ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// An empty result means an empty path or a failed read. An empty file that reads well still gets
// the 32-digit hash of zero bytes.
std::string KVTUtil::CalcMD5FromFile(std::string_view argFilepath) {
    if (argFilepath.empty()) return std::string();
    // Read whole within the files' bound: a file that never ends (a link to a
    // device) has no checksum rather than an endless one.
    std::string bytes;
    if (!KVT::Platform::ReadWholeFile(std::string(argFilepath), bytes).ok()) return std::string();
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    return KVT::Platform::ToHexLower(digest, MD5_DIGEST_SIZE);
}

// Entries b=2 and a=1 with salt "x" are hashed as "a=1&b=2x" with includeEncodedValues, and as
// "12x" without it, where the keys only decide the order. The list is taken by value, so sorting
// leaves the caller's order alone. Keys should be distinct, since std::sort gives equal ones no
// fixed order.
std::string KVTUtil::CalcServerSignature(std::vector<SignatureEntry> entries,
                                         bool includeEncodedValues,
                                         std::optional<std::string_view> salt) {
    // Byte order of the keys, so every device and language signs the same text.
    std::sort(entries.begin(), entries.end(),
              [](const SignatureEntry& a, const SignatureEntry& b) { return a.first < b.first; });
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [key, value] = entries[i];
        if (includeEncodedValues) {
            if (!value) {
                KVTLogger::LogErrorFormat(
                    "The following dictionary value for the Server Signature is null and cannot "
                    "be encoded: {0}",
                    key);
                continue;
            }
            if (i != 0) text += '&';
            // The key goes in as it is; only the value is URL-encoded. An empty value still adds
            // "key=", unlike a null one.
            text.append(key);
            text += '=';
            text += UrlEncode(*value);
        } else if (value) {
            text += UrlEncode(*value);
        }
    }
    if (salt && !salt->empty()) text.append(*salt);
    return CalcMD5(text);
}

std::string KVTUtil::GenerateRandomJwt(std::string_view email) {
    KVTJsonValue header = KVTJsonValue::object();
    header["alg"] = "HS256";
    header["typ"] = "JWT";
    KVTJsonValue payload = KVTJsonValue::object();
    payload["sub"] = std::string(email);
    payload["name"] = std::string(email);
    payload["iat"] = KVT::Extensions::SecondsSinceEpoch(KVTDateTime::UtcNow());
    payload["random"] = GetSharedRandom().Next(0, 10000);
    const auto part = [](const KVTJsonValue& v) {
        // The replace handler matters because the email may hold invalid UTF-8, on which the
        // default dump would throw.
        return KVT::Platform::Base64UrlEncode(
            v.dump(-1, ' ', false, KVTJsonValue::error_handler_t::replace));
    };
    return part(header) + "." + part(payload) + "." + KVT::Platform::Base64UrlEncode("signature");
}

// Three outcomes: the payload when it is a JSON object, nullopt when it is valid JSON of another
// kind, and an empty object, after logging, when it can't be read. A caller that tests only for
// nullopt takes a broken token for an empty payload.
std::optional<KVTJsonValue> KVTUtil::GetJsonWebTokenPayloadDictionary(
    std::string_view argJsonWebToken) {
    std::string failure;
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= argJsonWebToken.size();) {
        std::size_t at = argJsonWebToken.find('.', start);
        if (at == std::string_view::npos) at = argJsonWebToken.size();
        // Empty pieces are dropped, so "a..b" gives two parts, "a" and "b".
        if (at > start) parts.push_back(argJsonWebToken.substr(start, at - start));
        start = at + 1;
    }
    if (parts.size() < 2) {
        failure = "the token has fewer than two parts";
    } else {
        std::string base64(parts[1]);
        std::replace(base64.begin(), base64.end(), '-', '+');
        std::replace(base64.begin(), base64.end(), '_', '/');
        // Restores the padding that base64url leaves out: 6 characters get "==" and decode to 4
        // bytes, 7 get "=" and decode to 5. A remainder of 1 can't occur in valid text, as one
        // character carries just 6 bits.
        switch (base64.size() % 4) {
            case 2:
                base64 += "==";
                break;
            case 3:
                base64 += "=";
                break;
            case 1:
                failure = "Illegal base64url string length!";
                break;
            default:
                break;
        }
        if (failure.empty()) {
            const auto bytes = KVT::Platform::Base64Decode(base64);
            if (!bytes) {
                failure = "the payload is not valid Base64";
            } else {
                std::string parseError;
                auto parsed = ParseJsonSafely(Utf8::Sanitize(*bytes), &parseError);
                if (!parsed) {
                    failure = "the payload is not JSON (" + parseError + ")";
                } else if (parsed->is_object()) {
                    return std::move(*parsed);
                } else {
                    return std::nullopt;
                }
            }
        }
    }
    // The token itself is a credential and is never logged.
    KVTLogger::LogError(
        "KVTUtil.GetJsonWebTokenPayloadDictionary : the token's payload could not "
        "be parsed");
    KVTLogger::LogException("KVTUtil.GetJsonWebTokenPayloadDictionary",
                            "Unable to parse the payload of a JSON web token", failure);
    return KVTJsonValue::object();
}

}  // namespace KVT::Common
