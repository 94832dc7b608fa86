/*
 * Lays the deck out as two arcade scenes and plays them frame by frame on top of the cascade
 * animation. Each Initialize fills cardDestinations and sorts its entries into role lists that
 * hold indices into that vector, not cards. The performance update then moves and rescales those
 * entries, and MoveCardToEndPosition picks each card's exit flight. Entries are never removed
 * while a scene plays: an eaten or shot card is scaled to zero and its index goes into
 * disabledCards, so the other indices stay valid.
 */
#include "game/base/winning/animations/KVTWinningAnimationArcade.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "game/base/KVTCard.h"
#include "game/base/winning/animations/KVTWinningAnimationRandom.h"

namespace KVT::Common {

namespace {
Engine::Quaternion TurnZ(float degrees) {
    return Engine::Quaternion::AngleAxis(degrees, {0, 0, 1});
}
// A linear search, adequate for lists no longer than a deck of cards.
bool Contains(const std::vector<std::size_t>& list, std::size_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}
}  // namespace

// --- PacMan -----------------------------------------------------------------

KVTWinningAnimationPacMan::KVTWinningAnimationPacMan(KVTDeck* deck, Engine::Rect playfieldRect,
                                                     Engine::Rect screenRect, Engine::Rect cardRect)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect) {
    autoAdjustCoordScale = false;
    beginInBetweenCardDelay = 0.01f;
    beginCardDuration = 0.3f;
    beginDuration = 1.0f;
    performanceDuration = 5.1f;
    endDuration = 0.1f;
    // During the base constructor a virtual call cannot reach this class's Initialize, so the
    // scene is built here, once the timings above are set.
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationPacMan::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                           Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    // The role lists index into cardDestinations, so they are cleared together with it. A second
    // Initialize would otherwise leave indices to old entries.
    cardDestinations.clear();
    dotCards.clear();
    pacmanCards.clear();
    disabledCards.clear();
    pacmanMovingRight = true;
    mouthOpening = false;
    pacmanScaleY = 1.0f;
    const auto& p = playfieldRect_;
    const float ch = cardRect_.height;
    spaceBetweenColumns = p.width / 6.0f;
    spaceBetweenRows = p.height / 6.0f;
    if (cards_.size() < 27) return;  // no game without its 27 cards
    for (std::int32_t i = 0; i < ROW_COUNT; ++i)
        for (std::int32_t j = 0; j < COL_COUNT; ++j) {
            KVTWinningAnimationCardDestination d;
            d.name = "Row" + std::to_string(i) + "Col" + std::to_string(j);
            d.card = cards_[static_cast<std::size_t>(5 * i + j)];
            // Columns are spread around x zero, so the playfield is expected to be centred there:
            // with a width of 6 they stand at -2, -1, 0, 1 and 2. Rows go down from the top edge:
            // with y 0, height 6 and card height 1, row 0 is at 5.5 and row 4 at 1.5.
            d.position = {static_cast<float>(j - 2) * p.width / 6.0f,
                          p.y + p.height - ch / 2.0f - static_cast<float>(i) * p.height / 6.0f,
                          0.0f};
            d.scale = {DOT_SCALE, DOT_SCALE, DOT_SCALE};
            dotCards.push_back(cardDestinations.size());
            cardDestinations.push_back(d);
        }
    // Dot 20 is the first card of the bottom row (5 * 4 + 0). The run starts at the left edge on
    // that row and climbs one row at every turn.
    pacmanPos = {p.x, cardDestinations[dotCards[20]].position.y, 0.0f};
    currentMouthAngle = MOUTH_OPEN_ANGLE;
    const float o = 0.2f * ch;
    for (int part = 0; part < 2; ++part) {
        KVTWinningAnimationCardDestination d;
        d.name = part == 0 ? "PacmanJaw" : "PacmanFace";
        // Cards 0 to 24 are the dots, which leaves 25 for the jaw and 26 for the face. The update
        // relies on this order, reading pacmanCards[0] as the jaw and pacmanCards[1] as the face.
        d.card = cards_[static_cast<std::size_t>(25 + part)];
        d.position = {pacmanPos.x, pacmanPos.y + (part == 0 ? -o : o), 0.0f};
        d.rotation = TurnZ(part == 0 ? 90.0f - currentMouthAngle : currentMouthAngle + 90.0f);
        d.scale = {PACMAN_SCALE, PACMAN_SCALE, PACMAN_SCALE};
        pacmanCards.push_back(cardDestinations.size());
        cardDestinations.push_back(d);
    }
}

