// The play-menu flow: which buttons the menu shows and what they say, when
// the forfeit warning is skipped, what the dialog says for a relaxed deal
// and a leagues deal, and the relaxed new game during a leagues game, which
// sets the leagues game aside instead of dropping it.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "content/localization/TBXLocStringConfiguration.h"
#include "engine/render/Texture.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/shell/widgets/playmenu/TBXPlayMenuFlow.h"
#include "ui/shell/widgets/tests/ShellWidgetsTestSupport.h"

namespace ShellWidgetsTest {
namespace {

using KVT::UI::PlayMenuButtons;
using LocKey = KVT::Content::LocKey;
using KVT::Content::LocString;

// Keeps the last value given for each button. A button the flow never touched has no entry, which
// is different from an entry of false.
class FakePlayMenu : public KVT::UI::KVTIPlayMenuController {
public:
    explicit FakePlayMenu(Engine::Object& o) : object(o) {}
    Engine::Object& gameObject() override { return object; }
    void SetButtonCallback(PlayMenuButtons b, std::function<void()> c) override {
        callbacks[b] = c;
    }
    void SetButtonVisible(PlayMenuButtons b, bool v) override { visible[b] = v; }
    void CentreDisplayedElements() override {}
    void SetButtonLocalization(PlayMenuButtons b, std::int32_t set, std::int32_t key) override {
        labels[b] = {set, key};
    }
    void SetButtonBadge(PlayMenuButtons b, bool on) override { badges[b] = on; }
    void SetButtonBadgeWithPreferredValues(PlayMenuButtons b, bool on) override {
        preferredBadges[b] = on;
    }
    void ToggleButtonIconSprite(PlayMenuButtons b, bool shown) override { icons[b] = shown; }
    // A missing sprite is stored as a null texture, so the button still gets an entry.
    void SetButtonIconSprite(PlayMenuButtons b, const std::optional<Engine::Sprite>& s) override {
        iconTextures[b] = s ? s->GetTexture() : nullptr;
    }
    std::map<PlayMenuButtons, bool> badges, preferredBadges, icons;
    std::map<PlayMenuButtons, std::shared_ptr<const Engine::Texture>> iconTextures;
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override { return false; }
    const KVTPresentationParams* GetPresentationParams() override { return nullptr; }
    Engine::Object* GetPresentationTarget() override { return nullptr; }
    void Init(const KVTLayout&, const KVTLayout&) override {}
    void HandleScreenSizeChanged(const KVTLayout&) override {}
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}
    // The map is sorted by enum value, so the result comes in that order and not in the order of
    // the calls. Expected lists must follow it.
    std::vector<PlayMenuButtons> Shown() const {
        std::vector<PlayMenuButtons> out;
        for (const auto& [b, v] : visible)
            if (v) out.push_back(b);
        return out;
    }
    Engine::Object& object;
    std::map<PlayMenuButtons, std::function<void()>> callbacks;
    std::map<PlayMenuButtons, bool> visible;
    std::map<PlayMenuButtons, std::pair<std::int32_t, std::int32_t>> labels;
};

// Wires a flow to the fake menu and to services that read this fixture's fields. The flow is
// declared after texts and menu, which it points to, so it is destroyed before them.
struct FlowFixture : ShellFixture {
    TBX::Content::TBXLocStringConfiguration texts;
    FakePlayMenu menu{world.CreateObject("PlayMenu")};
    std::unique_ptr<Rummy::UI::RummyPlayMenuFlow> flow;
    // The services read these flags through this when they are called, so a test can change one
    // between two calls without building a new flow.
    bool relaxed = false, leagues = true, leaguesDeal = false, completed = false, tutorial = false;
    bool inProgress = true;
    int timerPauses = 0;
    bool online = false, onlineTicket = false, onlineLogic = true, playsFree = false;
    std::shared_ptr<Engine::Texture> freePlayIcon = std::make_shared<Engine::Texture>(4, 4),
                                     watchAdIcon = std::make_shared<Engine::Texture>(4, 4);
    // The cases below use 1 for a relaxed game and 3 for a daily one.
    std::int32_t dealType = 1;
    std::vector<std::string> calls, events;

