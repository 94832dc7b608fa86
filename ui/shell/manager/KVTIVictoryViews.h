#pragma once
// The banner views of the scene and the steps that play them, as the UI
// manager's victory operations create them. The results side supplies them;
// each maker answers none when its view is missing, and the caller goes on
// without that step.
#include <cstdint>
#include <memory>
#include <string>

#include "foundations/containers/KVTIntTuple.h"

namespace KVT::Common {
class KVTDealBase;
class KVTIWinningSequence;
struct KVTGameWonExpResult;
}  // namespace KVT::Common

namespace KVT::UI {

class KVTIProgressionView;
class KVTLayout;

// The crown and trophy steps of a won daily challenge over the one
// daily-challenge victory view. The daily challenges supply them to a game
// that has the feature; the victory views make them through it.
class KVTIDailyChallengeVictorySteps {
public:
    using Step = std::shared_ptr<Common::KVTIWinningSequence>;
    virtual ~KVTIDailyChallengeVictorySteps() = default;
    // None without the victory view.
    virtual Step MakeCrown(const Common::KVTDealBase& completedDeal) = 0;
    virtual Step MakeTrophy(const Common::KVTDealBase& completedDeal) = 0;
    // The screen changed: the victory view, once made, takes the new layout.
    virtual void HandleScreenSizeChanged(const KVTLayout& currentLayout) = 0;
};

class KVTIVictoryViews {
public:
    using Step = std::shared_ptr<Common::KVTIWinningSequence>;
    // Which banner view plays: the winner's, or the one for a round the
    // person lost (or a game the person finished last).
    enum class BannerView { YouWin = 0, LastPlace = 1 };
    // The XP banner's clip: the standard one, or the longer one with bonus lines.
    enum class ExperienceClip { Standard = 0, BonusLong = 1 };
    // The texts of a banner; fonts are (largest, smallest) pairs.
    struct BannerTexts {
        std::string header;
        std::string subheader;
        bool gotNewRecord = false;
        // Weekly, holiday, travel and souvenir deals keep the golden look.
        bool isEventDeal = false;
    };

    virtual ~KVTIVictoryViews() = default;

    virtual bool HasQuickVictoryView() const = 0;
    virtual Step MakeVictory(BannerView view, const BannerTexts& texts,
                             Common::KVTIntTuple headerFont, Common::KVTIntTuple subheaderFont) = 0;
    virtual Step MakeReducedVictory(BannerView view, const BannerTexts& texts,
                                    Common::KVTIntTuple headerFont,
                                    Common::KVTIntTuple subheaderFont) = 0;
    // The quick banner; the progression bar may be absent.
    virtual Step MakeQuickVictory(KVTIProgressionView* progression, const BannerTexts& texts,
                                  Common::KVTIntTuple standardFont, Common::KVTIntTuple smallFont,
                                  float cardAnimationDelay, const std::string& animCollectionName,
                                  float animCollectionDelay) = 0;
    // The XP banner; the result may be absent (no bonus lines).
    virtual Step MakeExperience(BannerView view, KVTIProgressionView* progression,
                                std::uint32_t experienceEarned, ExperienceClip clip,
                                bool hideProgressionAtEnd, Common::KVTIntTuple font,
                                const Common::KVTGameWonExpResult* result) = 0;
    // The screen changed: the banner views made so far take the new layout
    // (those made later take the layout in use when they are made).
    virtual void HandleScreenSizeChanged(const KVTLayout& currentLayout) { (void)currentLayout; }
    // The crown a won daily challenge earns and the month's trophy it
    // reaches, over the daily-challenge banner view; none without that view
    // (or without the daily challenges' steps).
    virtual Step MakeCrown(const Common::KVTDealBase& completedDeal) {
        (void)completedDeal;
        return nullptr;
    }
    virtual Step MakeTrophy(const Common::KVTDealBase& completedDeal) {
        (void)completedDeal;
        return nullptr;
    }
};

}  // namespace KVT::UI
