// Bounded random-input tests of the store's text form and blob readers:
// seeded, so a failure repeats; sized to run in about a second.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/storage/KVTStorageException.h"
#include "foundations/tests/StorageTestSupport.h"
#include "foundations/util/KVTRandom.h"
#include "platform/crypto/KVTCrypto.h"

using KVT::Common::KVTPlayerPrefs;
using KVT::Common::KVTRandom;
using KVT::Common::KVTStorageException;
using KVT::Common::KVTStorageValue;

namespace {

class PlayerPrefsFuzz : public StorageTest::StorageEnvironment {};

// Texts built mostly of the characters that matter to the format.
std::string RandomText(KVTRandom& rng, int maxLength) {
    // Space is listed twice and so drawn twice as often, since the separators are " ; " and " : ".
    // The bytes C3 and A9 form one UTF-8 character but may land apart, and the zero byte exposes
    // any step that treats the text as a C string.
    static const char alphabet[] = {'a', 'Z', '0', ' ', ' ',    ';',    ':',  '\\',
                                    '.', '-', ',', 'e', '\xC3', '\xA9', '\n', '\0'};
    std::string s;
    // The upper bound of Next is exclusive, so + 1 lets maxLength itself occur; a draw of 0 gives
    // an empty text.
    const int n = rng.Next(0, maxLength + 1);
    for (int i = 0; i < n; ++i) s += alphabet[rng.Next(0, static_cast<int>(sizeof alphabet))];
    return s;
}

KVTStorageValue RandomValue(KVTRandom& rng) {
    const auto bits = [&] {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(rng.Next())) << 33) ^
               static_cast<std::uint64_t>(static_cast<std::uint32_t>(rng.Next()));
    };
    // The C++ type of the returned value picks the variant alternative, and with it the type tag
    // in the text. The casts are therefore needed to reach each tag.
    switch (rng.Next(0, 7)) {
        case 0:
            return rng.Next(0, 2) == 1;
        case 1: {
            float f;
            std::uint32_t b = static_cast<std::uint32_t>(bits());
            // Copying the bits rather than converting the number also reaches infinities and
            // denormals. NaN patterns are swapped for 0.5.
            std::memcpy(&f, &b, sizeof f);
            return std::isnan(f) ? 0.5f : f;
        }
        case 2:
            return static_cast<std::int32_t>(bits());
        case 3:
            return static_cast<std::uint32_t>(bits());
        case 4:
            return static_cast<std::int64_t>(bits());
        case 5:
            return bits();
        default:
            return RandomText(rng, 12);
    }
}

TEST_F(PlayerPrefsFuzz, EscapingIsExactlyUndone) {
    KVTRandom rng(11);
    for (int i = 0; i < 50000; ++i) {
        const std::string t = RandomText(rng, 24);
        // The backslash itself has to be escaped too; otherwise a source text of backslash and
        // semicolon would come back as a bare semicolon.
        const std::string e = KVTPlayerPrefs::EscapeNonSeperators(t, KVTPlayerPrefs::SEPERATORS);
        ASSERT_EQ(KVTPlayerPrefs::DeEscapeNonSeperators(e, KVTPlayerPrefs::SEPERATORS), t) << e;
    }
}

TEST_F(PlayerPrefsFuzz, RandomStoresSurviveTheTextAndBothBlobs) {
    KVTRandom rng(23);
    for (int i = 0; i < 6000; ++i) {
        KVTPlayerPrefs store;
        const int n = rng.Next(1, 12);
        // Random keys can repeat. A repeated key must not produce two entries, because a text with
        // a duplicate key fails to read; the sizes are therefore compared with the store and not
        // with n.
        for (int k = 0; k < n; ++k) store.SetValue(RandomText(rng, 10), RandomValue(rng));
        const std::string text = store.Serialize();
        KVTPlayerPrefs back;
        ASSERT_TRUE(back.Deserialize(text)) << text;
        // Equal text covers keys, types, values and order in one comparison; the size check adds
        // entries that would have no text form.
        ASSERT_EQ(back.Serialize(), text);
        ASSERT_EQ(back.GetDictionary().Size(), store.GetDictionary().Size()) << text;
        // One store in ten, 600 in all, also goes through encryption and compression, which cost
        // more than the plain text.
        if (i % 10 == 0) {
            KVTPlayerPrefs e, c;
            ASSERT_TRUE(e.DecryptAndDeserialize(store.SerializeAndEncrypt()));
            ASSERT_TRUE(c.DecompressAndDeserialize(store.SerializeAndCompress()));
            ASSERT_EQ(e.Serialize(), text);
            ASSERT_EQ(c.Serialize(), text);
        }
    }
}

