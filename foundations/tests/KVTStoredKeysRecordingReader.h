#pragma once
// A reader that notes every numeric key a load or a merge reads through it,
// and whether a key table checked the key while it was read, and what the
// stored-key tests make of a read key: a key no table checked (nor a list
// of keys checked elsewhere) fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "foundations/core/KVTISaveable.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/util/KVTStoredKeyCheckListener.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace KVT::Testing {

// A reader over a store that notes every numeric key read, with
// the prefix it was read under and the manager being loaded, and marks a
// read key checked when a key table checks that key (under the prefix of
// the moment) while the reader lives. Readers alive at once all hear it.
class RecordingReader final : public Common::KVTIStorageReader {
public:
    struct Read {
        std::string owner;
        std::string prefix;
        std::string key;
        std::string kind;
        // A key table checked the key after it was read.
        bool checked = false;
    };

    explicit RecordingReader(Common::KVTIStorageReader& inner)
        : inner_(inner),
          listener_([this](std::string_view key) { MarkChecked(key); }),
          previous_(Common::ListenToStoredKeyChecks(&listener_)) {}
    ~RecordingReader() override { Common::ListenToStoredKeyChecks(previous_); }
    RecordingReader(const RecordingReader&) = delete;
    RecordingReader& operator=(const RecordingReader&) = delete;

    // The manager whose load runs; its reads are noted under this name.
    std::string owner;
    // Full (prefixed) key to its first read. Reads are noted from the const
    // getters of the interface.
    mutable std::map<std::string, Read> reads;

    bool GetBool(std::string_view key, bool d) const override { return inner_.GetBool(key, d); }
    float GetFloat(std::string_view key, float d) const override {
        Note(key, "float");
        return inner_.GetFloat(key, d);
    }
    std::int32_t GetInt(std::string_view key, std::int32_t d) const override {
        Note(key, "int");
        return inner_.GetInt(key, d);
    }
    std::uint32_t GetUInt(std::string_view key, std::uint32_t d) const override {
        Note(key, "uint");
        return inner_.GetUInt(key, d);
    }
    std::int64_t GetLong(std::string_view key, std::int64_t d) const override {
        Note(key, "long");
        return inner_.GetLong(key, d);
    }
    std::uint64_t GetULong(std::string_view key, std::uint64_t d) const override {
        Note(key, "ulong");
        return inner_.GetULong(key, d);
    }
    std::optional<std::string> GetString(std::string_view key,
                                         std::optional<std::string> d) const override {
        return inner_.GetString(key, std::move(d));
    }
    KVT::System::DateTime GetDateTime(std::string_view key,
                                      KVT::System::DateTime d) const override {
        Note(key, "date");
        return inner_.GetDateTime(key, d);
    }
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    // The object loads through this reader, so its reads are noted too.
    void LoadMyDataWithPrefix(Common::KVTISaveable& object, std::string_view prefix) override {
        AddKeyPrefix(prefix);
        struct Remove {
            RecordingReader& reader;
            std::string_view prefix;
            ~Remove() { reader.RemoveKeyPrefix(prefix); }
        } remove{*this, prefix};
        object.LoadMyData(*this);
    }
    void AddKeyPrefix(std::string_view prefix) override {
        prefix_.append(prefix);
        inner_.AddKeyPrefix(prefix);
    }
    void RemoveKeyPrefix(std::string_view prefix) override {
        if (std::string_view(prefix_).ends_with(prefix))
            prefix_.resize(prefix_.size() - prefix.size());
        inner_.RemoveKeyPrefix(prefix);
    }

private:
    void Note(std::string_view key, const char* kind) const {
        const std::string full = prefix_ + std::string(key);
        reads.try_emplace(full, Read{owner, prefix_, std::string(key), kind});
    }
    // A table names the key as read, or with its whole prefix.
    void MarkChecked(std::string_view key) {
        if (auto it = reads.find(prefix_ + std::string(key)); it != reads.end())
            it->second.checked = true;
        else if (auto whole = reads.find(std::string(key)); whole != reads.end())
            whole->second.checked = true;
        if (previous_ != nullptr && *previous_) (*previous_)(key);
    }

    Common::KVTIStorageReader& inner_;
    std::string prefix_;
    Common::KVTStoredKeyCheckListener listener_;
    const Common::KVTStoredKeyCheckListener* previous_;
};

// A stored key with each run of digits as "#": one entry stands for the keys
// of every slot, participant or index.
inline std::string Family(std::string_view key) {
    std::string family;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') {
            family += key[i];
            continue;
        }
        family += '#';
        while (i + 1 < key.size() && key[i + 1] >= '0' && key[i + 1] <= '9') ++i;
    }
    return family;
}

// Whether a key table lists the read key (as read, or with its prefix).
inline bool InATable(const RecordingReader::Read& read, const std::string& full) {
    for (const auto* table : KVT::Common::KVTStoredKeyTable::All())
        if (table->Lists(read.key) || table->Lists(full)) return true;
    return false;
}

// What counts as a key table's check of a read key: for a load, the table's
// check made while the key was read (a table that lists the same name for
// another manager is no check of this one); for a cloud merge, which puts
// every key a table lists through that table as it reads it (a value at its
// default is not looked at), a table that lists it.
enum class CheckedBy { TheLoadsTable, AListingTable };

// Fails for every read key that no table checked (as `by` counts it) and that
// `elsewhere` does not name; gives the families of `pending` that were read.
inline std::set<std::string> ExpectEveryKeyChecked(
    const std::map<std::string, RecordingReader::Read>& reads,
    const std::map<std::string_view, std::string_view>& elsewhere,
    const std::map<std::string_view, std::string_view>& pending,
    CheckedBy by = CheckedBy::TheLoadsTable) {
    std::set<std::string> pendingRead;
    for (const auto& [full, read] : reads) {
        if (by == CheckedBy::TheLoadsTable ? read.checked : InATable(read, full)) continue;
        const std::string family = Family(full);
        if (elsewhere.contains(family)) continue;
        if (pending.contains(family)) {
            pendingRead.insert(family);
            continue;
        }
        ADD_FAILURE() << read.owner << " reads \"" << full << "\" (" << read.kind
                      << ") with no range"
                      << (InATable(read, full) ? " (a table lists the name, but the load does not"
                                                 " check it through a table)"
                                               : "")
                      << ": list it in its manager's key table with its check";
    }
    return pendingRead;
}

}  // namespace KVT::Testing
