#pragma once
// The engine's small key-value preference store: texts and 32-bit integers by
// key, changed in memory and written out only by the explicit flush (Save).
// Implementations are safe to use from several threads: the save writer
// records and flushes the save store's bookkeeping keys while the main thread
// goes on using the store.
#include <cstdint>
#include <string>
#include <string_view>

namespace KVT::Platform {

class KVTIPreferenceStore {
public:
    virtual ~KVTIPreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // The default when the key is absent or holds an integer.
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // The default when the key is absent or holds a text.
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes the store out; false when that failed (the values stay in memory).
    virtual bool Save() = 0;
    // Whether Save reaches the disk; false for a store kept in memory only.
    virtual bool PersistsToDisk() const = 0;
    // The folder of the store's file, which every successful Save flushes
    // (making other renames in it durable too); empty when there is none.
    virtual std::string FolderOnDisk() const { return {}; }
};

}  // namespace KVT::Platform
