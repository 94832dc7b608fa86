/*
 * Builds and runs the consent popups for GDPR, CCPA and the rest of the world. A controller's Init
 * first has InitLayouts create the layouts that suit the device, or a built-in one if there are
 * none, and hand them a pointer to the shared services; then it calls Init on each layout, which
 * stores the actions, binds the buttons and fills the texts. UpdateView shows the layouts for the
 * current orientation and fits them to the safe area, and OnFrame repeats this when the canvas
 * size changes. Button clicks and text links end in the stored actions or the services.
 */
#include "ui/controls/privacy/KVTUserDataRightsConsentPopups.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "foundations/extensions/StringExtensions.h"
#include "ui/controls/KVTTextLinkLookup.h"
#include "ui/controls/privacy/KVTConsentButtonBinding.h"

namespace KVT::UI {

namespace {
// Calling an empty std::function throws std::bad_function_call, so the check turns an action that
// was not supplied into a click without effect.
void Run(const KVTConsentAction& action) {
    if (action) action();
}
}  // namespace

// [SECTION] services

std::string KVTConsentPopupServices::English(std::string_view key) const {
    // Without a text source every key gives an empty string, and the labels are then set to empty
    // text.
    return englishText ? englishText(key) : std::string();
}

std::string KVTConsentPopupServices::EnglishWithAppTitle(std::string_view key) const {
    // The text found under the key serves as the format and the app title as its argument; without
    // a title source an empty string takes its place.
    return Extensions::SafeFormat(English(key), appTitle ? appTitle() : std::string());
}

// [SECTION] elements

void KVTUserDataRightsConsentPopupElements::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsConsentPopupElements> t) {
    using E = KVTUserDataRightsConsentPopupElements;
    // TemplateLayout reads this same "layoutType" key straight from the template's JSON before
    // anything is instantiated, so the name here and the one there must stay equal.
    t.Field("layoutType", &E::_layoutType)
        .Field("background", &E::background)
        .Field("headerBackground", &E::headerBackground)
        .Field("centerBackground", &E::centerBackground);
}

// The controller has already shrunk the popup to the safe area, so each background is pushed out
// again by the negated insets. With a bottom inset of 40 and a top inset of -20, a background
// stretched over the popup gets offsets -40 and 20 and reaches the canvas edges again.
void KVTUserDataRightsConsentPopupElements::UpdateView(Engine::Vector2 insetMin,
                                                       Engine::Vector2 insetMax) {
    if (auto* rect = background.Get()) {
        rect->SetOffsetMin({-insetMin.x, -insetMin.y});
        rect->SetOffsetMax({-insetMax.x, -insetMax.y});
    }
    if (auto* rect = headerBackground.Get()) {
        // The header grows to the sides and the top; its lower edge keeps offset 0 so that it does
        // not spread down over the content.
        rect->SetOffsetMin({-insetMin.x, 0.0f});
        rect->SetOffsetMax({-insetMax.x, -insetMax.y});
    }
    if (auto* rect = centerBackground.Get()) {
        // The centre part grows only up and down; its left and right edges stay at the safe area.
        rect->SetOffsetMin({0.0f, -insetMin.y});
        rect->SetOffsetMax({0.0f, -insetMax.y});
    }
}

void KVTUserDataRightsConsentPopupElements::OnPointerClick(Engine::UI::PointerEventData& data) {
    // A popup without a link label ignores clicks on its text, and an empty link id is dropped by
    // HandleTextLinkTouch.
    if (auto* label = LinkLabel()) HandleTextLinkTouch(LinkIdAtPointer(*label, data));
}

// The terms and privacy links are handled here for every popup. Any other id goes to
// HandleOtherLink, which the CCPA consent popup uses for its opt-out link, so a new link in one
// popup needs no change here.
void KVTUserDataRightsConsentPopupElements::HandleTextLinkTouch(const std::string& linkId) {
    if (linkId.empty()) return;
    if (linkId == TEXT_LINK_TOS) {
        OnTermsOfServiceClicked();
    } else if (linkId == TEXT_LINK_PP) {
        OnPrivacyPolicyClicked();
    } else {
        HandleOtherLink(linkId);
    }
}

