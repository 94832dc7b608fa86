#pragma once
// A configuration string that may differ between the free and the paid
// edition of an app. This app is always the free edition, so the scheme's
// value is the free one.
#include <cstdint>
#include <string>

namespace KVT::Common {

enum class KVTSchemeType : std::int32_t { Free = 0, Paid = 1 };

struct KVTSchemeStrings {
    std::string freeValue;

    static constexpr KVTSchemeType scheme = KVTSchemeType::Free;
    const std::string& schemeValue() const { return freeValue; }
};

}  // namespace KVT::Common
