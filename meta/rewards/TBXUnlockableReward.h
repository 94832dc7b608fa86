#pragma once
// A reward that can run out: a text key, whether and by which clock it
// expires, its expiry date (run-time state kept on the asset itself), and a
// channel and priority that group and rank the unlocked rewards of one kind.
// Rewards of a channel rank by priority: a smaller non-negative priority
// first, every negative priority after all non-negative ones.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace TBX::Rewards {

class TBXUnlockableReward : public KVT::Common::KVTISaveable {
public:
    static constexpr std::string_view EXPIRATION_TIME_KEY = "ExpirationTime";

    ~TBXUnlockableReward() override = default;

    const std::string& rewardKey() const { return _rewardKey; }
    bool doesExpire() const { return _doesExpire; }
    KVT::System::DateTime expirationTimeUTC() const { return _expirationTime; }

    // Below 0 when this reward ranks before the other (always before none).
    virtual int CompareTo(const TBXUnlockableReward* other) const;
    virtual std::string rewardChannel() const { return {}; }
    virtual std::int32_t rewardPriority() const { return -1; }
    virtual bool allowMultipleUnlockedRewardsInChannel() const { return true; }
    // Only an expiring reward stores (and reads) its expiry.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    // A copy of the asset with its own run-time state (a cloud copy is read
    // into one).
    virtual std::shared_ptr<TBXUnlockableReward> Clone() const = 0;

    // False for a reward that does not expire; a server-time reward never
    // expires while the server time is not there or not trusted.
    bool isExpired() const;
    // Only for an expiring reward; a date of unspecified kind counts as local.
    void SetExpirationTime(KVT::System::DateTime date);
    // The zero date: no expiry set.
    void ClearExpirationTime() { _expirationTime = KVT::System::DateTime(); }

    std::string _rewardKey;
    bool _doesExpire = false;
    bool _usesServerTime = false;

private:
    KVT::System::DateTime _expirationTime;
};

}  // namespace TBX::Rewards
