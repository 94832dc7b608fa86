/*
 * Builds the person's avatars and profile on top of a running rummy table, and connects them to
 * the game manager, HUD, results screens, settings and XP bar through callbacks. Attach does the
 * wiring in a fixed order: catalogue, avatar manager, profile manager, profile pages, then a
 * per-frame watch on the seats. The shared state sits in Impl, and most callbacks read it when
 * they are called rather than when they are installed. Picture changes meet in UpdateAllAvatars,
 * which pushes them to the seats, the XP bar and the round results. The destructor takes the
 * callbacks out of the longer-lived objects before Impl is freed, so the world, managers, table
 * and shell passed in must outlive the player.
 */
#include "app/play/RummyPlayPlayer.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayMenus.h"
#include "app/play/RummyPlayProgression.h"
#include "app/play/RummyPlayProgressionBar.h"
#include "app/play/RummyPlayShell.h"
#include "app/play/RummyPlayTable.h"
#include "app/play/RummyPlayUIHooks.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/services/TBXILeaguesManager.h"
#include "content/audio/KVTAudioManager.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "content/audio/TBXPlayerProfileAudioHooks.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/InputField.h"
#include "foundations/core/KVTISingletonManager.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"
#include "game/bots/data/RummyBotDefinition.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/controller/players/RummyScore.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/results/RummyResultsScreens.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDManager.h"
#include "meta/progression/KVTProgressionTitlesSource.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/prefs/KVTFileIO.h"
#include "player/avatars/RummyAvatarCatalogue.h"
#include "player/avatars/RummyAvatarManager.h"
#include "player/avatars/RummyPictureAvatarFolder.h"
#include "player/avatars/RummyRegionDetector.h"
#include "player/avatars/RummySeatAvatars.h"
#include "player/avatars/RummyWorldCupFlagPicker.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/profile/TBXIRewardsSeenStore.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "player/reportcard/RummyReportCardConfigurationReader.h"
#include "player/screens/KVTAvatarSelectorController.h"
#include "player/screens/RummyAvatarSelectorView.h"
#include "player/screens/TBXOnlineAvatarSelectorController.h"
#include "player/screens/TBXPlayerProfilePages.h"
#include "player/screens/TBXProgressionBarController.h"
#include "player/screens/TBXReportCardHighlightsAnimationSequence.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/shell/directory/TBXSubDefinitions.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::App {

namespace fs = std::filesystem;
using Avatars::RummyAvatarManager;
using TBX::Profile::TBXPlayerProfileManager;

