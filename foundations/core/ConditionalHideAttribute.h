#pragma once
#include <string>
#include <utility>

namespace KVT::Common {

// Scene-editor annotation: the field is hidden depending on another field's
// value. No behaviour at run time.
struct ConditionalHideAttribute {
    ConditionalHideAttribute(std::string conditionalSourceField, bool hideIfTrue,
                             std::string header)
        : ConditionalSourceField(std::move(conditionalSourceField)),
          HideIfTrue(hideIfTrue),
          Header(std::move(header)) {}

    std::string ConditionalSourceField;
    bool HideIfTrue = false;
    std::string Header;
};

}  // namespace KVT::Common
