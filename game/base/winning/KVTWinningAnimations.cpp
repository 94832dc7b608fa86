/*
 * Draws an animation for a win, holds it until it is cleared, and records its name as unlocked
 * when told that it was played. Draws use the weighted list, which Initialize fills and the
 * constructor does not, so Initialize has to come first. While isCollecting answers true, the
 * packs, the set of unlocked names and a win counter steer the draw instead. The save, load and
 * cloud methods exchange that same set as one delimited text.
 */
#include "game/base/winning/KVTWinningAnimations.h"

#include "foundations/extensions/ListExtensions.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/winning/KVTWinningAnimationPath.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

// Shared by all instances and written when an animation is built, which for a cached one is before
// it plays.
std::string KVTWinningAnimations::lastAnimationPlayedDescription;

KVTWinningAnimations::KVTWinningAnimations(std::shared_ptr<KVTWinningAnimationsList> list)
    : winningAnimationsList_(list ? std::move(list) : KVTWinningAnimationsList::Default()) {}

void KVTWinningAnimations::Initialize(std::shared_ptr<KVTWinningAnimationsList> list) {
    // A null list leaves the current list and weights as they are.
    if (!list) return;
    winningAnimationsList_ = std::move(list);
    SetWinningAnimationObjects(winningAnimationsList_->winningAnimationObjects());
}

void KVTWinningAnimations::SetWinningAnimationObjects(const std::vector<ObjectPtr>& objects) {
    weighted_ = KVTWeightedList<ObjectPtr>(objects);
}

const std::vector<KVTWinningAnimationPack>& KVTWinningAnimations::winningAnimationPacks() const {
    return winningAnimationsList_->winningAnimationPacks();
}

void KVTWinningAnimations::CacheWinningAnimation(const Foundations* foundations, KVTDeck* deck,
                                                 Engine::Rect playfieldRect,
                                                 Engine::Rect screenRect, Engine::Rect cardRect) {
    // Repeated calls keep the first draw until ClearCachedAnimation, so animation and name stay a
    // pair.
    if (cachedAnimation) return;
    cachedAnimation = CreateRandomAnimation(foundations, deck, playfieldRect, screenRect, cardRect);
}

KVTWinningAnimations::AnimationPtr KVTWinningAnimations::CreateRandomAnimation(
    const Foundations* foundations, KVTDeck* deck, Engine::Rect playfieldRect,
    Engine::Rect screenRect, Engine::Rect cardRect) {
    const std::vector<ObjectPtr>& items = weighted_;
    if (items.empty())
        return std::make_shared<KVTWinningAnimationPathShape>(deck, playfieldRect, screenRect,
                                                              cardRect, 3, 1);
    // Runs once, at the first draw from a list that is not empty. Weight 0 is set on the objects
    // themselves, which the list shares, so it is not limited to this draw.
    if (!hasAdjustedWeightsForGame_) {
        hasAdjustedWeightsForGame_ = true;
        if (foundations == nullptr || foundations->empty())
            for (const auto& o : items)
                if (o->requiresFoundationStack) o->setWeight(0);
    }
    ObjectPtr chosen;
    if (isCollecting && isCollecting()) {
        // p is the first pack with something left to unlock. With everything unlocked, or no
        // packs, uncollected is empty and the weighted draw below decides.
        const std::int32_t p = GetCurrentWinningAnimationPackIndex();
        const auto uncollected = GetUncollectedWinningAnimationsForPackIndex(p);
        if (!uncollected.empty()) {
            const std::int32_t guarantee = numWinsToGuaranteeNewWinningAnimationUnlock();
            std::vector<ObjectPtr> candidates;
            // Below the guarantee the draw covers packs 0 to p, unlocked animations included, so
            // it may bring nothing new. With a guarantee of 10, a counter of 9 still draws this
            // way, while 10 leaves only the uncollected ones of pack p. A negative guarantee lifts
            // that limit; a counter of -1 forces a new animation at once.
            if ((guarantee < 0 || numWinsSinceLastWinningAnimationUnlock < guarantee) &&
                numWinsSinceLastWinningAnimationUnlock != -1) {
                for (std::int32_t i = 0; i <= p; ++i)
                    for (const auto& o :
                         winningAnimationPacks()[static_cast<std::size_t>(i)].winningAnimations)
                        candidates.push_back(o);
            } else {
                candidates = uncollected;
            }
            chosen = Extensions::SelectRandom(candidates);
        }
    }
    // Also catches a null pack entry, which the draw over packs 0 to p can pick.
    if (!chosen) chosen = weighted_.GetRandomItem();
    cachedAnimationName = chosen->name;
    auto animation =
        chosen->GetWinningAnimation(foundations, deck, playfieldRect, screenRect, cardRect);
    animation->sortCardsAceToKing = sortCardsAceToKing;
    lastAnimationPlayedDescription = chosen->name + "(" +
                                     KVTWinningAnimationObject::AnimTypeName(chosen->animType) +
                                     ")" + animation->GetAdditionalDescription();
    return animation;
}

