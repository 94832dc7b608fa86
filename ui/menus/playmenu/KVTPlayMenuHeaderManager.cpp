/*
 * Builds a row of selectable header buttons for a play menu and keeps their look, arrows, badges
 * and selection in step. The manager picks a template by layout, instantiates it, and hands the
 * shared configuration to the header, which clones one button and one arrow per configured entry.
 * Callers then address a header by the place it was attached to and a button by its configured
 * name. A click comes back to the manager, which moves the selection. Arrow placement runs apart
 * from this, on a frame counter in each button. The manager's list of live headers is the state
 * behind the lookups, so a header must be in it before its buttons are wired.
 */
#include "ui/menus/playmenu/KVTPlayMenuHeaderManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace KVT::UI {

// ---- buttons ----

namespace {

// An absent key leaves the output as it was, so the defaults of the data struct stand. The scope
// keeps the key in the read context while its value is read, nested values included.
template <typename V>
void ReadKey(const nlohmann::json& j, const char* key, V& out, Engine::FieldReadContext& c) {
    if (auto it = j.find(key); it != j.end()) {
        Engine::FieldReadContext::Scope s(c, key);
        Engine::ReadValue(*it, out, c);
    }
}

}  // namespace

void ReadValue(const nlohmann::json& j, KVTPlayMenuButtonHeaderData& out,
               Engine::FieldReadContext& c) {
    if (!j.is_object()) c.Fail("a header button is an object");
    ReadKey(j, "buttonName", out.buttonName, c);
    ReadKey(j, "mainText", out.mainText, c);
    ReadKey(j, "subText", out.subText, c);
    ReadKey(j, "buttonEndType", out.buttonEndType, c);
    ReadKey(j, "initiallySelected", out.initiallySelected, c);
}

void ReadValue(const nlohmann::json& j, KVTPlayMenuHeaderConfigData& out,
               Engine::FieldReadContext& c) {
    if (!j.is_object()) c.Fail("a header configuration is an object");
    ReadKey(j, "headerButtonsData", out.headerButtonsData, c);
    ReadKey(j, "backgroundColor", out.backgroundColor, c);
    ReadKey(j, "uiMatchingColor", out.uiMatchingColor, c);
}

void KVTPlayMenuHeaderButton::DescribeFields(Engine::FieldTable<KVTPlayMenuHeaderButton>& t) {
    using B = KVTPlayMenuHeaderButton;
    // The strings are the names by which element data refers to these members, so renaming one
    // means changing that data too.
    t.Field("button", &B::button)
        .Field("selectedMiddleButtonImage", &B::selectedMiddleButtonImage)
        .Field("selectedSideButtonImage", &B::selectedSideButtonImage)
        .Field("unselectedMiddleButtonImage", &B::unselectedMiddleButtonImage)
        .Field("unselectedSideButtonImage", &B::unselectedSideButtonImage)
        .Field("mainText", &B::mainText)
        .Field("subText", &B::subText)
        .Field("backgroundFill", &B::backgroundFill)
        .Field("buttonBadge", &B::buttonBadge);
}

// The arrow may be null, as every later use checks it. The arrow, data, colours and rotation must
// be stored before the selection is applied, because SetButtonSelected and the image setup it
// calls read all of them.
void KVTPlayMenuHeaderButton::Init(const KVTPlayMenuButtonHeaderData& data, Engine::Object* arrow,
                                   Engine::Color background, Engine::Color matching) {
    arrowObj = arrow;
    buttonConfigData = data;
    backgroundColor = background;
    uiMatchingColor = matching;
    leftButtonRotation = {0, 180, 0};
    if (auto* l = mainText.Get()) l->SetText(data.mainText);
    if (auto* l = subText.Get()) l->SetText(data.subText);
    SetButtonSelected(data.initiallySelected);
    setIsShowingBadge(false);
}

// Selected and unselected states swap the text colour: selected text takes the header's background
// colour, unselected text the matching colour. The fill keeps the matching colour in both states,
// so what changes there is the sprite.
void KVTPlayMenuHeaderButton::SetButtonSelected(bool selected) {
    _isSelected = selected;
    if (auto* a = arrowObj.Get()) a->SetActive(selected);
    for (auto* l : {mainText.Get(), subText.Get()})
        if (l) l->SetColor(selected ? backgroundColor : uiMatchingColor);
    if (auto* fill = backgroundFill.Get()) fill->SetColor(uiMatchingColor);
    ConfigureButtonBackgroundImage(selected);
}

