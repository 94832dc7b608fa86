/*
 * Fills one layout of the profile page with the player's data and connects its buttons to the
 * page's services. Init stores the services, attaches the listeners, writes the date, name and
 * statistic cards, and sets up the progression bar last. The listeners hold a handle instead of
 * `this`, so a press that arrives after the layout is gone does nothing. The customizations button
 * and the bar's avatar button share OpenCustomizations. An absent widget skips its own step and
 * leaves the others working.
 */
#include "player/screens/TBXPlayerProfilePageElements.h"

#include "content/localization/KVTLocalization.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "player/screens/TBXCosmeticsBadge.h"
#include "player/screens/TBXTrimmedName.h"

namespace TBX::Profile {

using KVT::Content::KVTLocalization;
using KVT::Content::LocKey;

void TBXPlayerProfilePageElements::DescribeFields(
    Engine::FieldTable<TBXPlayerProfilePageElements>& t) {
    using E = TBXPlayerProfilePageElements;
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("statisticsPageButton", &E::statisticsPageButton)
        .Field("editNameButton", &E::editNameButton)
        .Field("doneButton", &E::doneButton)
        .Field("customizationsPageButton", &E::customizationsPageButton)
        .Field("playerNameText", &E::playerNameText)
        .Field("beenPlayingSinceText", &E::beenPlayingSinceText)
        .Field("currentAvatarImage", &E::currentAvatarImage)
        .Field("statisticsContainer", &E::statisticsContainer)
        .Field("statisticsResetNotice", &E::statisticsResetNotice)
        .Field("progressionBarElements", &E::progressionBarElements)
        .Field("statisticTemplate", &E::statisticTemplate)
        .Field("isUninteractable", &E::isUninteractable);
}

void TBXPlayerProfilePageElements::Init(std::function<void()> onDone,
                                        const TBXPlayerProfilePageServices& argServices,
                                        bool openedFromSettingsMenu) {
    // Must be set before the fill methods below, which read it. Only the address is kept, so the
    // services must outlive this layout.
    services = &argServices;
    doneAction = std::move(onDone);
    Engine::Handle<TBXPlayerProfilePageElements> self(this);
    if (auto* b = statisticsPageButton.Get()) {
        // Clearing first means that a repeated Init leaves one listener, so a press still acts
        // once.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (auto* e = self.Get(); e && e->services && e->services->showStatisticsMenu)
                e->services->showStatisticsMenu();
        });
    }
    if (auto* b = doneButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, openedFromSettingsMenu] {
            if (auto* e = self.Get()) e->PressDone(openedFromSettingsMenu);
        });
    }
    if (auto* b = editNameButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            auto* e = self.Get();
            if (!e || !e->services || !e->services->showNicknameInput) return;
            // Read at the press and not in Init, so the input opens with the latest name, or empty
            // when there is no name source.
            const std::string current = e->services->playerName ? e->services->playerName() : "";
            e->services->showNicknameInput(
                KVTLocalization::Get(LocKey::KVT::EDIT_NAME),
                KVTLocalization::Get(LocKey::KVT::LEAGUES_EDIT_NAME_BODY_TEXT), current,
                [self](const std::string& typed) {
                    // The layout may go away while the input is open, so the handle is checked
                    // again when the text arrives.
                    if (auto* el = self.Get()) el->SubmitName(typed);
                });
        });
    }
    if (auto* b = customizationsPageButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->OpenCustomizations();
        });
    }
    FillPlayingSince();
    UpdatePlayerName();
    FillStatisticCards();
    if (auto* bar = progressionBarElements.Get()) {
        // The picture, titles and nudge sources are set before bar->Init, so they are in place for
        // whatever it builds. The picture is asked for at each call, so a changed avatar can show
        // without wiring the bar again.
        bar->avatarPicture = [self]() -> std::shared_ptr<Engine::Texture> {
            auto* e = self.Get();
            return e && e->services->avatarTexture ? e->services->avatarTexture() : nullptr;
        };
        bar->titlesSource = services->titlesSource;
        // Also evaluated at each call, so cosmetics unlocked after Init are taken into account.
        bar->isAbleToShowNudgeAnimation = [self] {
            auto* e = self.Get();
            return e && HasNewlyUnlockedCosmetics(e->services->hasNewlyUnlockedCosmetics);
        };
        bar->Init(*this);
        if (auto* b = bar->avatarButton.Get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self] {
                if (auto* e = self.Get()) e->OpenCustomizations();
            });
        }
        bar->SetInteractable(true);
        auto* manager = TBXPlayerProfileManager::instance();
        const bool cosmetics = HasNewlyUnlockedCosmetics(services->hasNewlyUnlockedCosmetics);
        // Without a manager the badge stays hidden, even with new cosmetics. With one, any of
        // three reasons shows it: customizations to see, new cosmetics, or highlights seen while
        // the profile has not been interacted with. If only the last applies, the badge is no
        // longer shown by an Init that follows the first interaction.
        bar->SetBadgeVisible(manager &&
                             (manager->NeedsToSeeCustomizationsFromPlayerProfile() || cosmetics ||
                              (!manager->HasInteractedWithPlayerProfile() &&
                               manager->HasSeenPlayerProfileGameHighlights())));
    }
}