void KVTWinningAnimationPacMan::DoPerformanceAnimation() {
    const float pw = playfieldRect_.width;
    // One playfield width a second, so five rows take about five seconds, which fits the 5.1
    // second performance. With 2.5 seconds available the code below gives pw / 0.5, twice that
    // speed; the maximum keeps a limit from ever slowing the run.
    pacmanSpeed = pw;
    // Under a short time limit the five rows fit into what is left.
    const float available = availablePerformanceDuration();
    if (HasTimeLimit() && timeLimit < GetDuration() && available > 0.0f)
        pacmanSpeed = std::max(pw, pw / (available / 5.0f));
}

void KVTWinningAnimationPacMan::DoPerformanceUpdate(float dt, float) {
    // Initialize adds no jaw or face when it has too few cards, and the indexing below needs both.
    if (pacmanCards.size() < 2) return;
    const auto& p = playfieldRect_;
    const float ch = cardRect_.height, cw = cardRect_.width;
    pacmanPos.x += (pacmanMovingRight ? 1.0f : -1.0f) * pacmanSpeed * dt;
    // The direction is part of the test, so a position still beyond the edge after a turn does not
    // cause another turn on the next frame.
    if ((pacmanMovingRight && pacmanPos.x > p.x + p.width) ||
        (!pacmanMovingRight && pacmanPos.x < p.x)) {
        pacmanMovingRight = !pacmanMovingRight;
        pacmanPos.y += spaceBetweenRows;
        pacmanScaleY = -pacmanScaleY;
        // Checked only at a turn, so the mouth finishes its row after the last dot is eaten.
        // Negating zero at later turns leaves it hidden.
        if (disabledCards.size() >= dotCards.size()) pacmanScaleY = 0.0f;  // the mouth vanishes
    }
    const float a = currentMouthAngle;
    // The angle changes by a fixed step per update and does not depend on dt. It swings between
    // zero and MOUTH_OPEN_ANGLE, and may pass either limit by one step before the direction flips
    // further down.
    currentMouthAngle += mouthOpening ? MOUTH_SPEED : -MOUTH_SPEED;
    // Half the gap between the two cards, growing with the angle: 0.2 of the card height at angle
    // 0, 0.4 at 30 and 0.6 at 60.
    const float apart = 0.4f * ch * (a / 60.0f + 0.5f);
    // Turned over (moving left) the mouth is mirrored about its row.
    const float flip = pacmanScaleY < 0.0f ? -1.0f : 1.0f;
    const float scale = pacmanScaleY == 0.0f ? 0.0f : PACMAN_SCALE;
    auto& jaw = cardDestinations[pacmanCards[0]];
    auto& face = cardDestinations[pacmanCards[1]];
    jaw.position = {pacmanPos.x, pacmanPos.y - flip * apart, jaw.position.z};
    face.position = {pacmanPos.x, pacmanPos.y + flip * apart, face.position.z};
    // The two cards tilt opposite ways from a right angle: at a mouth angle of 30 the jaw is at 60
    // and the face at 120. Turned over, they become -60 and -120, matching the swapped positions
    // above.
    jaw.rotation = TurnZ(flip * (90.0f - currentMouthAngle));
    face.rotation = TurnZ(flip * (currentMouthAngle + 90.0f));
    jaw.scale = face.scale = {scale, scale, scale};
    if ((mouthOpening && currentMouthAngle > MOUTH_OPEN_ANGLE) ||
        (!mouthOpening && currentMouthAngle < 0.0f))
        mouthOpening = !mouthOpening;

    // Height above the bottom of the row bands, used to find the row being eaten. With y 0, height
    // 6, card height 1 and card width 0.7, the bottom row at 1.5 gives 1.5 + 0.56 - 1.5 = 0.56,
    // below one row spacing, so k is 1. One row up gives 1.56, so k is 2.
    const float d =
        pacmanPos.y + 0.8f * cw - (p.y + p.height - 5.0f * spaceBetweenRows + ch / 2.0f);
    for (std::int32_t k = 1; k <= ROW_COUNT; ++k) {
        if (!(d < spaceBetweenRows * static_cast<float>(k))) continue;
        // Bands count from the bottom while dots are stored from the top: k of 1 starts at dot 20,
        // k of 5 at dot 0.
        const std::size_t first = static_cast<std::size_t>(25 - 5 * k);
        for (std::size_t n = first; n < first + 5; ++n) {
            const std::size_t dot = dotCards[n];
            if (Contains(disabledCards, dot)) continue;
            if (std::abs(cardDestinations[dot].position.x - pacmanPos.x) >= cw / 2.0f) continue;
            cardDestinations[dot].scale = {0, 0, 0};
            disabledCards.push_back(dot);
            break;  // one dot a frame
        }
        break;
    }
}

KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationPacMan::MoveCardToEndPosition(
    std::size_t index, Engine::Vector3 from) {
    const float sw = screenRect_.width;
    // Dots leave sideways by rows of five, even rows to the right and odd rows to the left: index
    // 7 is in row 1 and goes left. This works because the dots are the first 25 entries, in row
    // order.
    float dx = (index / 5) % 2 == 0 ? 2.0f * sw : -2.0f * sw;
    // The mouth keeps travelling the way it was facing, and covers one screen width instead of
    // two.
    if (Contains(pacmanCards, index)) dx = pacmanMovingRight ? sw : -sw;
    return {{from.x + dx, from.y, from.z}, endDuration};
}

// --- SpaceInvaders ----------------------------------------------------------

KVTWinningAnimationSpaceInvaders::KVTWinningAnimationSpaceInvaders(KVTDeck* deck,
                                                                   Engine::Rect playfieldRect,
                                                                   Engine::Rect screenRect,
                                                                   Engine::Rect cardRect)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect) {
    autoAdjustCoordScale = false;
    beginInBetweenCardDelay = 0.01f;
    beginCardDuration = 0.3f;
    beginDuration = 1.0f;
    endDuration = 0.5f;
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

float KVTWinningAnimationSpaceInvaders::NextPlayerDestination() const {
    const auto& p = playfieldRect_;
    // A random stop between the centre and the right border, mirrored when moving left. With x -5,
    // width 10 and a right border of 2.75, a draw of 0.5 gives 1.375 or -1.375. UpdatePlayer
    // compares the result with an absolute x, so this too expects a playfield centred on zero. The
    // sign follows playerMovingRight, which must be set before the call.
    const float f = KVTWinningAnimationRandom::Range(0.0f, 1.0f);
    const float at = f * (enemyContainerRightBorder - (p.x + p.width / 2.0f));
    return playerMovingRight ? at : -at;
}

void KVTWinningAnimationSpaceInvaders::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                                  Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    cardDestinations.clear();
    cardDestinations.reserve(cards_.size());
    enemyCards.clear(), playerCards.clear(), readyBullets.clear(), firedBullets.clear();
    disabledCards.clear();
    enemyMovingRight = playerMovingRight = true;
    timeSinceLastShot = 0.0f;
    const auto& p = playfieldRect_;
    const float cw = cardRect_.width, ch = cardRect_.height;
    const auto n = static_cast<std::int32_t>(cards_.size());
    // Enemies.
    enemyXSpeed = p.width / 180.0f;
    spaceBetweenColumns = 0.625f * cw;
    spaceBetweenRows = 0.625f * ch;
    // A card width of zero gives no columns instead of a division by zero.
    enemyColCount = cw > 0.0f ? static_cast<std::int32_t>(std::floor(p.width / (1.25f * cw))) : 0;
    // Rows are given up until the block has at most 30 invaders. With a playfield width of 10 and
    // a card width of 1 there are 8 columns; 4 rows would make 32, so 3 rows and 24 invaders
    // remain.
    enemyRowCount = 4;
    while (enemyRowCount > 0 && enemyRowCount * enemyColCount > 30) --enemyRowCount;
    // The ship's two cards must remain.
    while (enemyRowCount > 0 && enemyRowCount * enemyColCount + 2 > n) --enemyRowCount;
    const std::int32_t e = enemyRowCount * enemyColCount;
    // Half the block's width. The borders derived from it limit the block's centre, not its edges:
    // with x -5, width 10, card width 1 and 8 columns, h is 2.5 and the centre may move between
    // -2.25 and 2.75.
    const float h = static_cast<float>(enemyColCount) * spaceBetweenColumns / 2.0f;
    enemyContainerRightBorder = p.x + p.width - h + cw / 4.0f;
    enemyContainerLeftBorder = p.x + h + cw / 4.0f;
    // Whatever the invaders and the ship leave over becomes ammunition: 52 cards with 24 invaders
    // give 26 bullets. The clamp turns a negative remainder into zero. The performance length
    // follows from the bullet count, up to 5 seconds.
    numBullets = static_cast<float>(std::clamp(n - e - 2, 0, 50));
    performanceDuration = std::min(numBullets * PLAYER_SHOOT_TIME_OFFSET, 5.0f);
    const float top = p.y + p.height - ch / 4.0f;
    enemyContainerCenter = {p.x + p.width / 2.0f,
                            top - spaceBetweenRows * static_cast<float>(enemyRowCount) / 2.0f,
                            0.0f};
    for (std::int32_t j = 0; j < enemyRowCount; ++j)
        for (std::int32_t k = 0; k < enemyColCount; ++k) {
            KVTWinningAnimationCardDestination d;
            d.name = "Row" + std::to_string(j) + "Col" + std::to_string(k);
            d.card = cards_[static_cast<std::size_t>(j * enemyColCount + k)];
            d.position = {enemyContainerLeftBorder + spaceBetweenColumns * static_cast<float>(k),
                          top - spaceBetweenRows * static_cast<float>(j), 0.0f};
            d.scale = {ENEMY_SCALE, ENEMY_SCALE, ENEMY_SCALE};
            // Invaders come first and row by row, so an invader's index equals row * enemyColCount
            // + column. UpdateBullets and MoveCardToEndPosition both depend on that.
            enemyCards.push_back(cardDestinations.size());
            cardDestinations.push_back(d);
        }
    // Reached only with fewer than two cards, since the row loop above has otherwise made room.
    // The player lists then stay empty, and UpdatePlayer does nothing.
    if (e + 2 > n) return;
    // The ship and its bullets.
    playerSpeed = p.width / 120.0f;
    // Both speeds are distances per update, not per second: a bullet needs 60 updates to climb the
    // playfield height.
    bulletSpeed = p.height / 60.0f;
    playerCenter = p.x + p.width / 2.0f;
    const auto bullets = static_cast<std::int32_t>(numBullets);
    for (std::int32_t b = 0; b < bullets; ++b) {
        KVTWinningAnimationCardDestination d;
        d.name = "Bullet" + std::to_string(b);
        // Card e is the body and e + 1 the wings, so bullets start at e + 2. In cardDestinations
        // the order differs: bullets come before the wings and the body.
        d.card = cards_[static_cast<std::size_t>(e + 2 + b)];
        d.position = {playerCenter, p.y + 0.75f * ch, 0.0f};
        d.scale = {BULLET_SCALE, BULLET_SCALE, BULLET_SCALE};
        readyBullets.push_back(cardDestinations.size());
        cardDestinations.push_back(d);
    }
    KVTWinningAnimationCardDestination wings;
    wings.name = "PlayerWings";
    wings.card = cards_[static_cast<std::size_t>(e + 1)];
    wings.position = {playerCenter, p.y + 0.4f * cw, 0.0f};
    wings.rotation = TurnZ(90.0f);
    wings.scale = {PLAYER_SCALE, PLAYER_SCALE, PLAYER_SCALE};
    playerCards.push_back(cardDestinations.size());
    cardDestinations.push_back(wings);
    KVTWinningAnimationCardDestination body;
    body.name = "PlayerBody";
    body.card = cards_[static_cast<std::size_t>(e)];
    body.position = {playerCenter, p.y + 0.4f * ch, 0.0f};
    body.scale = {PLAYER_SCALE, PLAYER_SCALE, PLAYER_SCALE};
    playerCards.push_back(cardDestinations.size());
    cardDestinations.push_back(body);
    playerDestination = NextPlayerDestination();
}

