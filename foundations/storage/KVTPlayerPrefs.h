#pragma once
// The app's single persistent key-value store. It knows whether it changed
// since it was last written, turns its entries into one escaped text, and that
// text into the encrypted blob written to disk or the compressed blob that
// cloud save uploads. Writing and reading through the chain of save places is
// SavePrefs / LoadPrefs; the encryption and the writes of a save run on the
// save writer (KVTSaveWriter), off the main thread.
//
// Text form: entries in insertion order joined by " ; ", each entry the
// escaped key, the escaped value text and the type tag joined by " : ".
// Numbers are written and read in the C locale; floats as their shortest
// round-trip text.
//
// The cipher key is the app configuration setting "SaveStoreCipherKey"
// (16 hexadecimal digits), read before each encryption and decryption.
//
// An encrypted blob begins with an integrity digest of the rest of its text,
// an entry of its own ("KVT_SaveDigest", the SHA-256 of the text after it in
// lower-case hexadecimal), so that damage that still decrypts and parses is
// found; readers that ignore unknown keys read the blob as before. Texts
// without the digest (older saves) are read as they are.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTSaveWriter.h"

namespace KVT::Common {

class KVTSaveLoadChain;

class KVTPlayerPrefs : public KVTDictionaryStorage {
public:
    static constexpr std::string_view PARAMETERS_SEPERATOR = ";";
    static constexpr std::string_view KEY_VALUE_SEPERATOR = ":";
    static constexpr std::string_view SEPERATORS = ";:";
    static constexpr std::string_view LAST_SAVE_METHOD_KEY = "KVT_LastSaveMethod";
    static constexpr std::string_view FAILED_TYPE_KEY = "load_save_fail_type";
    static constexpr std::string_view FAILED_DESC_KEY = "load_save_fail_desc";
    static constexpr std::string_view FAILED_EVENT_NAME = "load_save_failed";
    // The entry that numbers each save, so the newest of several copies wins.
    static constexpr std::string_view SAVE_COUNTER_KEY = "KVT_SaveCounter";
    // The number of the last save in the engine preferences, so that a store
    // that saves before it has loaded still numbers its save above the others.
    static constexpr std::string_view LAST_SAVE_COUNTER_KEY = "KVT_LastSaveCounter";
    // In the engine's preference store: set with the first save made with
    // its integrity digest, so from then on a loaded save without one is
    // damaged (every save since carries it) rather than an older version's.
    static constexpr std::string_view SAVES_CARRY_DIGEST_KEY = "KVT_SavesCarryDigest";
    // The first entry of an encrypted blob: the digest of the text after it.
    static constexpr std::string_view SAVE_DIGEST_KEY = "KVT_SaveDigest";
    // A compressed blob that would unpack to more than this is refused.
    static constexpr std::size_t MAX_DECOMPRESSED_SIZE = std::size_t{16} << 20;
    static inline bool logDiskFullExceptionsToCrashlytics = true;

    enum class SplitOptions { None, RemoveEmptyEntries };

    // No folder: a store that is never written to disk (cloud copies).
    explicit KVTPlayerPrefs(std::optional<std::string> defaultDirectory = std::nullopt);
    // Waits for the store's saves that are still being written.
    ~KVTPlayerPrefs() override;

