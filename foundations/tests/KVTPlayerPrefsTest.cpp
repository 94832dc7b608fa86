/*
 * Pins down the store's text form, its encrypted and compressed blobs, and what a read does with
 * input it cannot use. Entries are written as key, value and type, and the blobs wrap that text,
 * the encrypted one together with a digest entry. A value that does not convert is dropped alone,
 * while a duplicate key or a malformed piece fails the whole read and adds nothing. The fixture
 * supplies the folder, the cipher key setting and the recorded errors and analytics that the tests
 * inspect. Two tests near the end compare the blobs with what openssl, base64 and gzip read and
 * write.
 */
#include "foundations/storage/KVTPlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <locale>
#include <sstream>

#include <zlib.h>

#include "foundations/storage/KVTStorageException.h"
#include "foundations/tests/StorageTestSupport.h"
#include "platform/crypto/KVTCrypto.h"

using KVT::Common::KVTPlayerPrefs;
using KVT::Common::KVTStorageException;
using KVT::Common::KVTStorageValue;

namespace {

class PlayerPrefsText : public StorageTest::StorageEnvironment {
protected:
    // The text read back into a fresh store gives the same entries in the same order.
    static void ExpectSameEntries(const KVTPlayerPrefs& a, const KVTPlayerPrefs& b) {
        auto ia = a.GetDictionary().begin();
        auto ib = b.GetDictionary().begin();
        // The stores are walked in step, so order counts as well. The loop ends with the shorter
        // one, and the size check after it catches the rest.
        for (; ia != a.GetDictionary().end() && ib != b.GetDictionary().end(); ++ia, ++ib) {
            EXPECT_EQ(ia->key, ib->key);
            const auto* fa = std::get_if<float>(&ia->value);
            const auto* fb = std::get_if<float>(&ib->value);
            // NaN is unequal to itself, so comparing the variants would fail for two stores that
            // agree.
            if (fa && fb && std::isnan(*fa)) {
                EXPECT_TRUE(std::isnan(*fb)) << ia->key;
            } else {
                EXPECT_EQ(ia->value, ib->value) << ia->key;
            }
        }
        EXPECT_EQ(a.GetDictionary().Size(), b.GetDictionary().Size());
    }