void KVTUserDataRightsConsentPopupElements::OnTermsOfServiceClicked() {
    // The pointer is set by AddLayout. The function behind it is looked up at the moment of the
    // click, so the controller's services may still change after Init.
    if (services) Run(services->openTermsOfService);
}

void KVTUserDataRightsConsentPopupElements::OnPrivacyPolicyClicked() {
    if (services) Run(services->openPrivacyPolicy);
}

// Self is deduced from the handler and the downcast is unchecked, so a handler must belong to the
// actual class of this object. Since earlier listeners are removed first, running Init again
// replaces a button's handler and does not add a second one.
template <typename Self>
void KVTUserDataRightsConsentPopupElements::Bind(KVTTMPButton* button, void (Self::*handler)()) {
    BindButtonToHandler(button, static_cast<Self&>(*this), handler);
}

void KVTUserDataRightsConsentPopupElements::SetText(Engine::UI::Label* label,
                                                    const std::string& text) {
    // A layout may leave out a label; its text is then skipped.
    if (label) label->SetText(text);
}

// GDPR consent

void KVTUserDataRightsGDPRConsentPopupElements::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsGDPRConsentPopupElements>& t) {
    using E = KVTUserDataRightsGDPRConsentPopupElements;
    KVTUserDataRightsConsentPopupElements::DescribeFields(
        t.As<KVTUserDataRightsConsentPopupElements>());
    t.Field("gdprBody", &E::gdprBody)
        .Field("consentApprovedButton", &E::consentApprovedButton)
        .Field("consentApprovedText", &E::consentApprovedText)
        .Field("consentRevokedButton", &E::consentRevokedButton)
        .Field("consentRevokedText", &E::consentRevokedText);
}

void KVTUserDataRightsGDPRConsentPopupElements::Init(KVTConsentAction approved,
                                                     KVTConsentAction revoked) {
    // The actions are stored in the element and the button listeners reach them through the
    // handlers, so a later Init with other actions takes effect on the next click.
    consentApprovedAction = std::move(approved);
    consentRevokedAction = std::move(revoked);
    using E = KVTUserDataRightsGDPRConsentPopupElements;
    Bind(consentApprovedButton.Get(), &E::OnAcceptClicked);
    Bind(consentRevokedButton.Get(), &E::OnDeclineClicked);
    // Buttons are bound before this check: without services they still work, and only the labels
    // keep the text of their template.
    if (!services) return;
    SetText(gdprBody.Get(), services->English("CONSENT_GDPR_BODY"));
    SetText(consentApprovedText.Get(), services->English("CONSENT_ACCEPT"));
    SetText(consentRevokedText.Get(), services->English("CONSENT_DECLINE"));
}

void KVTUserDataRightsGDPRConsentPopupElements::OnAcceptClicked() {
    Run(consentApprovedAction);
}

void KVTUserDataRightsGDPRConsentPopupElements::OnDeclineClicked() {
    Run(consentRevokedAction);
}

// GDPR consent revoked

void KVTUserDataRightsGDPRConsentRevokedPopupElements::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsGDPRConsentRevokedPopupElements>& t) {
    using E = KVTUserDataRightsGDPRConsentRevokedPopupElements;
    KVTUserDataRightsConsentPopupElements::DescribeFields(
        t.As<KVTUserDataRightsConsentPopupElements>());
    t.Field("bodyText", &E::bodyText)
        .Field("backButton", &E::backButton)
        .Field("backButtonText", &E::backButtonText);
}

void KVTUserDataRightsGDPRConsentRevokedPopupElements::Init(KVTConsentAction goBack) {
    goBackAction = std::move(goBack);
    // Bound ahead of the services check, so the way back works even when no texts can be loaded.
    Bind(backButton.Get(), &KVTUserDataRightsGDPRConsentRevokedPopupElements::OnGoBackClicked);
    if (!services) return;
    SetText(bodyText.Get(), services->English("CONSENT_GDPR_REVOKE_BODY"));
    SetText(backButtonText.Get(), services->English("CONSENT_BACK"));
}

