// KVTPlayerPrefs: writing and reading the store through the chain of save
// places, the failure report, and the operations on the saved data.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTFileSaveLoad.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/storage/KVTPlayerPrefsSaveLoad.h"
#include "foundations/storage/KVTSaveLoadFailed.h"
#include "foundations/storage/KVTSavePlaces.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Common {
namespace {

Platform::KVTIPreferenceStore& EnginePrefs() {
    return KVTSavePlaces::EnginePrefs();
}

std::string FullText(const std::exception& e) {
    return KVTLogger::TypeNameOf(e) + ": " + e.what();
}

std::optional<std::string_view> OptionalFolder(const std::optional<std::string>& folder) {
    return folder ? std::optional<std::string_view>(*folder) : std::nullopt;
}

// A failure reported while no analytics manager exists, kept for its event.
struct KeptFailure {
    std::string type;
    std::string description;
};
// A damaged folder reports a handful; the bound only guards against a loop.
constexpr std::size_t kMaxKeptFailures = 64;

std::vector<KeptFailure>& KeptFailures() {
    static std::vector<KeptFailure> kept;
    return kept;
}

// The store whose load runs (main thread only, as every load).
KVTPlayerPrefs*& StoreLoading() {
    static KVTPlayerPrefs* store = nullptr;
    return store;
}

void SendFailureEvent(Platform::KVTIAnalyticsManager& analytics, std::string_view type,
                      std::string_view description) {
    Platform::AnalyticsParameters parameters{
        {std::string(KVTPlayerPrefs::FAILED_TYPE_KEY), std::string(type)},
        {std::string(KVTPlayerPrefs::FAILED_DESC_KEY), std::string(description)}};
    analytics.LogEvent(Platform::AnalyticsServices::TreasureData, KVTPlayerPrefs::FAILED_EVENT_NAME,
                       &parameters);
}

std::int64_t RecordedSaveCounter() {
    const std::string text = EnginePrefs().GetString(KVTPlayerPrefs::LAST_SAVE_COUNTER_KEY);
    std::int64_t value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    return res.ec == std::errc() ? value : 0;
}

}  // namespace

std::int64_t KVTPlayerPrefs::StoredSaveCounter() const {
    const KVTStorageValue* v = dictionary.Find(SAVE_COUNTER_KEY);
    const auto* counter = v ? std::get_if<std::int64_t>(v) : nullptr;
    return counter ? *counter : 0;
}

struct KVTPlayerPrefs::SpareText {
    std::string Take() {
        std::lock_guard lock(mutex);
        return std::move(text);
    }
    void Give(std::string used) {
        std::lock_guard lock(mutex);
        text = std::move(used);
    }
    std::mutex mutex;
    std::string text;
};

bool KVTPlayerPrefs::SavePrefs() {
    KVTSaveWriter::DeliverReports();
    if (!dictionaryChanged()) return true;
    const bool empty = dictionary.Empty();
    if (!empty) {
        saveCounter_ = std::max({saveCounter_, StoredSaveCounter(), RecordedSaveCounter()}) + 1;
        // Always the last entry, so other copies can be compared by their tail.
        dictionary.Remove(SAVE_COUNTER_KEY);
        dictionary.Set(SAVE_COUNTER_KEY, saveCounter_);
        // Flushed by whichever place takes the save, with its own record.
        EnginePrefs().SetString(LAST_SAVE_COUNTER_KEY, std::to_string(saveCounter_));
        EnginePrefs().SetInt(SAVES_CARRY_DIGEST_KEY, 1);
        // The digest is made for each blob; one kept from an older writer is stale.
        dictionary.Remove(SAVE_DIGEST_KEY);
    }

    if (!spareText_) spareText_ = std::make_shared<SpareText>();
    std::string text = spareText_->Take();
    std::string cipherKey;
    try {
        SerializeInto(text);
        cipherKey = ReadCipherKey();
    } catch (const std::exception& e) {
        LogFailure("SaveSerializationException", "Exception thrown when serializing data", &e);
        saveRefused_ = true;
        return false;
    }
    saveRefused_ = false;

    // The writer runs the rest against the places of this moment.
    KVTSaveWriter::Submit(
        saveTicket_,
        [text = std::move(text), cipherKey = std::move(cipherKey), folder = defaultDirectory_,
         empty, places = KVTSavePlaces::Capture(), spare = spareText_]() mutable {
            KVTSavePlaces::Scope scope(places);
            const auto written = WriteSnapshot(text, cipherKey, folder, empty);
            spare->Give(std::move(text));
            return written;
        });
    dictionaryChanged_ = false;
    return true;
}

