#pragma once
// The paged how-to-play popup. Kept open until the end, its Close button
// stays disabled until the last page has been shown once; a player who
// lingers on a page sees the button to press next pulse after a few
// seconds. The full-screen background fades in and out with the popup.
//
// Element data fields: those of the paginated popup elements,
// "keepOpenUntilEnd", "nextButtonFlasher", "closeButtonFlasher".
// Controller data fields: those of the paginated popup controller,
// "backgroundImage".
#include <memory>

#include "foundations/timers/KVTCountdownTimer.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/controls/popups/KVTPaginatedPopupController.h"

namespace KVT::UI {

class KVTFTUEHelpElements : public KVTPaginatedPopupElements {
public:
    static constexpr float FLASH_COUNTDOWN_DURATION = 4.0f;
    static void DescribeFields(Engine::FieldTable<KVTFTUEHelpElements>& t);

    void UpdateNavigation() override;
    // Keeps pages 0 to index.
    void SetLastPageIndexOverride(int index);
    void OnViewDismissed();
    void StartButtonFlashTimer();
    void StopFlashing();
    void DoButtonFlash();
    void CleanUpTimer();

    bool keepOpenUntilEnd = false;
    bool reachedFinalPage = false;
    Engine::Handle<Effects::KVTImageFlasher> nextButtonFlasher;
    Engine::Handle<Effects::KVTImageFlasher> closeButtonFlasher;

protected:
    void OnDestroyed() override;

private:
    std::shared_ptr<Timer::KVTCountdownTimer> flashCountdownTimer;
};

class KVTFTUEHelpController : public KVTPaginatedPopupController {
public:
    static constexpr Engine::Color BACKGROUND_START_COLOR{0, 0, 0, 0};
    static void DescribeFields(Engine::FieldTable<KVTFTUEHelpController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    void OnNextButtonPressed() override;
    void OnCloseButtonPressed() override;
    int GetNumberPagesViewedBeforeClosing() const { return numberPagesViewedBeforeClosing; }
    void SetKeepOpenUntilEnd(bool keep);
    void SetPrevButtonActive(bool active);
    void SetNextButtonActive(bool active);
    void SetPageDotsActive(bool active);
    void SetLastPageIndex(int index);
    void DisablePageTurning();

    Engine::Handle<Engine::UI::Image> backgroundImage;
    Engine::Color backgroundEndColor{0, 0, 0, 1};
    int numberPagesViewedBeforeClosing = 1;

protected:
    void OnDestroyed() override { RemoveFade(); }

private:
    void Fade(Engine::Color from, Engine::Color to);
    void RemoveFade();

    KVTTweenerPtr backgroundTweener;
};

}  // namespace KVT::UI