void KVTUserDataRightsGDPRConsentRevokedPopupElements::OnGoBackClicked() {
    Run(goBackAction);
}

// CCPA consent

void KVTUserDataRightsCCPAConsentPopupElements::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsCCPAConsentPopupElements>& t) {
    using E = KVTUserDataRightsCCPAConsentPopupElements;
    KVTUserDataRightsConsentPopupElements::DescribeFields(
        t.As<KVTUserDataRightsConsentPopupElements>());
    t.Field("ccpaBody", &E::ccpaBody)
        .Field("consentApprovedButton", &E::consentApprovedButton)
        .Field("consentApprovedText", &E::consentApprovedText);
}

void KVTUserDataRightsCCPAConsentPopupElements::Init(KVTConsentAction approved,
                                                     KVTConsentAction optOut) {
    consentApprovedAction = std::move(approved);
    // No button runs this action; it is reached through the opt-out link in the body text, by way
    // of HandleOtherLink.
    ccpaOptOutAction = std::move(optOut);
    Bind(consentApprovedButton.Get(), &KVTUserDataRightsCCPAConsentPopupElements::OnAcceptClicked);
    if (!services) return;
    // This body text takes the app title as a format argument, unlike the GDPR texts, which are
    // used as they are.
    SetText(ccpaBody.Get(), services->EnglishWithAppTitle("CONSENT_BODY_US_ROW_2025_Q4"));
    SetText(consentApprovedText.Get(), services->English("OK"));
}

void KVTUserDataRightsCCPAConsentPopupElements::OnAcceptClicked() {
    Run(consentApprovedAction);
}

void KVTUserDataRightsCCPAConsentPopupElements::OnCCPAOptOutClicked() {
    Run(ccpaOptOutAction);
}

bool KVTUserDataRightsCCPAConsentPopupElements::HandleOtherLink(const std::string& linkId) {
    // Returning false reports that the link was not handled; true means the opt-out action was
    // given its chance to run, even if it is empty.
    if (linkId != TEXT_LINK_CCPA) return false;
    OnCCPAOptOutClicked();
    return true;
}

// CCPA opt-out

void KVTUserDataRightsCCPAOptOutPopupElements::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsCCPAOptOutPopupElements>& t) {
    using E = KVTUserDataRightsCCPAOptOutPopupElements;
    KVTUserDataRightsConsentPopupElements::DescribeFields(
        t.As<KVTUserDataRightsConsentPopupElements>());
    t.Field("bodyText", &E::bodyText)
        .Field("backButton", &E::backButton)
        .Field("backButtonText", &E::backButtonText)
        .Field("acceptButton", &E::acceptButton)
        .Field("acceptButtonText", &E::acceptButtonText);
}

void KVTUserDataRightsCCPAOptOutPopupElements::Init(KVTConsentAction goBack,
                                                    KVTConsentAction accept) {
    goBackAction = std::move(goBack);
    acceptAction = std::move(accept);
    using E = KVTUserDataRightsCCPAOptOutPopupElements;
    // Going back and accepting are separate actions, and neither closes anything by itself here:
    // what happens to the popup is up to the caller's actions.
    Bind(backButton.Get(), &E::OnGoBackClicked);
    Bind(acceptButton.Get(), &E::OnAcceptClicked);
    if (!services) return;
    SetText(bodyText.Get(), services->English("CONSENT_OPT_OUT_BODY_OK"));
    SetText(backButtonText.Get(), services->English("CONSENT_BACK"));
    SetText(acceptButtonText.Get(), services->English("OK"));
}

void KVTUserDataRightsCCPAOptOutPopupElements::OnGoBackClicked() {
    Run(goBackAction);
}

void KVTUserDataRightsCCPAOptOutPopupElements::OnAcceptClicked() {
    Run(acceptAction);
}

// Rest of the world