    std::string WriteTemp(const std::string& name, const std::string& content) {
        std::string path = folder + "/" + name;
        // Binary mode keeps the bytes as given. The temporary stream is closed at the end of this
        // statement, so the file is complete before a caller reads it or hands it to a tool.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
};

TEST_F(PlayerPrefsText, WritesTheTextFormExactly) {
    // The type of each value decides its tag, so the casts in the entries matter. Backslash,
    // semicolon and colon are escaped in keys and strings, floats get just enough digits to read
    // back (0.1f is 0.1), and minus zero keeps its sign. The smallest 64-bit integer is spelled as
    // a subtraction because 9223372036854775808 does not fit a signed literal.
    struct Case {
        std::vector<std::pair<std::string, KVTStorageValue>> entries;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{{"a;b:c\\", std::string("x : y ; z")}}, "a\\;b\\:c\\\\ : x \\: y \\; z : System.String"},
        {{{"k", std::string()}}, "k :  : System.String"},
        {{{"a", std::int32_t{1}}, {"b", true}}, "a : 1 : System.Int32 ; b : True : System.Boolean"},
        {{{"u", std::uint32_t{4294967295u}},
          {"l", std::int64_t{-9223372036854775807ll - 1}},
          {"ul", std::uint64_t{18446744073709551615ull}},
          {"n", false}},
         "u : 4294967295 : System.UInt32 ; l : -9223372036854775808 : System.Int64 ; "
         "ul : 18446744073709551615 : System.UInt64 ; n : False : System.Boolean"},
        {{{"f", 0.1f}, {"g", -2.5e-38f}, {"h", 3.4028235e38f}, {"z", -0.0f}},
         "f : 0.1 : System.Single ; g : -2.5e-38 : System.Single ; "
         "h : 3.4028235e+38 : System.Single ; z : -0 : System.Single"},
        {{{"i", std::numeric_limits<float>::infinity()},
          {"j", -std::numeric_limits<float>::infinity()},
          {"q", std::numeric_limits<float>::quiet_NaN()}},
         "i : Infinity : System.Single ; j : -Infinity : System.Single ; q : NaN : System.Single"},
    };
    for (const auto& c : cases) {
        KVTPlayerPrefs store;
        for (const auto& [k, v] : c.entries) store.SetValue(k, v);
        EXPECT_EQ(store.Serialize(), c.text);
        KVTPlayerPrefs back;
        EXPECT_TRUE(back.Deserialize(c.text));
        ExpectSameEntries(store, back);
        EXPECT_FALSE(back.dictionaryChanged());  // filling from text does not mark a change
    }
}

TEST_F(PlayerPrefsText, ReadsTheFormsOtherWritersUse) {
    // Forms the reader accepts although the store writes them differently: other letter case, a
    // decimal comma, a capital exponent, a leading plus, and more digits than needed. 0.30000001
    // rounds to the same float as 0.3.
    struct Case {
        const char* text;
        KVTStorageValue value;
    } cases[] = {
        {"v : true : System.Boolean", true},
        {"v : FALSE : System.Boolean", false},
        {"v : 1,5 : System.Single", 1.5f},  // written under a comma-decimal locale
        {"v : 1E+20 : System.Single", 1e20f},
        {"v : -infinity : System.Single", -std::numeric_limits<float>::infinity()},
        {"v : +7 : System.Int32", std::int32_t{7}},
        {"v : 0.30000001 : System.Single", 0.3f},
    };
    for (const auto& c : cases) {
        KVTPlayerPrefs store;
        ASSERT_TRUE(store.Deserialize(c.text)) << c.text;
        // Comparing whole variants checks the type too: 7 held as another integer type would not
        // be equal.
        EXPECT_EQ(*store.GetDictionary().Find("v"), c.value) << c.text;
    }
}

TEST_F(PlayerPrefsText, AValueThatDoesNotConvertIsLeftOutAloudAndTheOtherEntriesAreRead) {
    // The bad entry sits between two good ones, so that neither the entries
    // before it nor those after it may be lost with it.
    const char* bad[] = {
        "1x : System.Int32",     "2147483648 : System.Int32",
        "-7 : System.UInt32",    "18446744073709551616 : System.UInt64",
        "yes : System.Boolean",  "1.2.3 : System.Single",
        "1e999 : System.Single", " : System.Int64",
    };
    // The values fail for different reasons: stray characters (1x), one above the signed 32-bit
    // maximum (2147483648), a sign on an unsigned type (-7), one above the unsigned 64-bit maximum
    // (2^64), a word that is no boolean, and a number beyond the float range (1e999).
    for (const char* value : bad) {
        const std::string text = std::string("before : 1 : System.Int32 ; v : ") + value +
                                 " ; after : x : System.String";
        auto expectReadWithoutV = [&](const KVTPlayerPrefs& store) {
            EXPECT_EQ(store.GetInt("had", 0), 1) << text;
            EXPECT_EQ(store.GetInt("before", 0), 1) << text;
            EXPECT_EQ(store.GetString("after", std::nullopt), std::optional<std::string>("x"))
                << text;
            EXPECT_FALSE(store.HasKey("v")) << text;
            EXPECT_EQ(store.GetUInt("v", 5u), 5u) << text;  // the field's reader takes its default
        };
        // The same text is read bare, encrypted and compressed, and all three ways must agree: the
        // read succeeds, the entry already in the store stays, and a single line is logged.
        for (int form = 0; form < 3; ++form) {
            KVTPlayerPrefs store;
            store.SetInt("had", 1);
            // Cleared in each round, so that the count of one below belongs to one read.
            errors.clear();
            bool read = false;
            if (form == 0) read = store.Deserialize(text);
            if (form == 1) read = store.DecryptAndDeserialize(KVTPlayerPrefs::Encrypt(text));
            if (form == 2) read = store.DecompressAndDeserialize(KVTPlayerPrefs::Compress(text));
            EXPECT_TRUE(read) << text << " form " << form;
            expectReadWithoutV(store);
            ASSERT_EQ(errors.size(), 1u) << text << " form " << form;
            EXPECT_NE(errors[0].find("key [v]"), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("read as absent"), std::string::npos) << errors[0];
        }
    }
}

TEST_F(PlayerPrefsText, ANewestSaveWithOneValueOutOfItsTypeLoadsWithoutThatValueOnly) {
    const std::string pathB = folder + "/KVTPlayerPrefsB.txt";
    {
        // Waiting after each save makes sure version 1 is in file A before version 2 goes to file
        // B. The block ends the store's life before B is rewritten by hand.
        KVTPlayerPrefs store(folder);
        store.SetInt("version", 1);
        store.SetString("name", "kept");
        ASSERT_TRUE(store.SavePrefs());
        ASSERT_TRUE(store.WaitForSaves());  // file A
        store.SetInt("version", 2);
        ASSERT_TRUE(store.SavePrefs());
        ASSERT_TRUE(store.WaitForSaves());  // file B, the newest
    }
    // B edited and signed again, as a tool that edits saves would: its
    // digest holds, one value no longer fits its type.
    KVTPlayerPrefs newest;
    std::ifstream in(pathB, std::ios::binary);
    ASSERT_TRUE(newest.DecryptAndDeserialize(std::string(std::istreambuf_iterator<char>(in), {})));
    std::string text = newest.Serialize();
    const std::string entry = "version : 2 : System.Int32";
    const auto at = text.find(entry);
    // Stops here if the text form has changed; replace would throw on npos.
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, entry.size(), "version : 2x : System.Int32");
    // The digest is computed over the edited text, so the file passes that check and the load gets
    // as far as converting 2x.
    WriteTemp("KVTPlayerPrefsB.txt", KVTPlayerPrefs::Encrypt(KVTPlayerPrefs::WithDigest(text)));
    // Drops what the saves recorded, so that the single error below comes from the load.
    ClearRecords();

