#pragma once
// A fixed-size 2-D array stored row by row: cell (x, y) is element
// x + y * width. Shapes keep their cell masks in one, boards their watered
// cells.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace KVT::Events::RoyalGarden {

template <typename T>
class KVT2DArray {
public:
    KVT2DArray() = default;
    // Sizes below 0 count as 0.
    KVT2DArray(std::int32_t width, std::int32_t height)
        : _width(width < 0 ? 0 : width),
          _height(height < 0 ? 0 : height),
          data(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), T{}) {}

    std::int32_t width() const { return _width; }
    std::int32_t height() const { return _height; }

    // Throws std::out_of_range outside the array.
    T Get(std::int32_t x, std::int32_t y) const { return data[Index(x, y)]; }
    void Set(std::int32_t x, std::int32_t y, T value) { data[Index(x, y)] = value; }
    bool Contains(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < _width && y < _height;
    }
    T SafeGetOrDefault(std::int32_t x, std::int32_t y, T defaultValue) const {
        return Contains(x, y) ? data[Flat(x, y)] : defaultValue;
    }
    void FillArrayWithValue(T value) { std::fill(data.begin(), data.end(), value); }
    std::int32_t GetValueCount(T value) const {
        std::int32_t n = 0;
        for (const T& v : data)
            if (v == value) ++n;
        return n;
    }
    const std::vector<T>& GetData() const { return data; }
    // Taken only with the same number of elements; otherwise nothing changes.
    void SetData(std::vector<T> values) {
        if (values.size() == data.size()) data = std::move(values);
    }
    static void CopyArrayData(KVT2DArray& copyTo, const KVT2DArray& copyFrom) {
        copyTo._width = copyFrom._width;
        copyTo._height = copyFrom._height;
        copyTo.data = copyFrom.data;
    }
    bool operator==(const KVT2DArray&) const = default;

private:
    std::size_t Flat(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(x) +
               static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
    }
    std::size_t Index(std::int32_t x, std::int32_t y) const {
        if (!Contains(x, y)) throw std::out_of_range("KVT2DArray index out of range");
        return Flat(x, y);
    }

    std::int32_t _width = 0;
    std::int32_t _height = 0;
    std::vector<T> data;
};

class KVT2DBoolArray : public KVT2DArray<bool> {
public:
    using KVT2DArray<bool>::KVT2DArray;
};

class KVT2DFloatArray : public KVT2DArray<float> {
public:
    using KVT2DArray<float>::KVT2DArray;
};

class KVT2DIntArray : public KVT2DArray<std::int32_t> {
public:
    using KVT2DArray<std::int32_t>::KVT2DArray;
    // Fewer elements first; then the first differing element; width and
    // height are not compared.
    int CompareTo(const KVT2DIntArray& other) const {
        const auto& a = GetData();
        const auto& b = other.GetData();
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        return 0;
    }
};

}  // namespace KVT::Events::RoyalGarden