// Damaged input: the readers give false (or, for the bare text reader, a
// storage exception), never another failure, and a failed read adds nothing.
TEST_F(PlayerPrefsFuzz, DamagedTextsAndBlobsNeverBreakTheReaders) {
    KVTRandom rng(37);
    KVTPlayerPrefs model;
    for (int k = 0; k < 8; ++k) model.SetValue("key" + std::to_string(k), RandomValue(rng));
    const std::string goodText = model.Serialize();
    const std::string goodEncrypted = model.SerializeAndEncrypt();
    const std::string goodCompressed = model.SerializeAndCompress();

    // Makes one to three edits, each overwriting, inserting or erasing one byte. With
    // base64Alphabet the new characters stay within base64, so the damage can get past the decoder
    // to the cipher or the unpacker. On a string that has become empty only the insertion acts.
    auto mutate = [&](std::string s, bool base64Alphabet) {
        static const char b64[] = "ABCXYZabcxyz0189+/=";
        const int edits = rng.Next(1, 4);
        for (int e = 0; e < edits; ++e) {
            const int pos = s.empty() ? 0 : rng.Next(0, static_cast<int>(s.size()));
            // RandomText may return nothing, so the appended x makes sure there is a character at
            // index 0.
            const char c =
                base64Alphabet ? b64[rng.Next(0, 19)] : RandomText(rng, 1).append("x")[0];
            switch (rng.Next(0, 3)) {
                case 0:
                    if (!s.empty()) s[static_cast<std::size_t>(pos)] = c;
                    break;
                case 1:
                    s.insert(s.begin() + pos, c);
                    break;
                default:
                    if (!s.empty()) s.erase(s.begin() + pos);
                    break;
            }
        }
        return s;
    };

    for (int i = 0; i < 15000; ++i) {
        KVTPlayerPrefs store;
        // This one entry is the witness: if a read fails, the size must still be 1, which shows
        // that entries parsed ahead of the damage were not added.
        store.SetInt("kept", 1);
        // Every third text is random; the others are slightly damaged copies of a good one, which
        // get further into the reader.
        const std::string text = i % 3 == 0 ? RandomText(rng, 60) : mutate(goodText, false);
        try {
            // A true result is accepted as it is, since an edit may leave a readable text.
            if (!store.Deserialize(text)) {
                ASSERT_EQ(store.GetDictionary().Size(), 1u);
            }
        } catch (const KVTStorageException&) {
            ASSERT_EQ(store.GetDictionary().Size(), 1u);
        }

        KVTPlayerPrefs blobStore;
        blobStore.SetInt("kept", 1);
        // Every fourth round wraps the damaged text in an intact blob, so the damage reaches the
        // text reader behind the cipher. There is no try here: an exception from a blob reader
        // fails the test.
        const std::string encrypted =
            i % 4 == 0 ? KVTPlayerPrefs::Encrypt(text) : mutate(goodEncrypted, i % 2 == 0);
        if (!blobStore.DecryptAndDeserialize(encrypted)) {
            ASSERT_EQ(blobStore.GetDictionary().Size(), 1u);
        }
        KVTPlayerPrefs zipStore;
        zipStore.SetInt("kept", 1);
        const std::string compressed =
            i % 4 == 0 ? KVTPlayerPrefs::Compress(text) : mutate(goodCompressed, i % 2 == 0);
        if (!zipStore.DecompressAndDeserialize(compressed)) {
            ASSERT_EQ(zipStore.GetDictionary().Size(), 1u);
        }
        // Drops the collected records now and then, so they do not pile up over 15000 rounds.
        if (i % 100 == 0) ClearRecords();
    }
}

}  // namespace