void KVTUserDataRightsROWConsentPopupElements::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsROWConsentPopupElements>& t) {
    using E = KVTUserDataRightsROWConsentPopupElements;
    KVTUserDataRightsConsentPopupElements::DescribeFields(
        t.As<KVTUserDataRightsConsentPopupElements>());
    t.Field("restOfWorldBody", &E::restOfWorldBody)
        .Field("consentApprovedButton", &E::consentApprovedButton)
        .Field("consentApprovedText", &E::consentApprovedText);
}

void KVTUserDataRightsROWConsentPopupElements::Init(KVTConsentAction approved) {
    consentApprovedAction = std::move(approved);
    Bind(consentApprovedButton.Get(), &KVTUserDataRightsROWConsentPopupElements::OnAcceptClicked);
    if (!services) return;
    // The CCPA consent popup uses the same text key, so a change to that text shows up in both
    // popups.
    SetText(restOfWorldBody.Get(), services->EnglishWithAppTitle("CONSENT_BODY_US_ROW_2025_Q4"));
    SetText(consentApprovedText.Get(), services->English("OK"));
}

void KVTUserDataRightsROWConsentPopupElements::OnAcceptClicked() {
    Run(consentApprovedAction);
}

// [SECTION] layouts

namespace ConsentPopupDetail {

// Reads a template's layout from its JSON, so that templates for other devices can be turned down
// without creating their objects. Only the components of the first object are looked at, and the
// first one with a usable "layoutType" wins. A document without one gives a default-constructed
// KVTLayout.
KVTLayout TemplateLayout(const Engine::ObjectTemplate& objectTemplate) {
    const nlohmann::json& doc = objectTemplate.Document();
    const auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array() || objects->empty()) return {};
    // In this JSON library find on a value that is not an object returns end(), so a malformed
    // first entry ends in the default as well.
    const auto components = (*objects)[0].find("components");
    if (components == (*objects)[0].end() || !components->is_array()) return {};
    for (const auto& component : *components) {
        const auto type = component.find("layoutType");
        // Components without the key, such as a RectTransform listed first, are passed over, as is
        // a list that does not have exactly four entries.
        if (type == component.end() || !type->is_array() || type->size() != 4) continue;
        bool numbers = true;
        // All four entries must be integers, because get<int>() throws on a string and would cut
        // off a fraction. One bad entry rules out the whole list, and the search goes on with the
        // next component.
        for (const auto& v : *type) numbers = numbers && v.is_number_integer();
        if (!numbers) continue;
        using L = KVTLayout;
        // The order in the list is fixed: device, orientation, aspect ratio, platform.
        return L(static_cast<L::LayoutDevices>((*type)[0].get<int>()),
                 static_cast<L::LayoutOrientations>((*type)[1].get<int>()),
                 static_cast<L::LayoutAspectRatios>((*type)[2].get<int>()),
                 static_cast<L::LayoutPlatforms>((*type)[3].get<int>()));
    }
    return {};
}

namespace {
nlohmann::json Rect(std::initializer_list<float> anchorMin, std::initializer_list<float> anchorMax,
                    std::initializer_list<float> position, std::initializer_list<float> size) {
    return {{"type", "RectTransform"},
            {"anchorMin", anchorMin},
            {"anchorMax", anchorMax},
            {"anchoredPosition", position},
            {"sizeDelta", size}};
}
// Makes a centred label whose name and id are the same string, so the elements component can refer
// to it by that id. The text starts empty and is filled when the element's Init calls SetText.
nlohmann::json LabelObject(const std::string& id, std::initializer_list<float> position,
                           std::initializer_list<float> size, float fontSize,
                           std::initializer_list<float> colour) {
    return {{"name", id},
            {"id", id},
            {"components",
             {Rect({0.5f, 0.5f}, {0.5f, 0.5f}, position, size),
              {{"type", "Label"},
               {"text", ""},
               {"color", colour},
               {"fontSize", fontSize},
               {"wrap", true},
               {"richText", true},
               {"horizontalAlignment", 1},
               {"verticalAlignment", 1}}}}};
}
}  // namespace

