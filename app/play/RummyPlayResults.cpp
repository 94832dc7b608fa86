/*
 * Connects the table's results flow to the UI manager's screens and answers questions about what
 * is on top of the shell. The constructor registers the types, attaches the screens and installs
 * the scoring stages; Update then hides the HUD while results or scoring cover the table. The
 * other methods are queries that change nothing: they find the displayed view, read its current
 * layout and return its text or the screen position of one of its buttons. Button positions all
 * come from CentreOf, which accepts only a button that can be pressed at that moment. Most queries
 * give false, null or an empty string while a view is animating or being dismissed.
 */
#include "app/play/RummyPlayResults.h"

#include "app/play/RummyPlayProgressionBar.h"
#include "app/play/RummyPlayTable.h"
#include "competition/leagues/screens/TBXLeaguesBadgeCollectionController.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubElements.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesPromotionController.h"
#include "competition/leagues/screens/TBXLeaguesScreensTypes.h"
#include "competition/leagues/screens/TBXLeaguesSeasonsPopups.h"
#include "competition/leagues/screens/TBXLeaguesSeasonsSummaryController.h"
#include "competition/leagues/screens/TBXSpecialOpponentPopups.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/results/RummyGameResultsController.h"
#include "game/results/RummyResultsScreens.h"
#include "game/results/RummyResultsTypes.h"
#include "game/results/RummyRoundResultsController.h"
#include "game/results/RummyScoringTableStage.h"
#include "game/results/RummyScoringViewStage.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/views/RummyPlayerBubbleController.h"
#include "game/talk/views/TBXPlayerBubbleDynamic.h"
#include "meta/boosts/ui/TBXSpecialOpponentXPBoostEarnedController.h"
#include "meta/progression/KVTLevelUpController.h"
#include "player/screens/TBXProgressionBarController.h"
#include "player/screens/TBXReportCardHighlightsController.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/controls/popups/KVTTextBlockMenuController.h"
#include "ui/menus/listview/KVTListViewController.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/rummy/RummySimplePaginatedPopupController.h"

