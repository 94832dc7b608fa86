#pragma once
// A reader over a store the game did not write itself (a cloud copy), that
// brings every stored number a key table lists into that key's range as it
// is read, with the table's stored-value line naming the key and the value:
// a merge that reads such a copy takes what the load would take from it.
//
//   KVTTableCheckedReader cloud(newDataFromCloud);
//   manager.MergeNewDataFromCloud(cloud, previous);
//
// A key is looked up with its current prefix first, then as read, as the
// tables list them. A value equal to the reader's default (what an absent
// key gives) and a date of no time (ticks 0, a manager's "never") are kept;
// a key no table lists is read as stored (its merge checks it, or every
// value is valid).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/storage/KVTIStorageReader.h"

namespace KVT::Common {

class KVTStoredKeyTable;

class KVTTableCheckedReader final : public KVTIStorageReader {
public:
    explicit KVTTableCheckedReader(KVTIStorageReader& inner) : inner_(inner) {}
    KVTTableCheckedReader(const KVTTableCheckedReader&) = delete;
    KVTTableCheckedReader& operator=(const KVTTableCheckedReader&) = delete;

    bool GetBool(std::string_view key, bool defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    std::uint32_t GetUInt(std::string_view key, std::uint32_t defaultValue) const override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const override;
    std::uint64_t GetULong(std::string_view key, std::uint64_t defaultValue) const override;
    std::optional<std::string> GetString(std::string_view key,
                                         std::optional<std::string> defaultValue) const override;
    System::DateTime GetDateTime(std::string_view key,
                                 System::DateTime defaultValue) const override;
    bool HasKey(std::string_view key) const override;
    // The object loads through this reader, so its numbers are checked too.
    void LoadMyDataWithPrefix(KVTISaveable& objectToLoad, std::string_view keyPrefix) override;
    void AddKeyPrefix(std::string_view prefix) override;
    void RemoveKeyPrefix(std::string_view prefix) override;

private:
    // The table listing the key (with the prefix, else as read), and the
    // key as that table lists it; none for a key no table lists.
    struct Listed {
        const KVTStoredKeyTable* table = nullptr;
        std::string key;
    };
    Listed Find(std::string_view key) const;
    // A stored whole number brought into its key's range.
    std::int64_t Checked(std::string_view key, std::int64_t value, std::int64_t defaultValue) const;

    KVTIStorageReader& inner_;
    std::string prefix_;
};

}  // namespace KVT::Common
