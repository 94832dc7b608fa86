#pragma once
// Reads little-endian values from a byte buffer it does not own, like the usual
// binary reader over a stream: a read past the end throws std::out_of_range and
// moves nothing (the safe reads of StreamExtensions test the length first).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace KVT::Common {

class KVTBinaryReader {
public:
    explicit KVTBinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    explicit KVTBinaryReader(std::string_view bytes)
        : bytes_(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) {}

    std::size_t Length() const { return bytes_.size(); }
    std::size_t Position() const { return position_; }
    void Seek(std::size_t position) {
        position_ = position < bytes_.size() ? position : bytes_.size();
    }
    std::size_t Remaining() const { return bytes_.size() - position_; }

    std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
    bool ReadBoolean() { return Read<std::uint8_t>() != 0; }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(Read<std::uint32_t>()); }
    std::uint32_t ReadUInt32() { return Read<std::uint32_t>(); }
    float ReadSingle() { return std::bit_cast<float>(Read<std::uint32_t>()); }
    double ReadDouble() { return std::bit_cast<double>(Read<std::uint64_t>()); }

private:
    template <typename U>
    U Read() {
        if (Remaining() < sizeof(U))
            throw std::out_of_range("Unable to read beyond the end of the stream.");
        U value = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i)
            value |= static_cast<U>(static_cast<U>(bytes_[position_ + i]) << (8 * i));
        position_ += sizeof(U);
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace KVT::Common