// Assembles a plain popup in code for when no template fits: a background, a panel with the body
// text and one row of buttons. The names passed in serve twice, as field names of the elements
// component and as ids of the child objects, so they must match the names registered in that
// class's DescribeFields.
std::shared_ptr<Engine::ObjectTemplate> BuiltInLayout(
    std::string_view elementsType, std::string_view bodyField,
    const std::vector<std::pair<std::string, std::string>>& buttons) {
    // InitLayouts adds this layout without the device check, but UpdateView still tests its
    // orientation entry. No header or centre background is named, and UpdateView skips those two.
    nlohmann::json elements = {{"type", std::string(elementsType)},
                               {"layoutType", {-1, -1, -1, -1}},
                               {"background", "background"},
                               {std::string(bodyField), "body"}};
    nlohmann::json panelChildren = nlohmann::json::array();
    panelChildren.push_back(LabelObject("body", {0, 120}, {1360, 520}, 58, {0.1f, 0.2f, 0.36f, 1}));
    // The buttons share a row 1360 wide; the max avoids a division by zero when the list is empty.
    const float width = 1360.0f / static_cast<float>(std::max<std::size_t>(1, buttons.size()));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& [buttonField, textField] = buttons[i];
        // Centre of the i-th slot, measured from the middle of the panel. Two buttons have slots
        // of 680 and centres at -340 and 340; a single one has a slot of 1360 and its centre at 0.
        const float x = -680.0f + width * (static_cast<float>(i) + 0.5f);
        elements[buttonField] = buttonField;
        elements[textField] = textField;
        nlohmann::json text = LabelObject(textField, {0, 0}, {width - 80, 150}, 52, {1, 1, 1, 1});
        // The button's label should fill the button, so its centred rectangle is replaced by a
        // stretched one. This relies on LabelObject putting the rectangle first in its components.
        text["components"][0] = Rect({0, 0}, {1, 1}, {0, 0}, {0, 0});
        // Each button is 60 narrower than its slot, which leaves a gap of 60 between neighbours.
        // At y -300 and height 150 its top is at -225, below the body text, which ends at 120 -
        // 260 = -140.
        panelChildren.push_back({{"name", buttonField},
                                 {"id", buttonField},
                                 {"components",
                                  {Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {x, -300}, {width - 60, 150}),
                                   {{"type", "Image"}, {"color", {0.2f, 0.45f, 0.85f, 1}}},
                                   {{"type", "KVTTMPButton"}, {"label", textField}}}},
                                 {"children", {text}}});
    }
    // The root starts inactive, the state AddLayout gives to every instance; UpdateView turns it
    // on. It stretches over its parent, so it follows the popup when that is fitted to the safe
    // area.
    nlohmann::json root = {{"name", std::string(elementsType) + "BuiltIn"},
                           {"active", false},
                           {"components",
                            {Rect({0, 0}, {1, 1}, {0, 0}, {0, 0}),
                             {{"type", "Image"}, {"color", {0, 0, 0, 0}}},
                             elements}},
                           {"children",
                            {{{"name", "Background"},
                              {"id", "background"},
                              {"components",
                               {Rect({0, 0}, {1, 1}, {0, 0}, {0, 0}),
                                {{"type", "Image"}, {"color", {0.06f, 0.2f, 0.12f, 1}}}}}},
                             {{"name", "Panel"},
                              {"components",
                               {Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1500, 900}),
                                {{"type", "Image"}, {"color", {1, 1, 1, 1}}}}},
                              {"children", panelChildren}}}}};
    const nlohmann::json doc = {{"objects", {root}}};
    return Engine::ObjectTemplate::FromText(doc.dump(), std::string(elementsType) + " built-in");
}

