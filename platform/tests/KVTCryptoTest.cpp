/*
 * Pins the crypto and compression helpers to known results and to the input they must refuse.
 * Encoders and digests are compared with fixed text, while DES and gzip are run forward and back.
 * Refusal is reported through an empty result, so each bad input is checked for a missing value
 * and not for an exception.
 */
#include "platform/crypto/KVTCrypto.h"

#include <gtest/gtest.h>

using namespace KVT::Platform;

TEST(Crypto, Base64KnownValuesAndRejects) {
    EXPECT_EQ(Base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(Base64Encode("fo"), "Zm8=");
    EXPECT_EQ(Base64Decode("Zm8=").value(), "fo");
    // The 16 bits split into 62, 63 and 60, which the URL alphabet writes as "-", "_" and "8",
    // with no "=" at the end.
    EXPECT_EQ(Base64UrlEncode("\xfb\xff"), "-_8");
    EXPECT_EQ(Base64UrlDecode("-_8").value(), "\xfb\xff");
    // In turn: padding left off, a character outside the alphabet, the URL alphabet, and a space
    // inside.
    for (const char* bad : {"Zm8", "Zm9v!mFy", "-_8=", "Zm 8="}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
}

TEST(Crypto, DigestsMatchKnownVectors) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    auto sha = Sha256("abc");
    EXPECT_EQ(ToHexLower(sha.data(), sha.size()),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    auto mac = HmacSha256("key", "The quick brown fox jumps over the lazy dog");
    EXPECT_EQ(ToHexLower(mac.data(), mac.size()),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
}

TEST(Crypto, DesCbcRoundTripsAndRejectsDamage) {
    const std::string key = "Tk3yTest";
    for (std::string plain :
         {std::string(), std::string("1234567"), std::string("12345678"), std::string(1000, 'x')}) {
        auto c = DesCbcEncrypt(plain, key);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->size() % 8, 0u);
        // Padding is added even to whole blocks, so 8 bytes become at least 16 and an empty text
        // still gives a block.
        EXPECT_GT(c->size(), plain.size());
        EXPECT_EQ(DesCbcDecrypt(*c, key).value(), plain);
    }
    EXPECT_FALSE(DesCbcEncrypt("x", "short"));
    EXPECT_FALSE(DesCbcDecrypt("1234567", key));  // not whole blocks
    auto c = *DesCbcEncrypt("hello", key);
    EXPECT_FALSE(DesCbcDecrypt(c, "OtherKey"));  // padding check fails
}

TEST(Crypto, GzipRoundTripAndCap) {
    std::string text(100000, 'a');
    std::string gz = GzipCompress(text);
    ASSERT_GE(gz.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(gz[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(gz[1]), 0x8b);
    EXPECT_EQ(GzipDecompress(gz, text.size()).value(), text);
    // The cap counts unpacked bytes: 100000 fit a cap of 100000 but not one of 99999.
    EXPECT_FALSE(GzipDecompress(gz, text.size() - 1));
    EXPECT_FALSE(GzipDecompress(gz.substr(0, gz.size() / 2), 1 << 20));
    EXPECT_FALSE(GzipDecompress("not gzip", 1 << 20));
    EXPECT_EQ(GzipDecompress(GzipCompress(""), 10).value(), "");
    // Members one after another are all read, within the one cap; anything
    // else after a member refuses the text.
    const std::string two = GzipCompress("CardBack_1|") + GzipCompress("CardFace_2");
    EXPECT_EQ(GzipDecompress(two, 1 << 20).value(), "CardBack_1|CardFace_2");
    // The members unpack to 11 and 10 bytes. Either fits in 15, their sum of 21 does not, so the
    // cap must span both.
    EXPECT_FALSE(GzipDecompress(two, 15));
    EXPECT_FALSE(GzipDecompress(GzipCompress("a") + "junk", 1 << 20));
}