bool KVTWinningAnimationSpaceInvaders::Disabled(std::size_t index) const {
    return Contains(disabledCards, index);
}

void KVTWinningAnimationSpaceInvaders::DoPerformanceAnimation() {
    // The block moves as one: its invaders keep their places relative to it.
    centerStart_ = enemyContainerCenter;
    // Positions are recorded when the performance starts; UpdateEnemy places every invader from
    // them and needs one entry per invader.
    enemyStart_.clear();
    for (std::size_t i : enemyCards) enemyStart_.push_back(cardDestinations[i].position);
}

void KVTWinningAnimationSpaceInvaders::DoPerformanceUpdate(float dt, float) {
    // The order matters: bullets still waiting copy the ship's x after it has moved. A bullet
    // fired below therefore leaves from the ship's current place and starts climbing on the next
    // update.
    UpdateEnemy();
    UpdatePlayer();
    UpdateBullets();
    timeSinceLastShot += dt;
    if (timeSinceLastShot > PLAYER_SHOOT_TIME_OFFSET && !readyBullets.empty()) {
        firedBullets.push_back(readyBullets.front());
        readyBullets.erase(readyBullets.begin());
        // The wait restarts from zero, so a long frame releases one bullet and does not catch up
        // on missed shots.
        timeSinceLastShot = 0.0f;
    }
}

