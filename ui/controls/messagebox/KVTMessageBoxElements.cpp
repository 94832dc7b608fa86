/*
 * Drives the elements of one message box layout: texts, picture, check box, link, buttons and
 * input field, each reached through a handle and skipped when absent. Prepare has to run first,
 * because it records the designed edges that later picture changes measure from and the largest
 * font size that text fitting starts from. Button and link clicks both go through Clicked, which
 * finds the owning box among the parents, starts its dismissal if asked and then runs the stored
 * action. Typed text is copied to the box's other layouts. Listeners and the text timer hold a
 * handle to this element, so they do nothing with it once it is gone.
 */
#include "ui/controls/messagebox/KVTMessageBoxElements.h"

#include <algorithm>

#include "ui/controls/KVTTextLinkLookup.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundations/timers/KVTTimerManager.h"
#include "ui/controls/loading/KVTUIRectTransformSnapshotData.h"
#include "ui/controls/messagebox/KVTMessageBoxButtonStyleData.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/framework/layout/KVTLayoutFields.h"

namespace KVT::UI {

namespace {
// An empty handle is ignored, so callers can switch optional elements without checking that the
// template has them.
void SetActive(const Engine::Handle<Engine::Object>& o, bool active) {
    if (auto* object = o.Get()) object->SetActive(active);
}
// Components are switched through the object that owns them, so everything else on that object
// goes on or off too.
template <typename T>
void SetActive(const Engine::Handle<T>& c, bool active) {
    if (auto* component = c.Get()) component->GetObject().SetActive(active);
}
}  // namespace

// The strings are the keys the data is matched by, so changing one detaches the data that uses it.
// The designed edges are not listed, because Prepare works them out from the rects.
void KVTMessageBoxElements::DescribeFields(Engine::FieldTable<KVTMessageBoxElements>& t) {
    using E = KVTMessageBoxElements;
    DescribeLayoutPresentationFields(t)
        .Field("titleText", &E::titleText)
        .Field("mainImage", &E::mainImage)
        .Field("mainText", &E::mainText)
        .Field("mainTextMaxHeight", &E::mainTextMaxHeight)
        .Field("mainTextMaxHeightLayoutElement", &E::mainTextMaxHeightLayoutElement)
        .Field("secondaryTextGroup", &E::secondaryTextGroup)
        .Field("secondaryTextBold", &E::secondaryTextBold)
        .Field("secondaryTextGrey", &E::secondaryTextGrey)
        .Field("checkBoxToggle", &E::checkBoxToggle)
        .Field("checkBoxText", &E::checkBoxText)
        .Field("textLinkGroup", &E::textLinkGroup)
        .Field("textLinkText", &E::textLinkText)
        .Field("textLinkButton", &E::textLinkButton)
        .Field("defaultTextLinkColor", &E::defaultTextLinkColor)
        .Field("inputErrorText", &E::inputErrorText)
        .Field("inputField", &E::inputField)
        .Field("button1", &E::button1)
        .Field("button2", &E::button2)
        .Field("defaultBackground", &E::defaultBackground)
        .Field("blueThemeBackground", &E::blueThemeBackground)
        .Field("defaultTextColor", &E::defaultTextColor)
        .Field("blueThemeTextColor", &E::blueThemeTextColor)
        .Field("godRays", &E::godRays)
        .Field("dotBlur", &E::dotBlur)
        .Field("dismissOnTextLinkClick", &E::dismissOnTextLinkClick)
        .Field("dismissOnButton1Click", &E::dismissOnButton1Click)
        .Field("dismissOnButton2Click", &E::dismissOnButton2Click)
        .Field("handleTouchOnText", &E::handleTouchOnText);
}

// Records the layout as designed, so it must run before a picture is set or resized; afterwards
// the rects no longer hold the template's values. The picture starts hidden and SetImage turns it
// on.
void KVTMessageBoxElements::Prepare() {
    SetActive(mainImage, false);
    // The body text shrinks no further than its designed size grows.
    if (auto* text = mainText.Get()) text->SetMaxFontSize(text->FontSize());
    auto* imageRect = mainImage ? Engine::UI::RectTransform::Of(mainImage->GetObject()) : nullptr;
    auto* textRect = mainText ? Engine::UI::RectTransform::Of(mainText->GetObject()) : nullptr;
    if (imageRect) designedImageTop = TopEdge(*imageRect);
    // Both rects are needed before text and picture can be placed against each other. With either
    // one missing, KeepTextClearOfImage leaves the positions alone.
    designedEdgesRead = imageRect && textRect;
    if (textRect) {
        designedTextTop = TopEdge(*textRect);
        // The bottom edge stays fixed from here on; only the top of the text moves when a picture
        // needs room.
        designedTextBottom = designedTextTop - textRect->SizeDelta().y;
    }
}

// The anchored position locates the pivot, so the part of the height above the pivot is added.
// With y 10, height 100 and pivot 0.5 the top edge is 60; with pivot 1 it is 10.
float KVTMessageBoxElements::TopEdge(const Engine::UI::RectTransform& rect) {
    return rect.AnchoredPosition().y + rect.SizeDelta().y * (1 - rect.Pivot().y);
}

// Works from the recorded edges rather than the current ones, so repeated calls give the same
// result instead of drifting. The edges are compared directly, which requires both rects to
// measure from the same anchor line.
void KVTMessageBoxElements::KeepTextClearOfImage() {
    auto* image = mainImage.Get();
    auto* imageRect = image ? Engine::UI::RectTransform::Of(image->GetObject()) : nullptr;
    auto* textRect = mainText ? Engine::UI::RectTransform::Of(mainText->GetObject()) : nullptr;
    if (!imageRect || !textRect || !designedEdgesRead) return;
    // The picture hangs from where the template puts its top edge, whatever
    // its size; the text takes the room left between it and the parts below.
    const float imageHeight = imageRect->SizeDelta().y;
    const Engine::Vector2 imageAt = imageRect->AnchoredPosition();
    // The reverse of TopEdge: solves for the position that puts the top edge back at the designed
    // height after a size change.
    imageRect->SetAnchoredPosition(
        {imageAt.x, designedImageTop - imageHeight * (1 - imageRect->Pivot().y)});
    // Say the text was designed from 50 down to -150, and a picture 180 high hangs from 200 with a
    // gap of 10. The text top drops to min(50, 10) = 10, giving a height of 160, and with pivot
    // 0.5 the position becomes -70. A hidden picture leaves the top at 50.
    float top = designedTextTop;
    if (image->GetObject().IsActiveSelf())
        top = std::min(top, designedImageTop - imageHeight - IMAGE_TEXT_GAP);
    // A picture reaching below the text's bottom edge would give a negative height, so the text
    // collapses to zero instead.
    const float height = std::max(0.0f, top - designedTextBottom);
    const Engine::Vector2 textAt = textRect->AnchoredPosition();
    textRect->SetSizeDelta({textRect->SizeDelta().x, height});
    textRect->SetAnchoredPosition({textAt.x, designedTextBottom + height * textRect->Pivot().y});
}

void KVTMessageBoxElements::SetTitle(const std::string& title) {
    // Unlike the main text, an empty title is written and clears the label.
    if (auto* t = titleText.Get()) t->SetText(title);
}

void KVTMessageBoxElements::SetMainText(const std::string& text) {
    auto* label = mainText.Get();
    // Empty text keeps what the label already shows and does not switch it on or off.
    if (text.empty() || !label) return;
    label->GetObject().SetActive(true);
    label->SetText(text);
    PerformTextLayout();
}

void KVTMessageBoxElements::SetMainTextSpriteAsset(const std::string& spriteAsset) {
    if (auto* label = mainText.Get(); label && !spriteAsset.empty())
        label->SetSpriteAsset(spriteAsset);
}

void KVTMessageBoxElements::SetSecondaryText(const std::string& bold, const std::string& grey) {
    // Needs both parts; if either is empty nothing changes. SetSecondaryGreyText serves the case
    // with the grey part alone.
    if (bold.empty() || grey.empty()) return;
    if (auto* b = secondaryTextBold.Get()) {
        b->GetObject().SetActive(true);
        b->SetText(bold);
    }
    if (auto* g = secondaryTextGrey.Get()) {
        g->GetObject().SetActive(true);
        g->SetText(grey);
    }
    SetActive(secondaryTextGroup, true);
}

void KVTMessageBoxElements::SetSecondaryGreyText(const std::string& grey) {
    if (grey.empty()) return;
    if (auto* g = secondaryTextGrey.Get()) {
        g->GetObject().SetActive(true);
        g->SetText(grey);
    }
    // The group may have been shown with both parts earlier, so the bold label is switched off to
    // leave the grey one alone.
    if (secondaryTextGroup) {
        SetActive(secondaryTextGroup, true);
        SetActive(secondaryTextBold, false);
    }
}

void KVTMessageBoxElements::SetImage(std::shared_ptr<Engine::Texture> texture) {
    auto* image = mainImage.Get();
    if (!image || !texture) return;
    // Has to come before KeepTextClearOfImage, which reserves room only for an active picture.
    image->GetObject().SetActive(true);
    image->SetTexture(std::move(texture));
    KeepTextClearOfImage();
}

void KVTMessageBoxElements::HideImage() {
    SetActive(mainImage, false);
}

void KVTMessageBoxElements::SetImageMaterial(std::shared_ptr<Engine::Material> material) {
    if (auto* image = mainImage.Get()) image->SetMaterial(std::move(material));
}

void KVTMessageBoxElements::ChangeImageSize(float multiplier, float aspect) {
    auto* image = mainImage.Get();
    if (!image) return;
    auto* layout = image->GetObject().Find<Engine::UI::LayoutElement>();
    auto* rect = Engine::UI::RectTransform::Of(image->GetObject());
    if (!layout || !rect) return;
    // The base is read each time: a second call scales the scaled image again.
    const float base = layout->MinWidth();
    layout->SetMinWidth(multiplier * aspect * base);
    layout->SetMinHeight(base * multiplier);
    rect->SetSizeDelta({multiplier * aspect * base, base * multiplier});
    KeepTextClearOfImage();
}

Engine::Vector2 KVTMessageBoxElements::GetMainImageSize() const {
    // The size the template records, not the current one.
    auto* image = mainImage.Get();
    auto* record = image ? image->GetObject().Find<KVTUIRectTransformSnapshotData>() : nullptr;
    // A zero size means there is no picture or it carries no recorded size; callers must check
    // before dividing by it.
    return record ? Engine::Vector2{record->width(), record->height()} : Engine::Vector2{};
}

// A toggle or label passed in takes the place of the layout's own, which lets the same call fill a
// box made by AddCheckBox. The two fall back separately, so passing only a toggle still writes the
// label to the layout's own text.
void KVTMessageBoxElements::SetCheckBox(const std::string& label, bool checked,
                                        Engine::UI::Toggle* toggle, Engine::UI::Label* text) {
    if (label.empty()) return;
    if (!toggle) toggle = checkBoxToggle.Get();
    if (!text) text = checkBoxText.Get();
    if (toggle) {
        toggle->GetObject().SetActive(true);
        toggle->SetIsOn(checked);
    }
    if (text) text->SetText(label);
}

void KVTMessageBoxElements::SetCheckBoxChecked(bool checked) {
    // A toggle already in the wanted state is not written again, so a listener that mirrors the
    // state between toggles comes to rest.
    if (auto* t = checkBoxToggle.Get(); t && t->IsOn() != checked) t->SetIsOn(checked);
}

bool KVTMessageBoxElements::IsCheckBoxChecked() const {
    auto* t = checkBoxToggle.Get();
    return t && t->IsOn();
}

void KVTMessageBoxElements::SetCheckBoxOnValueChangedListener(std::function<void(bool)> listener) {
    auto* t = checkBoxToggle.Get();
    if (!t) return;
    // Clearing first makes this a replacement: listeners added to the toggle elsewhere through
    // this event are dropped as well.
    t->onValueChanged.RemoveAllListeners();
    t->onValueChanged.AddListener(std::move(listener));
}

// Clones the template's check box under the same parent, at the original's sibling index. Returns
// null when there is no original to clone, or when the clone has no toggle.
Engine::UI::Toggle* KVTMessageBoxElements::AddCheckBox(const std::string& label, bool checked) {
    auto* original = checkBoxToggle.Get();
    if (!original) return nullptr;
    Engine::Object& source = original->GetObject();
    Engine::Object& copy = GetWorld().Clone(source, source.Parent());
    copy.SetName("checkbox_" + label);
    copy.SetSiblingIndex(source.SiblingIndex());
    auto* toggle = copy.Find<Engine::UI::Toggle>();
    auto* text = copy.FindInChildren<Engine::UI::Label>(true);
    if (toggle) toggle->SetIsOn(checked);
    if (text) text->SetText(label);
    copy.SetActive(true);
    return toggle;
}

void KVTMessageBoxElements::SetTextLink(const std::string& text, Action action,
                                        Engine::Color color) {
    if (text.empty()) return;
    SetActive(textLinkGroup, true);
    if (auto* label = textLinkText.Get()) {
        label->SetText(text);
        label->SetColor(color);
    }
    // The listener reads the action and the dismiss flag at the time of the click, so later
    // changes to either take effect.
    textLinkClickAction = std::move(action);
    if (auto* button = textLinkButton.Get()) {
        Engine::Handle<KVTMessageBoxElements> self(this);
        button->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->Clicked(e->textLinkClickAction, e->dismissOnTextLinkClick);
        });
    }
}