    bool SetValue(std::string_view key, KVTStorageValue value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Also true while the last save handed to the writer failed, so that the
    // next SavePrefs writes again.
    bool dictionaryChanged() const;
    const std::optional<std::string>& defaultDirectory() const { return defaultDirectory_; }

    // The two blob forms of the current entries (the encrypted one with its
    // digest). Throw KVTStorageException when the cipher key setting is
    // missing or malformed.
    std::string SerializeAndEncrypt() const;
    std::string SerializeAndCompress() const;
    static std::string Compress(std::string_view originalString);

    // Readers of outside blobs: they never throw. True when the blob held
    // entries and every one of them was read; then the entries are added.
    // Otherwise nothing is added, the failure is logged, and the result is false.
    bool DecryptAndDeserialize(std::string_view argEncryptedString);
    bool DecompressAndDeserialize(std::string_view argCompressedString);

    // Inner steps.
    std::string Serialize() const;
    // The same text into `out` (cleared first), reusing its memory.
    void SerializeInto(std::string& out) const;
    // The text with its digest entry in front; empty text stays empty.
    static std::string WithDigest(std::string_view text);
    // Adds the entries of the text. A text that begins with a digest entry
    // that does not match the rest is damaged: false, logged, nothing added. A piece without three
    // parts is reported
    // ("DeserializeFail") and makes the read fail: false, nothing added. A
    // value that does not convert to its tag's type is logged and its entry
    // left out; the others are added. A key already present throws
    // KVTStorageException, nothing added.
    bool Deserialize(std::string_view text);
    static std::string Encrypt(std::string_view text);
    // Empty text for an empty blob; none (logged) for a blob that is not
    // Base64; throws KVTStorageException when decryption fails.
    static std::optional<std::string> Decrypt(std::string_view blob);
    // Empty text for an empty blob; throws KVTStorageException on any failure.
    static std::string Decompress(std::string_view blob);
    // `separators` must not hold a backslash.
    static std::string EscapeNonSeperators(std::string_view text, std::string_view separators);
    static std::string DeEscapeNonSeperators(std::string_view text, std::string_view separators);
    static void SafeSplit(std::string_view text, std::string_view separator,
                          std::vector<std::string_view>& output, SplitOptions options);
    // Converts a value text by its type tag; an unsupported tag is logged and
    // gives no value; a text that does not convert throws KVTStorageException
    // naming `keyForErrors`.
    static KVTStorageValue GetTypeValue(std::string_view typeTag, std::string_view valueText,
                                        std::string_view keyForErrors = {});

    // Saves the store when it changed: takes the text of the entries here and
    // hands it to the save writer, which encrypts it and writes it through the
    // save chain after the saves handed over before. False when the save could
    // not be made (no cipher key); whether it reached a place is known from
    // WaitForSaves. A save that reached no place keeps the store changed.
    bool SavePrefs();
    // Waits until the store's saves are written and delivers their reports;
    // true when the last one reached a save place (or there was none).
    bool WaitForSaves();
    // How the store's last save ended, as far as it is known: the last save
    // that finished on the writer, or a save refused before it (no cipher
    // key, the text could not be made), which no later save will mend.
    KVTSaveWriter::Outcome LastSaveOutcome() const;
    // Fills the store from the first source of the load chain that reads
    // completely, then from a newer complete copy if another place holds one;
    // leaves it empty when no source reads.
    void LoadPrefs();

    // The one failure report: crash reporter, and the analytics event
    // "load_save_failed". Made on the save writer, the reports are delivered
    // on the main thread. Made while no analytics manager exists (the load
    // runs before it is made), the event is kept for SendKeptFailureEvents.
    static void LogFailure(std::string_view failureType, std::string_view description,
                           const std::exception* exception);
    // Sends the events of the failures kept until now, one each, in order,
    // once an analytics manager exists; nothing when none does.
    static void SendKeptFailureEvents();
    // Error logs and exception reports of the save chain, delivered the same way.
    static void ReportError(std::string_view message);
    static void ReportException(const std::exception& exception);

    static bool DoesPlayerPrefsDataExist(std::string_view folder);
    // Deletes the save files of the folder and of every other known folder and
    // empties the engine preferences. Saves not yet written are dropped and
    // the one being written is waited for, so nothing deleted comes back.
    static void ClearAllPlayerPrefsSaveData(std::string_view folder);
    // Deletes the record of the last save file and the save files of the
    // folder, after dropping the saves not yet written (as above); a failure
    // throws std::filesystem::filesystem_error.
    static void DeleteAllFilesOnDisk(std::string_view folder);

    // Reads a blob without logging or reporting anything (for comparing the
    // copies of other places); false leaves nothing added.
    bool DecryptAndDeserializeQuietly(std::string_view blob);

    // The save counter of an encrypted blob, read from its last cipher blocks
    // alone (a save writes the counter as its last entry); none when the tail
    // does not end with it. Says nothing about whether the rest is complete.
    static std::optional<std::int64_t> PeekSaveCounter(std::string_view blob);

private:
    // The save writer's part of a save.
    static KVTSaveWriter::Outcome WriteSnapshot(const std::string& text,
                                                const std::string& cipherKey,
                                                const std::optional<std::string>& folder,
                                                bool deleteFilesFirst);
    static std::string EncryptWithKey(std::string_view text, const std::string& cipherKey);
    // The cipher key setting as 8 bytes; throws KVTStorageException when it is
    // missing or malformed.
    static std::string ReadCipherKey();
    static void DeleteFilesOfFolder(std::string_view folder);
    bool DeserializeImpl(std::string_view text, bool report);
    std::int64_t StoredSaveCounter() const;
    void PreferNewestSource(const KVTSaveLoadChain* loadedBy, const std::string* loadedPath);

    bool dictionaryChanged_ = false;
    // While the load chain reads: a text without its digest is refused.
    bool requireDigest_ = false;
    // The failures (type and description) the loads of this store reported.
    std::set<std::pair<std::string, std::string>> loadFailuresReported_;
    // The last save was refused before it reached the writer.
    bool saveRefused_ = false;
    std::optional<std::string> defaultDirectory_;
    std::int64_t saveCounter_ = 0;
    std::shared_ptr<KVTSaveWriter::Ticket> saveTicket_ = std::make_shared<KVTSaveWriter::Ticket>();
    // The text buffer of the last save, handed back by the writer: reusing its
    // memory spares the main thread the page faults of a new large buffer.
    struct SpareText;
    std::shared_ptr<SpareText> spareText_;
};

}  // namespace KVT::Common
