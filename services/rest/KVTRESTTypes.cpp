/*
 * Gives the REST layer's enum values as text for logs and messages. All three overloads return the
 * enumerator's name, or the decimal number when a cast has produced a value outside the list. The
 * two small enums use a switch and the status codes a table search.
 */
#include "services/rest/KVTRESTTypes.h"

#include <utility>

namespace KVT::Common {

std::string ToString(KVTResponseStatus status) {
    // Without a default label, compilers that check enum switches can report an enumerator added
    // later and left out here. Values outside the enum leave the switch and reach the numeric
    // return.
    switch (status) {
        case KVTResponseStatus::None:
            return "None";
        case KVTResponseStatus::Completed:
            return "Completed";
        case KVTResponseStatus::Error:
            return "Error";
        case KVTResponseStatus::TimedOut:
            return "TimedOut";
        case KVTResponseStatus::Aborted:
            return "Aborted";
    }
    return std::to_string(static_cast<int>(status));
}

std::string ToString(KVTHttpStatusCode code) {
    // A table with one row per number settles the aliases: Found and Redirect are both 302, and
    // the text is "Found". A switch naming both would not compile, since its labels would repeat.
    // A code added to the enum needs a row here, or it prints as a number.
    static constexpr std::pair<int, const char*> kNames[] = {
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {307, "TemporaryRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {426, "UpgradeRequired"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
    };
    const int value = static_cast<int>(code);
    // The search runs from the top and stops at the first match, so 404 gives "NotFound", whereas
    // 418 has no row and gives "418".
    for (const auto& [number, name] : kNames) {
        if (number == value) return name;
    }
    return std::to_string(value);
}

std::string ToString(KVTRESTMethod method) {
    // The names match the HTTP verbs letter for letter. A value such as 9, which has no
    // enumerator, comes back as "9".
    switch (method) {
        case KVTRESTMethod::GET:
            return "GET";
        case KVTRESTMethod::POST:
            return "POST";
        case KVTRESTMethod::PUT:
            return "PUT";
        case KVTRESTMethod::DELETE:
            return "DELETE";
        case KVTRESTMethod::HEAD:
            return "HEAD";
        case KVTRESTMethod::OPTIONS:
            return "OPTIONS";
        case KVTRESTMethod::PATCH:
            return "PATCH";
        case KVTRESTMethod::MERGE:
            return "MERGE";
    }
    return std::to_string(static_cast<int>(method));
}

}  // namespace KVT::Common
