#pragma once
// The preference store kept in one file (or only in memory when it has none).
// The file is read once at construction; Save replaces it crash-safely. Safe
// to use from several threads; a flush never blocks the others while it
// writes, and an older text never replaces a newer one on disk.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "platform/prefs/KVTIPreferenceStore.h"

namespace KVT::Platform {

class KVTPreferenceStore : public KVTIPreferenceStore {
public:
    // In memory only: Save always succeeds and writes nothing.
    KVTPreferenceStore() = default;
    // Backed by the file at `filePath`; a missing file is an empty store, a
    // damaged line is skipped with an engine error log.
    explicit KVTPreferenceStore(std::string filePath);

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    bool PersistsToDisk() const override { return filePath_.has_value(); }
    std::string FolderOnDisk() const override;

    // The file's text form of the entries, and the reader of that form.
    std::string ToFileText() const;
    void ReadFileText(std::string_view text);

private:
    using Value = std::variant<std::string, std::int32_t>;
    std::string ToFileTextLocked() const;

    mutable std::mutex entriesMutex_;
    std::map<std::string, Value, std::less<>> entries_;
    const std::optional<std::string> filePath_;
    // Each flush numbers its text; the file is written under its own lock, and
    // only with a text newer than the one it holds.
    std::uint64_t textsTaken_ = 0;  // guarded by entriesMutex_
    std::mutex fileMutex_;
    std::uint64_t textOnDisk_ = 0;  // guarded by fileMutex_
};

}  // namespace KVT::Platform