namespace {

// What the seats show depends on: the seats' players and bots, the person's
// choices and the HUD's avatar views (a new layout builds new ones). Read
// every frame; no allocation.
struct SeatFacts {
    // An empty seat is recorded as -1, while entries past the last seat keep their initial 0. A
    // table with two seats holding ids 5 and 12 therefore reads 5, 12, 0, 0.
    std::array<std::int32_t, 4> botIds{};
    // Used as identities for comparison and not dereferenced here, so an address left over from an
    // earlier layout does no harm.
    std::array<const void*, 4> views{};
    std::int32_t avatarId = 0;
    std::size_t seats = 0;
    // Compares all the fields, so a field added to this struct becomes a reason to refresh without
    // further code.
    bool operator==(const SeatFacts&) const = default;
};

// Refreshes the seats' pictures when what they show changes.
class SeatPictureWatch : public Engine::Component {
public:
    // The three references are used on each frame, which is why the player's destructor destroys
    // this component's object before anything else.
    explicit SeatPictureWatch(RummyPlayPlayer& player, RummyPlayTable& table,
                              RummyAvatarManager& avatars)
        : player_(player), table_(table), avatars_(avatars) {}

protected:
    // Takes a new snapshot and compares it with the last one. If seat 1 goes from bot 12 to bot
    // 15, the snapshots differ for one frame, UpdateAllAvatars runs once, and the next frame
    // compares equal again.
    void OnFrame() override {
        SeatFacts now;
        const auto& players = table_.logic().GetPlayers();
        now.seats = players.size();
        // Bounded by both the players and the four slots. A fifth player would affect the
        // comparison through the seat count alone.
        for (std::size_t seat = 0; seat < players.size() && seat < now.botIds.size(); ++seat) {
            now.botIds[seat] = players[seat] ? players[seat]->GetUniqueID() : -1;
            now.views[seat] = table_.hud().GetAvatarHUDForPlayer(static_cast<int>(seat));
        }
        now.avatarId = avatars_.GetUsersCurrAvatarId();
        // The dirty flag forces the first frame through, even if the first snapshot happens to
        // equal the default one.
        if (now == last_ && !dirty_) return;
        // Stored before the refresh, so a change that the refresh itself causes shows up as a
        // difference on the next frame instead of being lost.
        last_ = now;
        dirty_ = false;
        player_.UpdateAllAvatars();
    }

private:
    RummyPlayPlayer& player_;
    RummyPlayTable& table_;
    RummyAvatarManager& avatars_;
    SeatFacts last_;
    bool dirty_ = true;
};

// Turns a stored time into a calendar date and drops the time of day. Zero or negative ticks count
// as no date, so a time that was not set does not appear as a real day.
std::optional<std::chrono::year_month_day> DateOf(const KVT::System::DateTime& when) {
    if (when.Ticks() <= 0) return std::nullopt;
    return std::chrono::year_month_day{std::chrono::year{when.Year()},
                                       std::chrono::month{static_cast<unsigned>(when.Month())},
                                       std::chrono::day{static_cast<unsigned>(when.Day())}};
}

// The name box: at most 16 letters A-Z and a-z, digits and spaces; while
// the text is blank it says so and OK takes no touches; red Cancel, blue OK
// with the field's text.
void ShowNicknameInputMessageBox(Rummy::UI::RummyUIManager& ui, const std::string& title,
                                 const std::string& text, const std::string& prefill,
                                 std::function<void(const std::string&)> onSubmitted) {
    using KVT::Content::KVTLocalization;
    using KVT::Content::LocKey;
    using KVT::UI::KVTMessageBoxController;
    KVTMessageBoxController* box = ui.CreateMessageBox();
    if (box == nullptr) return;
    // The callbacks below can run after the box is gone, so they hold a handle and test it each
    // time instead of keeping the raw pointer.
    Engine::Handle<KVTMessageBoxController> self(box);
    box->SetTitle(title).SetMainText(text);
    box->SetInputFieldActive(true);
    // Keeps the OK button and the error text in opposite states: text that can be submitted
    // enables the button and hides the message, anything else does the reverse.
    box->SetInputField(Engine::UI::InputContentType::Standard, [self](const std::string& typed) {
        auto* b = self.Get();
        if (!b) return;
        const bool ok = RummyAvatarManager::IsNameInputSubmittable(typed);
        b->SetButton2Interactable(ok);
        b->SetInputErrorTextActive(!ok);
    });
    box->SetInputFieldCharacterLimit(16);
    // Judges one typed character at a time with the same filter that cleans the prefill, so typing
    // and prefilling follow one rule. An empty optional rejects the character.
    box->SetInputFieldCustomValidation(
        [](std::string_view, int, char32_t typed) -> std::optional<char32_t> {
            // Must come before the narrowing cast. U+0141 cut to eight bits is 0x41, the letter A,
            // so without this test the filter would accept a character outside the allowed set.
            if (typed > 0x7f) return std::nullopt;
            const char c = static_cast<char>(typed);
            if (RummyAvatarManager::FilterNameInput(std::string_view(&c, 1)).empty())
                return std::nullopt;
            return typed;
        });
    box->SetInputErrorText(KVTLocalization::Get(LocKey::KVT::NO_TEXT_INVALID_ENTRY_MESSAGE));
    // The stored name is filtered first because it may hold characters that the field would not
    // accept from the keyboard.
    box->SetInputFieldText(RummyAvatarManager::FilterNameInput(prefill), true);
    box->SetButton1(KVTLocalization::Get(LocKey::KVT::CANCEL), {},
                    KVTMessageBoxController::ButtonColor::Red);
    box->SetButton2(
        KVTLocalization::Get(LocKey::KVT::OK),
        [self, onSubmitted] {
            // Reads the text at the moment of the press, so the callback gets what the field holds
            // then and not the prefill. An empty callback is allowed and does nothing.
            if (auto* b = self.Get(); b && onSubmitted) onSubmitted(b->GetInputFieldText());
        },
        KVTMessageBoxController::ButtonColor::Blue);
    ui.ShowMessageBox(*box);
}

// The profile's own sounds; without them the error is logged at each lookup
// and nothing plays.
void PlayProfileSound(KVT::Audio::KVTAudioManager& audio, std::string_view hook) {
    auto* hooks = audio.coreAudioHooks();
    // The profile's hooks are a sub-set of the core ones, so missing core hooks and a missing
    // sub-set end in the same logged error.
    auto* profile = hooks ? hooks->GetSubHooks<KVT::Audio::TBXPlayerProfileAudioHooks>() : nullptr;
    if (!profile) {
        KVT::Common::KVTLogger::LogError("Player Profile | audio hooks are not defined.");
        return;
    }
    // A hook name that the set does not know is skipped without a log entry, unlike a missing set.
    if (auto* h = profile->Hook(hook)) audio.PlayAudioHook(h);
}

// The XP bar with the avatar button, when the UI manager has it.
TBX::Profile::TBXProgressionBarController* ProgressionBarOf(RummyPlayShell& shell) {
    // A dynamic_cast of a null pointer gives null, so a missing controller and a controller of
    // another type both end as no bar.
    auto* view = dynamic_cast<RummyPlayProgressionBar*>(shell.ui().progressionBarController);
    return view ? view->avatarBar() : nullptr;
}

// The permanent rewards store's "new" marks, when this build has a store.
TBX::Profile::TBXIRewardsSeenStore* RewardsSeenStore() {
    // Looked up on each call rather than cached, and null both when there is no rewards instance
    // and when the instance does not keep seen marks.
    return dynamic_cast<TBX::Profile::TBXIRewardsSeenStore*>(
        KVT::Common::KVTIVisualCustomizationUnlockableRewards::instance());
}

// Without a store nothing counts as new, so no badge is shown that could not be cleared later.
bool DefinitionNeedsToBeSeen(std::int32_t uniqueId) {
    const auto* store = RewardsSeenStore();
    return store && store->DoesDefinitionNeedToBeSeen(uniqueId);
}

// Counterpart of DefinitionNeedsToBeSeen: it clears the mark that function reads, and does nothing
// without a store.
void MarkDefinitionSeen(std::int32_t uniqueId) {
    if (auto* store = RewardsSeenStore()) store->UpdateRewardNeedsToBeSeenStatus(uniqueId, false);
}

// The emote manager's "new" badge (none without an emote manager).
bool HasEmoteDefinitionsNeededToBeBadged() {
    const auto* emotes = TBX::Emotes::TBXEmoteManager::instance();
    return emotes && emotes->HasEmoteDefinitionsNeededToBeBadged();
}

// The person's game as the report card reads it (seat 0); none while the
// model holds no game.
std::optional<ReportCard::RummyReportCardGameFacts> GameFacts(Controller::RummyGameLogic& logic) {
    // The scores and the winner come from the model, while completion is asked of the game logic.
    const Model::RummyModelGame& model = logic.activeGameModel();
    // A model without game input holds no game, so this test comes before any score is read.
    if (model.GetRummyGameInput() == nullptr) return std::nullopt;
    const auto& score = model.GetPlayerScore(0);
    ReportCard::RummyReportCardGameFacts facts;
    facts.humanRoundScores = score.roundScoreHistory;
    facts.humanTotalScore = score.totalScore;
    facts.humanWonGame = model.HasGameBeenWonBySpecificPlayer(0);
    facts.gameCompleted = logic.IsGameCompleted();
    return facts;
}

// Maps the settings menu's tab to the profile pages' own enum. The switch has no default, which
// lets a compiler warn about a new enumerator; until it is handled, such a value opens the offline
// avatars.
TBX::Profile::TBXPlayerProfilePages::CustomizationsTab TabOf(Menus::RummyProfileTab tab) {
    using Tab = TBX::Profile::TBXPlayerProfilePages::CustomizationsTab;
    switch (tab) {
        case Menus::RummyProfileTab::Emotes:
            return Tab::Emotes;
        case Menus::RummyProfileTab::OnlineAvatars:
            return Tab::OnlineAvatars;
        case Menus::RummyProfileTab::OfflineAvatars:
            break;
    }
    return Tab::OfflineAvatars;
}

}  // namespace

// Members are destroyed in reverse order of declaration: the bar decoration, the editor services
// and the pages go before the profile and avatar managers that their callbacks use. Keep that
// order when adding members.
struct RummyPlayPlayer::Impl {
    // Only stores references and prepares the picture folder. The avatar manager, profile and
    // pages stay null until Attach creates them, because their callbacks need the address of this
    // finished object.
    Impl(Engine::World& w, RummyGameManager& m, RummyPlayTable& t, RummyPlayShell& s,
         RummyPlayMenus& menus, KVT::Audio::KVTAudioManager& a, const fs::path& assets)
        : world(w),
          manager(m),
          table(t),
          shell(s),
          settings(menus.settingsOwner()),
          audio(a),
          options(t.customizationOptions()),
          pictures(assets / "avatars" / "pictures", options) {}

