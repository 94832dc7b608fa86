/*
 * Supplies fallback load and save steps that log a warning and transfer no data, so a stat kind
 * with progress to keep must override both.
 */
#include "meta/goals/KVTGoalStatBase.h"

#include "foundations/logging/KVTLogger.h"

namespace KVT::Goals {

// Reads nothing from the reader, so progressCurVal_ keeps its value.
void KVTGoalStatBase::LoadMyData(Common::KVTIStorageReader&) {
    Common::KVTLogger::LogWarning(
        "KVTStatBase.LoadMyData() - empty base class implementation called. The stat should "
        "override the KVTISaveable interface and not call the base class");
}

void KVTGoalStatBase::SaveMyData(Common::KVTIStorageWriter&) {
    Common::KVTLogger::LogWarning(
        "KVTStatBase.SaveMyData() - empty base class implementation called. The stat should "
        "override the KVTISaveable interface and not call the base class");
}

}  // namespace KVT::Goals
