#pragma once
// The in-memory typed key-value store behind both storage interfaces: the
// app's save store is one, cloud copies being merged are others, and features
// use bare ones as empty readers or scratch storage.
#include <string>
#include <string_view>
#include <utility>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTStorageDictionary.h"

namespace KVT::Common {

class KVTDictionaryStorage : public KVTIStorageReader, public KVTIStorageWriter {
public:
    KVTDictionaryStorage() = default;
    ~KVTDictionaryStorage() override = default;

    // Reads. Absence gives the default silently; an entry of another kind
    // gives the default after a logged error.
    bool GetBool(std::string_view key, bool defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    std::uint32_t GetUInt(std::string_view key, std::uint32_t defaultValue) const override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const override;
    std::uint64_t GetULong(std::string_view key, std::uint64_t defaultValue) const override;
    std::optional<std::string> GetString(std::string_view key,
                                         std::optional<std::string> defaultValue) const override;
    // Stored as the date's 64-bit form in a 64-bit integer; a form outside
    // year 1 to 9999 gives the default.
    System::DateTime GetDateTime(std::string_view key,
                                 System::DateTime defaultValue) const override;
    bool HasKey(std::string_view key) const override;

    void SetBool(std::string_view key, bool value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetUInt(std::string_view key, std::uint32_t value) override;
    void SetLong(std::string_view key, std::int64_t value) override;
    void SetULong(std::string_view key, std::uint64_t value) override;
    void SetString(std::string_view key, std::optional<std::string_view> value) override;
    void SetDateTime(std::string_view key, System::DateTime value) override;

    // The prefix is removed again also when the object's operation throws.
    void LoadMyDataWithPrefix(KVTISaveable& objectToLoad, std::string_view keyPrefix) override;
    void SaveMyDataWithPrefix(KVTISaveable& objectToSave, std::string_view keyPrefix) override;
    template <typename Action>
    void ExecuteWithPrefix(std::string_view prefix, Action&& action) {
        PrefixScope scope(*this, prefix);
        std::forward<Action>(action)();
    }
    // Prefixes nest by plain concatenation.
    void AddKeyPrefix(std::string_view prefix) override;
    // Cuts `prefix` off the end of the current prefix; ignored when the current
    // prefix does not end with it.
    void RemoveKeyPrefix(std::string_view prefix) override;
    std::string GetKeyWithCurrPrefix(std::string_view key) const;

    // Stores the value under the prefixed key, replacing any earlier value;
    // a value of no kind (std::monostate) stores nothing and gives false.
    virtual bool SetValue(std::string_view key, KVTStorageValue value);
    // Removes the key exactly as given, without the current prefix.
    virtual void DeleteKey(std::string_view key);
    // Removes every entry; the prefix and the last written key stay.
    virtual void DeleteAll();

    const KVTStorageDictionary& GetDictionary() const { return dictionary; }
    // The full key of the last successful write.
    const std::string& lastKeyWrittenTo() const { return _lastKeyWrittenTo; }

protected:
    KVTStorageDictionary dictionary;
    std::string currKeyPrefix;
    std::string _lastKeyWrittenTo;

private:
    class PrefixScope {
    public:
        PrefixScope(KVTDictionaryStorage& s, std::string_view p) : storage_(s), prefix_(p) {
            storage_.AddKeyPrefix(prefix_);
        }
        ~PrefixScope() { storage_.RemoveKeyPrefix(prefix_); }
        PrefixScope(const PrefixScope&) = delete;
        PrefixScope& operator=(const PrefixScope&) = delete;

    private:
        KVTDictionaryStorage& storage_;
        std::string prefix_;
    };

    template <typename T>
    T GetValue(std::string_view key, T defaultValue) const;
    // The prefixed key; valid until the next call.
    std::string_view PrefixedKey(std::string_view key) const;

    mutable std::string keyScratch_;
};

}  // namespace KVT::Common
