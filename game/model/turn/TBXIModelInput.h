#pragma once
// One player input (a move) of the turn model.
#include <string>

namespace TBX::Model {

class TBXIModelInput {
public:
    virtual ~TBXIModelInput() = default;
    virtual std::string GetReadableInputCode() const = 0;
    virtual std::string ToString() const = 0;
    // Equality by value.
    virtual bool EqualsValue(const TBXIModelInput& other) const = 0;
    // Copies another input's values into this one.
    virtual void PopulateWithData(const TBXIModelInput& data) = 0;
};

}  // namespace TBX::Model
