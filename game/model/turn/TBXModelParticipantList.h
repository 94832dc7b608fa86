/*
 * Owns one record per seat and lends references to them by seat index.
 */
#pragma once
// The participants of one game by seat index; the game owns them.
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/model/turn/TBXIModelParticipantList.h"

namespace TBX::Model {

template <typename T>
class TBXModelParticipantList : public std::vector<std::unique_ptr<T>>,
                                public TBXIModelParticipantList {
public:
    using Base = std::vector<std::unique_ptr<T>>;
    using Base::Base;

    int Count() const override { return static_cast<int>(this->size()); }

    // The narrower return type needs T to derive from TBXIModelParticipant. The reference stays
    // valid only while its slot keeps the record.
    T& GetAtIndex(int index) const override {
        // An empty slot throws like a bad index, because dereferencing its null pointer would be
        // undefined.
        if (index < 0 || index >= Count() || !(*this)[static_cast<std::size_t>(index)]) {
            throw std::out_of_range("TBXModelParticipantList index out of range");
        }
        return *(*this)[static_cast<std::size_t>(index)];
    }
};

}  // namespace TBX::Model