    KVTPlayerPrefs loaded(folder);
    loaded.LoadPrefs();
    EXPECT_FALSE(loaded.HasKey("version"));  // not the older file's 1
    EXPECT_EQ(loaded.GetString("name", std::nullopt), std::optional<std::string>("kept"));
    // Names the file the load took: still B, in spite of the dropped value. Falling back to A
    // would have brought an outdated version number back without notice.
    EXPECT_EQ(loaded.GetString("KVT_LastSaveFile", ""), pathB);
    // A dropped value is not a load failure: no failure type is recorded, only the error line that
    // names the key.
    EXPECT_EQ(FailureTypes(), std::vector<std::string>{});
    ASSERT_EQ(errors.size(), 1u) << AllLoggedText();
    EXPECT_NE(errors[0].find("key [version]"), std::string::npos) << errors[0];
}

TEST_F(PlayerPrefsText, ADuplicateKeyFailsTheWholeReadAndAddsNothing) {
    const char* bad[] = {
        "ok : 1 : System.Int32 ; ok : 2 : System.Int32",  // twice in the text
        "had : 2 : System.Int32",                         // key already in the store
    };
    for (const char* text : bad) {
        KVTPlayerPrefs store;
        store.SetInt("had", 1);
        // The bare text reader throws on a duplicate, while the two blob readers below turn it
        // into false and one error line each. In the first text "ok : 1" parses before the
        // duplicate shows up, yet the size stays 1, so nothing is added until the whole text has
        // been read.
        EXPECT_THROW(store.Deserialize(text), KVTStorageException) << text;
        EXPECT_EQ(store.GetDictionary().Size(), 1u) << text;

        errors.clear();
        EXPECT_FALSE(store.DecryptAndDeserialize(KVTPlayerPrefs::Encrypt(text))) << text;
        EXPECT_FALSE(store.DecompressAndDeserialize(KVTPlayerPrefs::Compress(text))) << text;
        EXPECT_EQ(store.GetDictionary().Size(), 1u) << text;
        EXPECT_EQ(store.GetInt("had", 0), 1);
        ASSERT_EQ(errors.size(), 2u) << text;
        EXPECT_NE(errors[0].find("key ["), std::string::npos) << errors[0];
    }
}