    // Plays one of the core sounds. Missing hooks or an unknown name are silent here, whereas
    // ProfileSound logs a missing set.
    void Sound(std::string_view hook) {
        if (auto* hooks = audio.coreAudioHooks())
            if (auto* h = hooks->Hook(hook)) audio.PlayAudioHook(h);
    }
    // The profile's own sounds; without them the error is logged at each
    // lookup and nothing plays.
    void ProfileSound(std::string_view hook) { PlayProfileSound(audio, hook); }
    // A persisted definition arrives const, so its entry is looked up again by id to reach the one
    // that may load its texture. If no such entry exists, the lookup falls through to the
    // shortened id used for the other definitions.
    std::shared_ptr<Engine::Texture> PictureOf(const KVT::Avatars::KVTAvatarDefinition& d) {
        if (const auto* persisted =
                dynamic_cast<const Avatars::RummyPersistedAvatarDefinition*>(&d))
            if (auto p = avatars->FindPersistedAvatarDefinitionById(persisted->UniqueId()))
                return p->GetOrLoadTexture();
        return avatars->GetRelaxedAvatarForShortenedUniqueId(d.UniqueId());
    }
    // What a seat shows: the person's chosen picture, the opponent's flag
    // at seat 1 of a world-cup game, else a bot's own; none keeps what the
    // seat shows.
    std::shared_ptr<Engine::Texture> GetAvatarForPlayer(int seat) {
        const auto& players = table.logic().GetPlayers();
        // A seat outside the table gives no picture, which SetAvatarForPlayer treats as a request
        // to leave the seat alone.
        if (seat < 0 || static_cast<std::size_t>(seat) >= players.size()) return nullptr;
        const auto* player = players[static_cast<std::size_t>(seat)].get();
        if (!player) return nullptr;
        // The person is settled first, so neither a world-cup flag for an opponent nor the bot
        // lookup below can replace their own choice.
        if (player->IsHumanPlayer()) return Avatars::GetSeatAvatarForPerson(*avatars, seat);
        // The score may be null; the game then counts as not being a world-cup game.
        const auto* score = table.logic().score();
        if (auto picture =
                Avatars::GetSeatAvatarForOpponent(*avatars, seat, score && score->isWorldCupGame,
                                                  BotDefinition(player->GetUniqueID())))
            return picture;
        // A leagues rival or the special opponent is no bot: the picture its
        // seat was given when the game began.
        const auto picture = player->avatar();
        // The conditional yields a temporary, and binding it to a const reference keeps it alive
        // to the end of the function.
        const auto& texture = picture ? picture->GetTexture() : nullptr;
        // Uses the texture only for its name and fetches the picture of that name from the picture
        // folder, so a seat whose texture has no match there gives nothing.
        return texture ? pictures.GetSpriteByName(texture->Name()) : nullptr;
    }
    // A profile screen's template from the screen directory's profile
    // definitions; empty (logged) when it names none.
    std::string ProfileTemplate(std::string_view entry) const {
        // Either the whole profile section or the single entry can be missing. Both leave the path
        // empty and lead to the same log line.
        const auto* defs =
            shell.ui()
                .prefabDefs()
                .GetSubDefinition<TBX::UI::TBXPlayerProfilesLazyLoadingDefinitions>();
        std::string path = defs ? defs->Path(entry) : std::string();
        if (path.empty())
            KVT::Common::KVTLogger::LogError("No " + std::string(entry) +
                                             " in the screen directory");
        return path;
    }
    // The XP bar with the avatar button, when the UI manager has it.
    TBX::Profile::TBXProgressionBarController* ProgressionBar() { return ProgressionBarOf(shell); }
    // Linear search over the table's definitions, skipping those that are not rummy bots. Null is
    // a normal answer, for instance for a leagues rival, and GetAvatarForPlayer passes it on as it
    // is.
    const Bots::RummyBotDefinition* BotDefinition(std::int32_t uniqueId) {
        for (const auto* d : table.logic().GetAllBotDefinitions())
            if (const auto* bot = dynamic_cast<const Bots::RummyBotDefinition*>(d);
                bot && bot->GetUniqueId() == uniqueId)
                return bot;
        return nullptr;
    }
    // The report card's highlights after a completed game, while its switch
    // is on and the game achieved something; none otherwise.
    std::shared_ptr<KVT::Common::KVTIWinningSequence> HighlightsStep();
    // The services built by these functions hold callbacks that capture this object, and in part
    // the player, so whatever stores them must not call them after the player is destroyed.
    Avatars::RummyAvatarServices AvatarServices(RummyPlayPlayer& self);
    Avatars::RummyAvatarSelectorServices SelectorServices(RummyPlayPlayer& self);
    TBX::Profile::TBXPlayerProfilePageServices PageServices();
    TBX::Profile::TBXPlayerProfileCustomizationsServices CustomizationServices(
        RummyPlayPlayer& self);

    Engine::World& world;
    RummyGameManager& manager;
    RummyPlayTable& table;
    RummyPlayShell& shell;
    RummyPlaySettingsOwner& settings;
    KVT::Audio::KVTAudioManager& audio;
    // The table's catalogue: the picture, flag and composed avatars are its own.
    Avatars::RummyCustomizationOptions& options;
    // Built from the options reference, so it has to be declared after it: members are initialised
    // in declaration order, whatever order the constructor lists.
    Avatars::RummyPictureAvatarFolder pictures;
    // Callbacks all over this class dereference this without a test, which makes it the first
    // object Attach creates after loading the catalogue.
    std::unique_ptr<RummyAvatarManager> avatars;
    std::unique_ptr<TBXPlayerProfileManager> profile;
    std::unique_ptr<TBX::Profile::TBXPlayerProfilePages> pages;
    // What the composed-avatar editor screens draw and play with.
    TBX::Profile::TBXPlayerProfileCustomizationsServices editorServices;
    // The object belongs to the world; the handle only lets the destructor find it, and gives null
    // if the world has already removed it.
    Engine::Handle<Engine::Object> watch;
    // The avatar button's services on every XP bar the UI manager builds.
    std::unique_ptr<RummyPlayProgressionBar::BarDecoration> barServices;
};

