#include "app/play/RummyPlayShell.h"

#include "app/play/RummyPlayTable.h"
#include "content/localization/KVTLocalization.h"
#include "content/localization/LocKeyNames.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/controller/players/RummyScore.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyHUDBuilder.h"
#include "game/table/RummyPlayfield.h"
#include "ui/controls/KVTUIControlsTypes.h"
#include "ui/framework/KVTUIFrameworkTypes.h"
#include "ui/shell/screens/KVTShellScreensTypes.h"
#include "ui/shell/widgets/KVTShellWidgetsTypes.h"
#include "ui/shell/widgets/header/KVTHeaderController.h"
#include "ui/shell/widgets/rummy/RummyTableWidgets.h"
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"

namespace Rummy::App {

namespace {

KVT::UI::KVTUIManagerServices FrameworkServices(Controller::RummyGameLogic& logic) {
    KVT::UI::KVTUIManagerServices s;
    s.isGameInProgress = [&logic] { return logic.IsGameInProgress(); };
    s.hasHintManager = [&logic] { return logic.hintManager != nullptr; };
    return s;
}

// The round the person plays, while it is not over.
const Model::RummyModelRound* OpenRound(const Controller::RummyGameLogic& logic) {
    const auto* round = logic.activeGameModel().currentRound();
    return round && !round->IsRoundOver() ? round : nullptr;
}

Rummy::UI::RummyUIManagerServices GameServices(Controller::RummyGameLogic& logic) {
    Rummy::UI::RummyUIManagerServices r;
    r.isGameCompleted = [&logic] { return logic.IsGameCompleted(); };
    r.currentRoundNumber = [&logic] {
        const auto* state = logic.logicState();
        return state ? state->currentRoundIndex + 1 : 0;
    };
    r.isHumanToMove = [&logic] {
        const auto* round = OpenRound(logic);
        return round && round->GetWaitingForInputPlayerIndex() == logic.GetAppUserIndex();
    };
    r.modelWaitsForInput = [&logic] { return OpenRound(logic) != nullptr; };
    r.currentTurnPlayerIndex = [&logic] {
        const auto* round = OpenRound(logic);
        return round ? round->GetCurrentTurnPlayerIndex() : -1;
    };
    r.activeHandCardCount = [&logic] {
        const auto* round = OpenRound(logic);
        const auto* hand = round ? round->GetActiveHand() : nullptr;
        return hand ? static_cast<int>(hand->allCards.size()) : 0;
    };
    r.resortHumanHand = [&logic] { logic.SortHandBasedOnCurrentSuitSetting(true, true, false); };
    // Through the game logic, which counts the hint for the statistics.
    r.performHints = [&logic] {
        if (logic.hintManager) logic.PerformHints();
    };
    // The mid-game score popup's figures.
    r.scoreToEndGame = [&logic] { return logic.score() ? logic.score()->pointThreshold : 0; };
    r.playerTotals = [&logic] {
        std::vector<Rummy::UI::RummyPlayerScoreRow> rows;
        const auto& players = logic.GetPlayers();
        for (std::size_t seat = 0; seat < players.size(); ++seat) {
            if (!players[seat]) continue;
            rows.push_back({std::string(), players[seat]->GetTotalScore(),
                            static_cast<int>(seat) == logic.GetAppUserIndex()});
        }
        return rows;
    };
    return r;
}

// A key's text from whichever key set names it; the key itself otherwise.
std::string LookUpText(std::string_view key) {
    using namespace KVT::Content;
    for (auto type : {LocKey::Type::KVT, LocKey::Type::TBX, LocKey::Type::Game}) {
        const std::int32_t value = HashLocKeyName(type, key);
        if (IsLocKeyMember(type, value) && LocKeyName(type, value) == key)
            return KVTLocalization::GetTranslatedValue(value, type);
    }
    return std::string(key);
}

}  // namespace

RummyPlayShell::RummyPlayShell(Engine::World& world, RummyPlayTable& table) : table_(&table) {
    using namespace Engine::UI;
    KVT::UI::RegisterUiFrameworkTypes(world);
    KVT::UI::RegisterUiControlsTypes(world);
    KVT::UI::RegisterShellWidgetsTypes(world);
    KVT::UI::RegisterShellScreensTypes(world);

    // Drawn as the HUD is, by a camera of its own over the table's.
    auto& canvas = Table::RummyHUDBuilder::CreateOverlayCanvas(world, &table.camera());
    Engine::Object& root = canvas.GetObject();
    root_ = &root;
    auto& rect = *root.Find<RectTransform>();
    auto& scaler = root.Add<CanvasScaler>();
    scaler.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);

