#pragma once
// One text key inside data assets and screen templates. Only the raw key is
// stored; after loading it is split into the three sets, each set by itself.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "content/localization/LocKey.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Content {

class LocString {
public:
    std::int32_t serializedLocId = 0;
    LocKey::KVT kvtLocKey = LocKey::KVT::INVALID_KEY;
    LocKey::Game gameLocKey = LocKey::Game::INVALID_KEY;
    LocKey::TBX tbxLocKey = LocKey::TBX::INVALID_KEY;

    LocString() = default;
    explicit LocString(LocKey::KVT key);
    explicit LocString(LocKey::TBX key);
    explicit LocString(LocKey::Game key);
    // As read from data: the raw key, split by set.
    static LocString FromSerialized(std::int32_t raw);
    void OnAfterDeserialize();

    bool IsValid() const;
    LocKey::KVT KVTKey() const { return kvtLocKey; }
    LocKey::TBX TBXKey() const { return tbxLocKey; }
    LocKey::Game GameKey() const { return gameLocKey; }
    // The first non-zero key as raw value and set (framework, card-game, game);
    // the game set with 0 when there is none.
    std::int32_t FirstKey(LocKey::Type& type) const;

    // The translated text; with arguments, formatted with them (invariant).
    std::string Get() const;
    std::string Get(std::span<const std::string> args) const;
    template <typename... Args>
    std::string GetWith(const Args&... args) const {
        const std::string texts[] = {Common::ToFormatText(args)...};
        return Get(std::span<const std::string>(texts, sizeof...(Args)));
    }
    std::string GetEnglish() const;
    std::string GetEnglish(std::span<const std::string> args) const;

    static LocKey::KVT IdAsKVTKey(std::int32_t raw);
    static LocKey::TBX IdAsTBXKey(std::int32_t raw);
    static LocKey::Game IdAsGameKey(std::int32_t raw);
    // "KVT.NAME", else "Game.NAME", else "TBX.NAME", else the decimal number.
    static std::string GetKeyName(std::int32_t raw);
    // The name in one set; logs and gives the empty text when it is not there.
    static std::string GetKeyName(std::int32_t raw, LocKey::Type type);
    static std::vector<std::int32_t> GetKVTEnumVals();
    static bool AreKVTEnumsDifferent(std::span<const std::int32_t> values);
};

}  // namespace KVT::Content
