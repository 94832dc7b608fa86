#pragma once
// The jigsaw piece-earned popup: the pictures of the pieces a won deal
// earned scale in over a dimmed background, then fly one after another into
// the in-game events button, whose count rises by one per landing; while
// pieces are left in the event the popup grants as many again and flies
// those too. When the last piece has landed (or the popup cannot go on) it
// finishes, and 0.25 s later hands control back with its callback, once
// (at once when it is dismissed before then).
//
// Data fields: "layoutPrefabs", "dimmer" (KVTBackgroundDimmer id).
#include <cstdint>
#include <functional>

#include "events/jigsaw/KVTJigsawPieceEarnedElements.h"
#include "events/jigsaw/KVTJigsawServices.h"
#include "game/base/services/KVTIJigsawPieceEarnedPopup.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/popups/KVTIPopup.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::Events::Jigsaw {

class KVTJigsawEventsManager;

class KVTJigsawPieceEarnedController
    : public KVT::UI::KVTMultiLayoutUI<KVTJigsawPieceEarnedElements>,
      public virtual KVT::UI::Popups::KVTIPopup,
      public virtual KVT::UI::KVTIDimmableView,
      public Common::KVTIJigsawPieceEarnedPopup {
public:
    static constexpr float COLLECTION_START_DELAY = 0.3f;
    static constexpr float EXTRA_PIECES_DELAY = 0.5f;
    static constexpr float FINISH_DELAY = 0.25f;

    static void DescribeFields(Engine::FieldTable<KVTJigsawPieceEarnedController>& t);

    void Configure(std::function<void()> onViewDismiss) override;
    bool isTransitioning() const override { return isTransitioning_; }

    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override { Finish(); }
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return false; }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    // The collection, run 0.3 s after showing (public for the tests' clock).
    void StartCollection();
    void Finish();
    bool finished() const { return finished_; }

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> bgDim;
    std::int32_t numberOfAwardedPieces = 0;
    std::int32_t numberOfExtraPieces = 0;

private:
    using S = KVTJigsawServices;
    struct Countdown {
        float left;
        std::function<void()> action;
    };
    void After(float seconds, std::function<void()> action) {
        countdowns.push_back({seconds, std::move(action)});
    }
    void NormalCollection();
    void DoubledCollection();
    // Once per container as the show transition ends: the button shows
    // without the pieces still to land.
    void OnShowTransitionDone();
    bool CanFly() const;
    // The finishing step: the background camera back, the button's count
    // whole again, the callback; once.
    void HandBack();
    // Finish, as an action the layouts may keep beyond this popup's life.
    std::function<void()> Finisher();
    KVTJigsawPieceEarnedElements* Displayed();

    std::function<void()> viewDismissCallback;
    std::vector<Countdown> countdowns;
    bool isTransitioning_ = false;
    bool finished_ = false;
    bool handedBack_ = false;
};

}  // namespace KVT::Events::Jigsaw