// Uses buttonConfigData, so it needs Init to have run. An end type other than Middle takes the
// side sprite. For example, a selected Left button gets selectedSideButtonImage turned by 180
// degrees about the vertical axis.
void KVTPlayMenuHeaderButton::ConfigureButtonBackgroundImage(bool selected) {
    Engine::UI::Image* fill = backgroundFill.Get();
    if (!fill) return;
    const bool middle = buttonConfigData.buttonEndType == KVTPlayMenuHeaderButtonEndType::Middle;
    const auto& sprite = middle
                             ? (selected ? selectedMiddleButtonImage : unselectedMiddleButtonImage)
                             : (selected ? selectedSideButtonImage : unselectedSideButtonImage);
    // Without a sprite for this state the image keeps the one it had.
    if (sprite) fill->SetSprite(Engine::Sprite::FromTexture(sprite));
    // Both ends share one side sprite, and the turn mirrors it for the left end. Other buttons are
    // set back to zero, which clears any rotation that came with the cloned template.
    const bool left = buttonConfigData.buttonEndType == KVTPlayMenuHeaderButtonEndType::Left;
    fill->GetObject().GetTransform().SetLocalEulerAngles(left ? leftButtonRotation
                                                              : Engine::Vector3{0, 0, 0});
}

void KVTPlayMenuHeaderButton::setIsShowingBadge(bool showing) {
    _isShowingBadge = showing;
    if (auto* b = buttonBadge.Get()) b->SetActive(showing);
}

// Only schedules the move; OnFrame carries it out. A call during a pending wait restarts the count
// and replaces the earlier choice about showing the arrow.
void KVTPlayMenuHeaderButton::UpdateArrowPosition(bool hideUntilPositioned) {
    if (hideUntilPositioned)
        if (auto* a = arrowObj.Get()) a->SetActive(false);
    showArrowWhenPlaced = hideUntilPositioned;
    framesUntilArrow = 2;
}

// Counts down to the placement, with a negative counter meaning that nothing is pending. From 2,
// the first frame leaves 1 and returns, the second reaches 0, places the arrow and sets the
// counter back to -1.
void KVTPlayMenuHeaderButton::OnFrame() {
    if (framesUntilArrow < 0) return;
    if (--framesUntilArrow > 0) return;
    framesUntilArrow = -1;
    PlaceArrow();
    // The selection is read now and not when the wait began, so a button deselected in between
    // keeps its arrow hidden.
    if (showArrowWhenPlaced && _isSelected)
        if (auto* a = arrowObj.Get()) a->SetActive(true);
}

// Copies just the world x of the button; the arrow's height and depth stay as its parent set them.
// With the button at x 120 and the arrow at (40, 15, 0), the arrow ends at (120, 15, 0).
void KVTPlayMenuHeaderButton::PlaceArrow() {
    Engine::Object* a = arrowObj.Get();
    if (!a) return;
    Engine::Vector3 p = a->GetTransform().Position();
    p.x = GetObject().GetTransform().Position().x;
    a->GetTransform().SetPosition(p);
}

// ---- headers ----

void KVTPlayMenuHeaderElements::DescribeFields(Engine::FieldTable<KVTPlayMenuHeaderElements>& t) {
    using E = KVTPlayMenuHeaderElements;
    t.Field("layoutType", &E::_layoutType)
        .Field("buttonTemplate", &E::buttonTemplate)
        .Field("buttonParent", &E::buttonParent)
        .Field("buttonAreaConstraint", &E::buttonAreaConstraint)
        .Field("arrowParent", &E::arrowParent)
        .Field("arrowTemplate", &E::arrowTemplate)
        .Field("backgroundImage", &E::backgroundImage);
}

