/*
 * Joins the debug screen, its player and a per-frame hook into one session and takes them apart
 * again. Open builds the screen, gives the player the playfield's rectangles, links the buttons
 * and setters, and creates the hook object that passes each frame's step on. On Exit the player
 * stops its animation and then calls Close, which ends the hook and dismisses the view; the
 * session object itself stays with its owner.
 */
#include "game/base/winning/debug/KVTWinningAnimationsDebugSession.h"

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/base/KVTDeck.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/winning/KVTWinningAnimationsList.h"
#include "game/base/winning/debug/KVTWinningAnimationsDebugPlayer.h"
#include "platform/log/KVTEngineLog.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/debug/KVTWinningAnimationsDebugController.h"

namespace KVT::Common {

namespace {

// Runs the player once a frame on the frame's real step.
class FrameHook : public Engine::Component {
public:
    std::function<void(float)> onFrame;

protected:
    void OnFrame() override {
        // The component is added before its function is assigned, so an empty one is skipped.
        if (onFrame) onFrame(GetObject().GetWorld().Clock().RealStepF());
    }
};

}  // namespace

std::unique_ptr<KVTWinningAnimationsDebugSession> KVTWinningAnimationsDebugSession::Open(
    Engine::World& world, UI::KVTUIManagerBaseCore& ui, Playfield::KVTPlayfield& playfield,
    std::shared_ptr<const KVTWinningAnimationsList> list) {
    KVTDeck* deck = playfield.deck();
    if (!deck || !list) return nullptr;
    UI::KVTWinningAnimationsDebugController::RegisterTypes(world);
    auto* screen = UI::InstantiateControllerFromTemplate<UI::KVTWinningAnimationsDebugController>(
        ui, world, SCREEN_TEMPLATE);
    if (!screen) return nullptr;
    auto player = std::make_unique<KVTWinningAnimationsDebugPlayer>(
        std::move(list), deck, playfield.GetWinningRect(), playfield.GetCameraRect(),
        playfield.GetCurrentCardRect());
    // Holds the playfield by handle because it may be gone by a later play; the player's last
    // rectangles then stand. The raw player pointer stays good: the function is stored in that
    // same player, and moving the unique_ptr does not move the object.
    player->SetRectSource(
        [table = Engine::Handle<Playfield::KVTPlayfield>(&playfield), player = player.get()] {
            const Playfield::KVTPlayfield* p = table.Get();
            if (p == nullptr) return player->rects();
            // A margin above and below: a figure's bounce keeps off the bars.
            Engine::Rect playfield = p->GetWinningRect();
            const float margin = playfield.height * PLAYFIELD_MARGIN;
            playfield.y += margin;
            // Twice the margin comes off so that the middle stays in place: a height of 10 at y 0
            // becomes 9.2 at y 0.4.
            playfield.height -= 2.0f * margin;
            return KVTWinningAnimationsDebugPlayer::Rects{playfield, p->GetCameraRect(),
                                                          p->GetCurrentCardRect()};
        });
    // Uses new because the constructor is private and make_unique cannot reach it.
    std::unique_ptr<KVTWinningAnimationsDebugSession> session(
        new KVTWinningAnimationsDebugSession(ui, std::move(player)));
    session->screen_ = &screen->GetObject();
    using Button = UI::KVTWinningAnimationsDebugController::ButtonType;
    // The Exit action and the hook keep this raw pointer. Returning the unique_ptr leaves the
    // session at the same address, and the destructor removes the hook before the members go.
    auto* self = session.get();
    session->player_->Attach({[screen](int button, std::function<void()> action) {
                                  screen->SetButtonAction(static_cast<Button>(button),
                                                          std::move(action));
                              },
                              [screen](const std::string& name) { screen->SetAnimationName(name); },
                              [screen](float progress) { screen->SetAnimationProgress(progress); }},
                             [self] { self->Close(); });
    Engine::Object& hookObject = world.CreateObject("WinningAnimationsDebugFrame");
    hookObject.Add<FrameHook>().onFrame = [self](float step) {
        self->player_->DoUpdate(KVTTimeVals(step, step));
    };
    session->hook_ = &hookObject;
    ui.ShowView(screen);
    // Said on the console, so that nobody ships a build with it on unawares.
    Platform::EngineLogWarning("The winning animations debug screen is open");
    return session;
}

std::unique_ptr<KVTWinningAnimationsDebugSession> KVTWinningAnimationsDebugSession::OpenIf(
    bool enabled, Engine::World& world, UI::KVTUIManagerBaseCore& ui,
    Playfield::KVTPlayfield& playfield, const std::string& listPath) {
    if (!enabled) return nullptr;
    // The list is loaded only past the flag, so a disabled call reads nothing.
    return Open(world, ui, playfield, KVTWinningAnimationsList::LoadOrDefault(listPath));
}

KVTWinningAnimationsDebugSession::KVTWinningAnimationsDebugSession(
    UI::KVTUIManagerBaseCore& ui, std::unique_ptr<KVTWinningAnimationsDebugPlayer> player)
    : ui_(ui), player_(std::move(player)) {}

KVTWinningAnimationsDebugSession::~KVTWinningAnimationsDebugSession() {
    // The hook goes first, as its function uses this session and its player. The player is
    // destroyed after this body, when its destructor stops an animation still held; that path
    // calls none of the screen's setters.
    if (Engine::Object* hook = hook_.Get()) hook->GetWorld().DestroyNow(*hook);
    if (Engine::Object* screen = screen_.Get()) screen->GetWorld().DestroyNow(*screen);
}

bool KVTWinningAnimationsDebugSession::isOpen() const {
    // The hook stands for the open state, so this turns false as soon as Close clears the handle,
    // even if the screen's object still exists.
    return hook_.Get() != nullptr;
}

UI::KVTWinningAnimationsDebugController* KVTWinningAnimationsDebugSession::screen() const {
    Engine::Object* o = screen_.Get();
    return o ? o->Find<UI::KVTWinningAnimationsDebugController>() : nullptr;
}

void KVTWinningAnimationsDebugSession::Close() {
    // The player has stopped its animation; the hook goes at the frame's end.
    if (Engine::Object* hook = hook_.Get()) hook->GetWorld().Destroy(*hook);
    // Cleared by hand because the object lives on until the frame's end. The screen's handle is
    // kept, so the destructor can still destroy the screen's object.
    hook_ = nullptr;
    if (auto* s = screen()) ui_.DismissView(s);
}

}  // namespace KVT::Common
