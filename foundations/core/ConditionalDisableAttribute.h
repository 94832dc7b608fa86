#pragma once
#include <string>
#include <utility>

namespace KVT::Common {

// Scene-editor annotation: the field is disabled depending on another field's
// value. No behaviour at run time.
struct ConditionalDisableAttribute {
    explicit ConditionalDisableAttribute(std::string conditionalSourceField)
        : ConditionalSourceField(std::move(conditionalSourceField)) {}

    std::string ConditionalSourceField;
};

}  // namespace KVT::Common