// Meant to run once per header, since it appends clones and does not clear earlier ones. The
// configuration is copied and later serves the lookups by name.
void KVTPlayMenuHeaderElements::Init(const KVTPlayMenuHeaderConfigData& config,
                                     const std::string& place) {
    configData = config;
    attachLocation = place;
    if (auto* b = backgroundImage.Get()) b->SetColor(config.backgroundColor);
    float width = 0;
    KVTPlayMenuHeaderButton* templateButton = buttonTemplate.Get();
    Engine::Object* arrowT = arrowTemplate.Get();
    for (const KVTPlayMenuButtonHeaderData& data : config.headerButtonsData) {
        // Without a template or a parent no button is made, the width stays 0 and lookups by name
        // give null.
        if (!templateButton || !buttonParent) break;
        Engine::Object& copy = GetWorld().Clone(templateButton->GetObject(), buttonParent.Get());
        copy.SetActive(true);
        auto* button = copy.Find<KVTPlayMenuHeaderButton>();
        Engine::Object* arrow = nullptr;
        if (arrowT && arrowParent) {
            arrow = &GetWorld().Clone(*arrowT, arrowParent.Get());
            // Hidden until the button's own Init decides by its initial selection.
            arrow->SetActive(false);
        }
        // Sums the widths of the clones with no spacing added: three buttons 100 wide give an area
        // of 300.
        if (auto* rect = Engine::UI::RectTransform::Of(copy)) width += rect->GetRect().width;
        // A null button is stored too, so that index i here stays the button of entry i in
        // headerButtonsData, which GetSpecificButton relies on.
        playMenuHeaderButtons.emplace_back(button);
        if (!button) continue;
        button->Init(data, arrow, config.backgroundColor, config.uiMatchingColor);
        // The wait matters here because the width of the button area is set only after this loop,
        // and the arrow must take its x from the button afterwards. False leaves the visibility
        // that Init has just chosen.
        button->UpdateArrowPosition(false);
    }
    if (auto* area = buttonAreaConstraint.Get())
        area->SetSizeDeltaAxis(Engine::UI::Axis::Horizontal, width);
    SetColorOfAllArrows(config.uiMatchingColor);
}

// Reaches the direct children of the arrow parent that carry an image and passes over the others.
void KVTPlayMenuHeaderElements::SetColorOfAllArrows(Engine::Color colour) {
    if (Engine::Object* parent = arrowParent.Get())
        for (Engine::Object& child : parent->Children())
            if (auto* image = child.Find<Engine::UI::Image>()) image->SetColor(colour);
}

void KVTPlayMenuHeaderElements::UpdateAllButtonArrowPositions(bool hideUntilPlaced) {
    for (auto& b : playMenuHeaderButtons)
        if (b) b->UpdateArrowPosition(hideUntilPlaced);
}

// Arrows are hidden while their positions are worked out again; the one of a selected button
// returns two frames later.
void KVTPlayMenuHeaderElements::OnEnabled() {
    UpdateAllButtonArrowPositions(true);
}

// Finds the entry by name and uses its index for the button. With duplicate names the first entry
// wins, even if its button is null. The size check covers a header whose buttons were not built.
KVTPlayMenuHeaderButton* KVTPlayMenuHeaderElements::GetSpecificButton(
    const std::string& name) const {
    for (std::size_t i = 0; i < configData.headerButtonsData.size(); ++i)
        if (configData.headerButtonsData[i].buttonName == name)
            return i < playMenuHeaderButtons.size() ? playMenuHeaderButtons[i].Get() : nullptr;
    return nullptr;
}

// An unknown name is logged as an error and changes nothing.
void KVTPlayMenuHeaderElements::SetButtonSelected(const std::string& name, bool selected) {
    if (auto* b = GetSpecificButton(name))
        b->SetButtonSelected(selected);
    else
        Common::KVTLogger::LogError("Could not find KVTPlayMenuHeaderButton with name: " + name);
}

void KVTPlayMenuHeaderElements::SetAllButtonSelected(bool selected) {
    for (auto& b : playMenuHeaderButtons)
        if (b) b->SetButtonSelected(selected);
}

void KVTPlayMenuHeaderElements::SetButtonBadgeShowing(const std::string& name, bool showing) {
    if (auto* b = GetSpecificButton(name))
        b->setIsShowingBadge(showing);
    else
        Common::KVTLogger::LogError("Could not find KVTPlayMenuHeaderButton with name: " + name);
}

