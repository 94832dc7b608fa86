/*
 * Builds one layout of the customizations page and wires it to the controller. InitToggleAndPages
 * collects the pages that are both present and available, then takes one of two paths: with
 * several pages and a working tab bar it sets up all of them and leaves switching to the bar;
 * otherwise it keeps a single page and destroys the others. SetUpPage connects each kept page to
 * the shared services and selection. The availability checks and page setup read through the
 * controller pointer, so that pointer must be set first.
 */
#include "player/screens/TBXPlayerProfileCustomizationsPageElements.h"

#include "engine/core/FieldTable.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "player/screens/TBXPlayerProfileCustomizationsPageController.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace TBX::Profile {

void TBXPlayerProfileCustomizationsPageElements::DescribeFields(
    Engine::FieldTable<TBXPlayerProfileCustomizationsPageElements>& t) {
    using E = TBXPlayerProfileCustomizationsPageElements;
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("toggleMenuView", &E::toggleMenuView)
        .Field("offlineAvatarsPageEmbeddedController", &E::offlineAvatarsPageEmbeddedController)
        .Field("onlineAvatarsPageEmbeddedController", &E::onlineAvatarsPageEmbeddedController)
        .Field("emotesPageEmbeddedController", &E::emotesPageEmbeddedController)
        .Field("offlineAvatarFooterButtons", &E::offlineAvatarFooterButtons)
        .Field("onlineAvatarFooterButtons", &E::onlineAvatarFooterButtons)
        .Field("emotePickerFooterButtons", &E::emotePickerFooterButtons)
        .Field("buttonsAbleToCloseCustomizationsPopup", &E::buttonsAbleToCloseCustomizationsPopup);
}

// The && chain stops at the first missing piece: the editor, the services, the online switch, then
// the shared selection. The selection is null when the controller had no catalogue, so this tab is
// then left out even with online play on.
bool TBXPlayerProfileCustomizationsPageElements::onlineAvatarsAvailable() const {
    const auto* s = controller ? controller->Services() : nullptr;
    return onlineAvatarsPageEmbeddedController.Get() && s && s->onlinePlayEnabled &&
           s->onlinePlayEnabled() && controller->SelectionData();
}

// Before InitToggleAndPages stores the controller there are no services to ask, so the answer is
// false.
bool TBXPlayerProfileCustomizationsPageElements::emotesAvailable() const {
    const auto* s = controller ? controller->Services() : nullptr;
    return s && s->emotesSupported && s->emotesSupported() && EmotePicker();
}

// The page is searched for on each call and not cached. The result is null when the holder object
// is absent or has no such component, so callers must check it.
TBXIPlayerProfileOfflineAvatarPage* TBXPlayerProfileCustomizationsPageElements::OfflineAvatarPage()
    const {
    const auto* page = offlineAvatarsPageEmbeddedController.Get();
    return page ? page->FindInChildren<TBXIPlayerProfileOfflineAvatarPage>(true) : nullptr;
}

TBX::Customization::TBXICustomizeEmotePicker*
TBXPlayerProfileCustomizationsPageElements::EmotePicker() const {
    const auto* page = emotesPageEmbeddedController.Get();
    return page ? page->FindInChildren<TBX::Customization::TBXICustomizeEmotePicker>(true)
                : nullptr;
}