// Turns the safe area from screen pixels into offsets in canvas units for a stretched rectangle.
// Example: a 2400 x 1080 screen on a 1200 x 540 canvas has scale 2; a safe area at (100, 0) sized
// 2200 x 1040 gives insetMin (50, 0) and insetMax (50 + 1100 - 1200, 0 + 520 - 540) = (-50, -20).
// The upper inset is therefore zero or negative while the area lies within the screen.
std::pair<Engine::Vector2, Engine::Vector2> SafeAreaInsets(const Engine::World& world,
                                                           Engine::Vector2 canvasSize) {
    const Engine::Screen& screen = world.GetScreen();
    const auto safe = screen.SafeArea();
    // A canvas without a size gets scale 1, which avoids a division by zero.
    const float scaleX = canvasSize.x > 0 ? static_cast<float>(screen.Width()) / canvasSize.x : 1;
    const float scaleY = canvasSize.y > 0 ? static_cast<float>(screen.Height()) / canvasSize.y : 1;
    const Engine::Vector2 insetMin(safe.XMin() / scaleX, safe.YMin() / scaleY);
    const Engine::Vector2 insetMax(insetMin.x + std::abs(safe.width) / scaleX - canvasSize.x,
                                   insetMin.y + std::abs(safe.height) / scaleY - canvasSize.y);
    return {insetMin, insetMax};
}

}  // namespace ConsentPopupDetail

// [SECTION] controllers

template <typename LayoutType>
void KVTUserDataRightsConsentPopupController<LayoutType>::InitLayouts(
    Engine::UI::Canvas* canvas, const KVTLayout& supportedLayouts) {
    parentCanvas = canvas;
    // Templates are taken from last to first, so the instances stand in the reverse order of the
    // list. Null entries are skipped.
    for (auto it = layoutPrefabs.rbegin(); it != layoutPrefabs.rend(); ++it) {
        if (!*it) continue;
        const KVTLayout type = ConsentPopupDetail::TemplateLayout(**it);
        // Orientation is left open: both variants of the device are kept.
        if (KVTLayout::IsMatch(type.device, supportedLayouts.device) &&
            KVTLayout::IsMatch(type.aspectRatio, supportedLayouts.aspectRatio) &&
            KVTLayout::IsMatch(type.platform, supportedLayouts.platform))
            AddLayout(**it);
    }
    // Reached when no template matched, and also when the matching ones could not be instantiated
    // or lacked the element, since AddLayout then adds nothing.
    if (instancedLayouts.empty())
        if (const TemplatePtr builtIn = BuiltInLayout()) AddLayout(*builtIn);
}

template <typename LayoutType>
void KVTUserDataRightsConsentPopupController<LayoutType>::AddLayout(
    const Engine::ObjectTemplate& layoutTemplate) {
    Engine::Object* object = GetWorld().Instantiate(layoutTemplate, &GetObject());
    if (!object) return;
    // Hidden at once, so nothing shows before UpdateView has chosen the layouts for the
    // orientation.
    object->SetActive(false);
    auto* element = object->template Find<LayoutType>();
    if (!element) {
        // An instance without the expected element could be neither filled nor shown, so it is
        // destroyed and not left behind under the popup.
        GetWorld().Destroy(*object);
        return;
    }
    // All layouts point at the controller's own services, so an element must not use them after
    // the controller is gone. The text sources have to be filled before the controller's Init,
    // because the elements read their texts there.
    element->services = &services;
    instancedLayouts.push_back(element);
}

template <typename LayoutType>
void KVTUserDataRightsConsentPopupController<LayoutType>::UpdateView() {
    Engine::Vector2 canvasSize;
    if (parentCanvas)
        if (auto* rect = Engine::UI::RectTransform::Of(parentCanvas->GetObject()))
            canvasSize = rect->Size();
    // Stored even when it is zero, so the first real size differs from it and makes OnFrame fit
    // the popup again.
    fittedCanvasSize_ = canvasSize;
    // Before the canvas has its first size the popup fills it; OnFrame fits
    // it again once the size is known.
    std::pair<Engine::Vector2, Engine::Vector2> insets;
    if (canvasSize.x > 0 && canvasSize.y > 0)
        insets = ConsentPopupDetail::SafeAreaInsets(GetWorld(), canvasSize);
    const auto [insetMin, insetMax] = insets;
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject())) {
        // With the anchors at the parent's corners, the offsets below count inward from its edges,
        // which is the form SafeAreaInsets returns.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetOffsetMin(insetMin);
        rect->SetOffsetMax(insetMax);
    }
    const Engine::Screen& screen = GetWorld().GetScreen();
    // A square screen counts as landscape.
    const auto orientation = screen.Width() < screen.Height()
                                 ? KVTLayout::LayoutOrientations::Portrait
                                 : KVTLayout::LayoutOrientations::Landscape;
    for (LayoutType* element : instancedLayouts) {
        // More than one layout can match and be shown. Hidden ones do not get the insets now; they
        // get them in the same pass that shows them, so they never appear with old values.
        const bool matches = KVTLayout::IsMatch(element->layoutType().orientation, orientation);
        element->GetObject().SetActive(matches);
        if (matches) element->UpdateView(insetMin, insetMax);
    }
}