// An empty map leaves the earlier links working; a map with entries replaces the whole set and
// turns on touch handling in OnPointerClick.
void KVTMessageBoxElements::EnableTouchOnTextLinks(std::map<std::string, Action> actions) {
    if (actions.empty()) return;
    handleTouchOnText = true;
    textLinkActions = std::move(actions);
}

void KVTMessageBoxElements::SetButton1(const std::string& label, Action action,
                                       const KVTMessageBoxButtonStyle* style) {
    // The stored action and the dismiss flag go by reference, since SetButton binds the click to
    // these members and not to their present values.
    SetButton(button1.Get(), label, std::move(action), button1ClickAction, style,
              dismissOnButton1Click);
}

void KVTMessageBoxElements::SetButton2(const std::string& label, Action action,
                                       const KVTMessageBoxButtonStyle* style) {
    SetButton(button2.Get(), label, std::move(action), button2ClickAction, style,
              dismissOnButton2Click);
}

void KVTMessageBoxElements::SetButton(KVTTMPButton* button, const std::string& label, Action action,
                                      Action& stored, const KVTMessageBoxButtonStyle* style,
                                      bool& dismissFlag) {
    // Stored before the checks, so a call with an empty label still replaces the action while the
    // button's look stays as it was.
    stored = std::move(action);
    if (!button || label.empty()) return;
    button->GetObject().SetActive(true);
    if (style) {
        // The picture carries the colour itself: clear the template's tint so
        // the picture shows as drawn.
        if (auto* image = button->GetObject().Find<Engine::UI::Image>(); image && style->sprite) {
            image->SetSprite(Engine::Sprite::FromTexture(style->sprite));
            image->SetColor(Engine::Color::White());
        }
    }
    if (auto* text = button->label.Get()) {
        text->SetText(label);
        if (style) {
            text->SetColor(style->textColor);
            if (!style->textMaterial.empty()) text->SetFontName(style->textMaterial);
        }
    }
    Engine::Handle<KVTMessageBoxElements> self(this);
    // These point into this element, so they are valid only as long as it lives. The listener
    // resolves the handle before following them.
    Action* storedAction = &stored;
    bool* dismiss = &dismissFlag;
    button->onClick.AddListener([self, storedAction, dismiss] {
        if (auto* e = self.Get()) e->Clicked(*storedAction, *dismiss);
    });
}