// Builds the step afresh for each finished game. A missing card, a switched-off setting or an
// empty list of statistics gives null, which means no highlights are shown.
std::shared_ptr<KVT::Common::KVTIWinningSequence> RummyPlayPlayer::Impl::HighlightsStep() {
    using TBX::ReportCard::TBXReportCardHighlightsAnimationSequence;
    auto* card = profile ? profile->GetReportCardManager() : nullptr;
    if (!card || !card->isReportCardHighlightsShownInGameFlow()) return nullptr;
    // Worked out now and moved into the step below, so the step shows this game's figures even if
    // it plays later.
    auto stats = card->CalculateStatisticsToShowOnReportCard();
    if (stats.empty()) return nullptr;
    // The step may outlive this part of the app in the end-of-game queue:
    // its hooks reach only what outlives the queue (the audio, the shell)
    // and find the report card anew.
    TBX::ReportCard::TBXReportCardHighlightsServices s;
    // A reference captured by reference refers to the audio manager itself, so the callback stays
    // valid after this function returns and does not hold Impl.
    KVT::Audio::KVTAudioManager& sounds = audio;
    s.playSound = [&sounds](std::string_view hook) { PlayProfileSound(sounds, hook); };
    s.lookUpText = [](const std::string& key) { return KVT::UI::KVTUIControlsHost::Text(key); };
    s.pickEmphasisText = []() -> std::optional<std::string> {
        // Asked for again at the time of use. If the profile manager has gone by then, the step
        // gets no emphasis text instead of reaching a destroyed card.
        auto* manager = TBXPlayerProfileManager::instance();
        auto* current = manager ? manager->GetReportCardManager() : nullptr;
        if (!current) return std::nullopt;
        return current->GetConfiguration().GetRandomizedEmphasisAwardText([](int min, int max) {
            return KVT::Common::KVTUtil::GetSharedRandom().Next(min, max);
        });
    };
    auto& ui = shell.ui();
    RummyPlayShell& appShell = shell;
    // The bar is shown first and looked up afterwards, so the bar brought to the front is the one
    // in use after the call.
    s.showProgressionBarInFront = [&ui, &appShell] {
        ui.ShowProgressionUI(true, {});
        if (auto* bar = ProgressionBarOf(appShell)) bar->BringToFront();
    };
    s.setProgressionBarInteractable = [&ui](bool on) { ui.SetProgressUIInteractable(on); };
    auto step = std::make_shared<TBXReportCardHighlightsAnimationSequence>(
        ui, world, ProfileTemplate("reportCardHighlightsController"), std::move(stats), false,
        std::move(s));
    // Without a bar there is no avatar to shrink into, and dismissIntoAvatar keeps its default.
    if (auto* bar = ProgressionBar()) {
        using Popup = TBX::ReportCard::TBXReportCardHighlightsController;
        step->dismissIntoAvatar = bar->MakeDismissIntoAvatar<Popup>(
            [&ui](Popup& popup, Engine::Object& target, std::function<void()> onDone) {
                ui.DismissViewWithGenieEffect(popup, &target, std::move(onDone));
            });
    }
    return step;
}

// Runs while the avatar manager is still being constructed, so the avatars member is null at this
// point. The callbacks capture this and read the member when called; copying the pointer here
// would store null.
Avatars::RummyAvatarServices RummyPlayPlayer::Impl::AvatarServices(RummyPlayPlayer& self) {
    Avatars::RummyAvatarServices s;
    // Looks up by id alone; the second argument is ignored.
    s.spriteById = [this](std::int32_t id, std::string_view) { return pictures.GetSprite(id); };
    // A leagues participant's picture by its sprite name, from the same folder.
    s.spriteByName = [this](const std::string& name) { return pictures.GetSpriteByName(name); };
    RummyPlayPlayer* player = &self;
    // Refreshes all seats and not just the person's, so it has the same effect as
    // updateAllAvatars.
    s.refreshUserSeat = [player] { player->UpdateAllAvatars(); };
    s.updateAllAvatars = [player] { player->UpdateAllAvatars(); };
    s.showAvatarSelectorView = [player] { return player->ShowAvatarSelector(); };
    // An unknown country becomes an empty string, because the service has no way to say that there
    // is none.
    s.deviceCountryCode = [] {
        return KVT::Common::KVTUtil::GetCountryCode(false).value_or(std::string());
    };
    s.componentLoader = Avatars::MakeFileTextureLoader();
    s.definitionNeedsToBeSeen = &DefinitionNeedsToBeSeen;
    // The relaxed sprite ids of the avatars players may have: the
    // choosable pictures'.
    s.allPlayerAvatarIds = [this] {
        std::vector<std::int32_t> ids;
        // Shifts each id into the relaxed sprite range: with an offset of 1000, for example,
        // definition 7 is listed as 1007. Null entries are skipped.
        for (const auto& d : avatars->GetOfflineAvatarDefinitions())
            if (d) ids.push_back(d->UniqueId() + avatars->GetRelaxedAvatarSpriteIDOffset());
        return ids;
    };
    s.botDefinitions = [this] { return table.logic().MergeAllBotDefinitions(); };
    s.showSeatAvatar = [this](int seat, const std::shared_ptr<Engine::Texture>& picture) {
        // A null picture leaves the seat as it is, the same rule that SetAvatarForPlayer follows.
        if (picture) table.hud().SetPlayerAvatar(seat, Engine::Sprite::FromTexture(picture));
    };
    s.setSeatSpecialOpponentFrame = [this](int seat, bool on) {
        table.hud().SetPlayerAvatarSpecialOpponent(seat, on);
    };
    s.logAnalyticsEvent = [](const std::string& event,
                             const std::map<std::string, std::string>& parameters) {
        auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance();
        if (!analytics) return;
        // LogEvent receives the address of this local copy, which lives only until the lambda
        // returns.
        const KVT::Platform::AnalyticsParameters p(parameters.begin(), parameters.end());
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, event, &p);
    };
    s.playNextButtonSound = [this] { Sound("defaultButtonTapSound"); };
    // The composed-avatar editor from the screen directory's online
    // definitions; none (logged by the manager) without its template.
    s.createOnlineAvatarEditor = [this]() -> Avatars::TBXIOnlineAvatarEditor* {
        using TBX::Profile::TBXOnlineAvatarSelectorController;
        auto& ui = shell.ui();
        const auto* defs =
            ui.prefabDefs().GetSubDefinition<TBX::UI::TBXOnlineLazyLoadingDefinitions>();
        const std::string path =
            defs ? defs->Path("onlineAvatarSelectorControllerPrefab") : std::string();
        // Without a template no editor is created, and the caller gets null.
        if (path.empty()) return nullptr;
        auto* editor =
            KVT::UI::InstantiateMultiLayoutUI<TBXOnlineAvatarSelectorController>(ui, world, path);
        // The services are read when the editor opens, not when this callback is made. Attach
        // fills editorServices later than it creates the avatar manager, so capturing a copy here
        // would store an empty set.
        if (editor) editor->Init(ui, editorServices);
        return editor;
    };
    return s;
}

