/*
 * Ranks rewards within a channel and decides when one has run out. Expiry dates are held in
 * universal time, and both clocks are compared in it. A reward that does not expire ignores dates
 * altogether: none is set, loaded or saved.
 */
#include "meta/rewards/TBXUnlockableReward.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTServerTimeManager.h"

namespace TBX::Rewards {

using KVT::System::DateTime;

// Priorities 2 and 5 give -3, so 2 ranks first; -1 against 0 gives 1, and -1 against -4 gives 0, a
// tie.
int TBXUnlockableReward::CompareTo(const TBXUnlockableReward* other) const {
    if (!other) return -1;
    const std::int32_t mine = rewardPriority(), theirs = other->rewardPriority();
    if (mine < 0 || theirs < 0) {
        if (mine >= 0) return -1;
        return theirs >= 0 ? 1 : 0;
    }
    // Both values are non-negative here, so the subtraction cannot overflow.
    return mine - theirs;
}

bool TBXUnlockableReward::isExpired() const {
    if (!_doesExpire) return false;
    if (_usesServerTime) {
        const auto* server = KVT::Common::KVTServerTimeManager::instance();
        if (!server || !server->IsServerTimeAvailableAndTrusted()) return false;
        // The moment of expiry itself already counts as expired. So does the zero date, which lies
        // before any real time.
        return server->currentTime().ToUniversalTime() >= _expirationTime;
    }
    return KVT::Common::KVTDateTime::UtcNow() >= _expirationTime;
}

void TBXUnlockableReward::SetExpirationTime(DateTime date) {
    if (!_doesExpire) return;
    _expirationTime = date.ToUniversalTime();
}

void TBXUnlockableReward::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    if (_doesExpire) _expirationTime = reader.GetDateTime(EXPIRATION_TIME_KEY, DateTime());
}

void TBXUnlockableReward::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    if (_doesExpire) writer.SetDateTime(EXPIRATION_TIME_KEY, _expirationTime);
}

}  // namespace TBX::Rewards