void KVTWinningAnimations::ClearCachedAnimation() {
    cachedAnimation.reset();
    cachedAnimationName.clear();
}

// Answers true only for a new name. A repeat adds one to the counter that CreateRandomAnimation
// compares with the guarantee; a new name sets it back to 0.
bool KVTWinningAnimations::HandleWinningAnimationPlayed(const std::string& name) {
    if (unlocked_.count(name)) {
        ++numWinsSinceLastWinningAnimationUnlock;
        return false;
    }
    unlocked_.insert(name);
    numWinsSinceLastWinningAnimationUnlock = 0;
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    const auto total = static_cast<std::int32_t>(unlocked_.size());
    if (analytics) {
        Platform::AnalyticsParameters p{{"reward", name}, {"total", std::to_string(total)}};
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "RewardReceived", &p);
    }
    const auto& packs = winningAnimationPacks();
    if (!packs.empty() && !packs[0].winningAnimations.empty()) {
        const auto firstSize = static_cast<std::int32_t>(packs[0].winningAnimations.size());
        // Derived from the total and the size of the first pack, not from which pack is complete:
        // with 6 animations in pack 0, a total of 6 reports animationpack_1, 12 reports
        // animationpack_2 and 7 reports nothing. The test for an empty first pack prevents a
        // division by zero.
        if (total % firstSize == 0 && analytics) {
            Platform::AnalyticsParameters p{
                {"stepcompleted", "animationpack_" + std::to_string(total / firstSize)}};
            analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "StepCompleted", &p);
        }
    }
    return true;
}

// The first pack with a locked animation counts, even if later packs have unlocked ones. With all
// unlocked it is the last pack, and without packs -1, so test the answer before using it as an
// index.
std::int32_t KVTWinningAnimations::GetCurrentWinningAnimationPackIndex() const {
    const auto& packs = winningAnimationPacks();
    for (std::size_t i = 0; i < packs.size(); ++i)
        for (const auto& o : packs[i].winningAnimations)
            if (o && !unlocked_.count(o->name)) return static_cast<std::int32_t>(i);
    return static_cast<std::int32_t>(packs.size()) - 1;
}

std::vector<KVTWinningAnimations::ObjectPtr>
KVTWinningAnimations::GetUncollectedWinningAnimationsForPackIndex(std::int32_t pack) const {
    std::vector<ObjectPtr> out;
    const auto& packs = winningAnimationPacks();
    if (pack < 0 || static_cast<std::size_t>(pack) >= packs.size()) return out;
    for (const auto& o : packs[static_cast<std::size_t>(pack)].winningAnimations)
        if (o && !unlocked_.count(o->name)) out.push_back(o);
    return out;
}

