#pragma once
// An indexable, countable list of inputs. Input objects are shared between
// lists: a copy holds the same objects.
#include <memory>

#include "game/model/turn/TBXIModelInput.h"

namespace TBX::Model {

class TBXIModelInputList {
public:
    virtual ~TBXIModelInputList() = default;
    virtual int Count() const = 0;
    // The input at the index; an index outside the list throws std::out_of_range.
    virtual std::shared_ptr<TBXIModelInput> GetAtIndex(int index) const = 0;
    // A new list with the same input objects in the same order.
    virtual std::unique_ptr<TBXIModelInputList> Copy() const = 0;
};

}  // namespace TBX::Model
