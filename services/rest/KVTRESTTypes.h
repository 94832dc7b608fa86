#pragma once
// The vocabulary of the REST layer: request methods, how a request ended and
// the HTTP status codes under their usual names.
#include <string>

namespace KVT::Common {

enum class KVTRESTMethod : int {
    GET = 0,
    POST = 1,
    PUT = 2,
    DELETE = 3,
    HEAD = 4,
    OPTIONS = 5,
    PATCH = 6,
    MERGE = 7,
};

// Declared for callers; every request of the layer runs asynchronously.
enum class KVTRESTExecutionMethod : int { Async = 0, Sync = 1 };

// The layer itself produces only Completed and Error.
enum class KVTResponseStatus : int {
    None = 0,
    Completed = 1,
    Error = 2,
    TimedOut = 3,
    Aborted = 4
};

// An HTTP status code; a code outside the named list is kept as its number.
enum class KVTHttpStatusCode : int {
    Continue = 100,
    SwitchingProtocols = 101,
    OK = 200,
    Created = 201,
    Accepted = 202,
    NonAuthoritativeInformation = 203,
    NoContent = 204,
    ResetContent = 205,
    PartialContent = 206,
    MultipleChoices = 300,
    Ambiguous = 300,
    MovedPermanently = 301,
    Moved = 301,
    Found = 302,
    Redirect = 302,
    SeeOther = 303,
    RedirectMethod = 303,
    NotModified = 304,
    UseProxy = 305,
    TemporaryRedirect = 307,
    RedirectKeepVerb = 307,
    BadRequest = 400,
    Unauthorized = 401,
    PaymentRequired = 402,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    NotAcceptable = 406,
    ProxyAuthenticationRequired = 407,
    RequestTimeout = 408,
    Conflict = 409,
    Gone = 410,
    LengthRequired = 411,
    PreconditionFailed = 412,
    RequestEntityTooLarge = 413,
    RequestUriTooLong = 414,
    UnsupportedMediaType = 415,
    RequestedRangeNotSatisfiable = 416,
    ExpectationFailed = 417,
    UpgradeRequired = 426,
    InternalServerError = 500,
    NotImplemented = 501,
    BadGateway = 502,
    ServiceUnavailable = 503,
    GatewayTimeout = 504,
    HttpVersionNotSupported = 505,
};

// The member's name ("Completed"), or its number for one outside the list.
std::string ToString(KVTResponseStatus status);
// The first name of the code ("OK", "MultipleChoices"), or its number.
std::string ToString(KVTHttpStatusCode code);
std::string ToString(KVTRESTMethod method);

}  // namespace KVT::Common