void TBXPlayerProfileCustomizationsPageElements::InitToggleAndPages(
    TBXPlayerProfileCustomizationsPageController& argController, std::function<void()> argDone,
    Options startingTab) {
    // Stored before the checks below, which get the services and the selection through it.
    controller = &argController;
    std::vector<TBXPlayerProfileCustomizationsToggleMenuView::Tab> tabs;
    if (auto* page = offlineAvatarsPageEmbeddedController.Get(); page && offlineAvatarsAvailable())
        tabs.push_back({Options::OfflineAvatars, page});
    if (auto* page = onlineAvatarsPageEmbeddedController.Get(); page && onlineAvatarsAvailable())
        tabs.push_back({Options::OnlineAvatars, &page->GetObject()});
    if (auto* page = emotesPageEmbeddedController.Get(); page && emotesAvailable())
        tabs.push_back({Options::Emotes, page});

    // Old listeners are removed before the new one is added near the end, so running this method
    // again does not make one press fire twice.
    for (auto& b : buttonsAbleToCloseCustomizationsPopup)
        if (auto* button = b.Get()) button->onClick.RemoveAllListeners();

    auto* toggle = toggleMenuView.Get();
    if (toggle && tabs.size() > 1) {
        // All three pages start hidden, also one whose tab is not offered.
        if (auto* p = offlineAvatarsPageEmbeddedController.Get()) p->SetActive(false);
        if (auto* p = onlineAvatarsPageEmbeddedController.Get()) p->GetObject().SetActive(false);
        if (auto* p = emotesPageEmbeddedController.Get()) p->SetActive(false);
        Engine::Handle<TBXPlayerProfileCustomizationsPageController> owner(controller);
        // Tells the bar whether a tab has something new. The scan stops at the first unseen item,
        // and inactive picture avatars are passed over, so an unseen but inactive one does not
        // raise the badge. A missing service callback counts as nothing new.
        const auto badged = [this](Options tab) {
            const auto* s = controller->Services();
            if (tab == Options::OfflineAvatars && s->offlineAvatars && s->avatarNeedsToBeSeen) {
                for (const auto& a : s->offlineAvatars())
                    if (a && a->_isActive && s->avatarNeedsToBeSeen(a->UniqueId())) return true;
            }
            if (tab == Options::OnlineAvatars && s->hatNeedsToBeSeen && controller->SelectionData())
                for (const auto& hat : controller->SelectionData()->avatarHats)
                    if (s->hatNeedsToBeSeen(hat->UniqueId())) return true;
            if (tab == Options::Emotes && s->emotesNeedToBeSeen) return s->emotesNeedToBeSeen();
            return false;
        };
        // Looks only at the service switches, not at whether this layout has the page. If emotes
        // are supported but the layout has no picker, this returns true for Emotes although the
        // tab is not in the list.
        const auto supported = [this](Options tab) {
            const auto* s = controller->Services();
            if (tab == Options::OnlineAvatars)
                return s && s->onlinePlayEnabled && s->onlinePlayEnabled();
            if (tab == Options::Emotes) return s && s->emotesSupported && s->emotesSupported();
            return true;
        };
        // When the bar refuses to start, clearing the local pointer sends the rest of the method
        // down the single-page path.
        if (!toggle->Init(
                tabs, startingTab, badged,
                [owner](Options tab) {
                    if (auto* c = owner.Get()) c->OnTabSelected(tab);
                },
                supported))
            toggle = nullptr;
    } else if (toggle) {
        // With zero or one page there is nothing to switch between. Clearing the handle along with
        // the object makes the controller's loops over tab bars skip this layout.
        GetWorld().DestroyNow(toggle->GetObject());
        toggleMenuView = {};
        toggle = nullptr;
    }
    // Logging does not stop the setup: the code below goes on with the first page in the list.
    if (!toggle && tabs.size() > 1)
        KVT::Common::KVTLogger::LogError(
            "More than one content type implemented and configured within the player "
            "customizations menu when the toggle does not exist. When there is no toggle, there "
            "must only be one configured type of content.");
    if (!toggle && tabs.empty())
        KVT::Common::KVTLogger::LogError(
            "No types of content type implemented and configured within the player customizations "
            "menu when the toggle does not exist. When there is no toggle, there must only be one "
            "configured type of content.");

    // With a bar every listed page is set up. Without one the loop ends after the first: given
    // OfflineAvatars and Emotes, only OfflineAvatars is set up and remembered, and the emote page
    // is destroyed below.
    for (const auto& tab : tabs) {
        SetUpPage(tab.option);
        if (!toggle) {
            onlyValidContentWithoutToggle = Engine::Handle<Engine::Object>(tab.page);
            onlyValidContentWithoutToggleContentType = tab.option;
            break;
        }
    }
    if (!toggle) {
        if (auto* only = onlyValidContentWithoutToggle.Get()) only->SetActive(true);
        // Skips absent pages and the kept one. When no page was available the kept handle is
        // empty, so every page that exists is destroyed.
        const auto drop = [&](Engine::Object* page) {
            if (page && page != onlyValidContentWithoutToggle.Get()) GetWorld().DestroyNow(*page);
        };
        drop(offlineAvatarsPageEmbeddedController.Get());
        if (auto* p = onlineAvatarsPageEmbeddedController.Get()) drop(&p->GetObject());
        drop(emotesPageEmbeddedController.Get());
        // SetUpPage has already switched on the kept page's footer; this also hides the other two.
        // With no page kept the optional is empty and compares unequal to each tab, so all three
        // footers are hidden.
        if (auto* f = offlineAvatarFooterButtons.Get())
            f->SetActive(onlyValidContentWithoutToggleContentType == Options::OfflineAvatars);
        if (auto* f = onlineAvatarFooterButtons.Get())
            f->SetActive(onlyValidContentWithoutToggleContentType == Options::OnlineAvatars);
        if (auto* f = emotePickerFooterButtons.Get())
            f->SetActive(onlyValidContentWithoutToggleContentType == Options::Emotes);
    }

    doneAction = std::move(argDone);
    Engine::Handle<TBXPlayerProfileCustomizationsPageElements> self(this);
    // The sound is played before the done action, because that action closes the page. The
    // controller is read without a check, which holds since it was stored at the top of this
    // method.
    for (auto& b : buttonsAbleToCloseCustomizationsPopup)
        if (auto* button = b.Get())
            button->onClick.AddListener([self] {
                auto* e = self.Get();
                if (!e) return;
                if (const auto* s = e->controller->Services(); s && s->playDoneSound)
                    s->playDoneSound();
                if (e->doneAction) e->doneAction();
            });
}

