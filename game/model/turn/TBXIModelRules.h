#pragma once
// The rules options of one game of the turn model.
#include <memory>

namespace TBX::Model {

class TBXIModelRules {
public:
    virtual ~TBXIModelRules() = default;
    virtual bool IsValid() const = 0;
    // A new rules object, independent of this one.
    virtual std::unique_ptr<TBXIModelRules> Copy() const = 0;
};

}  // namespace TBX::Model