// Closes the titles popups first so that they do not stay open behind the customizations. The
// badge was worked out once in Init, so marking the customizations as seen would not hide it; it
// is switched off here directly.
void TBXPlayerProfilePageElements::OpenCustomizations() {
    if (auto* bar = progressionBarElements.Get()) bar->HideTitlesView();
    SetTitlePopupVisible(false);
    if (auto* manager = TBXPlayerProfileManager::instance()) manager->MarkCustomizationsSeen();
    if (auto* bar = progressionBarElements.Get()) bar->SetBadgeVisible(false);
    if (services && services->showCustomizations) services->showCustomizations();
}

void TBXPlayerProfilePageElements::FillStatisticCards() {
    auto* container = statisticsContainer.Get();
    auto* manager = TBXPlayerProfileManager::instance();
    auto* card = manager ? manager->GetReportCardManager() : nullptr;
    if (!card) {
        // Without a report card the cards' place stays hidden.
        if (container) container->SetActive(false);
        return;
    }
    auto* original = statisticTemplate.Get();
    if (!container || !original) return;
    // The template is only a source for clones. It is hidden so that it does not appear as an
    // extra card, and each clone is then switched on.
    original->GetObject().SetActive(false);
    for (const auto& definition : card->GetAllAcceptableDefinitionsForPlayerProfile()) {
        Engine::Object& copy = GetWorld().Clone(original->GetObject(), container);
        copy.SetActive(true);
        auto* view = copy.Find<TBX::ReportCard::TBXReportCardStatisticView>();
        if (!view) continue;
        // Set before Populate, so the text lookup is available while the card is being filled.
        view->lookUpText = services->lookUpText;
        view->Populate(*definition, false);
        // Only cards whose weekly best has recently gone up play the gleam.
        if (definition->HasRecentlyIncreasedWeeklyBestRecords())
            view->PlayAnimation(view->animProfileGleam);
    }
    // The cards were added to the container after the notice was placed, so it is moved back to
    // the end.
    if (auto* notice = statisticsResetNotice.Get()) notice->SetAsLastSibling();
}

// The settings menu returns only on a tablet and only if the page was opened from it; otherwise
// just the done action runs. The menu is requested before doneAction, which dismisses the page.
void TBXPlayerProfilePageElements::PressDone(bool openedFromSettingsMenu) {
    if (services && services->playDoneSound) services->playDoneSound();
    if (services && openedFromSettingsMenu && services->isTablet && services->isTablet() &&
        services->showSettingsMenu)
        services->showSettingsMenu();
    if (doneAction) doneAction();
}

// Leaves the label's text untouched when there is no date or ok() rejects it, as it does for 30
// February. For 5 March 2021 the text gets the name of month 3, then 5 and 2021.
void TBXPlayerProfilePageElements::FillPlayingSince() {
    auto* label = beenPlayingSinceText.Get();
    if (!label || !services || !services->freshInstallDate) return;
    const auto date = services->freshInstallDate();
    if (!date || !date->ok()) return;
    // A chrono month converts explicitly to unsigned only, while the month name is looked up by
    // int, hence the double cast.
    label->SetText(KVTLocalization::Get(
        LocKey::TBX::PLAYER_PROFILE_STAT_PLAYING_SINCE_FRESH_INSTALL,
        KVTLocalization::GetMonthName(static_cast<int>(static_cast<unsigned>(date->month())), true),
        static_cast<unsigned>(date->day()), static_cast<int>(date->year())));
}

// Asks the services for the name instead of taking it as an argument, so after an edit the label
// shows what was actually stored.
void TBXPlayerProfilePageElements::UpdatePlayerName() {
    if (auto* label = playerNameText.Get(); label && services && services->playerName)
        label->SetText(services->playerName());
}

// Input that trims to nothing is dropped and the old name stays. The new name is stored first,
// because UpdatePlayerName reads it back and the hub refresh should find it in place.
void TBXPlayerProfilePageElements::SubmitName(const std::string& typed) {
    const std::string trimmed = TrimmedName(typed);
    if (trimmed.empty() || !services) return;
    if (services->setPlayerName) services->setPlayerName(trimmed);
    UpdatePlayerName();
    if (services->refreshLeaguesHub) services->refreshLeaguesHub();
}

}  // namespace TBX::Profile