// The dismissal comes first, and after it only the local copy is used, so the action runs even if
// there is no box above to dismiss.
void KVTMessageBoxElements::Clicked(const Action& action, bool dismiss) {
    // The stored action may be replaced by what it runs: keep a copy.
    const Action run = action;
    if (dismiss) {
        if (auto* box = Box()) box->Dismiss();
    }
    if (run) run();
}

KVTMessageBoxController* KVTMessageBoxElements::Box() const {
    // The search starts at the parent and is repeated on each call, so it follows the element if
    // it is moved. It yields null outside a box.
    for (Engine::Object* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* box = o->Find<KVTMessageBoxController>()) return box;
    return nullptr;
}

void KVTMessageBoxElements::SetButton1Active(bool active) {
    SetActive(button1, active);
}
void KVTMessageBoxElements::SetButton2Active(bool active) {
    SetActive(button2, active);
}
void KVTMessageBoxElements::SetButton1Interactable(bool interactable) {
    if (auto* b = button1.Get()) b->SetInteractable(interactable);
}
void KVTMessageBoxElements::SetButton2Interactable(bool interactable) {
    if (auto* b = button2.Get()) b->SetInteractable(interactable);
}

void KVTMessageBoxElements::SetInputField(Engine::UI::InputContentType type,
                                          std::function<void(const std::string&)> listener) {
    auto* field = inputField.Get();
    if (!field) return;
    field->SetContentType(type);
    Engine::Handle<KVTMessageBoxElements> self(this);
    field->onValueChanged.AddListener([self, listener](const std::string& text) {
        // The caller's listener runs before the handle is resolved, so if it destroys this element
        // the copying is skipped.
        if (listener) listener(text);
        auto* e = self.Get();
        auto* box = e ? e->Box() : nullptr;
        if (!box) return;
        // The other layouts take the text; a field whose text did not change
        // notifies nobody, so the copying stops there.
        for (KVTMessageBoxElements* other : box->GetInstancedLayouts())
            if (other != e) other->SetInputFieldText(text, false);
    });
}