    FlowFixture() {
        // The four menu labels have different keys, so the key found on a button tells which label
        // the flow chose.
        texts.playMenuRelaxedGame = LocString(LocKey::TBX::TBX_DEAL_TYPE_RELAXED);
        texts.playMenuCompetitiveGame = LocString(LocKey::TBX::TBX_DEAL_TYPE_ONLINE);
        texts.playMenuNewGameWithoutCompetitive = LocString(LocKey::KVT::OK);
        texts.playMenuDuringFTUE = LocString(LocKey::KVT::NO_INTERNET_TITLE);
        texts.forfeitDialogTitle = LocString(LocKey::KVT::NO_INTERNET_TITLE);
        texts.forfeitDialogMessage = LocString(LocKey::KVT::NO_INTERNET_ERROR_MESSAGE);
        texts.forfeitDialogButtonYes = LocString(LocKey::KVT::OK);
        texts.forfeitDialogButtonNo = LocString(LocKey::KVT::OK);
        TBX::UI::TBXPlayMenuServices s;
        s.viewStack = ui.get();
        s.texts = &texts;
        s.hasCurrentDeal = [] { return true; };
        s.currentDealType = [this] { return dealType; };
        s.isLeaguesDeal = [this] { return leaguesDeal; };
        s.isTutorialDeal = [this] { return tutorial; };
        s.isCurrentGameCompleted = [this] { return completed; };
        s.isGameInProgress = [this] { return inProgress; };
        s.leaguesEnabled = [this] { return leagues; };
        s.leaguesAllowForfeit = [] { return true; };
        // Makes a service that adds its name to calls. The services share one list, so a test can
        // check the order between them. Just the pointer is captured, so name must outlive the
        // flow, as a literal does.
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        s.cleanupGameToEmptyState = record("cleanup");
        s.startNewLeaguesGame = record("newLeaguesGame");
        s.openLeaguesFromPlayMenu = record("openLeagues");
        s.dismissPlayMenu = record("dismissMenu");
        // Counted apart from calls, so the expected call lists need not mention the clock.
        s.pauseGameplayTimer = [this] { ++timerPauses; };
        // The bool is dropped, so tests see that the call was made but not its argument.
        s.updateTutorialDealToExitTutorial = [this](bool) { calls.push_back("exitTutorial"); };
        s.isOnlinePlayEnabled = [this] { return online; };
        s.onlineWantsTicketBadge = [this] { return onlineTicket; };
        // Added under the names that onlinePlayMenuIconSprite returns, so tests can compare the
        // button's texture by pointer with these two.
        world.GetResources().Add("PlayMenuTest/freePlay", freePlayIcon);
        world.GetResources().Add("PlayMenuTest/watchAd", watchAdIcon);
        s.onlinePlaysFree = [this] { return playsFree; };
        s.onlinePlayMenuIconSprite = [](bool free) {
            return std::string(free ? "PlayMenuTest/freePlay" : "PlayMenuTest/watchAd");
        };
        s.acknowledgeOnlineTicketBadge = record("ackTicket");
        s.startOnlineGame = [this](std::string_view at) {
            calls.push_back("startOnline:" + std::string(at));
        };
        s.suspendLeaguesGame = record("suspendLeagues");
        s.hasOnlineGameLogic = [this] { return onlineLogic; };
        s.tellOnlineGameForfeited = record("onlineForfeited");
        s.forfeitLeaguesGame = record("forfeitLeagues");
        s.logAnalyticsEvent = [this](std::string_view e) { events.emplace_back(e); };
        flow = std::make_unique<Rummy::UI::RummyPlayMenuFlow>(s, [this] { return relaxed; });
        // Borrowed, and set before any test configures the menu.
        flow->playMenu = &menu;
    }
    // Null when no message box is showing. Tests run a few steps after an action before they
    // expect one.
    KVTMessageBoxController* Dialog() { return ui->GetShowingUI<KVTMessageBoxController>(); }
};

// Walks one flow through the settings in turn. The fake keeps old values, so each pass must also
// hide the buttons that the pass before had shown.
TEST(PlayMenuFlow, ButtonsByRelaxedSettingLeaguesAndTutorial) {
    FlowFixture fx;
    fx.flow->ConfigurePlayMenuBeforeShowing();
    EXPECT_EQ(fx.menu.Shown(), std::vector<PlayMenuButtons>{PlayMenuButtons::RandomDeal});
    EXPECT_EQ(fx.menu.labels[PlayMenuButtons::RandomDeal].second,
              static_cast<std::int32_t>(LocKey::KVT::OK))
        << "labelled as the plain new game";
    fx.relaxed = true;
    fx.flow->ConfigurePlayMenuBeforeShowing();
    EXPECT_EQ(fx.menu.Shown(), (std::vector<PlayMenuButtons>{PlayMenuButtons::RandomDeal,
                                                             PlayMenuButtons::NumberedDeal}));
    // Leagues off and relaxed off: no new-game button outside the tutorial.
    fx.relaxed = false;
    fx.leagues = false;
    fx.flow->ConfigurePlayMenuBeforeShowing();
    // Two buttons were visible after the last pass, so an empty list proves that both were
    // switched off.
    EXPECT_TRUE(fx.menu.Shown().empty());
    fx.tutorial = true;
    fx.flow->ConfigurePlayMenuBeforeShowing();
    EXPECT_EQ(fx.menu.Shown(), std::vector<PlayMenuButtons>{PlayMenuButtons::NumberedDeal});
    EXPECT_EQ(fx.menu.labels[PlayMenuButtons::NumberedDeal].second,
              static_cast<std::int32_t>(LocKey::KVT::NO_INTERNET_TITLE));
    // A game without any leagues manager keeps the plain new game.
    fx.tutorial = false;
    // Relaxed, leagues and tutorial are all off, just as in the pass that showed nothing. This
    // service alone brings the button back.
    fx.flow->services.noLeaguesManager = [] { return true; };
    fx.flow->ConfigurePlayMenuBeforeShowing();
    EXPECT_EQ(fx.menu.Shown(), std::vector<PlayMenuButtons>{PlayMenuButtons::NumberedDeal});
    EXPECT_EQ(fx.menu.labels[PlayMenuButtons::NumberedDeal].second,
              static_cast<std::int32_t>(LocKey::KVT::OK));
}

TEST(PlayMenuFlow, UnsetLabelIsLoggedAndLeftAlone) {
    FlowFixture fx;
    // Must exist before the call, so that it catches the line.
    KVT::Testing::LogCapture log;
    fx.flow->SetPlayMenuButtonLocalizationByLocString(PlayMenuButtons::RandomDeal, LocString());
    EXPECT_TRUE(log.Contains("LocString is not set for menu button: RandomDeal"));
    // Uses count because operator[] would create the entry it is looking for.
    EXPECT_EQ(fx.menu.labels.count(PlayMenuButtons::RandomDeal), 0u);
}

TEST(PlayMenuFlow, RelaxedNewGameDuringALeaguesGameLeavesItWithoutADialog) {
    FlowFixture fx;
    fx.relaxed = true;
    fx.leaguesDeal = true;
    fx.flow->ConfigurePlayMenuBeforeShowing();
    // Runs the callback that the flow registered, as a press on the button would.
    fx.menu.callbacks[PlayMenuButtons::NumberedDeal]();
    EXPECT_EQ(fx.Dialog(), nullptr);
    // The order matters: the menu goes first, and the table is cleaned up before the next game
    // starts.
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"dismissMenu", "exitTutorial", "cleanup",
                                                  "newLeaguesGame"}));
    // The context is cleared once the action has run, so a later attempt can't be judged by this
    // one's.
    EXPECT_EQ(fx.flow->contextForAttemptedForfeit,
              TBX::UI::TBXPlayMenuFlow::ForfeitWarningContext::Invalid);
}