// Polls for a new canvas size, so a rotation that changes it switches the layouts too. While the
// size stays the same, the call ends after one comparison.
template <typename LayoutType>
void KVTUserDataRightsConsentPopupController<LayoutType>::OnFrame() {
    if (!parentCanvas) return;
    auto* rect = Engine::UI::RectTransform::Of(parentCanvas->GetObject());
    if (rect && rect->Size() != fittedCanvasSize_) UpdateView();
}

// The template's member functions are defined in this source file, so each element type needs its
// explicit instantiation here; a new popup without one would fail to link.
template class KVTUserDataRightsConsentPopupController<KVTUserDataRightsGDPRConsentPopupElements>;
template class KVTUserDataRightsConsentPopupController<
    KVTUserDataRightsGDPRConsentRevokedPopupElements>;
template class KVTUserDataRightsConsentPopupController<KVTUserDataRightsCCPAConsentPopupElements>;
template class KVTUserDataRightsConsentPopupController<KVTUserDataRightsCCPAOptOutPopupElements>;
template class KVTUserDataRightsConsentPopupController<KVTUserDataRightsROWConsentPopupElements>;

namespace {
template <typename Controller>
void DescribeController(Engine::FieldTable<Controller>& t) {
    using Base = typename Controller::KVTUserDataRightsConsentPopupController;
    // Base is the popup's own instantiation of the controller template, found through its injected
    // class name. The helper thus registers the shared fields for any popup without repeating the
    // element type.
    Base::DescribeFields(t.template As<Base>());
}
}  // namespace

void KVTUserDataRightsGDPRConsentPopupController::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsGDPRConsentPopupController>& t) {
    DescribeController(t);
}

void KVTUserDataRightsGDPRConsentPopupController::Init(Engine::UI::Canvas* canvas,
                                                       const KVTLayout& supportedLayouts,
                                                       KVTConsentAction consentApprovedAction,
                                                       KVTConsentAction consentRevokedAction) {
    // This has to come first: it fills instancedLayouts and sets the services pointer that the
    // elements' Init needs for the texts.
    InitLayouts(canvas, supportedLayouts);
    for (auto* e : instancedLayouts) e->Init(consentApprovedAction, consentRevokedAction);
}

KVTUserDataRightsGDPRConsentPopupController::TemplatePtr
KVTUserDataRightsGDPRConsentPopupController::BuiltInLayout() const {
    // Built on the first call and shared by all later popups of this kind. The order of the list
    // is the order on screen: revoke on the left at x -340, approve on the right at x 340.
    static const TemplatePtr layout =
        ConsentPopupDetail::BuiltInLayout("KVTUserDataRightsGDPRConsentPopupElements", "gdprBody",
                                          {{"consentRevokedButton", "consentRevokedText"},
                                           {"consentApprovedButton", "consentApprovedText"}});
    return layout;
}

void KVTUserDataRightsGDPRConsentRevokedPopupController::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsGDPRConsentRevokedPopupController>& t) {
    DescribeController(t);
}

void KVTUserDataRightsGDPRConsentRevokedPopupController::Init(Engine::UI::Canvas* canvas,
                                                              const KVTLayout& supportedLayouts,
                                                              KVTConsentAction goBackAction) {
    InitLayouts(canvas, supportedLayouts);
    // Each layout receives its own copy of the action, so whichever one is shown can run it.
    for (auto* e : instancedLayouts) e->Init(goBackAction);
}