// Services for the avatar selector screen. Choosing an avatar and refreshing the seats are
// separate callbacks here, while CustomizationServices joins both in one.
Avatars::RummyAvatarSelectorServices RummyPlayPlayer::Impl::SelectorServices(
    RummyPlayPlayer& self) {
    Avatars::RummyAvatarSelectorServices s;
    s.offlineAvatars = [this] {
        return KVT::UI::MakeAvatarList(avatars->GetOfflineAvatarDefinitions());
    };
    // Goes through PictureOf, so persisted and catalogue avatars get their textures by the same
    // route as on the customizations page.
    s.avatarTexture = [this](const KVT::Avatars::KVTAvatarDefinition& d) { return PictureOf(d); };
    s.currentAvatarId = [this] { return avatars->GetUsersCurrAvatarId(); };
    s.setCurrentAvatarId = [this](std::int32_t id) { avatars->SetUsersCurrAvatarId(id); };
    s.updateAllAvatars = [&self] { self.UpdateAllAvatars(); };
    s.userName = [this] { return avatars->GetUsersCurrentName(); };
    s.setUserName = [this](const std::string& name) { avatars->SetUsersCurrentName(name); };
    s.showNicknameInput = [this](const std::string& title, const std::string& text,
                                 const std::string& prefill,
                                 std::function<void(const std::string&)> onSubmitted) {
        ShowNicknameInputMessageBox(shell.ui(), title, text, prefill, std::move(onSubmitted));
    };
    s.reloadEmoteAssets = [] {
        // The emote manager is optional; without one there is nothing to reload.
        if (auto* emotes = TBX::Emotes::TBXEmoteManager::instance()) emotes->ReloadEmoteAssets();
    };
    s.playScrollTick = [this] { Sound("carouselScrollTick"); };
    s.playArrowTap = [this] { Sound("carouselArrowTap"); };
    s.playNextButtonSound = [this] { Sound("defaultButtonTapSound"); };
    s.refreshLeaguesHub = &RefreshLeaguesHubAfterProfileChange;
    return s;
}

// Services for the profile page. Values such as the name, install date and picture are callbacks,
// so the page sees the current value each time it asks.
TBX::Profile::TBXPlayerProfilePageServices RummyPlayPlayer::Impl::PageServices() {
    TBX::Profile::TBXPlayerProfilePageServices s;
    auto& ui = shell.ui();
    s.showStatisticsMenu = [&ui] { ui.ShowStatisticsMenu(); };
    s.playerName = [this] { return avatars->GetUsersCurrentName(); };
    s.setPlayerName = [this](const std::string& name) { avatars->SetUsersCurrentName(name); };
    s.refreshLeaguesHub = &RefreshLeaguesHubAfterProfileChange;
    s.showNicknameInput = [this](const std::string& title, const std::string& text,
                                 const std::string& prefill,
                                 std::function<void(const std::string&)> onSubmitted) {
        ShowNicknameInputMessageBox(shell.ui(), title, text, prefill, std::move(onSubmitted));
    };
    // Read from the game manager on request; an install time that was not set comes out of DateOf
    // as no date.
    s.freshInstallDate = [this] { return DateOf(manager.freshInstallDateTime); };
    s.isTablet = [&ui] { return ui.TableIsTablet(); };
    s.showSettingsMenu = [&ui] { ui.ShowSettingsMenu(); };
    s.playDoneSound = [this] { ProfileSound("doneButtonPressed"); };
    // Seat 0 is the person's seat throughout this code, as in GameFacts and the XP bar.
    s.avatarTexture = [this] { return Avatars::GetSeatAvatarForPerson(*avatars, 0); };
    // The profile pointer is tested because these services are plain callbacks that do not
    // guarantee a profile manager exists.
    s.hasNewlyUnlockedCosmetics = [this] {
        return profile && profile->HasNewlyUnlockedCosmetics();
    };
    s.lookUpText = [](const std::string& key) { return KVT::UI::KVTUIControlsHost::Text(key); };
    s.progression = RummyPlayProgression::Source();
    // Titles are offered only together with a progression source; without one, titlesSource keeps
    // its default.
    if (s.progression) s.titlesSource = &KVT::Progression::KVTProgressionTitlesSource::Shared();
    return s;
}

// Attach calls this twice, once for the customizations page and once for the composed-avatar
// editor, so the two hold separate copies of the same callbacks.
TBX::Profile::TBXPlayerProfileCustomizationsServices RummyPlayPlayer::Impl::CustomizationServices(
    RummyPlayPlayer& self) {
    TBX::Profile::TBXPlayerProfileCustomizationsServices s;
    s.offlineAvatars = [this] { return avatars->GetOfflineAvatarDefinitions(); };
    s.avatarTexture = [this](const TBX::Avatars::TBXAvatarDefinition& d) { return PictureOf(d); };
    s.currentAvatarId = [this] { return avatars->GetUsersCurrAvatarId(); };
    // The id must be stored before the refresh, because UpdateAllAvatars reads the current choice
    // back from the avatar manager.
    s.setCurrentAvatarId = [this, &self](std::int32_t id) {
        avatars->SetUsersCurrAvatarId(id);
        self.UpdateAllAvatars();
    };
    s.refreshLeaguesHub = &RefreshLeaguesHubAfterProfileChange;
    s.avatarNeedsToBeSeen = &DefinitionNeedsToBeSeen;
    s.markAvatarSeen = &MarkDefinitionSeen;
    s.hatNeedsToBeSeen = &DefinitionNeedsToBeSeen;
    s.markHatSeen = &MarkDefinitionSeen;
    // Online play is not part of this game: the composed-avatar tab stays off.
    s.onlinePlayEnabled = [] { return false; };
    s.emotesSupported = [this] { return manager.emotesSupported; };
    s.emotesNeedToBeSeen = &HasEmoteDefinitionsNeededToBeBadged;
    // A pointer into the table's catalogue and not a copy, so the table's options must outlive the
    // pages.
    s.onlineCatalogue = &options.onlineAvatarDefinitions;
    s.usersOnlineAvatar = [this] { return avatars->GetUsersOnlineAvatarData(); };
    s.setUsersOnlineAvatar = [this](const TBX::Avatars::TBXOnlineAvatarData& data) {
        avatars->SetUsersOnlineAvatarData(data);
    };
    s.componentLoader = Avatars::MakeFileTextureLoader();
    s.random = [](std::int32_t min, std::int32_t max) {
        return KVT::Common::KVTUtil::GetSharedRandom().Next(min, max);
    };
    s.playDoneSound = [this] { ProfileSound("doneButtonPressed"); };
    s.playTabChangeSound = [this] { ProfileSound("playerProfileCustomizationsTabChange"); };
    s.playButtonTapSound = [this] { Sound("defaultButtonTapSound"); };
    s.playScrollTick = [this] { Sound("carouselScrollTick"); };
    s.playArrowTap = [this] { Sound("carouselArrowTap"); };
    return s;
}