bool KVTPlayerPrefs::WaitForSaves() {
    return KVTSaveWriter::Wait(*saveTicket_);
}

KVTSaveWriter::Outcome KVTPlayerPrefs::LastSaveOutcome() const {
    if (saveRefused_) return KVTSaveWriter::Outcome::NotWrittenLastingly;
    return KVTSaveWriter::LastOutcome(*saveTicket_);
}

KVTSaveWriter::Outcome KVTPlayerPrefs::WriteSnapshot(const std::string& text,
                                                     const std::string& cipherKey,
                                                     const std::optional<std::string>& folder,
                                                     bool deleteFilesFirst) {
    using Outcome = KVTSaveWriter::Outcome;
    if (deleteFilesFirst && folder) {
        try {
            DeleteFilesOfFolder(*folder);
        } catch (const std::exception& e) {
            ReportException(e);
        }
    }
    std::string blob;
    try {
        blob = EncryptWithKey(WithDigest(text), cipherKey);
    } catch (const std::exception& e) {
        LogFailure("SaveSerializationException", "Exception thrown when serializing data", &e);
        return Outcome::NotWrittenLastingly;
    }

    auto chain = std::make_unique<KVTFileSaveLoad>(
        std::make_unique<KVTPlayerPrefsSaveLoad>(std::make_unique<KVTSaveLoadFailed>()), folder,
        KVTFileSaveLoad::SaveUsesFileAFirst(OptionalFolder(folder)));
    for (KVTSaveLoadChain* link = chain.get(); link != nullptr; link = link->nextChain()) {
        try {
            if (link->Save(blob)) return Outcome::Written;
        } catch (const std::exception& e) {
            ReportError("Failed to save data! Moving to next chain!\n" + FullText(e));
        }
    }
    // The files' failure tells whether the next save would meet it too.
    return chain->saveFailedLastingly() ? Outcome::NotWrittenLastingly : Outcome::NotWritten;
}

void KVTPlayerPrefs::LoadPrefs() {
    // The files must hold every save handed over before.
    KVTSaveWriter::WaitForAll();
    struct Loading {
        explicit Loading(KVTPlayerPrefs* store) : outer(StoreLoading()) { StoreLoading() = store; }
        ~Loading() { StoreLoading() = outer; }
        KVTPlayerPrefs* outer;
    } loading(this);
    if (KVTFileSaveLoad::HasUntrustedRecord(OptionalFolder(defaultDirectory_))) {
        KVTLogger::LogWarning("The recorded last save file [" +
                              KVTFileSaveLoad::GetLastFileSavedPath().value_or(std::string()) +
                              "] is not a save file of this data folder; it is ignored and the "
                              "save files here are judged by their own contents.");
    }
    // Once this app's saves have reached the folder, each carries its digest.
    requireDigest_ = EnginePrefs().GetInt(SAVES_CARRY_DIGEST_KEY) == 1;
    const bool enginePrefsFirst = EnginePrefs().GetString(LAST_SAVE_METHOD_KEY) ==
                                  KVTPlayerPrefsSaveLoad::PLAYER_PREFS_METHOD_VALUE;
    auto last = std::make_unique<KVTSaveLoadFailed>();
    const KVTSaveLoadChain* lastLink = last.get();
    std::unique_ptr<KVTSaveLoadChain> chain;
    KVTFileSaveLoad* fileLink = nullptr;
    if (enginePrefsFirst) {
        auto file = std::make_unique<KVTFileSaveLoad>(
            std::move(last), defaultDirectory_,
            KVTFileSaveLoad::LoadUsesFileAFirst(OptionalFolder(defaultDirectory_)));
        fileLink = file.get();
        chain = std::make_unique<KVTPlayerPrefsSaveLoad>(std::move(file));
    } else {
        auto file = std::make_unique<KVTFileSaveLoad>(
            std::make_unique<KVTPlayerPrefsSaveLoad>(std::move(last)), defaultDirectory_,
            KVTFileSaveLoad::LoadUsesFileAFirst(OptionalFolder(defaultDirectory_)));
        fileLink = file.get();
        chain = std::move(file);
    }

    const KVTSaveLoadChain* loadedBy = nullptr;
    for (KVTSaveLoadChain* link = chain.get(); link != nullptr; link = link->nextChain()) {
        DeleteAll();
        try {
            if (link->Load(*this)) {
                loadedBy = link;
                break;
            }
        } catch (const std::exception& e) {
            KVTLogger::LogError("Exception raised during loading process! Moving to next chain!\n" +
                                FullText(e));
        }
    }
    if (loadedBy != nullptr && loadedBy != lastLink) {
        PreferNewestSource(loadedBy, loadedBy == fileLink && fileLink->loadedPath()
                                         ? &*fileLink->loadedPath()
                                         : nullptr);
    }
    requireDigest_ = false;
    saveCounter_ = std::max(saveCounter_, StoredSaveCounter());
}

