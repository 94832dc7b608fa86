#include "events/jigsaw/KVTJigsawPieceEarnedElements.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "events/jigsaw/KVTJigsawAnimationParameters.h"

namespace KVT::Events::Jigsaw {

void KVTJigsawPieceEarnedElements::DescribeFields(
    Engine::FieldTable<KVTJigsawPieceEarnedElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTJigsawPieceEarnedElements;
    t.Field("puzzleImagesContainers", &E::puzzleImagesContainers)
        .Field("puzzleImages", &E::puzzleImages)
        .Field("doubleText", &E::doubleText)
        .Field("pieceEarnedText", &E::pieceEarnedText);
}

void KVTJigsawPieceEarnedElements::Configure(
    const std::vector<std::shared_ptr<Engine::Texture>>& pictures, std::int32_t piecesPerGame) {
    defaultNumPiecesToAward = piecesPerGame;
    piecesAwardedCounter = 0;
    pieceIndex = 0;
    flights.clear();
    puzzleImagePositions.clear();
    puzzleImageRotations.clear();
    ShowPictures(pictures);
}

void KVTJigsawPieceEarnedElements::ShowPictures(
    const std::vector<std::shared_ptr<Engine::Texture>>& pictures) {
    // With more pictures than slots no picture is shown; the flights run all the same.
    const bool fits = !pictures.empty() && pictures.size() <= puzzleImagesContainers.size();
    for (std::size_t i = 0; i < puzzleImagesContainers.size(); ++i) {
        auto* c = puzzleImagesContainers[i].Get();
        if (!c) continue;
        const bool shown = fits && i < pictures.size();
        c->GetObject().SetActive(shown);
        if (shown && i < puzzleImages.size())
            if (auto* image = puzzleImages[i].Get()) image->SetTexture(pictures[i]);
    }
}

void KVTJigsawPieceEarnedElements::PreparePuzzlePiecesAndAnimate(std::function<void()> done,
                                                                 std::int32_t count, bool second,
                                                                 bool doubled) {
    numberOfAwardedPieces = count;
    maxPieceIndex = std::min(count - 1 - piecesAwardedCounter, defaultNumPiecesToAward - 1);
    sequenceDone = std::move(done);
    doubledFirst = doubled && !second;
    if (!second) {
        puzzleImagePositions.clear();
        puzzleImageRotations.clear();
        for (auto& h : puzzleImagesContainers) {
            auto* c = h.Get();
            puzzleImagePositions.push_back(c ? c->GetObject().GetTransform().Position()
                                             : Engine::Vector3{});
            puzzleImageRotations.push_back(c ? c->GetObject().GetTransform().LocalEulerAngles()
                                             : Engine::Vector3{});
        }
    } else {
        for (std::size_t i = 0;
             i < puzzleImagesContainers.size() && i < puzzleImagePositions.size(); ++i)
            if (auto* c = puzzleImagesContainers[i].Get()) {
                auto& t = c->GetObject().GetTransform();
                t.SetPosition(puzzleImagePositions[i]);
                t.SetLocalEulerAngles(puzzleImageRotations[i]);
                t.SetLocalScale({1, 1, 1});
            }
        if (playSound) playSound("winningSequencePuzzlePieceShowPiecesDoubled");
    }
    if (maxPieceIndex < 0) {
        // No slot to fly: the sequence has nothing to wait for.
        if (auto d = std::exchange(sequenceDone, nullptr)) d();
        return;
    }
    FlySlot(0);
}

void KVTJigsawPieceEarnedElements::FlySlot(std::int32_t slot) {
    if (slot > maxPieceIndex) return;
    Flight f;
    f.slot = slot;
    auto* c = slot < static_cast<std::int32_t>(puzzleImagesContainers.size())
                  ? puzzleImagesContainers[static_cast<std::size_t>(slot)].Get()
                  : nullptr;
    f.from = c ? c->GetObject().GetTransform().Position() : Engine::Vector3{};
    f.to = target ? target() : std::nullopt;
    if (!f.to) {
        if (onNoTarget) onNoTarget();
        return;
    }
    if (doubledFirst && slot == maxPieceIndex) doubleTextElapsed = 0;
    flights.push_back(f);
    if (playSound) playSound("winningSequencePuzzlePieceAwardedFlyingDown");
}

void KVTJigsawPieceEarnedElements::Land(Flight& f) {
    f.landed = true;
    ++pieceIndex;
    ++piecesAwardedCounter;
    if (onLanded) onLanded(pieceIndex);
}

void KVTJigsawPieceEarnedElements::DoUpdate(float seconds) {
    if (!parameters) return;
    const auto& move = parameters->collectPuzzlePosition;
    const float pulse = parameters->playfieldButtonPulse.duration;
    if (doubleTextElapsed >= 0) {
        doubleTextElapsed += seconds;
        const float start = parameters->GetCollectPuzzleTimer();
        const float d = std::max(1e-3f, parameters->showCollect2XText.duration);
        const float p = std::clamp((doubleTextElapsed - start) / d, 0.0f, 1.0f);
        if (auto* g = doubleText.Get()) {
            g->SetAlpha(1 - p);
            const float y = parameters->collect2XTextYPosition;
            g->GetObject().GetTransform().SetLocalPosition({0, -y + 2 * y * p, 0});
        }
        if (p >= 1) doubleTextElapsed = -1;
    }
    // Steps may start new flights: walk by index over a growing list.
    for (std::size_t i = 0; i < flights.size(); ++i) {
        Flight& f = flights[i];
        f.elapsed += seconds;
        const std::int32_t slot = f.slot;
        if (!f.nextStarted && f.elapsed >= parameters->GetCollectPuzzleTimer()) {
            flights[i].nextStarted = true;
            if (slot < maxPieceIndex) FlySlot(slot + 1);
        }
        Flight& g = flights[i];  // FlySlot may have moved the list
        const float p =
            std::clamp((g.elapsed - move.delay) / std::max(1e-3f, move.duration), 0.0f, 1.0f);
        if (auto* c = slot < static_cast<std::int32_t>(puzzleImagesContainers.size())
                          ? puzzleImagesContainers[static_cast<std::size_t>(slot)].Get()
                          : nullptr) {
            auto& t = c->GetObject().GetTransform();
            const Engine::Vector3 to = g.to->centre;
            t.SetPosition({g.from.x + (to.x - g.from.x) * p, g.from.y + (to.y - g.from.y) * p, 1});
            const float s =
                1 - p * (1 - std::min(1.0f, g.to->size.x / std::max(1.0f, c->GetRect().width)));
            t.SetLocalScale({s, s, 1});
            t.SetLocalEulerAngles({0, 0, 180 * p});
        }
        if (!g.landed && p >= 1) Land(g);
    }
    // A flight is complete once its landing's button pulse has run.
    const float end = move.delay + move.duration + pulse;
    for (std::size_t i = 0; i < flights.size();) {
        if (flights[i].landed && flights[i].nextStarted && flights[i].elapsed >= end) {
            const bool last = flights[i].slot == maxPieceIndex;
            flights.erase(flights.begin() + static_cast<std::ptrdiff_t>(i));
            if (last)
                if (auto d = std::exchange(sequenceDone, nullptr)) d();
            continue;
        }
        ++i;
    }
}

void KVTJigsawPieceEarnedElements::CancelAnimationTweeners() {
    flights.clear();
    sequenceDone = nullptr;
    doubleTextElapsed = -1;
}

void KVTJigsawPieceEarnedElements::HidePuzzlePieces() {
    for (auto& h : puzzleImagesContainers)
        if (auto* c = h.Get()) c->GetObject().SetActive(false);
}

void KVTJigsawPieceEarnedElements::HideTitle() {
    if (auto* o = pieceEarnedText.Get()) o->SetActive(false);
}

}  // namespace KVT::Events::Jigsaw