TEST(PlayMenuFlow, LeaguesButtonDuringALeaguesGameAsksFirst) {
    FlowFixture fx;
    fx.leaguesDeal = true;
    fx.flow->ConfigurePlayMenuBeforeShowing();
    // Here the new-game test's leagues deal is the same, but this button's context calls for the
    // warning.
    fx.menu.callbacks[PlayMenuButtons::RandomDeal]();
    fx.Steps(3);
    KVTMessageBoxController* box = fx.Dialog();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentlyDisplayedElement->titleText->GetText(),
              LocString(LocKey::KVT::NO_INTERNET_TITLE).Get())
        << "a leagues deal keeps the plain title";
    // While the dialog is open just the menu has gone; the leagues action waits for the answer.
    EXPECT_EQ(fx.calls, std::vector<std::string>{"dismissMenu"});
    // button2 is the yes button and runs the waiting action. button1 is the no button, used in the
    // relaxed-deal test below.
    box->currentlyDisplayedElement->button2->onClick.Invoke();
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"dismissMenu", "openLeagues"}));
}

// Checks the decision alone, without opening a dialog.
TEST(PlayMenuFlow, WhenTheWarningIsSkipped) {
    FlowFixture fx;
    using Ctx = TBX::UI::TBXPlayMenuFlow::ForfeitWarningContext;
    // One row is one state of the game plus the context of the attempt; skipped is the expected
    // answer.
    struct Case {
        const char* name;
        Ctx context;
        bool completed, leaguesDeal, inProgress;
        std::int32_t type;
        bool skipped;
    };
    // The first two rows share a state: a completed game skips the warning, but ForceWarning
    // overrides that. The last two also share one: during a leagues game the new-game context
    // skips and the leagues context warns.
    for (const Case c :
         {Case{"completed game", Ctx::PlayMenuLeagues, true, false, true, 1, true},
          Case{"forced warning", Ctx::ForceWarning, true, false, true, 1, false},
          Case{"forced none", Ctx::ForceNoWarning, false, false, true, 1, true},
          Case{"relaxed game running", Ctx::PlayMenuNewGame, false, false, true, 1, false},
          Case{"daily not started", Ctx::PlayMenuNewGame, false, false, false, 3, true},
          Case{"daily started", Ctx::PlayMenuLeagues, false, false, true, 3, false},
          Case{"leagues game, new game", Ctx::PlayMenuNewGame, false, true, true, 1, true},
          Case{"leagues game, leagues", Ctx::PlayMenuLeagues, false, true, true, 1, false}}) {
        // Every row sets all the state that it names, so no row depends on the one before it.
        fx.completed = c.completed;
        fx.leaguesDeal = c.leaguesDeal;
        fx.inProgress = c.inProgress;
        fx.dealType = c.type;
        fx.flow->contextForAttemptedForfeit = c.context;
        EXPECT_EQ(fx.flow->ShouldSuppressForfeitWarning(), c.skipped) << c.name;
    }
}

