/*
 * Converts byte strings held in std::string and std::string_view through nettle and zlib. The two
 * Base64 decoders first refuse characters foreign to their form and then share DecodeBase64With;
 * Md5Hex chains Md5 and ToHexLower. The DES pair mirror each other in padding and IV, so one
 * undoes the other under the same key. Calls share no state: each builds the context it needs and
 * drops it on return.
 */
#include "platform/crypto/KVTCrypto.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/hmac.h>
#include <nettle/md5.h>
#include <nettle/sha2.h>
#include <zlib.h>

#include <cstring>

namespace KVT::Platform {
namespace {

// Only changes the pointer's type for the C libraries; the viewed text must outlive its use.
const std::uint8_t* Bytes(std::string_view s) {
    return reinterpret_cast<const std::uint8_t*>(s.data());
}

// The caller has already refused the other alphabet's characters. This sets the padding right,
// picks the alphabet and lets nettle judge the rest.
std::optional<std::string> DecodeBase64With(std::string_view text, bool url) {
    // Only the URL-safe form may leave its padding out; add it back there.
    std::string padded;
    // "QQ" has two characters over a multiple of four, so two '=' are added and "QQ==" decodes to
    // "A". The padded copy is declared outside this block because text points into it until the
    // decoding ends.
    if (url && text.size() % 4 != 0) {
        padded.assign(text);
        padded.append(4 - text.size() % 4, '=');
        text = padded;
    }
    if (text.size() % 4 != 0) return std::nullopt;
    base64_decode_ctx ctx;
    if (url) {
        base64url_decode_init(&ctx);
    } else {
        base64_decode_init(&ctx);
    }
    // An upper bound: "QQ==" reserves 3 bytes but yields 1, so outLen later cuts the string to
    // what was written.
    std::string out(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t outLen = out.size();
    if (!base64_decode_update(&ctx, &outLen, reinterpret_cast<std::uint8_t*>(out.data()),
                              text.size(), text.data())) {
        return std::nullopt;
    }
    // Fails when the text stops in the middle of a group, which the update step alone does not
    // report.
    if (!base64_decode_final(&ctx)) return std::nullopt;
    out.resize(outLen);
    return out;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), Bytes(bytes));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Standard alphabet only; whitespace is not accepted.
    for (char c : text) {
        // nettle's decoder skips blanks and line breaks by itself, so they have to be refused
        // before it sees them.
        if (c == '-' || c == '_' || c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            return std::nullopt;
        }
    }
    return DecodeBase64With(text, false);
}

std::string Base64UrlEncode(std::string_view bytes) {
    base64_encode_ctx ctx;
    base64url_encode_init(&ctx);
    // Room for the update's output and the final group together; n then counts what was really
    // written. The single byte "A" gives "QQ==", which the loop below trims to "QQ".
    std::string out(BASE64_ENCODE_LENGTH(bytes.size()) + BASE64_ENCODE_FINAL_LENGTH, '\0');
    std::size_t n = base64_encode_update(&ctx, out.data(), bytes.size(), Bytes(bytes));
    n += base64_encode_final(&ctx, out.data() + n);
    out.resize(n);
    while (!out.empty() && out.back() == '=') out.pop_back();
    return out;
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
    for (char c : text) {
        if (c == '+' || c == '/' || c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            return std::nullopt;
        }
    }
    return DecodeBase64With(text, true);
}

std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, bytes.size(), Bytes(bytes));
    std::array<std::uint8_t, 16> digest{};
    md5_digest(&ctx, digest.size(), digest.data());
    return digest;
}

// Two digits a byte, high half first: 0x3F becomes "3f". A count of zero gives the empty text.
std::string ToHexLower(const std::uint8_t* bytes, std::size_t count) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(count * 2, '0');
    for (std::size_t i = 0; i < count; ++i) {
        out[2 * i] = kHex[bytes[i] >> 4];
        out[2 * i + 1] = kHex[bytes[i] & 0xF];
    }
    return out;
}

std::string Md5Hex(std::string_view bytes) {
    auto d = Md5(bytes);
    return ToHexLower(d.data(), d.size());
}

std::array<std::uint8_t, 32> Sha256(std::string_view bytes) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, bytes.size(), Bytes(bytes));
    std::array<std::uint8_t, 32> digest{};
    sha256_digest(&ctx, digest.size(), digest.data());
    return digest;
}