std::int32_t KVTWinningAnimations::GetWinningAnimationPackIndexWithAnimation(
    const std::string& name) const {
    const auto& packs = winningAnimationPacks();
    for (std::size_t i = 0; i < packs.size(); ++i)
        for (const auto& o : packs[i].winningAnimations)
            if (o && o->name == name) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t KVTWinningAnimations::GetPackIndexForPackName(const std::string& packName) const {
    const auto& packs = winningAnimationPacks();
    for (std::size_t i = 0; i < packs.size(); ++i)
        if (packs[i].packName == packName) return static_cast<std::int32_t>(i);
    return -1;
}

std::string KVTWinningAnimations::GetAnimationPacksCollectedDescription() const {
    // The pack in progress is counted too: with three packs and nothing unlocked this reads 1/3.
    // Without packs, -1 + 1 gives 0/0.
    return std::to_string(GetCurrentWinningAnimationPackIndex() + 1) + "/" +
           std::to_string(winningAnimationPacks().size());
}

std::string KVTWinningAnimations::GetWinningAnimationsCollectedDescription() const {
    return std::to_string(unlocked_.size()) + "/" +
           std::to_string(winningAnimationsList_->winningAnimationObjects().size());
}

// Takes a count, not an index: 2 unlocks packs 0 and 1. The win counter stays as it is.
void KVTWinningAnimations::RestoreAllAnimsUpToPack(std::int32_t packCount) {
    const auto& packs = winningAnimationPacks();
    for (std::int32_t i = 0; i < packCount && static_cast<std::size_t>(i) < packs.size(); ++i)
        for (const auto& o : packs[static_cast<std::size_t>(i)].winningAnimations)
            if (o) unlocked_.insert(o->name);
}

std::string KVTWinningAnimations::UnlockedText() const {
    std::string text;
    // The last name gets a delimiter too, so A and B give "A,B,". A name must not contain a comma,
    // or AddUnlockedText would split it.
    for (const auto& name : unlocked_) text += name + UNLOCKED_WINNING_ANIMATIONS_DELIMITER;
    return text;
}

// Only adds, so a caller that wants to replace the set clears it first. For "A,B," the pieces are
// A, B and an empty one at start 4, the length of the text, where substr is still valid. Empty
// pieces are dropped, so an empty text adds nothing.
void KVTWinningAnimations::AddUnlockedText(const std::string& text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find(UNLOCKED_WINNING_ANIMATIONS_DELIMITER, start);
        const std::string piece =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) unlocked_.insert(piece);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void KVTWinningAnimations::SaveMyData(KVTIStorageWriter& writer) {
    if (!isCollecting || !isCollecting()) return;
    writer.SetString(UNLOCKED_WINNING_ANIMATIONS_KEY, UnlockedText());
    writer.SetInt(NUM_WINS_SINCE_LAST_WINNING_ANIMATION_UNLOCK_KEY,
                  numWinsSinceLastWinningAnimationUnlock);
    writer.SetBool(HAS_SHOWN_WINNING_ANIMATION_COLLECTION_NEW_FEATURE_PROMPT_KEY,
                   hasShownWinningAnimationCollectionNewFeaturePrompt);
    writer.SetBool(HAS_SHOWN_WINNING_ANIMATION_COLLECTION_POPUP_KEY,
                   hasShownWinningAnimationCollectionPopup);
}

void KVTWinningAnimations::LoadMyData(KVTIStorageReader& reader) {
    // Cleared before the collecting test, so a game that does not collect ends with an empty set,
    // while the counter and the two flags keep their values.
    unlocked_.clear();
    if (!isCollecting || !isCollecting()) return;
    AddUnlockedText(reader.GetString(UNLOCKED_WINNING_ANIMATIONS_KEY, "").value_or(""));
    numWinsSinceLastWinningAnimationUnlock =
        reader.GetInt(NUM_WINS_SINCE_LAST_WINNING_ANIMATION_UNLOCK_KEY, 0);
    hasShownWinningAnimationCollectionNewFeaturePrompt =
        reader.GetBool(HAS_SHOWN_WINNING_ANIMATION_COLLECTION_NEW_FEATURE_PROMPT_KEY, false);
    hasShownWinningAnimationCollectionPopup =
        reader.GetBool(HAS_SHOWN_WINNING_ANIMATION_COLLECTION_POPUP_KEY, false);
}

void KVTWinningAnimations::SaveFreeToGallionCloudData(KVTIStorageWriter& writer) {
    writer.SetString(UNLOCKED_WINNING_ANIMATIONS_KEY, UnlockedText());
    writer.SetBool(HAS_SHOWN_WINNING_ANIMATION_COLLECTION_NEW_FEATURE_PROMPT_KEY,
                   hasShownWinningAnimationCollectionNewFeaturePrompt);
}

// Names are united and the flags are joined with OR, so a merge can add progress but not remove
// it, and repeating it changes nothing more.
void KVTWinningAnimations::MergeNewDataFromCloud(KVTIStorageReader& newData, KVTIStorageReader&) {
    AddUnlockedText(newData.GetString(UNLOCKED_WINNING_ANIMATIONS_KEY, "").value_or(""));
    hasShownWinningAnimationCollectionNewFeaturePrompt =
        hasShownWinningAnimationCollectionNewFeaturePrompt ||
        newData.GetBool(HAS_SHOWN_WINNING_ANIMATION_COLLECTION_NEW_FEATURE_PROMPT_KEY, false);
}

// Resets the two values that the cloud copy holds; the win counter and the popup flag keep theirs.
void KVTWinningAnimations::ResetPlayerAccountData() {
    unlocked_.clear();
    hasShownWinningAnimationCollectionNewFeaturePrompt = false;
}

}  // namespace KVT::Common
