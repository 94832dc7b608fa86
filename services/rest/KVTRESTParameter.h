#pragma once
// One parameter of a REST request: a header, the body or a query field.
#include <optional>
#include <string>
#include <utility>

namespace KVT::Common {

struct KVTRESTParameter {
    enum class KVTParameterType : int {
        // A request header with the parameter's name and text.
        HttpHeader = 0,
        // The request body, honoured only for POST; `name` is its content type.
        UploadData = 1,
        // A query field name=text, both percent-encoded.
        QueryString = 2,
    };

    KVTRESTParameter() = default;
    KVTRESTParameter(std::string argName, std::optional<std::string> argValue,
                     KVTParameterType argType)
        : name(std::move(argName)), value(std::move(argValue)), type(argType) {}

    // The value's text form: an absent value is sent as the empty text.
    std::string Text() const { return value.value_or(std::string()); }

    std::string name;
    std::optional<std::string> value;
    KVTParameterType type = KVTParameterType::HttpHeader;
};

}  // namespace KVT::Common