// A save can reach a place without the record of it being flushed (the app
// ended in between), so the place the chain reads first is not always the
// newest. Every other complete copy is compared by its save counter.
void KVTPlayerPrefs::PreferNewestSource(const KVTSaveLoadChain* loadedBy,
                                        const std::string* loadedPath) {
    std::int64_t best = StoredSaveCounter();
    std::unique_ptr<KVTPlayerPrefs> winner;
    std::optional<std::string> winnerPath;
    auto consider = [&](std::string_view blob, const std::string* path) {
        // Most copies are older: their tail tells so without reading them whole.
        if (auto peeked = PeekSaveCounter(blob); peeked && *peeked <= best) return;
        auto candidate = std::make_unique<KVTPlayerPrefs>();
        candidate->requireDigest_ = requireDigest_;
        if (!candidate->DecryptAndDeserializeQuietly(blob)) return;
        std::int64_t counter = candidate->StoredSaveCounter();
        if (counter <= best) return;
        best = counter;
        winner = std::move(candidate);
        winnerPath = path ? std::optional<std::string>(*path) : std::nullopt;
    };

    if (dynamic_cast<const KVTPlayerPrefsSaveLoad*>(loadedBy) == nullptr) {
        std::string blob = EnginePrefs().GetString(KVTPlayerPrefsSaveLoad::PLAYER_PREFS_SAVE_KEY);
        if (!blob.empty()) consider(blob, nullptr);
    }
    for (const std::string& path : KVTFileSaveLoad::GetPossibleFilePaths(
             defaultDirectory_ ? std::optional<std::string_view>(*defaultDirectory_) : std::nullopt,
             KVTFileSaveLoad::LoadUsesFileAFirst(OptionalFolder(defaultDirectory_)))) {
        if (loadedPath != nullptr && path == *loadedPath) continue;
        std::string text;
        if (Platform::ReadWholeFile(path, text).ok()) consider(text, &path);
    }
    if (!winner) return;

    dictionary = std::move(winner->dictionary);
    if (winnerPath) {
        dictionary.Set(KVTFileSaveLoad::LAST_SAVE_FILE_KEY, *winnerPath);
        // The next save goes to the other file, keeping this newest copy.
        if (KVTFileSaveLoad::IsSaveFileOfCurrentFolders(*winnerPath,
                                                        OptionalFolder(defaultDirectory_))) {
            EnginePrefs().SetString(KVTFileSaveLoad::LAST_SAVE_FILE_KEY, *winnerPath);
        }
    }
    dictionaryChanged_ = true;
    KVTLogger::LogWarning("A newer complete save was found in " +
                          (winnerPath ? *winnerPath : std::string("the engine preferences")) +
                          " and loaded in place of the one read first.");
}