void KVTWinningAnimationSpaceInvaders::UpdateEnemy() {
    enemyContainerCenter.y -= enemyYSpeed;
    enemyContainerCenter.x += enemyMovingRight ? enemyXSpeed : -enemyXSpeed;
    if (enemyStart_.size() == enemyCards.size()) {
        // Applying the total shift to the recorded starts, instead of adding each step to each
        // card, keeps the spacing from drifting through rounding.
        const Engine::Vector3 by = enemyContainerCenter - centerStart_;
        for (std::size_t n = 0; n < enemyCards.size(); ++n) {
            auto& d = cardDestinations[enemyCards[n]];
            d.position = {enemyStart_[n].x + by.x, enemyStart_[n].y + by.y, d.position.z};
        }
    }
    if (enemyContainerCenter.x > enemyContainerRightBorder ||
        enemyContainerCenter.x < enemyContainerLeftBorder)
        enemyMovingRight = !enemyMovingRight;
    enemyXSpeed += enemyXSpeedDelta * 0.001f;
}

void KVTWinningAnimationSpaceInvaders::UpdatePlayer() {
    if (playerCards.size() < 2) return;
    playerCenter += playerMovingRight ? playerSpeed : -playerSpeed;
    for (std::size_t i : playerCards) cardDestinations[i].position.x = playerCenter;
    if ((playerMovingRight && playerCenter >= playerDestination) ||
        (!playerMovingRight && playerCenter <= playerDestination)) {
        // Flipped before the next destination is drawn, because the direction decides on which
        // side of the centre it lies.
        playerMovingRight = !playerMovingRight;
        playerDestination = NextPlayerDestination();
    }
}