    Rummy::UI::RummyLazyLoadingDefinitions directory;
    directory.LoadFromResources(world.GetResources());
    auto& logic = table.logic();
    ui_ = std::make_unique<Rummy::UI::RummyUIManager>(
        world, std::move(directory), FrameworkServices(logic), GameServices(logic), &factory_);
    ui_->performUndo = [&logic] { logic.PerformUndo(); };
    ui_->isUndoAvailable = [&logic] { return logic.IsUndoAvailableForCurrentState(); };
    ui_->uiRoot = &rect;
    ui_->uiRootCanvas.first = &canvas;
    ui_->uiRootCanvas.second = &scaler;
    ui_->eventSystem = world.FindComponent<EventSystem>();
    // The toolbar's Play icon, drawn by tools/shell_icon_art (the Undo icon
    // is the toolbar template's own, remembered by the UI manager).
    ui_->rummyPlayButtonSprite = "shell/icons/toolbar_play";
    widgets_.viewStack = ui_.get();
    controls_.uiManager = ui_.get();
    controls_.lookUpText = &LookUpText;
    canvas_.manager = ui_.get();
    KVT::Common::KVTIUICanvas::SetInstance(&canvas_);
}

RummyPlayShell::~RummyPlayShell() {
    // The table outlives the shell's widgets.
    table_->table().positionCardActionButton = nullptr;
    table_->table().resizeDeckEffects = nullptr;
    ui_.reset();
    KVT::Common::KVTIUICanvas::SetInstance(nullptr);
}

void RummyPlayShell::Update(KVT::Common::KVTTimeVals timeVals) {
    if (!firstDone_) {
        firstDone_ = true;
        // The canvas takes the screen's size before the widgets anchor to it.
        Engine::UI::Canvas::ForceUpdateCanvases(root_->GetWorld());
        ui_->DoFirstUpdate();
        // The effects among the cards (the last card's sparkle) read the table.
        if (auto* effects = factory_.tableWidgets()) {
            table_->ConfigureTableEffects(effects->context);
            // Cards put at rest take their action buttons and pile effects along.
            table_->table().positionCardActionButton = [effects] {
                effects->PositionCardActionButton();
            };
            table_->table().resizeDeckEffects = [effects] { effects->RefreshDeckVFXSizes(); };
        }
        widgets_.inGameHeader = dynamic_cast<KVT::UI::KVTHeaderController*>(ui_->inGameHeader);
        widgets_.toolBar = dynamic_cast<KVT::UI::KVTToolbarController*>(ui_->toolBar);
        ui_->ShowHUD(true);
        // Lays the new header and toolbar out for the screen.
        ui_->HandleScreenResize();
        ShowNextNotice();
    }
    ui_->DoUpdate(timeVals);
}

void RummyPlayShell::ShowNotices(std::vector<std::string> notices) {
    const bool showing = !notices_.empty();
    notices_.insert(notices_.end(), notices.begin(), notices.end());
    if (firstDone_ && !showing) ShowNextNotice();
}

void RummyPlayShell::ShowNextNotice() {
    if (notices_.empty()) return;
    KVT::UI::KVTMessageBoxController* box = ui_->CreateMessageBox();
    if (box == nullptr) {
        notices_.clear();
        return;
    }
    using Colour = KVT::UI::KVTMessageBoxController::ButtonColor;
    box->SetTitle(LookUpText("APP_NOTICE_TITLE")).SetMainText(notices_.front());
    // The button's action runs once the box has begun to go: the next
    // notice follows it.
    box->SetButton1(
        LookUpText("OK"),
        [this] {
            notices_.pop_front();
            ShowNextNotice();
        },
        Colour::Blue);
    box->SetButton2Active(false);
    // Only its button dismisses a notice.
    box->SetCancelable(false);
    ui_->ShowMessageBox(*box);
}

bool RummyPlayShell::HandleBack() {
    if (!CoversTable()) return false;
    ui_->OnAndroidBackButtonPressed();
    return true;
}

void RummyPlayShell::SetShown(bool shown) {
    if (root_->IsActiveSelf() != shown) root_->SetActive(shown);
}

}  // namespace Rummy::App
