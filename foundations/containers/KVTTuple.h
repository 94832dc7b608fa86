#pragma once
// The system's pair of two items with value equality, a hash and a text form.
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>

#include "foundations/util/KVTTextFormat.h"

namespace KVT::Common {

namespace TupleDetail {

// Item equality is the item type's own; for floats a NaN equals a NaN, as the
// pair is used as a key and must equal itself.
template <typename T>
bool ItemEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

// A 32-bit hash of one item: integers and enumerations hash to their value (64-bit
// ones fold their halves), floats to their bit pattern (all zeros and all NaNs
// alike), types with GetHashCode() to that, anything else to std::hash.
template <typename T>
std::int32_t ItemHash(const T& v) {
    if constexpr (std::is_enum_v<T>) {
        return ItemHash(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (sizeof(T) <= 4) {
            return static_cast<std::int32_t>(v);
        } else {
            const auto u = static_cast<std::uint64_t>(v);
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(u) ^
                                             static_cast<std::uint32_t>(u >> 32));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (v == 0) return 0;
        const T canonical = std::isnan(v) ? std::numeric_limits<T>::quiet_NaN() : v;
        if constexpr (sizeof(T) == 4) {
            return static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(canonical));
        } else {
            return ItemHash(std::bit_cast<std::uint64_t>(canonical));
        }
    } else if constexpr (requires {
                             { v.GetHashCode() } -> std::convertible_to<std::int32_t>;
                         }) {
        return v.GetHashCode();
    } else {
        return static_cast<std::int32_t>(std::hash<T>{}(v));
    }
}

}  // namespace TupleDetail

template <typename T1, typename T2>
class KVTTuple {
public:
    KVTTuple() : item1(), item2() {}
    KVTTuple(T1 argItem1, T2 argItem2) : item1(std::move(argItem1)), item2(std::move(argItem2)) {}
    virtual ~KVTTuple() = default;
    KVTTuple(const KVTTuple&) = default;
    KVTTuple(KVTTuple&&) = default;
    KVTTuple& operator=(const KVTTuple&) = default;
    KVTTuple& operator=(KVTTuple&&) = default;

    // item2 is compared only when item1 matched.
    bool Equals(const KVTTuple& other) const {
        return TupleDetail::ItemEquals(item1, other.item1) &&
               TupleDetail::ItemEquals(item2, other.item2);
    }
    // An absent pair equals nothing.
    bool Equals(const KVTTuple* other) const { return other != nullptr && Equals(*other); }
    // A value of any other type, pairs of other item types included, is never equal;
    // a class derived from this pair compares as a pair.
    template <typename Other>
    requires(!std::is_base_of_v<KVTTuple, Other> &&
             !std::is_pointer_v<Other>) bool Equals(const Other&) const {
        return false;
    }

    // The operators on possibly absent pairs: absent is never equal, and two absent
    // pairs are unequal.
    static bool op_Equality(const KVTTuple* argTupleA, const KVTTuple* argTupleB) {
        return argTupleA != nullptr && argTupleB != nullptr && argTupleA->Equals(*argTupleB);
    }
    static bool op_Inequality(const KVTTuple* argTupleA, const KVTTuple* argTupleB) {
        return argTupleA == nullptr || argTupleB == nullptr || !argTupleA->Equals(*argTupleB);
    }
    friend bool operator==(const KVTTuple& a, const KVTTuple& b) { return a.Equals(b); }

    virtual std::int32_t GetHashCode() const {
        return TupleDetail::ItemHash(item1) ^ TupleDetail::ItemHash(item2);
    }

    // "[<1, 2>": opened by a square and an angle bracket, closed by the angle alone.
    virtual std::string ToString() const {
        return FormatLenient("[<{0}, {1}>", ToFormatText(item1), ToFormatText(item2));
    }

    T1 item1;
    T2 item2;
};

}  // namespace KVT::Common

template <typename T1, typename T2>
struct std::hash<KVT::Common::KVTTuple<T1, T2>> {
    std::size_t operator()(const KVT::Common::KVTTuple<T1, T2>& t) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(t.GetHashCode()));
    }
};
