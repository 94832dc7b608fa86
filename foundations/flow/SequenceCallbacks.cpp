#include "foundations/flow/SequenceCallbacks.h"

#include "foundations/logging/KVTLogger.h"

namespace KVT::Sequences::Detail {

void ReportCallbackFailure() {
    Common::KVTLogger::LogCurrentException("InvokeNullCheck",
                                           "Exception thrown by the delegate of the invocation.");
}

}  // namespace KVT::Sequences::Detail