// Leaves impl_ null. Attach fills it directly afterwards, and the destructor accepts a player that
// never got that far.
RummyPlayPlayer::RummyPlayPlayer() = default;

// Builds the profile manager from the report card file among the assets. It needs only the game
// logic, so it can run before Attach, which takes the result as its last argument.
std::unique_ptr<TBXPlayerProfileManager> RummyPlayPlayer::CreateProfileManager(
    const fs::path& assets, Controller::RummyGameLogic& logic) {
    const fs::path path = assets / REPORT_CARD_CONFIGURATION;
    std::string text;
    // An unreadable file is not an end in itself: the reader below is then given empty text and
    // decides what comes of it.
    const bool read = KVT::Platform::ReadWholeFile(path.string(), text).ok();
    std::string error;
    // The configuration keeps a callback that refers to the logic and gathers the game's facts
    // when asked, so the logic must outlive the profile manager.
    auto configuration = ReportCard::ReadRummyReportCardConfiguration(
        read ? text : std::string(), [&logic] { return GameFacts(logic); }, &error);
    // Errors are logged whether or not a configuration came back, so a file that is only partly
    // usable still leaves a trace.
    if (!error.empty()) KVT::Common::KVTLogger::LogError(path.string() + ": " + error);
    // Falls back to a default configuration, so a bad file costs the report card's settings and
    // not the whole profile.
    if (!configuration) return TBXPlayerProfileManager::Create({});
    return TBXPlayerProfileManager::Create(std::move(*configuration));
}

// Order matters here: the catalogue comes before the avatar manager, both managers before the
// pages, and the seat watch last. The returned player keeps everything connected, and destroying
// it undoes the wiring.
std::unique_ptr<RummyPlayPlayer> RummyPlayPlayer::Attach(
    Engine::World& world, RummyGameManager& manager, RummyPlayTable& table, RummyPlayShell& shell,
    RummyPlayMenus& menus, KVT::Audio::KVTAudioManager& audio, const fs::path& assets,
    std::unique_ptr<TBXPlayerProfileManager> profile) {
    std::unique_ptr<RummyPlayPlayer> player(new RummyPlayPlayer());
    player->impl_ = std::make_unique<Impl>(world, manager, table, shell, menus, audio, assets);
    // This reference and the self pointer below are captured by long-lived callbacks. Both objects
    // are on the heap, so their addresses stay the same when the owning pointer is returned to the
    // caller.
    Impl& p = *player->impl_;

    // Both files fill the table's options, which the avatar manager is then constructed over.
    Avatars::LoadAvatarCatalogue(assets / "avatars" / "catalogue.json", p.options);
    Avatars::LoadPictureAvatars(assets / "avatars" / "pictures" / "pictures.json", p.options);
    RummyPlayPlayer* self = player.get();
    p.avatars = std::make_unique<RummyAvatarManager>(p.options, world.FilesFolder(),
                                                     p.AvatarServices(*self));
    // The game manager attaches it as its sub-manager at the first update.
    manager.avatarManager = p.avatars.get();
    // The bot definitions find their pictures through the avatar manager.
    TBX::Bots::TBXIBotAvatarSource::SetInstance(p.avatars.get());
    // Gives the game manager a way to request a full refresh without knowing this class.
    manager.updateAllAvatars = [self] { self->UpdateAllAvatars(); };
    // The world-cup flag picker over the person's avatars and the table's
    // catalogue; a saved flag shows on every seat.
    shell.ui().rummyServices().makeWorldCupFlagPicker = [self] {
        // Impl is looked up when a picker is made, so the picker works with the avatar manager as
        // it is then.
        auto& parts = *self->impl_;
        // The region is worked out anew for each picker; an unknown country is passed on as an
        // empty code.
        const bool europe = Avatars::RummyRegionDetector::IsUserInEurope(
            KVT::Common::KVTUtil::GetCountryCode(false).value_or(std::string()));
        auto picker = std::make_unique<Avatars::RummyWorldCupFlagPicker>(
            *parts.avatars, parts.options, Avatars::MakeFileTextureLoader(), europe);
        picker->refreshAllAvatars = [self] { self->UpdateAllAvatars(); };
        return picker;
    };
    // The HUD shows a leagues participant's picture, named by the game
    // logic, through the same lookup as the avatar manager.
    table.hud().avatarSpriteByName =
        [&p](const std::string& name) -> std::optional<Engine::Sprite> {
        // A name without a picture gives an empty optional, which tells the HUD apart from being
        // handed an empty sprite.
        if (auto texture = p.pictures.GetSpriteByName(name))
            return Engine::Sprite::FromTexture(texture);
        return std::nullopt;
    };

    // The caller may pass null, in which case a default profile manager is made. From here on
    // p.profile is used without a test.
    p.profile = profile ? std::move(profile) : TBXPlayerProfileManager::Create({});
    // The profile's switches are the game manager's remote values; it reads
    // them again whenever new values are activated.
    if (manager.remoteConfigBool) p.profile->LoadFirebaseRemoteCallback(manager.remoteConfigBool);
    // The emote manager asks the same rewards store which emotes are new.
    if (auto* emotes = TBX::Emotes::TBXEmoteManager::instance())
        emotes->definitionNeedsToBeSeen = &DefinitionNeedsToBeSeen;
    RummyAvatarManager& avatarManager = *p.avatars;
    // The tests are positional: pictures first, hats second, emotes third. Swapping two would
    // still compile, since they have the same shape, but would badge the wrong category.
    p.profile->SetCosmeticBadgeTests(
        {[&avatarManager] { return avatarManager.HasOfflineAvatarDefinitionsNeededToBeBadged(); },
         [&avatarManager] { return avatarManager.HasOnlineAvatarHatsNeededToBeBadged(); },
         &HasEmoteDefinitionsNeededToBeBadged});
    // Only the factory is installed; the step itself, with its statistics, is made when the game
    // logic asks for it.
    table.logic().reportCardHighlightsStep = [&p] { return p.HighlightsStep(); };
    // The destructor detaches by this same name, so the two strings must stay identical.
    manager.managers.Attach("TBXPlayerProfileManager", *p.profile);

    auto& ui = shell.ui();
    // Needs the managers made above, since the services it receives read the avatars and the
    // profile.
    p.pages = std::make_unique<TBX::Profile::TBXPlayerProfilePages>(
        ui, world, p.ProfileTemplate("profilePageController"), p.PageServices());
    // From here on the composed-avatar editor can open with working services, because its factory
    // passes this member on.
    p.editorServices = p.CustomizationServices(*self);
    p.pages->SetCustomizations(p.ProfileTemplate("customizationsPageController"),
                               p.CustomizationServices(*self));
    // The profile manager hands a turn of the screen to the open pages.
    TBX::Profile::TBXPlayerProfilePages& pages = *p.pages;
    // The page set is captured directly, so the destructor clears this callback before the pages
    // are freed.
    p.profile->relayOpenScreens = [&pages](const KVT::UI::KVTLayout& layout) {
        pages.HandleScreenSizeChanged(layout);
    };
    p.pages->playOpenSound = [&p] { p.ProfileSound("playerProfileOpen"); };
    p.pages->playCustomizationsOpenSound = [&p] {
        p.ProfileSound("playerProfileCustomizationsPageOpen");
    };

    auto& screens = p.settings.profileScreens;
    screens.isViewable = [] {
        return TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable();
    };
    // The flag marks a visit from the settings; the XP bar's button below opens the same page with
    // false.
    screens.showProfilePage = [self] { self->ShowPlayerProfilePage(SETTINGS_LOCATION, true); };
    screens.showCustomizations = [&p](Menus::RummyProfileTab tab) {
        p.pages->ShowCustomizationsPageFromSpecificTab(TabOf(tab));
    };
    screens.showAvatarSelector = [self] { self->ShowAvatarSelector(); };
    // The emote picker as a screen of its own, from the emote template.
    screens.showEmotePicker = [&ui](std::string_view entryPoint) {
        // A failed opening is logged as a warning and otherwise ignored, so the settings screen
        // stays usable.
        if (!ui.ShowEmotePickerMenu(entryPoint, {}))
            KVT::Common::KVTLogger::LogWarning("No emote picker to open");
    };

    // The XP bar's avatar button and picture; the profile pages reload the
    // bar when they reload their own.
    if (auto* view = dynamic_cast<RummyPlayProgressionBar*>(shell.ui().progressionBarController)) {
        // Applies to bars built later as well, not just the present one. The returned decoration
        // is kept in barServices and released by the destructor.
        p.barServices = view->DecorateEveryBar([self, &p](RummyPlayProgressionBar& b) {
            // A bar view may come without an avatar bar, in which case it is left undecorated.
            if (auto* bar = b.avatarBar())
                bar->SetPlayerServices(
                    [self] { self->ShowAvatarSelector(); },
                    [self](const std::string& location) {
                        self->ShowPlayerProfilePage(location, false);
                    },
                    [&p] { return Avatars::GetSeatAvatarForPerson(*p.avatars, 0); });
        });
        // Looks up the bar at each call, because the one present now may have been replaced by
        // then.
        p.pages->reloadAppProgressionBar = [&p] {
            if (auto* b = p.ProgressionBar()) b->ReloadView();
        };
    }
    // The round results' score boxes show the seats' pictures.
    table.results().avatarPicture = [&p](int seat) { return p.GetAvatarForPlayer(seat); };
    manager.avatarOffsetIndex = [&p] { return p.avatars->GetAvatarOffsetIndex(); };

    // Created last, so the watch's first frame, which refreshes unconditionally, finds all the
    // callbacks in place.
    Engine::Object& watch = world.CreateObject("SeatPictures");
    watch.Add<SeatPictureWatch>(*self, table, *p.avatars);
    p.watch = Engine::Handle<Engine::Object>(&watch);
    return player;
}

