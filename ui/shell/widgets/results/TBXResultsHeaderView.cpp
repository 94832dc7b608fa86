/*
 * Shows one header content for the current game and sends titles and arrow taps to the right
 * place. Populate asks the game queries, switches everything off and turns the chosen content on.
 * The label setters and GetActiveContent then go by which content is active rather than asking the
 * game again, so Populate has to run before a title is set.
 */
#include "ui/shell/widgets/results/TBXResultsHeaderView.h"

namespace TBX {

namespace {
bool Ask(const std::function<bool()>& f) {
    return f && f();
}
Engine::Object* ObjectOf(const Engine::Handle<Engine::Object>& h) {
    return h.Get();
}
template <typename T>
Engine::Object* ObjectOf(const Engine::Handle<T>& h) {
    // The handle is tested before it is dereferenced, which lets ActiveSelf treat an unassigned
    // content as inactive and SetActive skip it.
    return h ? &h->GetObject() : nullptr;
}
template <typename T>
bool ActiveSelf(const Engine::Handle<T>& h) {
    Engine::Object* o = ObjectOf(h);
    return o && o->IsActiveSelf();
}
template <typename T>
void SetActive(const Engine::Handle<T>& h, bool active) {
    if (Engine::Object* o = ObjectOf(h)) o->SetActive(active);
}
}  // namespace

void TBXResultsHeaderView::DescribeFields(Engine::FieldTable<TBXResultsHeaderView>& t) {
    using V = TBXResultsHeaderView;
    t.Field("defaultHeaderContent", &V::defaultHeaderContent)
        .Field("headerLabel", &V::headerLabel)
        .Field("leaguesHeaderContent", &V::leaguesHeaderContent)
        .Field("onlineHeaderContent", &V::onlineHeaderContent)
        .Field("specialOpponentHeaderContent", &V::specialOpponentHeaderContent)
        .Field("tournamentHeaderContent", &V::tournamentHeaderContent)
        .Field("leftArrowButton", &V::leftArrowButton)
        .Field("rightArrowButton", &V::rightArrowButton);
}

void TBXResultsHeaderView::OnCreated() {
    // The arrows work as a pair: with only one assigned, no listener is added and the other
    // methods leave it alone too.
    if (!HasArrowButtons()) return;
    // The listeners read onArrowDownAction at the moment of the tap, so they are added once here
    // and still reach the callback that the latest Populate stored.
    leftArrowButton->onClick.AddListener([this] {
        if (onArrowDownAction) onArrowDownAction(true);
    });
    rightArrowButton->onClick.AddListener([this] {
        if (onArrowDownAction) onArrowDownAction(false);
    });
}

void TBXResultsHeaderView::Populate(std::function<void(bool)> onArrowDown) {
    onArrowDownAction = std::move(onArrowDown);
    DisableAllHeaders();
    if (Ask(game.isLeaguesGame)) {
        // The special opponent is a kind of leagues game, so it is asked about only inside this
        // branch; without a content of its own it falls back to the leagues content.
        if (specialOpponentHeaderContent && Ask(game.isSpecialOpponentGame)) {
            SetActive(specialOpponentHeaderContent, true);
            specialOpponentHeaderContent->Populate();
        } else if (leaguesHeaderContent) {
            SetActive(leaguesHeaderContent, true);
            leaguesHeaderContent->Populate();
        }
    } else if (onlineHeaderContent && Ask(game.isOnlineGame)) {
        SetActive(onlineHeaderContent, true);
        onlineHeaderContent->Populate();
    } else if (tournamentHeaderContent && Ask(game.isTournamentGame)) {
        SetActive(tournamentHeaderContent, true);
        tournamentHeaderContent->Populate();
    } else {
        SetActive(defaultHeaderContent, true);
    }
    // The right arrow starts hidden and appears once SetArrowButtonInteraction(true) reports a
    // left press.
    if (HasArrowButtons()) rightArrowButton->GetObject().SetActive(false);
}

void TBXResultsHeaderView::SetHeaderLabel(const std::string& text) {
    if (ActiveSelf(leaguesHeaderContent)) {
        leaguesHeaderContent->SetHeaderLabel(text);
    } else if (ActiveSelf(onlineHeaderContent)) {
        onlineHeaderContent->SetHeaderLabel(text);
    } else if (ActiveSelf(specialOpponentHeaderContent)) {
        specialOpponentHeaderContent->SetHeaderLabel(text);
    } else if (ActiveSelf(tournamentHeaderContent)) {
        tournamentHeaderContent->SetHeaderLabel(text);
    } else if (headerLabel) {
        headerLabel->SetText(text);
    }
}

// Only the tournament content has a sub-header of its own. Otherwise the text goes to headerLabel,
// the label SetHeaderLabel writes for the plain header, so the later of the two calls wins there.
void TBXResultsHeaderView::SetSubHeaderLabel(const std::string& text) {
    if (ActiveSelf(tournamentHeaderContent))
        tournamentHeaderContent->SetSubHeaderLabel(text);
    else if (headerLabel)
        headerLabel->SetText(text);
}

Engine::UI::Label* TBXResultsHeaderView::ForceActivateDefaultHeaderLabel() {
    // Everything must go off first, because a feature content left active would keep receiving the
    // titles ahead of the plain label.
    DisableAllHeaders();
    SetActive(defaultHeaderContent, true);
    return headerLabel.Get();
}

// Checks the contents in the same order as SetHeaderLabel, so both agree on the target. For the
// plain header the result is the label's object, not defaultHeaderContent.
Engine::Object* TBXResultsHeaderView::GetActiveContent() const {
    if (ActiveSelf(leaguesHeaderContent)) return &leaguesHeaderContent->GetObject();
    if (ActiveSelf(onlineHeaderContent)) return &onlineHeaderContent->GetObject();
    if (ActiveSelf(specialOpponentHeaderContent)) return &specialOpponentHeaderContent->GetObject();
    if (ActiveSelf(tournamentHeaderContent)) return &tournamentHeaderContent->GetObject();
    return headerLabel ? &headerLabel->GetObject() : nullptr;
}

void TBXResultsHeaderView::DisableAllHeaders() {
    SetActive(defaultHeaderContent, false);
    SetActive(leaguesHeaderContent, false);
    SetActive(onlineHeaderContent, false);
    SetActive(specialOpponentHeaderContent, false);
    SetActive(tournamentHeaderContent, false);
}

// Leaves exactly one arrow active: true hides the left and shows the right, false does the
// reverse.
void TBXResultsHeaderView::SetArrowButtonInteraction(bool isLeftButtonPressed) {
    if (!HasArrowButtons()) return;
    leftArrowButton->GetObject().SetActive(!isLeftButtonPressed);
    rightArrowButton->GetObject().SetActive(isLeftButtonPressed);
}

// Runs the same callback as an arrow tap and works without arrow buttons; it does not swap the
// arrows itself.
void TBXResultsHeaderView::ControllerSwitchPage(bool isLeftButtonPressed) {
    if (onArrowDownAction) onArrowDownAction(isLeftButtonPressed);
}

}  // namespace TBX
