/*
 * Connects one shared ad client to the event lists of the AdControl object that owns it. The
 * constructor fills the lists, ends the previous client, records itself as owner and has the
 * factory make a new client that is given this object. The Fire methods then raise the matching
 * event with this object as sender. Client and owner are static, so the newest object takes over
 * from an older one.
 */
#include "services/adcontrol/AdControl.h"

#include "services/adcontrol/AdControl2ClientFactory.h"

namespace Quorvant::Engine::AdControl2 {

const AdControlEventArgs& AdControlEventArgs::Empty() {
    static const AdControlEventArgs empty;
    return empty;
}

namespace {
// The one empty handler each event list starts with, made once.
const AdControlEvent::Handler& EmptyHandler() {
    // Does nothing; it only gives a list its first entry.
    static const AdControlEvent::Handler empty = [](const void*, const AdControlEventArgs&) {};
    return empty;
}
void AddEmptyHandler(AdControlEvent& event) {
    event.Add(&EmptyHandler(), 0, EmptyHandler());
}
}  // namespace

AdControlEvent AdControl::trackingPopupComplete;
// Set up at static initialisation, right after the event itself.
[[maybe_unused]] static const bool trackingPopupCompleteReady =
    (AddEmptyHandler(AdControl::trackingPopupComplete), true);
std::unique_ptr<IAdControl2Client> AdControl::adc;
// The object constructed last. It is compared by address to decide who may end the client.
const AdControl* AdControl::owner_ = nullptr;

AdControl::AdControl(const std::string& paramsName, AdControlPlatforms platform, bool test,
                     bool consent, bool gdpr) {
    for (AdControlEvent* event :
         {&adDismissed, &adRewarded, &firstInterstitialLoaded, &adBannerReady, &adParamsReady,
          &adDisplayTimeout, &adCrashData, &logAdData, &logEvent, &adClick, &requestError,
          &offerwallCredits, &requestSuccess})
        AddEmptyHandler(*event);
    // The events exist before the client, so callbacks it delivers while it
    // is made find them. The old client ends before the new one starts.
    adc.reset();
    // Set before the client is made, so that an older object destroyed from now on leaves the
    // client alone.
    owner_ = this;
    adc = AdControl2ClientFactory::getAdControl2Client(this, paramsName, platform, test, consent,
                                                       gdpr);
}

AdControl::~AdControl() {
    // If B was made after A, destroying A returns here and B's client lives on; destroying B ends
    // it.
    if (owner_ != this) return;
    // The client ends while this object's events still exist, since members are destroyed only
    // after this body.
    adc.reset();
    owner_ = nullptr;
}

std::string AdControl::getQVXGlobalID() {
    // Goes through the factory's static function, so it needs neither an AdControl object nor a
    // client.
    return AdControl2ClientFactory::GetQVXGlobalID();
}
void AdControl::setUASource(const std::string& source) {
    AdControl2ClientFactory::SetUASource(source);
}

void AdControl::FireAdDismissed() {
    adDismissed.Raise(this, AdControlEventArgs::Empty());
}
void AdControl::FireFirstInterstitialLoaded() {
    firstInterstitialLoaded.Raise(this, AdControlEventArgs::Empty());
}
void AdControl::FireAdRewarded(std::int32_t errCode) {
    // The arguments are a temporary that ends with this statement, so a handler must copy what it
    // wants to keep.
    adRewarded.Raise(this, AdRewardEventArgs(errCode));
}
void AdControl::FireAdBannerReady() {
    adBannerReady.Raise(this, AdControlEventArgs::Empty());
}
void AdControl::FireAdParamsReady() {
    adParamsReady.Raise(this, AdControlEventArgs::Empty());
}
// The value comes first and the key second. Both are strings, so swapped arguments would still
// compile.
void AdControl::FireAdCrashData(const std::string& value, const std::string& key) {
    adCrashData.Raise(this, AdCrashDataEventArgs(value, key));
}
void AdControl::FireLogAdData(const std::string& json) {
    logAdData.Raise(this, AdDataEventArgs(json));
}
void AdControl::FireLogEvent(const std::string& eventName, const std::string& json) {
    logEvent.Raise(this, EventEventArgs(eventName, json));
}
void AdControl::FireAdClick(const std::string& adSource, const std::string& adNet,
                            const std::string& placement) {
    adClick.Raise(this, AdClickEventArgs(adSource, adNet, placement));
}
void AdControl::FireRequestError() {
    requestError.Raise(this, AdControlEventArgs::Empty());
}
void AdControl::FireRequestSuccess() {
    requestSuccess.Raise(this, AdControlEventArgs::Empty());
}
void AdControl::FireOfferwallCredits(std::int32_t credits, std::int32_t totalCredits) {
    offerwallCredits.Raise(this, OfferwallCreditsEventArgs(credits, totalCredits));
}

}  // namespace Quorvant::Engine::AdControl2
