/*
 * Tracks a number in two parts: a stored bank and the pending best of the current game, whose sum
 * is compared with the target. Measures feed the pending part through SetPendingValue, and the end
 * of a game either banks it or wipes everything, depending on isProgressive. Suspending banks the
 * game as well, so resuming has to take that share out again.
 */
#include "meta/goals/KVTGoalStatInt.h"

#include <algorithm>

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Goals {

// Values of 5 and then 3 leave the pending maximum at 5, or at 3 with ignoreMaxValue. The total
// uses the maximum and not pendingValue.
void KVTGoalStatInt::SetPendingValue(std::int32_t v) {
    pendingValue = v;
    pendingMaxValue = ignoreMaxValue ? v : std::max(pendingMaxValue, v);
}

void KVTGoalStatInt::LockInMaxValueIntoStored() {
    // The pending part must be added before it is cleared; clearing it also means a second call
    // adds nothing.
    storedValue += pendingMaxValue;
    ResetPendingProgress();
}

void KVTGoalStatInt::GameOver() {
    if (isProgressive) {
        LockInMaxValueIntoStored();
    } else {
        ResetGoalStatProgress();
    }
}

void KVTGoalStatInt::ResumeSuspendedGoalProgressIfNeeded(const KVTIGoalGameLogic* logic) {
    if (!isProgressive) {
        ResetGoalStatProgress();
        return;
    }
    // With 12 banked and a resumed game that measures 4, the bank drops to 8 and the total stays
    // 12. If the game measures more than was banked, the clamp keeps the bank at 0. Evaluate has
    // to run before the subtraction, because it refills pendingMaxValue.
    const std::int32_t banked = storedValue;
    ResetPendingProgress();
    Evaluate(logic);
    // The resumed game is measured again, so its part leaves the bank.
    storedValue = std::max(0, banked - pendingMaxValue);
}

void KVTGoalStatInt::ResetGoalStatProgress() {
    storedValue = 0;
    ResetPendingProgress();
}

std::string KVTGoalStatInt::TargetText(std::int32_t target) const {
    if (useWrittenOutNumber) {
        return Content::KVTLocalization::GetWrittenOutFormForInt(target, true, false);
    }
    return Content::LocalizationExtensions::ToDelimitedString(target);
}

void KVTGoalStatInt::GetDescriptionFormatParams(std::vector<std::string>& list) const {
    list.push_back(TargetText(backingLogicalOp.storedRhs));
}

namespace {
// A counter saved negative (a damaged save) loads as 0.
std::int32_t ReadCounter(Common::KVTIStorageReader& reader, std::string_view key) {
    const std::int32_t v = reader.GetInt(key, 0);
    if (v >= 0) return v;
    Common::KVTLogger::LogWarningFormat("A goal stat's saved {0} was negative and loads as 0.",
                                        std::string(key));
    return 0;
}
}  // namespace

// pendingValue is not saved: the total needs only the bank and the pending maximum.
void KVTGoalStatInt::LoadMyData(Common::KVTIStorageReader& reader) {
    storedValue = ReadCounter(reader, STORED_VALUE_KEY);
    pendingMaxValue = ReadCounter(reader, PENDING_MAX_KEY);
}

void KVTGoalStatInt::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt(STORED_VALUE_KEY, storedValue);
    writer.SetInt(PENDING_MAX_KEY, pendingMaxValue);
}

}  // namespace KVT::Goals