namespace Rummy::App {

namespace {

using Showing = Results::RummyResultsScreens::Showing;

}  // namespace

// Order matters here: the types are registered before AttachScreens uses the templates, and
// viewStage_ exists before tableStage_, which is given a reference to it. The callbacks capture
// the table and its results by reference, so the table must outlive this object.
RummyPlayResults::RummyPlayResults(Engine::World& world, Rummy::UI::RummyUIManager& ui,
                                   RummyPlayTable& table)
    : ui_(ui), table_(table) {
    Results::RummyResultsScreens& results = table.results();
    Results::RegisterResultsTypes(world);
    // The results templates hold the leagues header contents, also when the
    // leagues are off.
    TBX::Leagues::RegisterLeaguesScreensTypes(world);
    results.AttachScreens(ui, world);
    // The UI manager's victory steps show these screens' banners.
    results.ProvideVictoryViews(ui);
    viewStage_ = std::make_unique<Results::RummyScoringViewStage>(ui, world);
    viewStage_->hud = &table.hud();
    // The scoring bubble's offsets come from the table layout in use.
    viewStage_->positioner = [&table] { return table.table().RummyPositioner(); };
    // The scoring bubble is placed in its own parent: the scoring view while
    // it shows (the HUD, with the table's bubbles, is hidden under it).
    viewStage_->scoringBubbleParent = []() -> Engine::UI::RectTransform* {
        // Resolved at each call, because the emote manager and the current layout's bubble can
        // change or be absent. A gap anywhere in the chain gives null.
        const auto* emotes = Talk::RummyEmoteManager::gameInstance();
        const auto* bubbles = emotes ? emotes->bubbleController() : nullptr;
        const auto* bubble = bubbles ? bubbles->GetCurrentLayoutScoringBubble() : nullptr;
        Engine::Object* parent = bubble ? bubble->GetObject().Parent() : nullptr;
        return parent ? Engine::UI::RectTransform::Of(*parent) : nullptr;
    };
    // The scoring bubble stands on the scoring view while it plays, and
    // hides and goes back to the table's bubbles when the view goes.
    viewStage_->holdScoringBubble = [](Engine::Object* view) {
        auto* emotes = Talk::RummyEmoteManager::gameInstance();
        auto* bubbles = emotes ? emotes->bubbleController() : nullptr;
        if (bubbles == nullptr) return;
        // A null view means the scoring view is going. Hiding comes before the change of parent,
        // so the bubble isn't seen jumping back to the table.
        if (view == nullptr) bubbles->HideScoringBubble();
        bubbles->SetScoringBubbleParent(view);
    };
    // The scoring avatars show what the avatar manager gives each seat.
    viewStage_->avatarForPlayer = [&results](int seat) {
        // The picture source is tested at each call, so it may be set after this constructor has
        // run; until then a seat gets null.
        return results.avatarPicture ? results.avatarPicture(seat) : nullptr;
    };
    tableStage_ =
        std::make_unique<Results::RummyScoringTableStage>(table.table(), &table.hud(), *viewStage_);
    // The results get a plain pointer while this object keeps ownership, which is why the
    // destructor resets it.
    results.SetScoringStage(tableStage_.get());
}

RummyPlayResults::~RummyPlayResults() {
    // A running presentation is cancelled before the stage is withdrawn, as it would otherwise go
    // on using a stage that is destroyed with this object.
    if (auto* scoring = table_.results().scoringPresentation()) scoring->Cancel(false);
    table_.results().SetScoringStage(nullptr);
}

void RummyPlayResults::Update() {
    // Acts only on a change. When covering() turns true, ShowHUD(false) is called once and
    // shellHidden_ remembers it; later updates return early until covering() turns false, which
    // calls ShowHUD(true) once.
    const bool cover = covering();
    if (cover == shellHidden_) return;
    shellHidden_ = cover;
    ui_.ShowHUD(!cover);
}

// Asks the UI manager whether the round or game results screen is displayed, whatever the results
// flow says it is showing. Without a screen host the answer is false.
bool RummyPlayResults::visible() const {
    const auto* host = table_.results().screenHost();
    if (host == nullptr) return false;
    const auto* round = host->roundResultsScreen();
    const auto* game = host->gameResultsScreen();
    return (round && ui_.IsViewDisplayed(round)) || (game && ui_.IsViewDisplayed(game));
}

// Wider than coveringTouches: a scoring presentation alone hides the HUD but doesn't count as
// covering touches.
bool RummyPlayResults::covering() const {
    return table_.results().scoringPresentation() != nullptr || coveringTouches();
}

// True for a displayed game results screen whose displayedInEndGameFlow flag is off, so one opened
// by the end-of-game flow gives false.
bool RummyPlayResults::GameResultsOutsideTheirFlow() const {
    const auto* host = table_.results().screenHost();
    const auto* game = host ? host->gameResultsScreen() : nullptr;
    return game && ui_.IsViewDisplayed(game) && !game->displayedInEndGameFlow;
}

bool RummyPlayResults::coveringTouches() const {
    // The two can differ for a while: the flow may already name a screen that isn't displayed, or
    // a screen may still be displayed after the flow has gone back to None. Either one is enough.
    return visible() || table_.results().showing() != Showing::None;
}

// Finds the button that moves the results on, trying the highlights popup, then the game results,
// then the round results. On false, x and y are left as they were, which holds for the other
// button queries too.
bool RummyPlayResults::ButtonCentre(float& x, float& y) const {
    // Not while a screen slides in or out.
    if (ui_.IsViewAnimating()) return false;
    const Engine::UI::Button* button = nullptr;
    // The report card's highlights after a game: next once the cards are
    // in, else the tap that skips them.
    if (const auto* popup = ui_.GetShowingUI<TBX::ReportCard::TBXReportCardHighlightsController>();
        popup && popup->currentlyDisplayedElement) {
        const auto* shown = popup->currentlyDisplayedElement;
        button = shown->nextButton.Get();
        if (!button || !button->GetObject().IsActiveInHierarchy())
            button = shown->tapToSkipButton.Get();
        // Returns even when the button can't be pressed, so a results screen underneath the popup
        // isn't offered in its place.
        return CentreOf(button, x, y);
    }
    const auto* host = table_.results().screenHost();
    if (host == nullptr || !visible()) return false;
    if (const auto* game = host->gameResultsScreen();
        game && ui_.IsViewDisplayed(game) && game->currentlyDisplayedElement) {
        button = game->currentlyDisplayedElement->nextButton.Get();
    } else if (const auto* round = host->roundResultsScreen();
               round && ui_.IsViewDisplayed(round) && round->currentlyDisplayedElement) {
        // No button is offered while the scores count up, so a caller has to ask again once the
        // count has ended.
        if (round->currentlyDisplayedElement->IsCountUpPlaying()) return false;
        button = round->currentlyDisplayedElement->nextButton.Get();
    }
    // The button is still null if the displayed screen has no current layout; CentreOf turns that
    // into false.
    return CentreOf(button, x, y);
}

// Besides being displayed, the game results layout must have willOfferRematch set; the button's
// presence in the layout alone isn't enough.
bool RummyPlayResults::RematchButtonCentre(float& x, float& y) const {
    if (ui_.IsViewAnimating()) return false;
    const auto* host = table_.results().screenHost();
    const auto* game = host ? host->gameResultsScreen() : nullptr;
    if (game == nullptr || !visible() || !ui_.IsViewDisplayed(game) ||
        game->currentlyDisplayedElement == nullptr ||
        !game->currentlyDisplayedElement->willOfferRematch)
        return false;
    return CentreOf(game->currentlyDisplayedElement->rematchButton.Get(), x, y);
}

// The common gate for the message box queries. The layout belongs to the controller, so callers
// read it at once and ask again next time instead of keeping the pointer.
const KVT::UI::KVTMessageBoxElements* RummyPlayResults::TopMessageBox() const {
    if (ui_.IsViewAnimating()) return nullptr;
    const auto* box =
        dynamic_cast<const KVT::UI::KVTMessageBoxController*>(ui_.GetTopDisplayedView());
    if (box == nullptr || ui_.IsDismissing(box)) return nullptr;
    return box->currentlyDisplayedElement;
}

// Same gate as TopMessageBox, for the paginated popup: null while views animate, while the popup
// is being dismissed or when something else is on top.
const KVT::UI::KVTPaginatedPopupElements* RummyPlayResults::TopFirstTimePopup() const {
    if (ui_.IsViewAnimating()) return nullptr;
    const auto* popup = dynamic_cast<const Rummy::UI::RummySimplePaginatedPopupController*>(
        ui_.GetTopDisplayedView());
    if (popup == nullptr || ui_.IsDismissing(popup)) return nullptr;
    return popup->currentlyDisplayedElement;
}

// Tests only the type of the top view, so it is already true while the popup slides in and stays
// true during its dismissal, when TopFirstTimePopup gives null.
bool RummyPlayResults::IsFirstTimePopupOnTop() const {
    return dynamic_cast<const Rummy::UI::RummySimplePaginatedPopupController*>(
               ui_.GetTopDisplayedView()) != nullptr;
}

// An empty string can mean no popup, a popup without a header label or a header without text.
std::string RummyPlayResults::FirstTimePopupHeader() const {
    const auto* shown = TopFirstTimePopup();
    const auto* header = shown ? shown->header.Get() : nullptr;
    return header ? header->GetText() : std::string();
}

bool RummyPlayResults::FirstTimePopupCloseCentre(float& x, float& y) const {
    const auto* shown = TopFirstTimePopup();
    return shown && CentreOf(shown->GetCloseButton(), x, y);
}

// With last set, the second button is chosen if it is active, otherwise the first. A box with one
// button therefore gives button1 either way.
bool RummyPlayResults::MessageBoxButtonCentre(float& x, float& y, bool last) const {
    const auto* shown = TopMessageBox();
    if (shown == nullptr) return false;
    const auto* second = shown->button2.Get();
    if (last && second && second->GetObject().IsActiveInHierarchy()) return CentreOf(second, x, y);
    return CentreOf(shown->button1.Get(), x, y);
}

// The discard warning is an ordinary message box, so it is recognised by the label of its second
// button. The label is compared with the text looked up from the same key, not with fixed words,
// so the test doesn't depend on the language.
bool RummyPlayResults::DiscardAnywayButtonCentre(float& x, float& y) const {
    const auto* box = TopMessageBox();
    const KVT::UI::KVTTMPButton* button = box ? box->button2.Get() : nullptr;
    const Engine::UI::Label* label = button ? button->label.Get() : nullptr;
    if (label == nullptr ||
        label->GetText() != KVT::UI::KVTUIControlsHost::Text("DISCARD_WARNING_YES_BUTTON"))
        return false;
    return CentreOf(button, x, y);
}

std::string RummyPlayResults::MessageBoxText() const {
    float x = 0, y = 0;
    // The position is thrown away; the call only checks that a button can be pressed. Its success
    // also means TopMessageBox isn't null, so the result below needs no check of its own.
    if (!MessageBoxButtonCentre(x, y)) return {};
    const auto* shown = TopMessageBox();
    const auto text = [](const Engine::UI::Label* label) {
        return label ? label->GetText() : std::string();
    };
    std::string line = text(shown->titleText.Get()) + " | " + text(shown->mainText.Get());
    // Buttons not in use are skipped. A box with one button reads "Title | Text | OK", one with
    // two "Title | Text | Yes | No".
    for (const KVT::UI::KVTTMPButton* button : {shown->button1.Get(), shown->button2.Get()})
        if (button && button->GetObject().IsActiveInHierarchy())
            line += " | " + text(button->label.Get());
    return line;
}

std::string RummyPlayResults::ReadingScreenText() const {
    if (ui_.IsViewAnimating()) return {};
    const auto* menu =
        dynamic_cast<const KVT::UI::KVTTextBlockMenuController*>(ui_.GetTopDisplayedView());
    if (menu == nullptr || ui_.IsDismissing(menu) || menu->currentlyDisplayedElement == nullptr)
        return {};
    const auto* shown = menu->currentlyDisplayedElement;
    const auto text = [](const Engine::UI::Label* label) {
        return label ? label->GetText() : std::string();
    };
    const std::string body = text(shown->descriptionLabel.Get());
    // Only the first line of the body is kept: "Rules\nMore" gives "Rules". Without a line break
    // find returns npos, and substr then takes the whole body.
    return text(shown->titleLabel.Get()) + " | " + body.substr(0, body.find('\n'));
}

// Only the title is read, not the rows. A list without a title label gives the same empty string
// as no list on top.
std::string RummyPlayResults::ListScreenTitle() const {
    if (ui_.IsViewAnimating()) return {};
    const auto* list =
        dynamic_cast<const KVT::UI::KVTListViewController*>(ui_.GetTopDisplayedView());
    if (list == nullptr || ui_.IsDismissing(list) || list->currentlyDisplayedElement == nullptr)
        return {};
    const auto* title = list->currentlyDisplayedElement->titleLabel.Get();
    return title ? title->GetText() : std::string();
}

std::string RummyPlayResults::StatisticsScreenText() const {
    const auto* menu = ui_.statisticsMenu;
    // Compared by pointer with the UI manager's own statistics menu, so another view of the same
    // type on top doesn't count.
    if (menu == nullptr || ui_.IsViewAnimating() || ui_.GetTopDisplayedView() != menu ||
        ui_.IsDismissing(menu))
        return {};
    std::vector<Engine::UI::Label*> labels;
    menu->GetObject().CollectInChildren(labels);
    std::string line;
    // Empty labels are left out together with their separator, so "Wins", "" and "12" give "Wins |
    // 12".
    for (const auto* label : labels)
        if (!label->GetText().empty()) line += (line.empty() ? "" : " | ") + label->GetText();
    return line;
}

bool RummyPlayResults::LeaguesHubPlayButtonCentre(float& x, float& y) const {
    if (ui_.IsViewAnimating()) return false;
    const auto* hub =
        dynamic_cast<const TBX::Leagues::TBXLeaguesHubController*>(ui_.GetTopDisplayedView());
    if (hub == nullptr || ui_.IsDismissing(hub) || hub->currentlyDisplayedElement == nullptr)
        return false;
    // The play button sits in the hub's next game panel; a layout without that panel gives false.
    const auto* panel = hub->currentlyDisplayedElement->nextGame.Get();
    return panel != nullptr && CentreOf(panel->buttonPlay.Get(), x, y);
}

// Ignores animation and dismissal, so a true here doesn't mean that LeaguesPopupButtonCentre has a
// button to give.
bool RummyPlayResults::IsXPBoostEarnedPopupOnTop() const {
    return dynamic_cast<const TBX::Boosts::TBXSpecialOpponentXPBoostEarnedController*>(
               ui_.GetTopDisplayedView()) != nullptr;
}

bool RummyPlayResults::LeaguesHubOptOutButtonCentre(float& x, float& y) const {
    if (ui_.IsViewAnimating()) return false;
    const auto* hub =
        dynamic_cast<const TBX::Leagues::TBXLeaguesHubController*>(ui_.GetTopDisplayedView());
    // Stricter than the play button's query: the hub's own animation must have ended as well as
    // the UI manager's.
    if (hub == nullptr || ui_.IsDismissing(hub) || hub->isAnimationPlaying ||
        hub->currentlyDisplayedElement == nullptr)
        return false;
    const auto* panel = hub->currentlyDisplayedElement->nextGame.Get();
    return panel != nullptr && CentreOf(panel->specialOpponentOptOutButton.Get(), x, y);
}

// Gives the button that confirms the opt-out. For the same popup, LeaguesPopupButtonCentre gives
// the close button instead.
bool RummyPlayResults::SpecialOpponentOptOutConfirmCentre(float& x, float& y) const {
    if (ui_.IsViewAnimating()) return false;
    const auto* popup =
        dynamic_cast<const TBX::Leagues::SpecialOpponent::TBXSpecialOpponentOptOutController*>(
            ui_.GetTopDisplayedView());
    if (popup == nullptr || ui_.IsDismissing(popup) || popup->currentlyDisplayedElement == nullptr)
        return false;
    return CentreOf(popup->currentlyDisplayedElement->optOutButton.Get(), x, y);
}

namespace {

// The shown layout's button of a popup of type T on top, read by `button`.
template <typename T, typename UI, typename Read>
bool TopPopupButton(const UI& ui, const KVT::UI::KVTIPresentableUIView* top, Read button,
                    const Engine::UI::Button*& found) {
    // The result says whether the top view is a T, not whether a button was found. A popup being
    // dismissed, or without a layout, returns true and leaves `found` as it was.
    const auto* popup = dynamic_cast<const T*>(top);
    if (popup == nullptr) return false;
    if (!ui.IsDismissing(popup) && popup->currentlyDisplayedElement != nullptr)
        found = button(*popup->currentlyDisplayedElement);
    return true;
}

}  // namespace

bool RummyPlayResults::LeaguesPopupButtonCentre(float& x, float& y) const {
    if (ui_.IsViewAnimating()) return false;
    namespace L = TBX::Leagues;
    namespace SO = TBX::Leagues::SpecialOpponent;
    const auto* top = ui_.GetTopDisplayedView();
    const Engine::UI::Button* button = nullptr;
    // The first type that matches ends the chain. With the opt-out popup on top and being
    // dismissed, the first test fails, the second returns true with the button still null, the
    // rest are skipped and CentreOf gives false. As dynamic_cast also accepts derived classes, a
    // derived controller has to be listed before its base.
    const bool known =
        TopPopupButton<SO::TBXSpecialOpponentAppearsController>(
            ui_, top, [](const auto& e) { return e.closeButton.Get(); }, button) ||
        TopPopupButton<SO::TBXSpecialOpponentOptOutController>(
            ui_, top, [](const auto& e) { return e.closeButton.Get(); }, button) ||
        TopPopupButton<SO::TBXSpecialOpponentEquipRewardController>(
            ui_, top, [](const auto& e) { return e.closeButton.Get(); }, button) ||
        TopPopupButton<TBX::Boosts::TBXSpecialOpponentXPBoostEarnedController>(
            ui_, top, [](const auto& e) { return e.closeButton.Get(); }, button) ||
        TopPopupButton<L::TBXLeaguesSeasonsFTUEController>(
            ui_, top, [](const auto& e) { return e.closeButton.Get(); }, button) ||
        TopPopupButton<L::TBXLeaguesSeasonsSummaryTextAnimationController>(
            ui_, top, [](const auto& e) { return e.backgroundButton.Get(); }, button) ||
        TopPopupButton<L::TBXLeaguesSeasonsSummaryController>(
            ui_, top, [](const auto& e) { return e.nextButton.Get(); }, button) ||
        TopPopupButton<L::TBXLeaguesSummaryBadgeController>(
            ui_, top, [](const auto& e) { return e.nextButton.Get(); }, button) ||
        TopPopupButton<L::TBXLeaguesSeasonsStartEndController>(
            ui_, top, [](const auto& e) { return e.closeButton.Get(); }, button) ||
        TopPopupButton<L::TBXLeaguesBadgeCollectionController>(
            ui_, top,
            [](const auto& e) -> const Engine::UI::Button* {
                // The close button exists only in the interactable kind of layout, so the others
                // give null and the query ends in false.
                const auto* shown =
                    dynamic_cast<const L::TBXLeaguesBadgeCollectionElementsInteractable*>(&e);
                return shown ? shown->closeButton.Get() : nullptr;
            },
            button);
    return known && CentreOf(button, x, y);
}

bool RummyPlayResults::LeaguesPromotionButtonCentre(float& x, float& y) const {
    if (ui_.IsViewAnimating()) return false;
    const Engine::UI::Button* button = nullptr;
    // The && guarantees that the button has been filled in before CentreOf reads it.
    return TopPopupButton<TBX::Leagues::TBXLeaguesPromotionController>(
               ui_, ui_.GetTopDisplayedView(), [](const auto& e) { return e.nextButton.Get(); },
               button) &&
           CentreOf(button, x, y);
}

// Gives the level-up view's done button. The titles button shown at the same time belongs to the
// progression bar and has its own query, TitlesButtonCentre.
bool RummyPlayResults::LevelUpButtonCentre(float& x, float& y) const {
    if (ui_.IsViewAnimating()) return false;
    const auto* view =
        dynamic_cast<const KVT::Progression::KVTLevelUpController*>(ui_.GetTopDisplayedView());
    if (view == nullptr || ui_.IsDismissing(view) || view->currentlyDisplayedElement == nullptr)
        return false;
    return CentreOf(view->currentlyDisplayedElement->doneButton.Get(), x, y);
}

namespace {

const KVT::Progression::KVTProgressionElements* ShownBarLayout(
    const Rummy::UI::RummyUIManager& ui) {
    // The UI manager holds its bar through a general view type, so the cast gives null for another
    // kind of view or none at all. A hidden bar counts as having no layout.
    const auto* view = dynamic_cast<const RummyPlayProgressionBar*>(ui.progressionBarController);
    const auto* bar = view && view->IsShowing() ? view->bar() : nullptr;
    return bar ? bar->currentlyDisplayedElement : nullptr;
}

}  // namespace

bool RummyPlayResults::TitlesButtonCentre(float& x, float& y) const {
    // The button counts only while the level-up view is showing, although it lives on the bar, and
    // only until the titles list is open.
    if (ui_.IsViewAnimating() || !ui_.IsLevelUpViewShowing()) return false;
    const auto* layout = ShownBarLayout(ui_);
    if (layout == nullptr || layout->IsTitlesViewShown()) return false;
    return CentreOf(layout->titleButton.Get(), x, y);
}

bool RummyPlayResults::IsTitlesListShown() const {
    const auto* layout = ShownBarLayout(ui_);
    const auto* group = layout ? layout->titlesCanvasGroup.Get() : nullptr;
    // The list counts as shown only once its fade is practically complete: an alpha of 0.5 gives
    // false, 0.995 true. The margin avoids waiting for exactly 1 in floating point.
    return layout && layout->IsTitlesViewShown() && group && group->Alpha() > 0.99f;
}

// The last gate for the button queries: a null, disabled or inactive button gives false, so
// callers may pass an unchecked pointer. x and y are written only on success.
bool RummyPlayResults::CentreOf(const Engine::UI::Button* button, float& x, float& y) const {
    if (button == nullptr || !button->IsInteractable() ||
        !button->GetObject().IsActiveInHierarchy())
        return false;
    const auto* rect = Engine::UI::RectTransform::Of(button->GetObject());
    const auto* canvas = ui_.GetUIRootCanvas();
    if (rect == nullptr || canvas == nullptr) return false;
    const auto corners = rect->GetWorldCorners();
    // The midpoint of two opposite corners is the centre wherever the pivot lies: (0, 0) and (200,
    // 100) give (100, 50). It is then converted from world to screen through the root canvas's
    // camera.
    const Engine::Vector2 centre = Engine::UI::RectTransformUtility::WorldToScreenPoint(
        canvas->WorldCamera(), (corners[0] + corners[2]) * 0.5f);
    x = centre.x;
    y = centre.y;
    return true;
}

std::string RummyPlayResults::ScoresText() const {
    if (!visible()) return {};
    const auto& results = table_.results();
    // The flow's state picks the source, not the displayed screen. Any state other than
    // GameResults reads the round's boxes.
    const auto& boxes = results.showing() == Showing::GameResults ? results.gameContent().players
                                                                  : results.content().boxes;
    std::string text;
    // Players are separated by a bar without spaces, each with seat, round score and total, as in
    // "seat0 25 110|seat1 0 85". The scores are the texts prepared for the screen, not numbers.
    for (const auto& box : boxes) {
        if (!text.empty()) text += '|';
        text +=
            "seat" + std::to_string(box.seat) + " " + box.roundScoreText + " " + box.totalScoreText;
    }
    return text;
}

}  // namespace Rummy::App
