/*
 * Builds the emote wheel from a screen template and moves it between closed and showing. Button
 * taps come back through one callback, which sends them to the page handler or the emote handler;
 * the latter gives the manager a request whose start closes the menu. The page index survives a
 * close, so the next opening returns to that page. Init has to come first: it stores the manager
 * before the element, so code that holds a live element uses the manager without testing it.
 */
#include "game/talk/views/TBXEmoteMenuController.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"
#include "game/talk/views/TBXEmoteMenuButton.h"
#include "game/talk/views/TBXEmoteSounds.h"
#include "game/talk/views/TBXEmoteWheelElement.h"
#include "game/talk/views/TBXReplyBubbleElement.h"
#include "game/talk/views/TBXTalkViewStyle.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/emotes/TBXEmoteRequest.h"

namespace TBX::Emotes {

using namespace Engine::UI;

// Ends through RefreshEquippedEmoteMenu, whose call to CloseEmoteMenu switches this object off; on
// a first Init showing_ is still false, so onHid does not fire. If the template fails, element_
// stays empty and ShowEmoteMenu keeps returning false.
void TBXEmoteMenuController::Init(TBXEmoteManager& manager, const TBXTalkViewStyle& style,
                                  float unit, TBXEmoteSprites& sprites) {
    manager_ = &manager;
    TBXEmoteWheelElement* element = ElementFromTemplate(style);
    if (element == nullptr) {
        KVT::Common::KVTLogger::LogError(std::string("No emote menu: no screen template ") +
                                         TEMPLATE_PATH);
        return;
    }
    if (auto* close = element->closeEmoteMenuButton.Get())
        close->onClick.AddListener([this] { CloseEmoteMenu(); });
    element->Init(manager.configuration(), style, unit, sprites, [this](TBXEmoteMenuButton& b) {
        if (b.config.isNextPageButton) {
            OnPageButtonTapped(b);
        } else {
            OnEmoteButtonTapped(b);
        }
    });
    // The element is stored only after its own Init has run. The page is set before the refresh,
    // which checks it against the pages loaded.
    element_ = element;
    currentPage_ = startingPageIndex;
    RefreshEquippedEmoteMenu();
}

namespace {
// A button template carries the parts every copy needs.
bool IsButtonTemplate(const TBXEmoteMenuButton* b) {
    return b && b->button.Get() && b->group.Get();
}
}  // namespace

// Puts the layout under this object and accepts it only when the close button and both button
// templates are complete. A failed check destroys the layout again, so no half-usable menu stays
// behind and the caller has a single null result to handle. Init relies on that check for the
// parts it uses.
TBXEmoteWheelElement* TBXEmoteMenuController::ElementFromTemplate(const TBXTalkViewStyle& style) {
    auto& world = GetWorld();
    // The template names the talk views' own types: they are registered
    // before it is read, whoever set the world up.
    RegisterTalkViewTypes(world);
    auto found = world.GetResources().Load<Engine::ObjectTemplate>(TEMPLATE_PATH);
    if (!found) return nullptr;
    Engine::Object* layout = world.Instantiate(*found, &GetObject());
    auto* element = layout ? layout->FindInChildren<TBXEmoteWheelElement>(true) : nullptr;
    if (element == nullptr || element->closeEmoteMenuButton.Get() == nullptr ||
        !IsButtonTemplate(element->emoteButtonTemplate.Get()) ||
        !IsButtonTemplate(element->textEmoteButtonTemplate.Get())) {
        if (layout) world.Destroy(*layout);
        return nullptr;
    }
    // The templates of the buttons are copied; they themselves stay unseen.
    for (auto* from : {element->emoteButtonTemplate.Get(), element->textEmoteButtonTemplate.Get()})
        if (from) from->GetObject().SetActive(false);
    // The template carries the parts; the style tints the backdrop.
    auto& close = element->closeEmoteMenuButton.Get()->GetObject();
    if (auto* dim = close.Find<Image>()) dim->SetColor(style.backdropColour);
    backdrop_ = &close;
    return element;
}

void TBXEmoteMenuController::SetMenuPosition(Engine::Vector2 anchoredPosition) {
    if (auto* e = element_.Get())
        if (auto* r = RectTransform::Of(e->GetObject())) r->SetAnchoredPosition(anchoredPosition);
}

// Closing comes first, so the pages are not replaced under an open menu. A caller that wants the
// menu back has to show it again.
void TBXEmoteMenuController::RefreshEquippedEmoteMenu() {
    CloseEmoteMenu();
    if (auto* e = element_.Get()) {
        e->LoadPages(manager_->configuration().pages, manager_->equippedEmotes);
        // The equipped emotes may now fill fewer pages than before. With two pages loaded, index 1
        // is kept and index 2 falls back to 0; with none loaded it is 0 as well.
        if (currentPage_ >= static_cast<int>(e->menu.loadedEmotePages().size())) currentPage_ = 0;
    }
}

bool TBXEmoteMenuController::BanterViewable() const {
    return manager_ && manager_->IsBanterViewableByApp();
}

std::pair<Engine::Vector3, Engine::Vector3>
TBXEmoteMenuController::GetCurrentlyDisplayedElementUIWorldBounds() const {
    const auto* e = element_.Get();
    if (e == nullptr || !e->GetObject().IsActiveInHierarchy()) return {};
    const std::vector<Engine::Vector3> points = e->GetRepresentativeUIWorldPoints();
    if (points.size() < 2) return {};
    // The first two points are sorted per axis, so they need not arrive as low and high corner:
    // (3, 5) and (1, 9) give low (1, 5) and high (3, 9). Further points can only widen the box;
    // (4, 7) would move high to (4, 9).
    Engine::Vector3 low{std::min(points[0].x, points[1].x), std::min(points[0].y, points[1].y), 0};
    Engine::Vector3 high{std::max(points[0].x, points[1].x), std::max(points[0].y, points[1].y), 0};
    for (std::size_t i = 2; i < points.size(); ++i) {
        low = {std::min(low.x, points[i].x), std::min(low.y, points[i].y), 0};
        high = {std::max(high.x, points[i].x), std::max(high.y, points[i].y), 0};
    }
    return {low, high};
}

// Blockers are names, not a count: adding a name twice keeps one entry, so one removal lifts it. A
// repeated add also returns before the indicators are refreshed, as nothing has changed.
void TBXEmoteMenuController::AddEmoteMenuBlocker(const std::string& name) {
    if (std::find(emoteMenuBlockers.begin(), emoteMenuBlockers.end(), name) !=
        emoteMenuBlockers.end())
        return;
    emoteMenuBlockers.push_back(name);
    if (manager_) manager_->UpdateEmoteMenuIndicators(false);
}

void TBXEmoteMenuController::RemoveEmoteMenuBlocker(const std::string& name) {
    const auto at = std::find(emoteMenuBlockers.begin(), emoteMenuBlockers.end(), name);
    if (at == emoteMenuBlockers.end()) return;
    emoteMenuBlockers.erase(at);
    // The refresh follows the erase, so an indicator update that asks CanOpenEmoteMenu sees the
    // new list. Removing an unknown name has already returned above.
    if (manager_) manager_->UpdateEmoteMenuIndicators(false);
}

void TBXEmoteMenuController::ClearEmoteMenuBlockers() {
    emoteMenuBlockers.clear();
    if (manager_) manager_->UpdateEmoteMenuIndicators(false);
}

// An unset isAnyViewStacked counts as no view stacked, which is why the function is tested before
// it is called.
bool TBXEmoteMenuController::CanOpenEmoteMenu() const {
    return emoteMenuBlockers.empty() && !(isAnyViewStacked && isAnyViewStacked()) &&
           TBXEmoteManager::IsEmotesEnabled();
}

// Loads the pages anew on each opening, so changes to the equipped emotes appear even without a
// refresh. The return value tells whether this call opened the menu, so it is false for one that
// is already open.
bool TBXEmoteMenuController::ShowEmoteMenu() {
    auto* e = element_.Get();
    if (showing_ || e == nullptr || !CanOpenEmoteMenu()) return false;
    GetObject().SetActive(true);
    e->LoadPages(manager_->configuration().pages, manager_->equippedEmotes);
    // The object was switched on for the page to be displayed, so a page that cannot be shown has
    // to switch it off again. showing_ is still false here, and neither the manager nor onShown
    // hears of the attempt.
    if (!e->DisplayPage(currentPage_, false, BanterViewable())) {
        GetObject().SetActive(false);
        return false;
    }
    // Set before the manager and onShown are told, so that either of them reading IsShowing, or
    // closing the menu at once, finds it open.
    showing_ = true;
    manager_->OnOpenEmoteMenu();
    if (onShown) onShown();
    return true;
}

// Hiding and ending animations happen even when the menu is not showing, because Init and the
// refresh use this to put it in its closed state. The manager and onHid are told only on a real
// change from showing to closed.
void TBXEmoteMenuController::CloseEmoteMenu() {
    const bool was = showing_;
    // Cleared before the notifications below, so a close made from inside one of them returns
    // early instead of notifying again.
    showing_ = false;
    if (auto* e = element_.Get()) e->CancelAllAnimations(std::nullopt, false);
    GetObject().SetActive(false);
    if (!was) return;
    if (manager_) manager_->OnCloseEmoteMenu();
    if (onHid) onHid();
}

void TBXEmoteMenuController::CancelAllAnimations(std::optional<int> page) {
    if (auto* e = element_.Get())
        e->CancelAllAnimations(page.value_or(currentPage_), BanterViewable());
}

void TBXEmoteMenuController::OnPageButtonTapped(TBXEmoteMenuButton& button) {
    auto* e = element_.Get();
    if (e == nullptr || button.isAnimating) return;
    manager_->ReportEmoteButtonClicked(button.config);
    const int next = button.config.goToNextPageIndex;
    // The index moves only if the page was displayed; otherwise it still names the page in view,
    // and a later opening or CancelAllAnimations uses that one.
    if (e->DisplayPage(next, true, BanterViewable())) currentPage_ = next;
    PlayEmoteMenuPageSound();
}

// Reports the tap first, then chooses what to send: the plain emote request, or a text line when
// banter is supported and the id is one of its triggers. A tap during the button's animation is
// dropped without a report.
void TBXEmoteMenuController::OnEmoteButtonTapped(TBXEmoteMenuButton& button) {
    if (button.isAnimating || manager_ == nullptr) return;
    manager_->ReportEmoteButtonClicked(button.config);
    const std::int32_t id = button.config.id;
    TBXEmoteRequest::Ptr request = TBXEmoteRequest::GetDefaultRequest(id);
    const auto* banter = manager_->banterConfiguration();
    if (TBXEmoteManager::Static_IsBanterSupportedByApp() && banter && banter->HasTriggerId(id)) {
        // The bubble says what the button says: the trigger's first line
        // carries the button's phrase (automatic selection skips it and
        // would show another phrase of the trigger).
        const auto* row = banter->GetTriggerItemById(id);
        request = row && !row->lineIds.empty()
                      ? TBXEmoteRequest::GetSpecificLineIDTextRequest(
                            row->lineIds.front(), TBXEmoteConfiguration::EmoteText_PlayerText)
                      : nullptr;
        // A trigger without a row or without lines sends nothing, rather than falling back to the
        // plain emote. The menu stays open, since only a started request closes it.
        if (request == nullptr) return;
    }
    // The menu goes once the person's emote starts showing.
    Engine::Handle<TBXEmoteMenuController> self(this);
    // Attached before the request goes to the manager, so a start during that very call is not
    // missed. The callback holds a handle, not this, and does nothing when the handle yields no
    // menu.
    request->WithEmoteStartedShowingCallback([self] {
        if (auto* menu = self.Get()) menu->CloseEmoteMenu();
    });
    manager_->PlayEmoteAndSendEmoteRequestSignal(manager_->configuration().appUserPlayerIndex,
                                                 request);
}

}  // namespace TBX::Emotes