TEST_F(PlayerPrefsText, APieceWithoutThreePartsIsReportedAndFailsTheRead) {
    KVTPlayerPrefs store;
    // The middle piece splits into two elements instead of three. It fails the whole read, so the
    // good entries a and b are not added either.
    const std::string text = "a : 1 : System.Int32 ; k : s3cret ; b : 2 : System.Int32";
    EXPECT_FALSE(store.Deserialize(text));
    EXPECT_EQ(store.GetDictionary().Size(), 0u);
    ASSERT_EQ(FailureTypes(), std::vector<std::string>{"DeserializeFail"});
    const std::string desc = analytics->events[0].parameters.at("load_save_fail_desc");
    // The report identifies the piece by its length, 10 bytes here, and its MD5, plus the index
    // and the last good key. The piece itself is kept out because it may hold a saved value.
    EXPECT_EQ(desc,
              "PlayerPrefs::Deserialize() parameterContent has 2 elements | String: "
              "[length 10, MD5 " +
                  KVT::Platform::Md5Hex("k : s3cret") + "] | Index: 1 | LastKey: a");
    EXPECT_EQ(AllLoggedText().find("s3cret"), std::string::npos);
}

TEST_F(PlayerPrefsText, AnUnsupportedTypeGivesAKeyWithoutAValue) {
    KVTPlayerPrefs store;
    // A well-formed tag of an unsupported type does not fail the read: d is kept as a key without
    // a value, one line is logged, and i is read as usual.
    ASSERT_TRUE(store.Deserialize("d : 1.5 : System.Double ; i : 3 : System.Int32"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Unsupported type: System.Double"), std::string::npos);
    EXPECT_TRUE(store.HasKey("d"));
    // Because the key exists, the string lookup gives nullopt and not its default, while the float
    // lookup does return its default. The two lookups add one more error line between them.
    EXPECT_EQ(store.GetString("d", "default"), std::nullopt);
    EXPECT_EQ(store.GetFloat("d", 2.0f), 2.0f);
    EXPECT_EQ(errors.size(), 2u);
    // It has no text form and is left out when written.
    EXPECT_EQ(store.Serialize(), "i : 3 : System.Int32");
    // A tag that does not look like one is not copied into the log.
    KVTPlayerPrefs other;
    ASSERT_TRUE(other.Deserialize("k : v : pa ss word"));
    EXPECT_EQ(AllLoggedText().find("pa ss word"), std::string::npos);
}

TEST_F(PlayerPrefsText, SplitsAndEscapesAsTheFormNeeds) {
    // An empty piece in the middle is kept unless RemoveEmptyEntries is given, but nothing is
    // added after a final separator in either mode: the last case yields two parts, not three.
    struct Case {
        const char* text;
        KVTPlayerPrefs::SplitOptions options;
        std::vector<std::string_view> parts;
    } cases[] = {
        {"", KVTPlayerPrefs::SplitOptions::None, {}},
        {"a : b :  : c", KVTPlayerPrefs::SplitOptions::None, {"a", "b", "", "c"}},
        {"a : b :  : c", KVTPlayerPrefs::SplitOptions::RemoveEmptyEntries, {"a", "b", "c"}},
        {" : a : ", KVTPlayerPrefs::SplitOptions::None, {"", "a"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> out;
        KVTPlayerPrefs::SafeSplit(c.text, " : ", out, c.options);
        EXPECT_EQ(out, c.parts) << c.text;
    }
    // The backslash is doubled and each separator character gets one in front, which is what lets
    // the next line undo it without ambiguity.
    EXPECT_EQ(KVTPlayerPrefs::EscapeNonSeperators("\\;:x", ";:"), "\\\\\\;\\:x");
    EXPECT_EQ(KVTPlayerPrefs::DeEscapeNonSeperators("\\\\\\;\\:x", ";:"), "\\;:x");
    // A lone backslash before another character is kept.
    EXPECT_EQ(KVTPlayerPrefs::DeEscapeNonSeperators("a\\b", ";:"), "a\\b");
}

// Machine data does not follow the process locale.
struct CommaDecimal : std::numpunct<char> {
    // As the global locale this makes a default stream print 1234.5 as 1.234,5. The grouping
    // string holds the byte value 3, meaning groups of three digits, not the character 3.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(PlayerPrefsText, ACommaDecimalLocaleChangesNoStoredValue) {
    // The locale object takes ownership of the facet, so nothing here deletes it. The former
    // global locale is kept because the change affects the whole process.
    std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Copied into a string, since a later setlocale call may overwrite the buffer the pointer
    // refers to.
    std::string previousC = std::setlocale(LC_ALL, nullptr);
    // Takes the first name the system knows. If it knows none, the C locale stays as it was and
    // only the C++ one differs.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name)) break;
    }
    KVTPlayerPrefs store;
    store.SetFloat("f", 1234.5f);
    store.SetFloat("g", 0.1f);
    store.SetInt("i", 1234567);
    const std::string text = store.Serialize();
    KVTPlayerPrefs back;
    const bool read = back.DecryptAndDeserialize(store.SerializeAndEncrypt());
    // Both locales are restored before the first check, so an ASSERT that leaves the test early
    // cannot hand the comma locale on to later tests.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);

    EXPECT_EQ(text,
              "f : 1234.5 : System.Single ; g : 0.1 : System.Single ; i : 1234567 : "
              "System.Int32");
    ASSERT_TRUE(read);
    EXPECT_EQ(back.GetFloat("f", 0), 1234.5f);
    EXPECT_EQ(back.GetFloat("g", 0), 0.1f);
    EXPECT_EQ(back.GetInt("i", 0), 1234567);
}

TEST_F(PlayerPrefsText, BlobsOfEveryKindRoundTrip) {
    KVTPlayerPrefs store;
    store.SetString("text", "Grüße ; : \\ \xF0\x9F\x83\x8F");
    store.SetString("long", std::string(5000, 'x'));
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetLong("date", 5247089433224806624ll);
    store.SetBool("flag", true);
    for (auto blob : {store.SerializeAndEncrypt(), store.SerializeAndCompress()}) {
        EXPECT_EQ(blob.find('\n'), std::string::npos);
        KVTPlayerPrefs back;
        // The loop sees only the blob, so it encrypts again to learn which kind it has. This
        // relies on the same store giving the same encrypted text each time.
        bool isEncrypted = blob == store.SerializeAndEncrypt();
        ASSERT_TRUE(isEncrypted ? back.DecryptAndDeserialize(blob)
                                : back.DecompressAndDeserialize(blob));
        ExpectSameEntries(store, back);
    }
    // A byte-order mark at the start of the plain text is honoured.
    std::string withMark = "\xEF\xBB\xBF" + store.Serialize();
    // Encrypted by hand so that the mark sits inside the plain text. If it were not removed it
    // would become part of the first key, and "text" would not be found. This blob has no digest
    // entry, which the reader accepts.
    auto cipher = KVT::Platform::DesCbcEncrypt(withMark, "TestKey1");
    KVTPlayerPrefs back;
    ASSERT_TRUE(back.DecryptAndDeserialize(KVT::Platform::Base64Encode(*cipher)));
    EXPECT_TRUE(back.HasKey("text"));
}

TEST_F(PlayerPrefsText, EmptyAndDamagedBlobsReadAsFalseAndNeverLogTheBlob) {
    EXPECT_EQ(KVTPlayerPrefs::Encrypt(""), "");
    EXPECT_EQ(KVTPlayerPrefs::Compress(""), "");
    EXPECT_EQ(KVTPlayerPrefs::Decrypt(""), std::string());
    EXPECT_EQ(KVTPlayerPrefs::Decompress(""), "");

    KVTPlayerPrefs source;
    source.SetString("token", "value");
    const std::string good = source.SerializeAndEncrypt();
    // Replaces one character with an exclamation mark, which is not in the base64 alphabet; the
    // length stays the same.
    const std::string notBase64 = good.substr(0, 8) + "!" + good.substr(9);
    const std::string truncated = KVT::Platform::Base64Encode(
        KVT::Platform::Base64Decode(good)->substr(0, 7));  // not a multiple of 8
    std::string flipped = *KVT::Platform::Base64Decode(good);
    // In CBC mode a changed ciphertext byte garbles its whole block, and the last block is the one
    // that holds the padding.
    flipped.back() = static_cast<char>(flipped.back() ^ 0x5A);  // padding no longer valid
    const std::string badPadding = KVT::Platform::Base64Encode(flipped);

    for (const std::string& blob : {std::string(), notBase64, truncated, badPadding}) {
        ClearRecords();
        KVTPlayerPrefs store;
        store.SetInt("kept", 1);
        // Each blob goes to both readers, also the one it was not made for; neither may throw or
        // touch the entry already there.
        EXPECT_FALSE(store.DecryptAndDeserialize(blob));
        EXPECT_FALSE(store.DecompressAndDeserialize(blob));
        EXPECT_EQ(store.GetDictionary().Size(), 1u);
        if (!blob.empty()) {
            const std::string logged = AllLoggedText();
            EXPECT_EQ(logged.find(blob), std::string::npos) << logged;
            // The MD5 in the log lets a maintainer match a report with a blob at hand without the
            // contents being written out.
            EXPECT_NE(logged.find("MD5 " + KVT::Platform::Md5Hex(blob)), std::string::npos)
                << logged;
        }
    }
}

TEST_F(PlayerPrefsText, TheCipherKeyComesOnlyFromTheConfiguration) {
    KVTPlayerPrefs store;
    store.SetString("a", "b");
    const std::string blob = store.SerializeAndEncrypt();
    // Among these, 14 hex digits make only 7 bytes where DES needs 8, and a value ending in Z is
    // not hexadecimal. With an unusable setting writing throws, while reading just gives false.
    for (const char* setting : {"", "546573744b6579", "546573744b65793Z"}) {
        KVT::Platform::KVTAppConfiguration config;
        if (*setting) config.SetString("SaveStoreCipherKey", setting);
        // The store made the blob a moment ago with a good key, and the same object now throws, so
        // the key is looked up at each use and not kept from construction.
        KVT::Platform::KVTAppConfiguration::Install(config);
        EXPECT_THROW(store.SerializeAndEncrypt(), KVTStorageException) << setting;
        KVTPlayerPrefs back;
        EXPECT_FALSE(back.DecryptAndDeserialize(blob));
    }
    // Another key reads nothing.
    KVT::Platform::KVTAppConfiguration other;
    // This key is well formed but not the one the blob was made with, so the read fails. The
    // setting's text must not turn up in the log either.
    other.SetString("SaveStoreCipherKey", "0102030405060708");
    KVT::Platform::KVTAppConfiguration::Install(other);
    KVTPlayerPrefs back;
    EXPECT_FALSE(back.DecryptAndDeserialize(blob));
    EXPECT_EQ(AllLoggedText().find("0102030405060708"), std::string::npos);
}

// A small gzip stream of `size` zero bytes, made quickly with run-length coding.
std::string GzipOfZeros(std::size_t size) {
    z_stream z{};
    // Window bits of 31 are the usual 15 plus 16, which asks zlib for a gzip header and trailer.
    EXPECT_EQ(deflateInit2(&z, 1, Z_DEFLATED, 31, 9, Z_RLE), Z_OK);
    const std::string chunk(1 << 20, '\0');
    // Output is collected in one fixed buffer. Zeros shrink by about a factor of a thousand, so 16
    // MiB of input stays far below this 1 MiB.
    std::string out(1 << 20, '\0');
    std::size_t produced = 0;
    // New input is set only when zlib has used up the last chunk. The loop ends when nothing is
    // left to hand over and nothing handed over is still unread.
    for (std::size_t left = size; left > 0 || z.avail_in > 0;) {
        if (z.avail_in == 0) {
            std::size_t n = std::min(left, chunk.size());
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
            z.avail_in = static_cast<uInt>(n);
            left -= n;
        }
        z.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        z.avail_out = static_cast<uInt>(out.size() - produced);
        deflate(&z, Z_NO_FLUSH);
        // avail_out is the space zlib left free, so this is the total written so far, and the next
        // call continues right behind it.
        produced = out.size() - z.avail_out;
    }
    int r = Z_OK;
    // Finishing may take several calls, and the gzip trailer is complete only at Z_STREAM_END;
    // stopping earlier would leave a cut stream.
    while (r != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        z.avail_out = static_cast<uInt>(out.size() - produced);
        r = deflate(&z, Z_FINISH);
        produced = out.size() - z.avail_out;
    }
    deflateEnd(&z);
    out.resize(produced);
    return out;
}

TEST_F(PlayerPrefsText, TheSaveCounterIsReadFromTheLastBlocksAtEveryAlignment) {
    // Forty lengths in a row shift the counter entry through every position within an 8-byte
    // cipher block, five times over.
    for (int filler = 0; filler < 40; ++filler) {
        KVTPlayerPrefs store;
        store.SetString("data", std::string(static_cast<std::size_t>(100 + filler), 'x'));
        // The counter is set last because the peek looks only at the end of the blob; the entry
        // added further down pushes it out of that place and the answer becomes nullopt.
        store.SetLong(KVTPlayerPrefs::SAVE_COUNTER_KEY, 1234567890123ll + filler);
        EXPECT_EQ(KVTPlayerPrefs::PeekSaveCounter(store.SerializeAndEncrypt()),
                  1234567890123ll + filler)
            << filler;
        // Not the last entry, or a blob too short to have a tail: not told.
        store.SetInt("after", 1);
        EXPECT_EQ(KVTPlayerPrefs::PeekSaveCounter(store.SerializeAndEncrypt()), std::nullopt);
    }
    // A tail whose counter entry has no value, an empty one or no number.
    const std::string data = "data : " + std::string(150, 'x') + " : System.String ; ";
    // Tails that resemble a counter entry: one without a value part, one whose value has no
    // digits, one of another integer type, one with a part too many, and one without a key. The
    // long data entry in front makes the blob long enough for the peek, so the nullopt is due to
    // the tail itself.
    for (const std::string tail :
         {"KVT_SaveCounter : System.Int64", "KVT_SaveCounter :  : System.Int64",
          "KVT_SaveCounter : - : System.Int64", "KVT_SaveCounter : 5 : System.Int32",
          "KVT_SaveCounter : 5 :  : System.Int64", ": System.Int64"}) {
        EXPECT_EQ(KVTPlayerPrefs::PeekSaveCounter(KVTPlayerPrefs::Encrypt(data + tail)),
                  std::nullopt)
            << tail;
    }
    EXPECT_EQ(KVTPlayerPrefs::PeekSaveCounter(
                  KVTPlayerPrefs::Encrypt(data + "KVT_SaveCounter : 5 : System.Int64")),
              5);
    // The same valid entry without the long data in front: the blob is too short for the peek,
    // which then gives no answer.
    EXPECT_EQ(KVTPlayerPrefs::PeekSaveCounter(KVTPlayerPrefs::Encrypt("KVT_SaveCounter : 5 : "
                                                                      "System.Int64")),
              std::nullopt);
    EXPECT_EQ(KVTPlayerPrefs::PeekSaveCounter(std::string(400, '!')), std::nullopt);

    // Separators that share a space: the reader takes the first and reads
    // "; KVT_SaveCounter" as a key, so the tail tells nothing either.
    const std::string overlapping = KVTPlayerPrefs::Encrypt(
        data + "a : b : System.String ; ; KVT_SaveCounter : 9 : System.Int64");
    KVTPlayerPrefs read;
    // The full read sets the standard for the peek: it finds no counter key in this text, so the
    // peek may not report 9.
    ASSERT_TRUE(read.DecryptAndDeserializeQuietly(overlapping));
    EXPECT_FALSE(read.HasKey(KVTPlayerPrefs::SAVE_COUNTER_KEY));
    EXPECT_EQ(KVTPlayerPrefs::PeekSaveCounter(overlapping), std::nullopt);
}

TEST_F(PlayerPrefsText, DecompressionStopsAtTheSizeCap) {
    // One byte above the cap of 16 MiB, yet the blob has fewer than 200000 characters. The size of
    // a blob tells nothing about its unpacked size, so the limit has to apply to the unpacked
    // bytes.
    const std::string blob =
        KVT::Platform::Base64Encode(GzipOfZeros(KVTPlayerPrefs::MAX_DECOMPRESSED_SIZE + 1));
    EXPECT_LT(blob.size(), 200000u);
    KVTPlayerPrefs store;
    EXPECT_FALSE(store.DecompressAndDeserialize(blob));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("unpacks to more than 16777216 bytes"), std::string::npos);
}

// ---- the standard tools read what the store writes ----

bool ToolWorks(const std::string& command) {
    // Gives the shell's exit status with the output thrown away; for a pipe that is the status of
    // its last command.
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// With -K the key is used as given and not derived from a password. Current OpenSSL keeps single
// DES in the legacy provider, so both providers are named. Key and vector must match the store's
// cipher settings, or the tool could not read the blob.
constexpr const char* kOpenSslDes =
    "openssl enc -des-cbc -provider legacy -provider default -nosalt -K 546573744b657931 "
    "-iv 546573744b657931";

TEST_F(PlayerPrefsText, TheEncryptedBlobIsStandardDesCbc) {
    // Tries the full command and not just the program, because openssl can be installed without
    // the legacy provider. The test is then skipped, not failed.
    if (!ToolWorks("echo x | " + std::string(kOpenSslDes)) || !ToolWorks("base64 --version")) {
        GTEST_SKIP() << "openssl with the legacy provider, or base64, is not available";
    }
    KVTPlayerPrefs store;
    store.SetString("name;with:separators\\", "Grüße : ; \\");
    store.SetInt("count", 42);
    store.SetFloat("ratio", 0.75f);
    store.SetString("long", std::string(1000, 'z'));
    const std::string blob = WriteTemp("blob.txt", store.SerializeAndEncrypt());
    const std::string plain = folder + "/plain.txt";
    ASSERT_EQ(std::system(("base64 -d " + blob + " | " + kOpenSslDes + " -d > " + plain).c_str()),
              0);
    // The text behind its digest entry.
    EXPECT_EQ(ReadFile(plain), KVTPlayerPrefs::WithDigest(store.Serialize()));

    // And the other way: the store reads what the tool encrypts (with no digest).
    const std::string text = WriteTemp("text.txt", "a : 1 : System.Int32 ; b : x : System.String");
    const std::string made = folder + "/made.txt";
    // The option -w0 keeps base64 from breaking its output into lines, so the file has the
    // single-line shape the store itself writes.
    ASSERT_EQ(std::system(
                  (std::string(kOpenSslDes) + " -in " + text + " | base64 -w0 > " + made).c_str()),
              0);
    KVTPlayerPrefs back;
    ASSERT_TRUE(back.DecryptAndDeserialize(ReadFile(made)));
    EXPECT_EQ(back.GetInt("a", 0), 1);
    EXPECT_EQ(back.GetString("b", ""), "x");
}

TEST_F(PlayerPrefsText, TheCompressedBlobIsStandardGzip) {
    if (!ToolWorks("base64 --version") || !ToolWorks("gzip --version")) {
        GTEST_SKIP() << "base64 or gzip is not available";
    }
    KVTPlayerPrefs store;
    store.SetString("k", "v : ; \\ é");
    store.SetULong("big", 18446744073709551615ull);
    const std::string blob = WriteTemp("cblob.txt", store.SerializeAndCompress());
    const std::string plain = folder + "/cplain.txt";
    ASSERT_EQ(std::system(("base64 -d " + blob + " | gunzip > " + plain).c_str()), 0);
    // Compared with the bare text: unlike the encrypted blob, the compressed one carries no digest
    // entry.
    EXPECT_EQ(ReadFile(plain), store.Serialize());

    const std::string text = WriteTemp("ctext.txt", "a : 7 : System.Int32");
    const std::string made = folder + "/cmade.txt";
    // By default gzip records the source file's name in the header, so the reader has to cope with
    // optional header fields.
    ASSERT_EQ(std::system(("gzip -c " + text + " | base64 -w0 > " + made).c_str()), 0);
    KVTPlayerPrefs back;
    ASSERT_TRUE(back.DecompressAndDeserialize(ReadFile(made)));
    EXPECT_EQ(back.GetInt("a", 0), 7);
}

}  // namespace