KVTUserDataRightsGDPRConsentRevokedPopupController::TemplatePtr
KVTUserDataRightsGDPRConsentRevokedPopupController::BuiltInLayout() const {
    // With a single button the slot takes the full 1360, so the button is 1300 wide and centred.
    static const TemplatePtr layout =
        ConsentPopupDetail::BuiltInLayout("KVTUserDataRightsGDPRConsentRevokedPopupElements",
                                          "bodyText", {{"backButton", "backButtonText"}});
    return layout;
}

void KVTUserDataRightsCCPAConsentPopupController::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsCCPAConsentPopupController>& t) {
    DescribeController(t);
}

void KVTUserDataRightsCCPAConsentPopupController::Init(Engine::UI::Canvas* canvas,
                                                       const KVTLayout& supportedLayouts,
                                                       KVTConsentAction consentApprovedAction,
                                                       KVTConsentAction ccpaOptOutAction) {
    InitLayouts(canvas, supportedLayouts);
    // The second action ends up behind the opt-out link, not behind a button, which is why the
    // built-in layout lists only the approve button.
    for (auto* e : instancedLayouts) e->Init(consentApprovedAction, ccpaOptOutAction);
}

KVTUserDataRightsCCPAConsentPopupController::TemplatePtr
KVTUserDataRightsCCPAConsentPopupController::BuiltInLayout() const {
    static const TemplatePtr layout =
        ConsentPopupDetail::BuiltInLayout("KVTUserDataRightsCCPAConsentPopupElements", "ccpaBody",
                                          {{"consentApprovedButton", "consentApprovedText"}});
    return layout;
}

void KVTUserDataRightsCCPAOptOutPopupController::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsCCPAOptOutPopupController>& t) {
    DescribeController(t);
}

void KVTUserDataRightsCCPAOptOutPopupController::Init(Engine::UI::Canvas* canvas,
                                                      const KVTLayout& supportedLayouts,
                                                      KVTConsentAction goBackAction,
                                                      KVTConsentAction acceptAction) {
    InitLayouts(canvas, supportedLayouts);
    // The element's Init takes the actions in this same order. Both have the same type, so
    // swapping them would still compile and exchange the two buttons' effects.
    for (auto* e : instancedLayouts) e->Init(goBackAction, acceptAction);
}

KVTUserDataRightsCCPAOptOutPopupController::TemplatePtr
KVTUserDataRightsCCPAOptOutPopupController::BuiltInLayout() const {
    // Going back is on the left and accepting on the right, following the order of the list.
    static const TemplatePtr layout = ConsentPopupDetail::BuiltInLayout(
        "KVTUserDataRightsCCPAOptOutPopupElements", "bodyText",
        {{"backButton", "backButtonText"}, {"acceptButton", "acceptButtonText"}});
    return layout;
}

void KVTUserDataRightsROWConsentPopupController::DescribeFields(
    Engine::FieldTable<KVTUserDataRightsROWConsentPopupController>& t) {
    DescribeController(t);
}

void KVTUserDataRightsROWConsentPopupController::Init(Engine::UI::Canvas* canvas,
                                                      const KVTLayout& supportedLayouts,
                                                      KVTConsentAction consentApprovedAction) {
    // If no template fits and the built-in one cannot be instantiated, the list stays empty and
    // the loop below does nothing.
    InitLayouts(canvas, supportedLayouts);
    for (auto* e : instancedLayouts) e->Init(consentApprovedAction);
}

KVTUserDataRightsROWConsentPopupController::TemplatePtr
KVTUserDataRightsROWConsentPopupController::BuiltInLayout() const {
    // The body field has its own name in this popup; it must equal the one in the element's
    // DescribeFields for the text label to be found.
    static const TemplatePtr layout = ConsentPopupDetail::BuiltInLayout(
        "KVTUserDataRightsROWConsentPopupElements", "restOfWorldBody",
        {{"consentApprovedButton", "consentApprovedText"}});
    return layout;
}

}  // namespace KVT::UI