void KVTPlayerPrefs::LogFailure(std::string_view failureType, std::string_view description,
                                const std::exception* exception) {
    if (KVTSaveWriter::OnWriterThread()) {
        std::optional<std::string> what;
        if (exception != nullptr) what = exception->what();
        KVTSaveWriter::DeferReport([type = std::string(failureType),
                                    text = std::string(description), what = std::move(what)] {
            const std::runtime_error error(what.value_or(std::string()));
            LogFailure(type, text, what ? &error : nullptr);
        });
        return;
    }
    // The app loads its store more than once at start (a check of the saves,
    // then the game's own load): a failure an earlier load of the store met
    // is the same failure of the same place, reported once.
    if (KVTPlayerPrefs* store = StoreLoading();
        store != nullptr &&
        !store->loadFailuresReported_.emplace(std::string(failureType), std::string(description))
             .second)
        return;
    if (!logDiskFullExceptionsToCrashlytics && exception != nullptr &&
        std::string_view(exception->what()).find("Disk full") != std::string_view::npos) {
        KVTLogger::LogError(exception->what());
    } else {
        KVTLogger::LogException(failureType, description, exception, true);
    }
    // The load runs before the analytics manager is made: its failures are
    // kept and sent once it exists (SendKeptFailureEvents).
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (analytics == nullptr) {
        auto& kept = KeptFailures();
        if (kept.size() < kMaxKeptFailures)
            kept.push_back({std::string(failureType), std::string(description)});
        return;
    }
    SendFailureEvent(*analytics, failureType, description);
}

void KVTPlayerPrefs::SendKeptFailureEvents() {
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (analytics == nullptr) return;
    auto kept = std::move(KeptFailures());
    KeptFailures().clear();
    for (const auto& failure : kept)
        SendFailureEvent(*analytics, failure.type, failure.description);
}

void KVTPlayerPrefs::ReportError(std::string_view message) {
    if (KVTSaveWriter::DeferReport([text = std::string(message)] { KVTLogger::LogError(text); })) {
        return;
    }
    KVTLogger::LogError(message);
}

void KVTPlayerPrefs::ReportException(const std::exception& exception) {
    const std::string what = exception.what();
    if (KVTSaveWriter::DeferReport([what] { KVTLogger::LogException(std::runtime_error(what)); })) {
        return;
    }
    KVTLogger::LogException(exception);
}

bool KVTPlayerPrefs::DoesPlayerPrefsDataExist(std::string_view folder) {
    return KVTFileSaveLoad::DoPlayerPrefsFilesExist(folder, true) ||
           KVTPlayerPrefsSaveLoad::DoesPlayerPrefsSaveDataExist();
}

void KVTPlayerPrefs::ClearAllPlayerPrefsSaveData(std::string_view folder) {
    KVTSaveWriter::CancelPendingAndWait();
    // Every copy goes: a copy left in another folder would be loaded again.
    for (const std::string& path : KVTFileSaveLoad::GetPossibleFilePaths(
             folder.empty() ? std::nullopt : std::optional(folder), true)) {
        for (const std::string& p : {path, Platform::TemporaryPathFor(path)}) {
            std::error_code ec;
            std::filesystem::remove(p, ec);
            if (ec) KVTLogger::LogException(std::filesystem::filesystem_error("delete", p, ec));
        }
    }
    KVTFileSaveLoad::DeleteAllFilesOnDiskInKnownDirectories();
    DeleteAllFilesOnDisk(folder);
    auto& prefs = EnginePrefs();
    prefs.DeleteAll();
    // Deleted data must stay deleted also if the app ends right after.
    prefs.Save();
}

void KVTPlayerPrefs::DeleteAllFilesOnDisk(std::string_view folder) {
    if (!KVTSaveWriter::OnWriterThread()) KVTSaveWriter::CancelPendingAndWait();
    DeleteFilesOfFolder(folder);
}

void KVTPlayerPrefs::DeleteFilesOfFolder(std::string_view folder) {
    EnginePrefs().DeleteKey(KVTFileSaveLoad::LAST_SAVE_FILE_KEY);
    // An unknown folder is not taken for the current working folder.
    if (folder.empty()) return;
    for (const std::string& path :
         {KVTFileSaveLoad::GetFilePathA(folder), KVTFileSaveLoad::GetFilePathB(folder)}) {
        std::filesystem::remove(path);
        std::filesystem::remove(Platform::TemporaryPathFor(path));
    }
}

}  // namespace KVT::Common