// The key may have any length; HMAC itself shortens a long key by hashing it.
std::array<std::uint8_t, 32> HmacSha256(std::string_view key, std::string_view bytes) {
    hmac_sha256_ctx ctx;
    hmac_sha256_set_key(&ctx, key.size(), Bytes(key));
    hmac_sha256_update(&ctx, bytes.size(), Bytes(bytes));
    std::array<std::uint8_t, 32> digest{};
    hmac_sha256_digest(&ctx, digest.size(), digest.data());
    return digest;
}

std::optional<std::string> DesCbcEncrypt(std::string_view plain, std::string_view key8) {
    if (key8.size() != DES_KEY_SIZE) return std::nullopt;
    des_ctx ctx;
    des_set_key(&ctx, Bytes(key8));  // a weak key still encrypts; the key is a setting
    // Always 1 to 8, never 0: 5 bytes get three bytes of value 3, and 8 bytes get a whole further
    // block of eights. Decryption can therefore always read the padding's length from the last
    // byte.
    const std::size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::string buf(plain);
    buf.append(pad, static_cast<char>(pad));
    std::uint8_t iv[DES_BLOCK_SIZE];
    // cbc_encrypt overwrites the IV as it goes, so it works on a copy and the caller's key stays
    // as it was.
    std::memcpy(iv, key8.data(), DES_BLOCK_SIZE);
    std::string out(buf.size(), '\0');
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, iv,
                buf.size(), reinterpret_cast<std::uint8_t*>(out.data()), Bytes(buf));
    return out;
}

std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key8) {
    if (key8.size() != DES_KEY_SIZE) return std::nullopt;
    // Encryption yields at least one whole block, so anything else is refused; this also makes
    // out.back() below valid.
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    des_ctx ctx;
    des_set_key(&ctx, Bytes(key8));
    std::uint8_t iv[DES_BLOCK_SIZE];
    std::memcpy(iv, key8.data(), DES_BLOCK_SIZE);
    std::string out(cipher.size(), '\0');
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv,
                cipher.size(), reinterpret_cast<std::uint8_t*>(out.data()), Bytes(cipher));
    const auto pad = static_cast<unsigned char>(out.back());
    // The range check comes first, so that the loop's start below cannot fall before the beginning
    // of the text.
    if (pad == 0 || pad > DES_BLOCK_SIZE) return std::nullopt;
    // All the padding bytes must hold the same count: a block ending in 3, 3, 3 loses three bytes,
    // one ending in 1, 2, 3 is refused.
    for (std::size_t i = out.size() - pad; i < out.size(); ++i) {
        if (static_cast<unsigned char>(out[i]) != pad) return std::nullopt;
    }
    out.resize(out.size() - pad);
    return out;
}

std::string GzipCompress(std::string_view bytes) {
    z_stream zs{};
    // windowBits 15 + 16 selects the gzip wrapper.
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // Sized for the worst case, so a single deflate call with Z_FINISH can write the whole stream;
    // total_out then gives the real length.
    std::string out(deflateBound(&zs, bytes.size()) + 32, '\0');
    zs.next_in = const_cast<Bytef*>(Bytes(bytes));
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

std::optional<std::string> GzipDecompress(std::string_view gz, std::size_t maxOutput) {
    // Zeroed fields make zlib use its own allocator.
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return std::nullopt;
    zs.next_in = const_cast<Bytef*>(Bytes(gz));
    zs.avail_in = static_cast<uInt>(gz.size());
    std::string out;
    char chunk[16384];
    for (;;) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            return std::nullopt;
        }
        const std::size_t produced = sizeof chunk - zs.avail_out;
        // Checked before the append, so the result never grows past maxOutput, which counts all
        // members together. Output of exactly maxOutput bytes is still accepted.
        if (out.size() + produced > maxOutput) {
            inflateEnd(&zs);
            return std::nullopt;
        }
        out.append(chunk, produced);
        if (rc == Z_STREAM_END) {
            // Members follow one another as gunzip reads them: all of them,
            // and anything else after a member refuses the whole text.
            if (zs.avail_in == 0) break;
            // The reset keeps the input position, so the next pass reads on right after the
            // finished member; bytes there that are no gzip header make inflate fail.
            if (inflateReset(&zs) != Z_OK) {
                inflateEnd(&zs);
                return std::nullopt;
            }
            continue;
        }
        if (produced == 0 && zs.avail_in == 0) {
            inflateEnd(&zs);  // truncated stream
            return std::nullopt;
        }
    }
    inflateEnd(&zs);
    return out;
}

}  // namespace KVT::Platform
