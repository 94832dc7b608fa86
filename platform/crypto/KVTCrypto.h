#pragma once
// Thin wrappers over nettle and zlib: Base64 (standard and URL-safe), MD5,
// SHA-256, HMAC-SHA256, DES-CBC with PKCS7 padding, and gzip. Decoders return
// an empty optional on malformed input instead of throwing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KVT::Platform {

std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);
// URL-safe alphabet ('-' and '_'), no padding on encode; padding optional on decode.
std::string Base64UrlEncode(std::string_view bytes);
std::optional<std::string> Base64UrlDecode(std::string_view text);

std::array<std::uint8_t, 16> Md5(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);  // lower-case hex
std::array<std::uint8_t, 32> Sha256(std::string_view bytes);
std::array<std::uint8_t, 32> HmacSha256(std::string_view key, std::string_view bytes);
std::string ToHexLower(const std::uint8_t* bytes, std::size_t count);

// DES in CBC mode, PKCS7 padding, the 8-byte key also used as the IV.
// An empty optional when the key is not 8 bytes (encrypt) or when the cipher
// text or its padding is malformed (decrypt).
std::optional<std::string> DesCbcEncrypt(std::string_view plain, std::string_view key8);
std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key8);

// gzip format (RFC 1952). Decompression stops with an empty optional when the
// output would exceed maxOutput bytes or the stream is damaged.
std::string GzipCompress(std::string_view bytes);
std::optional<std::string> GzipDecompress(std::string_view gz, std::size_t maxOutput);

}  // namespace KVT::Platform
