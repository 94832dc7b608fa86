/*
 * Builds up to two trays under one host and drives them as a pair. SetupCrossPromoTray comes first
 * and leaves them hidden; attaching then permits opening, and opening toggles both trays but shows
 * only the one for the present orientation. The main tray's state stands for the pair: without it
 * the host cannot be attached, opened or measured. Each fresh opening also resets the record of
 * reported impressions and of the scroll event, which the trays feed through callbacks set while
 * they are built.
 */
#include "services/crosspromo/KVTCrossPromoResultScreenTray.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/services/KVTIUIManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/crosspromo/KVTCrossPromoManager.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"

namespace KVT::CrossPromotion {

using Host = KVTCrossPromoResultScreenTray;

void Host::DescribeFields(Engine::FieldTable<Host>& t) {
    t.Field("scrollingTrayPhonePortraitPrefab", &Host::scrollingTrayPhonePortraitPrefab)
        .Field("scrollingTrayPhoneLandscapePrefab", &Host::scrollingTrayPhoneLandscapePrefab)
        .Field("scrollingTrayTabletPrefab", &Host::scrollingTrayTabletPrefab)
        .Field("bufferAboveToolbar", &Host::bufferAboveToolbar)
        .Field("startAnimDelay", &Host::startAnimDelay)
        .Field("buttonAnimHeight1", &Host::buttonAnimHeight1)
        .Field("buttonAnimHeight2", &Host::buttonAnimHeight2)
        .Field("buttonDropHeight", &Host::buttonDropHeight)
        .Field("buttonAnimUp1Duration", &Host::buttonAnimUp1Duration)
        .Field("buttonAnimUp2Duration", &Host::buttonAnimUp2Duration)
        .Field("buttonAnimDropDuration", &Host::buttonAnimDropDuration)
        .Field("buttonAnimEasing", &Host::buttonAnimEasing)
        .Field("buttonAnimInBetweenDelay", &Host::buttonAnimInBetweenDelay)
        .Field("toggleTweenSpeed", &Host::toggleTweenSpeed)
        .Field("animWeights", &Host::animWeights);
}

namespace {

// Without a UI manager both this and IsTablet answer false, so the host falls back to a portrait
// phone.
bool IsLandscape() {
    const auto* ui = UI::KVTIUIManager::instance();
    return ui && ui->isLandscape();
}
bool IsTablet() {
    const auto* ui = UI::KVTIUIManager::instance();
    return ui && ui->isTablet();
}

}  // namespace

// Returns null when the path is empty, the template does not load or it holds no tray element.
KVTCrossPromoTrayScrollingResultsElement* Host::Build(const std::string& path,
                                                      bool toolbarPlacements,
                                                      const std::function<void()>& close) {
    if (path.empty()) return nullptr;
    auto& world = GetObject().GetWorld();
    auto tmpl = world.GetResources().Load<Engine::ObjectTemplate>(path);
    if (!tmpl) return nullptr;
    Engine::Object* built = world.Instantiate(*tmpl, &GetObject());
    auto* tray = built ? built->Find<KVTCrossPromoTrayScrollingResultsElement>() : nullptr;
    if (!tray) return nullptr;
    // Host, callbacks and placement choice are all set before Init, so whatever Init reads of them
    // is in place. The callbacks capture this host by raw pointer; the tray is built as a child of
    // its object.
    tray->host = this;
    tray->SetAttemptPromoImpressionCallback(
        [this](int i) { return AttemptTriggerPromoImpression(i); });
    tray->SetOnUserInputScrollCallback([this] { OnUserInputScroll(); });
    tray->OverrideTrayWithToolbarPlacements(toolbarPlacements);
    tray->Init(close);
    return tray;
}

void Host::SetupCrossPromoTray(bool toolbarPlacements, std::function<void()> close) {
    const auto* ui = UI::KVTIUIManager::instance();
    const auto* manager = KVTCrossPromoManager::instance();
    if (!IsTablet() && ui) {
        const Engine::Vector2 canvas = ui->GetCanvasSize();
        const float longSide = std::max(canvas.x, canvas.y),
                    shortSide = std::min(canvas.x, canvas.y);
        // With the fallback of 1.75, a 1920 by 1080 canvas (about 1.78) gets a tray and a 1280 by
        // 800 one (1.6) does not. Dividing the long side by the short one makes the result the
        // same in either orientation.
        const float minimum = manager ? manager->resultsScreenTrayMinAspectRatioPhone() : 1.75f;
        if (shortSide > 0 && longSide / shortSide < minimum) return;
    }
    // A tray that still exists is kept, so a repeated call builds only what is missing, and its
    // new arguments do not reach existing trays.
    if (!crossPromoTray.Get()) {
        const std::string& path =
            IsTablet() ? scrollingTrayTabletPrefab : scrollingTrayPhonePortraitPrefab;
        if (auto* tray = Build(path, toolbarPlacements, close))
            crossPromoTray = Engine::Handle(tray);
        isTrayInstantiated = crossPromoTray.Get() != nullptr;
    }
    if (!IsTablet() && manager && manager->useAlternateResultScreenUIForCrossPromoTray() &&
        !optionalLandscapeCrossPromoTray.Get())
        if (auto* tray = Build(scrollingTrayPhoneLandscapePrefab, toolbarPlacements, close))
            optionalLandscapeCrossPromoTray = Engine::Handle(tray);
    // Passing false hides both trays whether or not the host is attached; they wait for
    // OpenCrossPromoTray.
    UpdateCrossPromoTrayVisibility(false);
}

// Without a main tray the host stays unattached, which keeps OpenCrossPromoTray from doing
// anything.
void Host::AttachCrossPromoTray() {
    if (!crossPromoTray.Get()) return;
    trayIsAttached = true;
    GetObject().SetAsLastSibling();
}

void Host::DetachCrossPromoTray() {
    if (!crossPromoTray.Get()) return;
    // Closing without animation also deactivates both tray objects at once.
    CloseCrossPromoTray(false);
    trayIsAttached = false;
}

// Falls back to the main tray in landscape when no landscape tray was built, as on tablets; null
// when neither applies.
KVTCrossPromoTrayScrollingResultsElement* Host::ActiveTray() const {
    if (IsLandscape())
        if (auto* landscape = optionalLandscapeCrossPromoTray.Get()) return landscape;
    return crossPromoTray.Get();
}

void Host::OpenCrossPromoTray(bool animate) {
    auto* main = crossPromoTray.Get();
    if (!main || !main->IsCrossPromoTrayReady() || !trayIsAttached) return;
    auto* landscape = optionalLandscapeCrossPromoTray.Get();
    // Only a fresh opening resets the records and toggles the trays. A call while the main tray is
    // open or moving skips this and merely picks again which tray to show, for instance after a
    // change of orientation.
    if (!main->opened && !main->tweening) {
        promoImpressionArray.fill(false);
        hasSentScrollAnalyticsEvent = false;
        if (auto* manager = KVTCrossPromoManager::instance()) manager->OnTrayWillOpen(true);
        // A duration of zero stands for opening without animation.
        const float d = animate ? toggleTweenSpeed : 0.0f;
        main->ToggleCrossPromoTray(d);
        // The hidden tray is toggled along with the shown one, so their open states agree when the
        // orientation changes.
        if (landscape) landscape->ToggleCrossPromoTray(d);
    }
    auto* active = ActiveTray();
    main->GetObject().SetActive(active == main);
    if (landscape) landscape->GetObject().SetActive(active == landscape);
}

void Host::CloseCrossPromoTray(bool animate) {
    for (auto* tray : {crossPromoTray.Get(), optionalLandscapeCrossPromoTray.Get()}) {
        if (!tray) continue;
        // The call is a toggle, so it must be limited to open trays; a closed one would open
        // instead.
        if (tray->IsTrayOpen()) tray->ToggleCrossPromoTray(animate ? toggleTweenSpeed : 0.0f);
        // An animated close leaves the object active here, since deactivating it at once would
        // hide the movement.
        if (!animate) tray->GetObject().SetActive(false);
    }
}

// Showing needs both the request and an attached host; in every other case both trays are hidden,
// without being closed.
void Host::UpdateCrossPromoTrayVisibility(bool setActive) {
    if (trayIsAttached && setActive) {
        OpenCrossPromoTray(false);
        return;
    }
    for (auto* tray : {crossPromoTray.Get(), optionalLandscapeCrossPromoTray.Get()})
        if (tray) tray->GetObject().SetActive(false);
}

bool Host::IsResultScreenTrayReady() const {
    const auto* tray = crossPromoTray.Get();
    return tray && tray->IsCrossPromoTrayReady();
}

// Above the toolbar, a height of 100 and the default buffer of 20 give y = 120; otherwise the
// toolbar's offset for the orientation is used. If the toolbar or UI manager is absent, y is 0.
void Host::UpdateTrayOpenedPosition(bool trayAboveToolbar) {
    if (!crossPromoTray.Get() || !trayIsAttached) return;
    const auto* toolbar = UI::KVTShellWidgetsHost::Toolbar();
    const auto* ui = UI::KVTIUIManager::instance();
    float y = 0.0f;
    if (toolbar && ui)
        y = trayAboveToolbar ? toolbar->GetHeightForLayout(ui->currentLayout()) + bufferAboveToolbar
                             : toolbar->GetOffsetForOrientation(ui->currentLayout().orientation);
    UpdateTrayOpenedPosition(Engine::Vector2{0.0f, y});
}

// Only the tray for the present orientation moves; the other keeps its position until a call made
// while it is the active one.
void Host::UpdateTrayOpenedPosition(Engine::Vector2 position) {
    if (auto* tray = ActiveTray()) tray->SetTrayOpenPosition(position);
}

float Host::GetResultsTrayHeight(bool includeOffset) const {
    const auto* tray = ActiveTray();
    // The main tray is required even when the landscape tray is the one measured.
    if (!crossPromoTray.Get() || !tray) return 0.0f;
    float h = tray->GetResultsTrayHeight();
    if (includeOffset)
        if (const auto* toolbar = UI::KVTShellWidgetsHost::Toolbar())
            if (const auto* ui = UI::KVTIUIManager::instance())
                h += toolbar->GetOffsetForOrientation(ui->currentLayout().orientation);
    return h;
}

// The main tray answers for both, as they are toggled together.
bool Host::TrayIsOpen() const {
    const auto* tray = crossPromoTray.Get();
    return tray && tray->IsTrayOpen();
}

// True only the first time an index is reported after an opening; OpenCrossPromoTray clears the
// marks. Indexes outside the array's ten places are refused, so they never count as impressions.
bool Host::AttemptTriggerPromoImpression(int index) {
    if (index < 0 || index >= static_cast<int>(promoImpressionArray.size())) return false;
    auto& reported = promoImpressionArray[static_cast<std::size_t>(index)];
    if (reported) return false;
    reported = true;
    return true;
}

// "None" covers a missing tray as well as a tray that selects no animation.
std::string Host::GetTrayOpenImpressionAnimationType() {
    auto* tray = ActiveTray();
    if (!tray) return "None";
    switch (tray->SelectOpenAnimation()) {
        case ResultsTrayOpenAnimType::Scroll:
            return "Scroll";
        case ResultsTrayOpenAnimType::Bounce:
            return "Bounce";
        default:
            return "None";
    }
}

bool Host::AreAnimWeightsValid(const std::vector<float>& weights) {
    if (weights.size() != static_cast<std::size_t>(NUM_COMBINED_ANIM_WEIGHTS)) return false;
    float sum = 0.0f;
    for (float w : weights) sum += w;
    // The tolerance absorbs rounding: three weights of 33.3 sum to 99.9 and pass, while three of
    // 33 sum to 99 and fail.
    return std::fabs(sum - 100.0f) < 1.0f;
}

// Lays the weights end to end and sees where the draw falls. With 20, 30, 50 a draw of 45 passes
// None, leaves 25, which is below 30, and gives Scroll; a draw of 60 leaves 40 and gives Bounce.
// Invalid weights give None.
ResultsTrayOpenAnimType Host::GetResultsTrayOpenAnimationType(int seed) const {
    if (!AreAnimWeightsValid(animWeights)) return ResultsTrayOpenAnimType::None;
    Common::KVTRandom random(seed);
    const double r = 100.0 * random.NextDouble();
    // The strict comparison means a None weight of 0 is not chosen even by a draw of 0.
    if (animWeights[0] > r) return ResultsTrayOpenAnimType::None;
    return r - animWeights[0] < animWeights[1] ? ResultsTrayOpenAnimType::Scroll
                                               : ResultsTrayOpenAnimType::Bounce;
}

// Logs at most one scroll event per opening. While sending is switched off the mark stays unset,
// so a scroll after switching it on still counts.
void Host::OnUserInputScroll() {
    if (!shouldSendScrollAnalyticsEvent || hasSentScrollAnalyticsEvent) return;
    hasSentScrollAnalyticsEvent = true;
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "TrayScroll", nullptr);
}