// Undoes Attach while Impl is still whole. The callbacks cleared here capture the player or Impl,
// so one left behind in a longer-lived object would point at freed memory. The emote manager's
// test may stay, as it is a free function that holds nothing of this object.
RummyPlayPlayer::~RummyPlayPlayer() {
    if (!impl_) return;
    Impl& p = *impl_;
    // Goes first and at once, so no frame can refresh the seats while the rest is being taken
    // apart.
    if (auto* watch = p.watch.Get()) p.world.DestroyNow(*watch);
    p.settings.profileScreens = {};
    p.profile->relayOpenScreens = {};
    p.table.logic().reportCardHighlightsStep = {};
    p.table.results().avatarPicture = {};
    p.table.hud().avatarSpriteByName = {};
    p.manager.avatarOffsetIndex = {};
    // The decoration is dropped before the present bar is emptied, so that it cannot hand the old
    // services to a bar again.
    p.barServices.reset();
    if (auto* bar = p.ProgressionBar()) bar->SetPlayerServices({}, {}, {});
    // Both managers are taken off the game manager's lists here, before Impl frees them after this
    // body ends.
    p.manager.managers.Detach("TBXPlayerProfileManager");
    p.manager.subManagers.Remove(p.avatars.get());
    p.manager.avatarManager = nullptr;
    // Cleared only if it is still this player's manager, so a source installed by someone else in
    // the meantime is kept.
    if (TBX::Bots::TBXIBotAvatarSource::Instance() == p.avatars.get())
        TBX::Bots::TBXIBotAvatarSource::SetInstance(nullptr);
    p.manager.updateAllAvatars = {};
    p.shell.ui().rummyServices().makeWorldCupFlagPicker = {};
}

// The reference is valid only as long as the player itself.
Avatars::RummyAvatarManager& RummyPlayPlayer::avatars() {
    return *impl_->avatars;
}

std::shared_ptr<Engine::Texture> RummyPlayPlayer::GetAvatarForPlayer(int seat) {
    return impl_->GetAvatarForPlayer(seat);
}

