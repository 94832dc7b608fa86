/*
 * Stores only the address of the vector and wraps the vector's own iterators, so making a range
 * copies no elements and the vector must outlive it. Adding or removing elements during a loop can
 * invalidate the iterators, as with std::vector itself. A const range still hands out mutable
 * references, because constness stops at the unique_ptr.
 */
#pragma once
// Iterates a vector of unique_ptr as references to the pointees, without
// exposing the owning pointers.
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace Engine {

template <typename T>
class PointerRange {
public:
    using Storage = std::vector<std::unique_ptr<T>>;

    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Iterator() = default;
        explicit Iterator(typename Storage::const_iterator it) : it_(it) {}
        // Goes through the unique_ptr to the object, so the entry must not be null.
        T& operator*() const { return **it_; }
        T* operator->() const { return it_->get(); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator t = *this;
            ++it_;
            return t;
        }
        bool operator==(const Iterator& o) const { return it_ == o.it_; }

    private:
        typename Storage::const_iterator it_;
    };

    explicit PointerRange(const Storage& s) : storage_(&s) {}
    Iterator begin() const { return Iterator(storage_->begin()); }
    Iterator end() const { return Iterator(storage_->end()); }
    std::size_t size() const { return storage_->size(); }
    bool empty() const { return storage_->empty(); }
    // Not bounds-checked, unlike Object::Child, which uses at().
    T& operator[](std::size_t i) const { return *(*storage_)[i]; }

private:
    const Storage* storage_;
};

}  // namespace Engine