// ---- manager ----

void KVTPlayMenuHeaderManager::DescribeFields(Engine::FieldTable<KVTPlayMenuHeaderManager>& t) {
    t.Field("featureSupported", &KVTPlayMenuHeaderManager::featureSupported)
        .Field("layoutTemplates", &KVTPlayMenuHeaderManager::layoutTemplates)
        .Field("defaultConfig", &KVTPlayMenuHeaderManager::defaultConfig);
}

// No manager instance counts as not supported.
bool KVTPlayMenuHeaderManager::FeatureIsSupported() {
    return instance() && instance()->featureSupported;
}

// The first template that matches in device, orientation, platform and aspect ratio is used, so
// the order of layoutTemplates decides between several matches. Returns null when the feature is
// off, nothing matches or the chosen template yields no header; later templates are not tried in
// that last case.
KVTPlayMenuHeaderElements* KVTPlayMenuHeaderManager::AttachPlayMenuHeaderButtonIfNeeded(
    const KVTLayout& layout, Engine::Object& parent, const std::string& place) {
    if (!featureSupported) return nullptr;
    for (const auto& t : layoutTemplates) {
        if (!t) continue;
        const KVTLayout type = MultiLayoutDetail::TemplateLayoutType(*t);
        if (!KVTLayout::IsMatch(layout.device, type.device) ||
            !KVTLayout::IsMatch(layout.orientation, type.orientation) ||
            !KVTLayout::IsMatch(layout.platform, type.platform) ||
            !KVTLayout::IsMatch(layout.aspectRatio, type.aspectRatio))
            continue;
        KVTPlayMenuHeaderElements* header =
            CreateAndInitializePlayMenuHeaderInstance(parent, *t, place);
        if (!header) return nullptr;
        // Must come before the configuration, which finds its headers through this list.
        activeInstances.emplace_back(header);
        ConfigureAllHeaderSpecificButtons(place);
        return header;
    }
    return nullptr;
}

KVTPlayMenuHeaderElements* KVTPlayMenuHeaderManager::CreateAndInitializePlayMenuHeaderInstance(
    Engine::Object& parent, const Engine::ObjectTemplate& headerTemplate,
    const std::string& place) {
    Engine::Object* object = parent.GetWorld().Instantiate(headerTemplate, &parent);
    KVTPlayMenuHeaderElements* header =
        object ? object->Find<KVTPlayMenuHeaderElements>() : nullptr;
    if (!header) return nullptr;
    object->SetActive(true);
    header->Init(defaultConfig, place);
    return header;
}

// Runs over all headers at the place whenever one is attached there, so buttons of earlier headers
// are wired again.
void KVTPlayMenuHeaderManager::ConfigureAllHeaderSpecificButtons(const std::string& place) {
    for (KVTPlayMenuHeaderElements* header : GetExistingHeaders(place))
        for (const KVTPlayMenuButtonHeaderData& data : header->configData.headerButtonsData) {
            KVTPlayMenuHeaderButton* button = header->GetSpecificButton(data.buttonName);
            if (!button || !button->button) continue;
            // Clearing first keeps a repeated run from stacking listeners, which would handle one
            // click several times. It must also precede ConfigureSpecificButton, or listeners
            // added there would be lost.
            button->button->onClick.RemoveAllListeners();
            ConfigureSpecificButton(data, *button, place);
            Engine::Handle<KVTPlayMenuHeaderManager> self(this);
            Engine::Handle<KVTPlayMenuHeaderButton> target(button);
            // Holds handles and copies of the data and place, since the click can come long after
            // this loop and after the manager or button is gone; in that case it does nothing.
            button->button->onClick.AddListener([self, target, data, place] {
                if (auto* m = self.Get(); m && target) m->OnButtonClick(data, *target, place);
            });
        }
}

void KVTPlayMenuHeaderManager::OnButtonClick(const KVTPlayMenuButtonHeaderData& data,
                                             KVTPlayMenuHeaderButton& button,
                                             const std::string& place) {
    // A click on the selected button is ignored, so clicking cannot leave the row without a
    // selection.
    if (button.isSelected()) return;
    if (KVTPlayMenuHeaderElements* header = GetFirstExistingHeader(place)) {
        // Clearing has to come first, as it would otherwise undo the new selection.
        header->SetAllButtonSelected(false);
        header->SetButtonSelected(data.buttonName, true);
    }
}

