/*
 * Builds the outcome of a request from a finished transfer, a refusal message or a transfer that
 * was not created, and renders it as masked log text. The factories set `errorMessage` on failure
 * and leave it unset on success, and ToString picks its layout by that field.
 */
#include "services/rest/KVTRESTResponse.h"

#include <array>
#include <utility>

#include "engine/net/HttpResponse.h"
#include "foundations/util/KVTTextFormat.h"
#include "services/rest/KVTRESTRedaction.h"

namespace KVT::Common {

KVTRESTResponse KVTRESTResponse::FromTransfer(const Engine::Net::HttpResponse& transfer,
                                              std::string url) {
    using Engine::Net::HttpResult;
    KVTRESTResponse r;
    r.targetUrl = std::move(url);
    r.content = transfer.body;
    r.statusCode = static_cast<KVTHttpStatusCode>(transfer.status);
    // Both conditions are needed: a transfer can complete and still carry a refusal. A 302 counts
    // as Completed, while a 404 becomes Error with the message "HTTP/1.1 404".
    if (transfer.result == HttpResult::Completed && transfer.status < 400) {
        r.responseStatus = KVTResponseStatus::Completed;
    } else {
        // A time-out keeps its own status: callers retry sooner after one.
        r.responseStatus = transfer.result == HttpResult::TimedOut ? KVTResponseStatus::TimedOut
                                                                   : KVTResponseStatus::Error;
        r.errorMessage = transfer.result == HttpResult::Completed
                             ? "HTTP/1.1 " + std::to_string(transfer.status)
                             : transfer.error;
    }
    return r;
}

KVTRESTResponse KVTRESTResponse::FromMessage(std::string message) {
    KVTRESTResponse r;
    r.errorMessage = std::move(message);
    r.responseStatus = KVTResponseStatus::Error;
    r.statusCode = KVTHttpStatusCode::Unauthorized;
    r.failedBeforeTransfer = true;
    return r;
}

// Unlike FromMessage, this gives 400 and leaves `failedBeforeTransfer` false.
KVTRESTResponse KVTRESTResponse::FromMissingTransfer() {
    KVTRESTResponse r;
    r.errorMessage = "Web request was null";
    r.responseStatus = KVTResponseStatus::Error;
    r.statusCode = KVTHttpStatusCode::BadRequest;
    return r;
}

std::string KVTRESTResponse::ToString() const {
    const std::string url = KVTRESTRedaction::RedactUrl(targetUrl.value_or(std::string()));
    const std::string body = KVTRESTRedaction::RedactContent(content);
    // The qualifier is required: inside this member, a plain ToString would find the member itself
    // and hide the namespace's overloads.
    const std::string status = Common::ToString(responseStatus);
    const std::string code = Common::ToString(statusCode);
    // The argument order must follow the placeholders: {3} is the body in the plain format but the
    // error in the other, where the body moves to {4}. An empty message counts as none.
    if (!errorMessage || errorMessage->empty()) {
        const std::array<std::string, 4> args{status, code, url, body};
        return FormatCompositeLenient(RESPONSE_STRING_FORMAT, args);
    }
    const std::array<std::string, 5> args{status, code, url, *errorMessage, body};
    return FormatCompositeLenient(RESPONSE_STRING_ERROR_FORMAT, args);
}

}  // namespace KVT::Common