TEST(PlayMenuFlow, RelaxedDealDialogNamesTheDealAndNoDoesNothing) {
    FlowFixture fx;
    // With leagues off and an ordinary deal, the title is built from the deal's name instead of
    // the plain configured title.
    fx.leagues = false;
    fx.relaxed = true;
    bool dealt = false;
    fx.flow->AttemptForfeitWarningBeforeAction(
        [&] { dealt = true; }, TBX::UI::TBXPlayMenuFlow::ForfeitWarningContext::PlayMenuNewGame);
    fx.Steps(3);
    KVTMessageBoxController* box = fx.Dialog();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(fx.timerPauses, 1) << "the game's clock stops under the dialog";
    // The name is put into the title's text by GetWith, so the same string must turn up in both
    // labels below.
    const std::string relaxed = LocString(LocKey::TBX::TBX_DEAL_TYPE_RELAXED).Get();
    EXPECT_EQ(box->currentlyDisplayedElement->titleText->GetText(),
              LocString(LocKey::TBX::FORFEIT_X_GAME_TITLE).GetWith(relaxed));
    // Searching both labels for the name catches a message whose placeholder was left unfilled,
    // which the title check alone would miss.
    for (const auto* label : {box->currentlyDisplayedElement->titleText.Get(),
                              box->currentlyDisplayedElement->mainText.Get()})
        EXPECT_NE(label->GetText().find(relaxed), std::string::npos) << label->GetText();
    box->currentlyDisplayedElement->button1->onClick.Invoke();
    // Declining drops the action: the lambda that would set dealt is not run.
    EXPECT_FALSE(dealt);

    // The no-internet box: one blue button that closes it, and the clock stops too.
    fx.Steps(12);
    // The steps above let the first dialog leave, so the box found next is the new one.
    fx.flow->DisplayNoInternetConnectionMessageBox();
    fx.Steps(3);
    box = fx.Dialog();
    ASSERT_NE(box, nullptr);
    // The count runs on from the first dialog: 1 before, 2 now, so this box paused the clock once.
    EXPECT_EQ(fx.timerPauses, 2);
    box->currentlyDisplayedElement->button1->onClick.Invoke();
    fx.Steps(12);
    EXPECT_EQ(fx.Dialog(), nullptr);
}