// Handles whose header is gone are skipped but stay in the list. The result is a separate vector
// in order of attachment, empty when nothing is attached at the place.
std::vector<KVTPlayMenuHeaderElements*> KVTPlayMenuHeaderManager::GetExistingHeaders(
    const std::string& place) const {
    std::vector<KVTPlayMenuHeaderElements*> out;
    for (const auto& h : activeInstances)
        if (h && h->attachLocation == place) out.push_back(h.Get());
    return out;
}

KVTPlayMenuHeaderElements* KVTPlayMenuHeaderManager::GetFirstExistingHeader(
    const std::string& place) const {
    auto headers = GetExistingHeaders(place);
    return headers.empty() ? nullptr : headers.front();
}

void KVTPlayMenuHeaderManager::SetAllButtonSelected(bool selected, const std::string& place) {
    if (auto* h = GetFirstExistingHeader(place)) h->SetAllButtonSelected(selected);
}

void KVTPlayMenuHeaderManager::SetButtonSelected(const std::string& name, bool selected,
                                                 const std::string& place) {
    // Checks the name first, so an unknown one is passed over here without the error that the
    // header would log.
    if (auto* h = GetFirstExistingHeader(place); h && h->GetSpecificButton(name))
        h->SetButtonSelected(name, selected);
}

std::vector<KVTPlayMenuHeaderButton*> KVTPlayMenuHeaderManager::GetButtonsByName(
    const std::string& name, const std::string& place) const {
    std::vector<KVTPlayMenuHeaderButton*> out;
    for (auto* h : GetExistingHeaders(place))
        if (auto* b = h->GetSpecificButton(name)) out.push_back(b);
    return out;
}

// Unlike SetButtonSelected, which works on the first header, this changes the named button in all
// headers at the place.
void KVTPlayMenuHeaderManager::ConfigureButtonsSelectedByName(const std::string& name,
                                                              const std::string& place,
                                                              bool selected) {
    for (auto* b : GetButtonsByName(name, place)) b->SetButtonSelected(selected);
}

void KVTPlayMenuHeaderManager::SetButtonBadgeShowing(const std::string& name, bool showing,
                                                     const std::string& place) {
    // A header at this place that lacks the name logs an error.
    for (auto* h : GetExistingHeaders(place)) h->SetButtonBadgeShowing(name, showing);
}

// Covers live headers at all places.
void KVTPlayMenuHeaderManager::SetAllButtonArrowPos(bool hideUntilPlaced) {
    for (auto& h : activeInstances)
        if (h) h->UpdateAllButtonArrowPositions(hideUntilPlaced);
}

bool KVTPlayMenuHeaderManager::IsPlayMenuHeaderActive(const KVTLayout& layout) const {
    return std::any_of(activeInstances.begin(), activeInstances.end(), [&](const auto& h) {
        return h && KVTLayout::IsMatch(&h->layoutType(), &layout);
    });
}

// Returning early costs nothing while the feature stays off, because attaching adds no header then
// either.
void KVTPlayMenuHeaderManager::DetachAllPlayMenuHeaders() {
    if (!featureSupported) return;
    for (auto& h : activeInstances)
        if (h) GetWorld().Destroy(h->GetObject());
    activeInstances.clear();
}

void KVTPlayMenuHeaderManager::DetachPlayMenuHeader(KVTPlayMenuHeaderElements* header) {
    if (!header || !featureSupported) return;
    // Taken off the list before the object is destroyed, so lookups no longer return it.
    std::erase_if(activeInstances, [header](const auto& h) { return h.Get() == header; });
    GetWorld().Destroy(header->GetObject());
}

void KVTPlayMenuHeaderManager::DetachPlayMenuHeader(const std::string& place) {
    // Iterates over the copy from GetExistingHeaders, because each call erases from
    // activeInstances and would upset a loop over that list.
    for (auto* h : GetExistingHeaders(place)) DetachPlayMenuHeader(h);
}

}  // namespace KVT::UI
