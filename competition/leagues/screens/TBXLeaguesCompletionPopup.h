#pragma once
// A leagues popup that carries the rest of a flow: its completion runs once,
// when its dismissal starts, whichever way it closes (its button, the back
// key); a dimmer tap leaves it open. It closes through the leagues UI
// manager whatever state the view is in, so a close asked mid-presentation
// still lands.
#include <functional>
#include <utility>

#include "competition/leagues/screens/TBXLeaguesDimmedPopup.h"

namespace TBX::Leagues {

// Dismisses the view through the leagues screens' UI manager whatever its
// state; nothing without a UI manager.
void DismissLeaguesViewNow(KVT::UI::KVTIPresentableUIView& view);

template <typename Element>
class TBXLeaguesCompletionPopup : public TBXLeaguesDimmedPopup<Element> {
public:
    void Dismiss() { DismissLeaguesViewNow(*this); }

    void ViewWillBeDismissed() override {
        OnDismissalStarting();
        if (auto done = std::exchange(onCompletion, nullptr)) done();
    }
    bool HandleBackButtonPressed() override {
        Dismiss();
        return true;
    }

    std::function<void()> onCompletion;

protected:
    // The popup's own step before its completion runs (its closing sound).
    virtual void OnDismissalStarting() {}
};

}  // namespace TBX::Leagues
