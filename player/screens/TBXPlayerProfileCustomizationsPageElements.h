#pragma once
// One layout of the customizations page: the tab bar (when the layout
// offers more than one page), the picture-avatar page, the composed-avatar
// editor (only while online play is on), the emote picker's page (while
// emotes are supported and the picker is there), their footers and the
// buttons that close the page. With one page and no tab bar that page is shown alone.
//
// Data fields: those of KVTMultiLayoutElementBase, "toggleMenuView" (a
// TBXPlayerProfileCustomizationsToggleMenuView id), the pages
// "offlineAvatarsPageEmbeddedController" (the object that holds the
// picture-avatar page, a TBXIPlayerProfileOfflineAvatarPage component on it
// or below it) and
// "onlineAvatarsPageEmbeddedController" (a TBXOnlineAvatarSelectorElements
// id) and "emotesPageEmbeddedController" (the object that holds the emote
// picker, a TBXICustomizeEmotePicker component on it or below it), "offlineAvatarFooterButtons",
// "onlineAvatarFooterButtons", "emotePickerFooterButtons" (object ids),
// "buttonsAbleToCloseCustomizationsPopup" (KVTButton ids). Each may be
// absent.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "player/emotes/TBXICustomizeEmotePicker.h"
#include "player/screens/TBXIPlayerProfileOfflineAvatarPage.h"
#include "player/screens/TBXOnlineAvatarSelectorElements.h"
#include "player/screens/TBXPlayerProfileCustomizationsServices.h"
#include "player/screens/TBXPlayerProfileCustomizationsToggleMenuView.h"

namespace TBX::Profile {

class TBXPlayerProfileCustomizationsPageController;

class TBXPlayerProfileCustomizationsPageElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    using Options = TBXPlayerProfileCustomizationsToggleMenuView::Options;

    static void DescribeFields(Engine::FieldTable<TBXPlayerProfileCustomizationsPageElements>& t);

    void InitToggleAndPages(TBXPlayerProfileCustomizationsPageController& controller,
                            std::function<void()> doneAction, Options startingTab);
    bool offlineAvatarsAvailable() const { return OfflineAvatarPage(); }
    bool onlineAvatarsAvailable() const;
    bool emotesAvailable() const;
    std::optional<Options> GetOnlyContentWhenToggleIsDisabled() const {
        return onlyValidContentWithoutToggleContentType;
    }
    void ClearBadgesForPage(Options tab);
    // The emote picker on this layout's emote page, or none.
    TBX::Customization::TBXICustomizeEmotePicker* EmotePicker() const;
    // The picture-avatar page on this layout, or none.
    TBXIPlayerProfileOfflineAvatarPage* OfflineAvatarPage() const;

    Engine::Handle<TBXPlayerProfileCustomizationsToggleMenuView> toggleMenuView;
    Engine::Handle<Engine::Object> offlineAvatarsPageEmbeddedController;
    Engine::Handle<TBXOnlineAvatarSelectorElements> onlineAvatarsPageEmbeddedController;
    Engine::Handle<Engine::Object> emotesPageEmbeddedController;
    Engine::Handle<Engine::Object> offlineAvatarFooterButtons, onlineAvatarFooterButtons,
        emotePickerFooterButtons;
    std::vector<Engine::Handle<KVT::UI::KVTButton>> buttonsAbleToCloseCustomizationsPopup;

private:
    void SetUpPage(Options tab);

    TBXPlayerProfileCustomizationsPageController* controller = nullptr;
    std::function<void()> doneAction;
    Engine::Handle<Engine::Object> onlyValidContentWithoutToggle;
    std::optional<Options> onlyValidContentWithoutToggleContentType;
};

}  // namespace TBX::Profile