// Online play, where a game enables it: its button starts an online game
// from the menu, its ticket badge is shown once and acknowledged, and the
// forfeit before an online game needs online play and the online contract.
TEST(PlayMenuFlow, OnlineButtonBadgeAndForfeit) {
    FlowFixture fx;
    fx.flow->ConfigurePlayMenuBeforeShowing();
    // operator[] gives false for a button without an entry, so this holds whether the flow hid the
    // button or never touched it.
    EXPECT_FALSE(fx.menu.visible[PlayMenuButtons::OnlineGame]) << "off in this game";
    {
        // Each check has a capture of its own scope, so a line logged elsewhere in the test can't
        // satisfy it.
        KVT::Testing::LogCapture log;
        fx.flow->AttemptForfeitWarningBeforeStartingOnlineGame([&] { fx.calls.push_back("go"); });
        EXPECT_TRUE(log.Contains("should not be called outside of online games"));
    }
    // With online play off the attempt is just logged; the action is dropped.
    EXPECT_TRUE(fx.calls.empty());

    fx.online = fx.onlineTicket = true;
    fx.flow->ConfigurePlayMenuBeforeShowing();
    EXPECT_TRUE(fx.calls.empty()) << "the ticket badge waits for the menu to show";
    // Comes after the menu is configured and shown. Acknowledging any earlier would use up the
    // badge before the player could see it.
    fx.flow->UpdatePlayMenuBadgesAfterShowing();
    EXPECT_TRUE(fx.menu.visible[PlayMenuButtons::OnlineGame]);
    EXPECT_TRUE(fx.menu.badges[PlayMenuButtons::OnlineGame]);
    EXPECT_TRUE(fx.menu.icons[PlayMenuButtons::OnlineGame]);
    // playsFree is still false here, so the flow asks for the watch-ad icon.
    EXPECT_EQ(fx.menu.iconTextures[PlayMenuButtons::OnlineGame], fx.watchAdIcon);
    EXPECT_EQ(fx.calls, std::vector<std::string>{"ackTicket"});
    fx.playsFree = true;  // a ticket held, or ads off
    // The icon is chosen while configuring, so a change to playsFree shows after the next pass.
    fx.flow->ConfigurePlayMenuBeforeShowing();
    EXPECT_EQ(fx.menu.iconTextures[PlayMenuButtons::OnlineGame], fx.freePlayIcon);
    // Removes "ackTicket", so the next list holds just what the button press causes.
    fx.calls.clear();
    fx.menu.callbacks[PlayMenuButtons::OnlineGame]();
    // The leagues game is set aside first, then the menu closes, and the online game starts last,
    // told where it was started from.
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"suspendLeagues", "dismissMenu",
                                                  "startOnline:MPPlayMenu"}));
    EXPECT_EQ(fx.events.back(), "MultiplayerGameClick");

    // A finished game: no dialog; the online contract hears of the forfeit.
    fx.completed = true;
    fx.calls.clear();
    fx.flow->AttemptForfeitWarningBeforeStartingOnlineGame([&] { fx.calls.push_back("go"); });
    // The online side is told of the forfeit before the action runs, not after it.
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"onlineForfeited", "go"}));
    // Online play stays enabled and the game stays completed, so the missing online logic alone is
    // what stops the action this time.
    fx.onlineLogic = false;
    fx.calls.clear();
    {
        KVT::Testing::LogCapture log;
        fx.flow->AttemptForfeitWarningBeforeStartingOnlineGame([&] { fx.calls.push_back("go"); });
        EXPECT_TRUE(log.Contains("TBXIOnlineGameLogic must be implemented to support online."));
    }
    // Neither the forfeit notice nor the action went through.
    EXPECT_TRUE(fx.calls.empty());
}

}  // namespace
}  // namespace ShellWidgetsTest