void KVTWinningAnimationSpaceInvaders::UpdateBullets() {
    const float ch = cardRect_.height, cw = cardRect_.width;
    for (std::size_t i : readyBullets) cardDestinations[i].position.x = playerCenter;
    const float rows = static_cast<float>(enemyRowCount);
    for (std::size_t i : firedBullets) {
        // Spent bullets stay in firedBullets and are passed over here, so the list is not changed
        // while it is being walked.
        if (Disabled(i)) continue;
        auto& bullet = cardDestinations[i];
        bullet.position.y += bulletSpeed;
        // The bullet's height above the lower edge of the block, which moves with the block's
        // centre. Zero or less means it has not arrived yet.
        const float b = bullet.position.y + 0.1f * ch -
                        (0.5f * ch + enemyContainerCenter.y - spaceBetweenRows * rows / 2.0f);
        if (b <= 0.0f) continue;
        if (b > spaceBetweenRows * rows) {
            bullet.scale = {0, 0, 0};  // past the block: spent
            disabledCards.push_back(i);
            continue;
        }
        std::int32_t row = -1;
        for (std::int32_t k = 1; k <= enemyRowCount; ++k)
            if (b < spaceBetweenRows * static_cast<float>(k)) {
                // Bands count from the bottom, rows from the top: with 3 rows spaced 1 apart, b of
                // 1.4 falls in band 2, which is row 1. A value exactly on the upper edge matches
                // no band and waits for the next update.
                row = enemyRowCount - k;
                break;
            }
        if (row < 0) continue;
        for (std::int32_t c = 0; c < enemyColCount; ++c) {
            const std::size_t enemy = enemyCards[static_cast<std::size_t>(row * enemyColCount + c)];
            if (Disabled(enemy)) continue;
            // The reach of 0.6 card widths is close to the column spacing of 0.625, so two
            // neighbours can both be in range; the leftmost one still present is hit. When none is
            // in range, the bullet flies on to the next row.
            if (std::abs(cardDestinations[enemy].position.x - bullet.position.x) >= 0.6f * cw)
                continue;
            cardDestinations[enemy].scale = bullet.scale = {0, 0, 0};
            disabledCards.push_back(enemy);
            disabledCards.push_back(i);
            break;
        }
    }
}

KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationSpaceInvaders::MoveCardToEndPosition(
    std::size_t index, Engine::Vector3 from) {
    const float sw = screenRect_.width, sh = screenRect_.height;
    // Fired bullets and the ship leave upwards, the extra two card heights taking them well past a
    // full screen height.
    if (Contains(firedBullets, index) || Contains(playerCards, index))
        return {{from.x, from.y + sh + 2.0f * cardRect_.height, from.z}, endDuration};
    // Unfired bullets are shrunk on the card itself before they fly out sideways, so they are not
    // seen leaving the ship.
    if (Contains(readyBullets, index))
        if (auto* card = cardDestinations[index].card)
            card->GetTransform().SetLocalScale({0, 0, 0});
    // Falls back to 1 so that the division below holds when there are no columns. With 8 columns,
    // indices 0 to 7 go right and 8 to 15 go left.
    const std::size_t cols = enemyColCount > 0 ? static_cast<std::size_t>(enemyColCount) : 1;
    const float dx = (index / cols) % 2 == 0 ? 2.0f * sw : -2.0f * sw;
    return {{from.x + dx, from.y, from.z}, endDuration};
}

}  // namespace KVT::Common