// Reaches only trays that already exist, so it belongs after SetupCrossPromoTray. An empty
// selector leaves the trays' current ones untouched.
void Host::SetTrayOpenAnimTypeSelector(std::function<OpenAnimType()> selector) {
    ResultsTrayOpenAnimTypeSelector s;
    if (selector)
        s = [selector](KVTCrossPromoTrayScrollingResultsElement&) {
            // Anything other than Bounce becomes Scroll, so a selector set this way never yields
            // None.
            return selector() == OpenAnimType::Bounce ? ResultsTrayOpenAnimType::Bounce
                                                      : ResultsTrayOpenAnimType::Scroll;
        };
    for (auto* tray : {crossPromoTray.Get(), optionalLandscapeCrossPromoTray.Get()})
        if (tray && s) tray->resultsTrayOpenAnimSelector = s;
}

void Host::SetAutoScrolling(bool on) {
    for (auto* tray : {crossPromoTray.Get(), optionalLandscapeCrossPromoTray.Get()})
        if (tray) tray->SetAutoScrolling(on);
}

// Reports the manager's switch alone, whatever the device; SetupCrossPromoTray adds its own tablet
// test before building the landscape tray.
bool Host::UsesAlternateResultsLayout() const {
    const auto* manager = KVTCrossPromoManager::instance();
    return manager && manager->useAlternateResultScreenUIForCrossPromoTray();
}

void Host::DoUpdate(float realDeltaTime) {
    if (auto* tray = crossPromoTray.Get()) tray->DoUpdate(realDeltaTime);
}

}  // namespace KVT::CrossPromotion
