/*
 * Writes the error log for stored lists, keeping the logger out of the template header.
 */
#include "events/framework/KVTEventStoredList.h"

#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::StoredList {

void ReportMissingEntries(std::string_view what, std::int32_t count, std::int32_t found) {
    Common::KVTLogger::LogErrorFormat("{0}: {1} entries listed, {2} stored; the rest is ignored.",
                                      what, count, found);
}

// ForEachStored does not call this; an entry refused inside its load callback still counts as
// found.
void ReportRefusedEntry(std::string_view what, std::int32_t index, std::string_view reason) {
    Common::KVTLogger::LogErrorFormat("{0}: entry {1} is left out ({2}).", what, index, reason);
}

}  // namespace KVT::Events::StoredList
