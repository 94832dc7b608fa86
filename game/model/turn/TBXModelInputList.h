/*
 * Keeps inputs of one concrete class in a vector and also presents them through the class-neutral
 * list interface. T must derive from TBXIModelInput, or the pointer conversion in GetAtIndex does
 * not compile.
 */
#pragma once
// A growable list of one game's inputs, shared by pointer.
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/model/turn/TBXIModelInputList.h"

namespace TBX::Model {

template <typename T>
class TBXModelInputList : public std::vector<std::shared_ptr<T>>, public TBXIModelInputList {
public:
    using Base = std::vector<std::shared_ptr<T>>;
    using Base::Base;

    int Count() const override { return static_cast<int>(this->size()); }

    std::shared_ptr<TBXIModelInput> GetAtIndex(int index) const override {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("TBXModelInputList index out of range");
        }
        // The converted pointer co-owns the stored input, so a change made through it shows in
        // each list holding that object.
        return (*this)[static_cast<std::size_t>(index)];
    }

    std::unique_ptr<TBXIModelInputList> Copy() const override {
        return std::make_unique<TBXModelInputList<T>>(*this);
    }
};

}  // namespace TBX::Model