// Needs the controller and its services to be set, as both are dereferenced unchecked. The footer
// is switched on before the page is looked up, so it shows even if the method then returns early.
void TBXPlayerProfileCustomizationsPageElements::SetUpPage(Options tab) {
    const auto& services = *controller->Services();
    if (tab == Options::OfflineAvatars) {
        if (auto* f = offlineAvatarFooterButtons.Get()) f->SetActive(true);
        auto* page = OfflineAvatarPage();
        if (!page) return;
        // The page's layouts follow this layout, then it is set up with this
        // element as its host and shows the picture avatars.
        if (auto* layouts = dynamic_cast<KVT::UI::KVTIMultiLayoutUI*>(page))
            layouts->Init(layoutType(), layoutType());
        page->Init(&GetObject(), services, controller->highlightedAvatarName);
        page->ConfigureAsAvatarPage();
    } else if (tab == Options::OnlineAvatars) {
        if (auto* f = onlineAvatarFooterButtons.Get()) f->SetActive(true);
        auto* editor = onlineAvatarsPageEmbeddedController.Get();
        if (!editor) return;
        Engine::Handle<TBXPlayerProfileCustomizationsPageController> owner(controller);
        // All layouts' editors are given the same selection object. The callback makes each of
        // them show it again, so a choice made in one layout also appears in the others.
        editor->LoadWithAvatarData(controller->SelectionData(), services, [owner] {
            if (auto* c = owner.Get()) c->ResyncEditors();
        });
        // Done makes the record the user's composed avatar; close leaves the page.
        editor->SetOnDoneButtonPressed(services.setUsersOnlineAvatar);
        editor->SetOnCloseButtonPressed([owner] {
            if (auto* c = owner.Get()) c->Close();
        });
        editor->SetCloseButtonVisible(true);
        editor->Init();
    } else if (tab == Options::Emotes) {
        if (auto* f = emotePickerFooterButtons.Get()) f->SetActive(true);
        auto* picker = EmotePicker();
        if (!picker) return;
        // The picker's layouts follow this layout, then it is set up with
        // this element as its host and shows the emotes.
        if (auto* layouts = dynamic_cast<KVT::UI::KVTIMultiLayoutUI*>(picker))
            layouts->Init(layoutType(), layoutType());
        picker->Init(&GetObject());
        picker->ConfigureAsEmotePage();
    }
}

// Clears the item badges on this layout's page only; the controller calls it for each layout. A
// missing page is skipped, and a tab such as None matches no branch.
void TBXPlayerProfileCustomizationsPageElements::ClearBadgesForPage(Options tab) {
    if (tab == Options::OfflineAvatars) {
        if (auto* page = OfflineAvatarPage()) page->ClearAllOfflineAvatarBadges();
    } else if (tab == Options::OnlineAvatars) {
        if (auto* editor = onlineAvatarsPageEmbeddedController.Get()) editor->ClearAllHatBadges();
    } else if (tab == Options::Emotes) {
        if (auto* picker = EmotePicker()) picker->ClearAllEmoteRewardBadges();
    }
}

}  // namespace TBX::Profile
