#pragma once
// The banner views of the results side and the steps over them: each view is
// made once from its template under assets/results, on the UI root canvas,
// and shown by the steps. Banner texts that are text keys are translated.
#include <memory>
#include <string>

#include "ui/shell/manager/KVTIVictoryViews.h"

namespace Engine {
class World;
}

namespace KVT::UI {
class KVTUIManagerBaseCore;
class KVTVictoryAnimation;
class KVTQuickVictoryAnimation;
class KVTVictoryExperienceAnimation;
}  // namespace KVT::UI

namespace Rummy::Results {

class RummyVictoryViews final : public KVT::UI::KVTIVictoryViews {
public:
    RummyVictoryViews(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world);

    bool HasQuickVictoryView() const override;
    Step MakeVictory(BannerView view, const BannerTexts& texts, KVT::Common::KVTIntTuple headerFont,
                     KVT::Common::KVTIntTuple subheaderFont) override;
    Step MakeReducedVictory(BannerView view, const BannerTexts& texts,
                            KVT::Common::KVTIntTuple headerFont,
                            KVT::Common::KVTIntTuple subheaderFont) override;
    Step MakeQuickVictory(KVT::UI::KVTIProgressionView* progression, const BannerTexts& texts,
                          KVT::Common::KVTIntTuple standardFont, KVT::Common::KVTIntTuple smallFont,
                          float cardAnimationDelay, const std::string& animCollectionName,
                          float animCollectionDelay) override;
    Step MakeExperience(BannerView view, KVT::UI::KVTIProgressionView* progression,
                        std::uint32_t experienceEarned, ExperienceClip clip,
                        bool hideProgressionAtEnd, KVT::Common::KVTIntTuple font,
                        const KVT::Common::KVTGameWonExpResult* result) override;
    // The quick banner places its body for the device and orientation and
    // below the unsafe band at the top of the screen.
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    // The daily challenges' crown and trophy steps; none until a game with
    // daily challenges hands them over.
    Step MakeCrown(const KVT::Common::KVTDealBase& completedDeal) override;
    Step MakeTrophy(const KVT::Common::KVTDealBase& completedDeal) override;
    void SetDailyChallengeSteps(std::unique_ptr<KVT::UI::KVTIDailyChallengeVictorySteps> steps) {
        dailyChallengeSteps_ = std::move(steps);
    }

    // The views made so far (none before their first step).
    KVT::UI::KVTVictoryAnimation* banner(BannerView view) const;
    KVT::UI::KVTQuickVictoryAnimation* quickBanner() const { return quick_; }
    KVT::UI::KVTVictoryExperienceAnimation* experienceBanner(BannerView view) const;

    // A text key's translation; any other text unchanged (an empty one is
    // looked up nowhere).
    static std::string Translated(const std::string& text);

private:
    template <class View>
    View* Load(const char* path, View*& slot) const;
    KVT::UI::KVTVictoryAnimation* Banner(BannerView view);
    KVT::UI::KVTVictoryExperienceAnimation* Experience(BannerView view);
    void LayOutQuickBanner(const KVT::UI::KVTLayout& layout) const;

    KVT::UI::KVTUIManagerBaseCore& ui_;
    Engine::World& world_;
    mutable KVT::UI::KVTVictoryAnimation* youWin_ = nullptr;
    mutable KVT::UI::KVTVictoryAnimation* lastPlace_ = nullptr;
    mutable KVT::UI::KVTQuickVictoryAnimation* quick_ = nullptr;
    mutable KVT::UI::KVTVictoryExperienceAnimation* experience_ = nullptr;
    mutable KVT::UI::KVTVictoryExperienceAnimation* lastPlaceExperience_ = nullptr;
    std::unique_ptr<KVT::UI::KVTIDailyChallengeVictorySteps> dailyChallengeSteps_;
};

}  // namespace Rummy::Results
