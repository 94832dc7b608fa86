#pragma once
// The chooser of the card winning animation of each won game, the cache of
// the next one, and the store of the animations a player has unlocked, pack
// by pack (saved locally only while the game collects them; exported to and
// merged from the cloud copy always).
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundations/containers/KVTWeightedList.h"
#include "foundations/core/KVTISaveable.h"
#include "game/base/services/KVTILogicCloudData.h"
#include "game/base/winning/KVTWinningAnimationsList.h"

namespace KVT::Common {

// The game logic owns one (KVTGameLogic::winningAnimations): it caches the
// next win's animation here when a deal has finished, takes it for the won
// game's steps and clears it then.
class KVTWinningAnimations : public KVTISaveable, public KVTILogicCloudData {
public:
    static constexpr const char* UNLOCKED_WINNING_ANIMATIONS_KEY = "UNLOCKED_WINNING_ANIMATIONS";
    static constexpr char UNLOCKED_WINNING_ANIMATIONS_DELIMITER = ',';
    static constexpr const char* NUM_WINS_SINCE_LAST_WINNING_ANIMATION_UNLOCK_KEY =
        "NUM_WINS_SINCE_LAST_WINNING_ANIMATION_UNLOCK";
    static constexpr const char* HAS_SHOWN_WINNING_ANIMATION_COLLECTION_NEW_FEATURE_PROMPT_KEY =
        "HAS_SHOWN_WINNING_ANIMATION_COLLECTION_NEW_FEATURE_PROMPT";
    static constexpr const char* HAS_SHOWN_WINNING_ANIMATION_COLLECTION_POPUP_KEY =
        "HAS_SHOWN_WINNING_ANIMATION_COLLECTION_POPUP";

    using ObjectPtr = KVTWinningAnimationsList::ObjectPtr;
    using AnimationPtr = std::shared_ptr<KVTWinningAnimationBase>;
    using Foundations = std::vector<KVTCardStack*>;

    // Whether the game collects animations; this game does not.
    std::function<bool()> isCollecting = [] { return false; };

    // The list of the data file given at construction, or the built-in one.
    explicit KVTWinningAnimations(std::shared_ptr<KVTWinningAnimationsList> list = nullptr);

    // Takes the list given at construction.
    virtual void Initialize() { Initialize(winningAnimationsList_); }
    void Initialize(std::shared_ptr<KVTWinningAnimationsList> list);
    // A new weighted list over the given animation objects.
    void SetWinningAnimationObjects(const std::vector<ObjectPtr>& objects);
    const KVTWeightedList<ObjectPtr>& weightedWinningAnimations() const { return weighted_; }
    const std::vector<KVTWinningAnimationPack>& winningAnimationPacks() const;

    void CacheWinningAnimation(const Foundations* foundations, KVTDeck* deck,
                               Engine::Rect playfieldRect, Engine::Rect screenRect,
                               Engine::Rect cardRect);
    // Never answers null: an empty list plays the triangle path.
    AnimationPtr CreateRandomAnimation(const Foundations* foundations, KVTDeck* deck,
                                       Engine::Rect playfieldRect, Engine::Rect screenRect,
                                       Engine::Rect cardRect);
    void ClearCachedAnimation();
    // A debug hook for choosing the next animation by its index; this build
    // has no debug menu that picks one, so it changes nothing.
    void DebugSetNextWinningAnimationCached(std::int32_t index, const Foundations* foundations,
                                            KVTDeck* deck, Engine::Rect playfieldRect,
                                            Engine::Rect screenRect, Engine::Rect cardRect) {
        (void)index, (void)foundations, (void)deck, (void)playfieldRect, (void)screenRect,
            (void)cardRect;
    }
    AnimationPtr cachedAnimation;
    std::string cachedAnimationName;

    bool HandleWinningAnimationPlayed(const std::string& name);
    bool HasWinningAnimationBeenCollected(const std::string& name) const {
        return unlocked_.count(name) != 0;
    }
    std::int32_t GetCurrentWinningAnimationPackIndex() const;
    std::vector<ObjectPtr> GetUncollectedWinningAnimationsForPackIndex(std::int32_t pack) const;
    std::int32_t GetWinningAnimationPackIndexWithAnimation(const std::string& name) const;
    std::int32_t GetPackIndexForPackName(const std::string& packName) const;
    std::string GetAnimationPacksCollectedDescription() const;
    std::string GetWinningAnimationsCollectedDescription() const;
    void RestoreAllAnimsUpToPack(std::int32_t packCount);
    virtual std::int32_t numWinsToGuaranteeNewWinningAnimationUnlock() const { return 10; }

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveFreeToGallionCloudData(KVTIStorageWriter& writer) override;
    void MergeNewDataFromCloud(KVTIStorageReader& newData, KVTIStorageReader& prevData) override;
    void ResetPlayerAccountData() override;

    const std::set<std::string>& unlockedWinningAnimations() const { return unlocked_; }
    std::int32_t numWinsSinceLastWinningAnimationUnlock = 0;
    bool hasShownWinningAnimationCollectionNewFeaturePrompt = false;
    bool hasShownWinningAnimationCollectionPopup = false;
    bool sortCardsAceToKing = false;
    // The last animation the chooser built: "<name>(<family>)<details>".
    static std::string lastAnimationPlayedDescription;

private:
    std::string UnlockedText() const;
    void AddUnlockedText(const std::string& text);

    std::shared_ptr<KVTWinningAnimationsList> winningAnimationsList_;
    KVTWeightedList<ObjectPtr> weighted_;
    std::set<std::string> unlocked_;
    bool hasAdjustedWeightsForGame_ = false;
};

}  // namespace KVT::Common