void KVTMessageBoxElements::SetInputFieldActive(bool active) {
    SetActive(inputField, active);
}

void KVTMessageBoxElements::SetInputFieldText(const std::string& text, bool invokeListeners) {
    auto* field = inputField.Get();
    if (!field) return;
    field->SetText(text);
    // Listeners get the text read back from the field, not the argument.
    if (invokeListeners) field->onValueChanged.Invoke(field->GetText());
}

std::string KVTMessageBoxElements::GetInputFieldText() const {
    auto* field = inputField.Get();
    return field ? field->GetText() : std::string();
}

void KVTMessageBoxElements::SetInputFieldCharacterLimit(int limit) {
    if (auto* field = inputField.Get()) field->SetCharacterLimit(limit);
}

void KVTMessageBoxElements::SetInputFieldCustomValidation(
    Engine::UI::InputField::CustomValidation validation) {
    if (auto* field = inputField.Get()) field->SetCustomValidation(std::move(validation));
}

void KVTMessageBoxElements::SetInputErrorText(const std::string& text) {
    if (auto* label = inputErrorText.Get()) {
        label->GetObject().SetActive(true);
        label->SetText(text);
    }
}

void KVTMessageBoxElements::SetInputErrorTextActive(bool active) {
    SetActive(inputErrorText, active);
}