// Puts a seat's picture on the player object and then on the HUD. An invalid or empty seat, or one
// without a picture, is left entirely unchanged, including its special-opponent frame.
void RummyPlayPlayer::SetAvatarForPlayer(int seat) {
    Impl& p = *impl_;
    const auto& players = p.table.logic().GetPlayers();
    if (seat < 0 || static_cast<std::size_t>(seat) >= players.size()) return;
    auto* player = players[static_cast<std::size_t>(seat)].get();
    auto picture = p.GetAvatarForPlayer(seat);
    // A seat without a picture keeps what it shows.
    if (!player || !picture) return;
    // Must come before the HUD call, which reads the sprite back from the player.
    player->SetAvatar(Engine::Sprite::FromTexture(picture));
    // The seat shows what the player's own getter gives (the person's copy
    // from the asset bundles where there is one).
    p.table.hud().SetPlayerAvatar(seat, player->avatar());
    p.table.hud().SetPlayerAvatarSpecialOpponent(seat,
                                                 RummyAvatarManager::IsSpecialOpponentSeat(seat));
}

// Refreshes all that shows a picture, in two passes per seat: the general rule first, then the
// participant's data in a leagues game. It is safe to repeat, as it sets state and does not add to
// it.
void RummyPlayPlayer::UpdateAllAvatars() {
    Impl& p = *impl_;
    const auto& players = p.table.logic().GetPlayers();
    const auto* score = p.table.logic().score();
    const bool worldCup = score && score->isWorldCupGame;
    using TBX::Leagues::TBXILeaguesManager;
    // The short circuit matters: the leagues instance is dereferenced only after leagues are known
    // to be enabled.
    const bool leaguesGame = TBXILeaguesManager::IsLeaguesEnabled() &&
                             TBXILeaguesManager::instance()->IsLeaguesGameActive();
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        const int index = static_cast<int>(seat);
        // Comes before the leagues part, so a participant's picture found below replaces the
        // general one, and the general one stays if none is found.
        SetAvatarForPlayer(index);
        // A leagues game's seats keep their participants' names and ranks
        // (a resumed game's too).
        if (const auto* row = leaguesGame
                                  ? TBXILeaguesManager::instance()->GetActiveLeaguesPlayer(index)
                                  : nullptr;
            row && row->participantDefinition) {
            p.table.hud().SetPlayerName(index, row->participantDefinition->GetName());
            p.table.hud().SetPlayerRank(index, row->currentRankInTier);
        }
        // In a leagues game the rivals show their participants' pictures.
        if (!leaguesGame || index == 0 || worldCup || !players[seat]) continue;
        // Reached only by occupied rival seats in a leagues game that is not a world-cup game:
        // with four players, seats 1 to 3. World-cup games are left out so that the flags stay.
        if (auto picture = p.avatars->FindAvatarForPlayerUsedInLeaguesGames(index)) {
            players[seat]->SetAvatar(Engine::Sprite::FromTexture(picture));
            p.table.hud().SetPlayerAvatar(index, players[seat]->avatar());
        }
        // Set outside the picture test, because SetAvatarForPlayer returns before touching the
        // frame when a seat has no picture of its own.
        p.table.hud().SetPlayerAvatarSpecialOpponent(
            index, RummyAvatarManager::IsSpecialOpponentSeat(index));
    }
    // The profile's XP bars show the person's picture too: the page's while
    // the page is offered, the app's always (it is the bar with the button).
    if (TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable())
        p.pages->ReloadProgressionData();
    else if (auto* bar = p.ProgressionBar())
        bar->ReloadView();
    // Comes last, since the score boxes ask for the seats' pictures again through
    // GetAvatarForPlayer.
    p.table.results().UpdateRoundResultsAvatars();
}

// Opens the selector from the screen directory's template. Returns null, after logging, when the
// directory names none, so callers must allow for that.
KVT::UI::KVTAvatarSelectorControllerV2* RummyPlayPlayer::ShowAvatarSelector() {
    Impl& p = *impl_;
    auto& ui = p.shell.ui();
    const std::string& path = ui.prefabDefs().Path("avatarSelectorPath");
    if (path.empty()) {
        KVT::Common::KVTLogger::LogError("No avatar selector in the screen directory");
        return nullptr;
    }
    // The services are made anew for each opening and capture this player.
    return Avatars::ShowAvatarSelectorView(ui, p.world, path, p.SelectorServices(*this));
}

void RummyPlayPlayer::ShowPlayerProfilePage(const std::string& location, bool fromSettings) {
    impl_->pages->ShowPlayerProfilePage(location, {}, false, fromSettings);
}

// A second, simpler selector with a fixed template. It is given its callbacks one by one instead
// of the service set that ShowAvatarSelector uses, and returns null if the template cannot be
// instantiated.
KVT::UI::KVTAvatarSelectorController* RummyPlayPlayer::ShowPlainAvatarSelector() {
    using KVT::UI::KVTAvatarSelectorController;
    Impl& p = *impl_;
    auto& ui = p.shell.ui();
    auto* selector = KVT::UI::InstantiateMultiLayoutUI<KVTAvatarSelectorController>(
        ui, p.world, PLAIN_AVATAR_SELECTOR_TEMPLATE);
    if (!selector) return nullptr;
    RummyGameManager& manager = p.manager;
    // The pause and resume callbacks let the screen suspend the frame limiter while it is active;
    // they capture the game manager and not this player.
    selector->SetGameManagerHooks([&manager] { return manager.GetAvatarOffsetIndex(); },
                                  [&manager] { manager.frameRateLimiter.Pause(); },
                                  [&manager] { manager.frameRateLimiter.Resume(); });
    Engine::Handle<KVTAvatarSelectorController> self(selector);
    // The dismissing test makes a second press during the closing harmless.
    selector->SetOnBackButtonPressed([self, &ui] {
        if (auto* s = self.Get(); s && !ui.IsDismissing(s)) ui.DismissView(s);
    });
    // Takes the chosen id only from the first press: once the view is being dismissed, later
    // presses return before the id is stored.
    selector->SetOnDoneButtonPressed([self, &ui, &p](std::int32_t id) {
        auto* s = self.Get();
        if (!s || ui.IsDismissing(s)) return;
        ui.DismissView(s);
        // No refresh is requested here. The seat watch compares the current avatar id on each
        // frame and calls UpdateAllAvatars when it has changed.
        p.avatars->SetUsersCurrAvatarId(id);
    });
    // The list is a snapshot taken at opening and shared as const, so later changes to the
    // catalogue do not reach an open selector.
    selector->LoadWithAvatarDefinitions(
        std::make_shared<const KVT::UI::AvatarList>(
            KVT::UI::MakeAvatarList(p.avatars->GetOfflineAvatarDefinitions())),
        [&p](const KVT::Avatars::KVTAvatarDefinition& d) { return p.PictureOf(d); });
    // Shown only after the buttons and the list are set, so the screen does not appear empty or
    // without working buttons.
    ui.ShowView(selector);
    return selector;
}

}  // namespace Rummy::App