void KVTMessageBoxElements::SetBlueTheme(bool blue) {
    // The two backgrounds are switched as opposites, so one replaces the other, and the text
    // colour follows the same choice.
    SetActive(blueThemeBackground, blue);
    SetActive(defaultBackground, !blue);
    if (auto* text = mainText.Get()) text->SetColor(blue ? blueThemeTextColor : defaultTextColor);
}

void KVTMessageBoxElements::GodRaysEnabled(bool enabled) {
    SetActive(godRays, enabled);
}
void KVTMessageBoxElements::DotBlurEnabled(bool enabled) {
    SetActive(dotBlur, enabled);
}

// Fits the main text in two steps: lay it out at full size with a free height, then shortly
// afterwards measure it and cap it if it is too tall. The measurement is delayed by a timer, so
// the final size is not known when this returns.
void KVTMessageBoxElements::PerformTextLayout() {
    auto* layout = mainTextMaxHeightLayoutElement.Get();
    auto* label = mainText.Get();
    if (!layout || !label) return;
    layout->SetPreferredHeight(-1);
    layout->SetFlexibleHeight(1);
    // An earlier text may have been shrunk by auto sizing. Going back to the largest size with
    // auto sizing off makes the later measurement describe the full-size text.
    label->SetFontSize(label->MaxFontSize());
    label->SetAutoSize(false);
    Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    // Stops the check still pending for the previous text, so that only the latest call decides.
    // Without a timer manager the text stays at full size.
    if (textLayoutTimer) textLayoutTimer->Stop();
    auto* timers = Timer::KVTTimerManager::instance();
    if (!timers) return;
    Engine::Handle<KVTMessageBoxElements> self(this);
    textLayoutTimer = timers->StartCountdownTimer(0.02f, [self](Timer::KVTTimerBase&) {
        auto* e = self.Get();
        if (!e) return;  // the box was destroyed meanwhile
        auto* l = e->mainTextMaxHeightLayoutElement.Get();
        auto* text = e->mainText.Get();
        // A maximum of 1 or less means no limit. With a maximum of 300, text needing 280 is left
        // alone, while text needing 420 is held at 300 and auto sizing shrinks the font to fit.
        if (!l || !text || e->mainTextMaxHeight <= 1) return;
        if (text->PreferredHeight() <= e->mainTextMaxHeight) return;
        l->SetFlexibleHeight(-1);
        l->SetPreferredHeight(e->mainTextMaxHeight);
        text->SetAutoSize(true);
    });
}

// Turns a click on the main text into the action registered for the link under the pointer. Clicks
// outside a link give an empty id and are ignored, and an id without an entry does nothing. The
// box is not dismissed from here.
void KVTMessageBoxElements::OnPointerClick(Engine::UI::PointerEventData& data) {
    if (!handleTouchOnText) return;
    auto* label = mainText.Get();
    if (!label) return;
    const std::string id = LinkIdAtPointer(*label, data);
    if (id.empty()) return;
    // Copied: an action may change the map.
    const auto actions = textLinkActions;
    for (const auto& [key, action] : actions)
        if (key == id && action) action();
}

void KVTMessageBoxElements::OnDestroyed() {
    // Cancels the pending text check and releases the timer along with the element.
    if (textLayoutTimer) textLayoutTimer->Stop();
    textLayoutTimer.reset();
}

}  // namespace KVT::UI
