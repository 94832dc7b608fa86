/*
 * Plays a brick-breaking game by itself with the cards. Initialize builds the wall first and then
 * the paddle and the ball, so bricks hold the first indices of cardDestinations, an order that
 * both the hit test and the exit flights rely on. During the performance ballPos_ and playerPos_
 * are the working state: DoPerformanceAnimation loads them from the destinations, and each update
 * moves the ball, lets the paddle chase it and writes both back. Bricks knocked out stay in the
 * list at zero scale, so indices remain valid.
 */
#include "game/base/winning/animations/KVTWinningAnimationBreakout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/base/winning/animations/KVTWinningAnimationRandom.h"

namespace KVT::Common {

KVTWinningAnimationBreakout::KVTWinningAnimationBreakout(KVTDeck* deck, Engine::Rect playfieldRect,
                                                         Engine::Rect screenRect,
                                                         Engine::Rect cardRect)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect) {
    // These values are set before Initialize runs, so it already sees this animation's own timing.
    autoAdjustCoordScale = false;
    beginDuration = 1.0f;
    performanceDuration = 5.5f;
    endDuration = 0.5f;
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationBreakout::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                             Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    cardDestinations.clear();
    cardDestinations.reserve(cards_.size());
    enemyCards.clear();
    disabledCards.clear();
    ballDirections = {1, -1, 1, 1, -1, 1, -1, 1};
    moveUp = true;
    SetUpEnemies();
    const auto& p = playfieldRect_;
    const float cw = cardRect_.width;
    // Both cards lie on their side, so this is half the paddle's thickness (0.5 card widths) plus
    // half that of the half-size ball (0.25).
    playerBallWidthOffset = 0.75f * cw;
    const std::size_t e = enemyCards.size();
    const Engine::Vector3 start{p.x + p.width / 2.0f, p.y + cw, 0.0f};
    // Reset first, so that a deck too small for both leaves hasBallAndPaddle false and the updates
    // do nothing.
    ball_ = player_ = kNone;
    // Card E takes no part; the paddle is card E + 1 and the ball E + 2.
    if (e + 2 < cards_.size()) {
        // Card numbers and destination indices differ by one here: with 20 bricks the paddle is
        // card 21 at index 20 and the ball card 22 at index 21.
        player_ = SetUpGameCard(e + 1, start, 1.0f);
        ball_ = SetUpGameCard(e + 2, start, BALL_SCALE);
    }
    const float sign = KVTWinningAnimationRandom::Range(0, 2) == 0 ? 1.0f : -1.0f;
    // Speeds are per frame: 60 frames for the playfield's height, about 180 for its width.
    ballSpeedVertical = p.height / 60.0f;
    ballSpeedHorizontal = sign * p.width / 180.0f;
    const float r = KVTWinningAnimationRandom::Range(-0.5f, 0.5f);
    ballSpeedHorizontal += r;
    // Multiplying by sign again makes the paddle's speed positive on any playfield wider than 180,
    // as UpdatePlayer needs. With a width of 1800, sign -1 and r = 0.5, the ball gets -9.5 and the
    // paddle 9.
    playerSpeed = sign * (r + ballSpeedHorizontal);
}

void KVTWinningAnimationBreakout::SetUpEnemies() {
    const auto& p = playfieldRect_;
    const float cw = cardRect_.width, ch = cardRect_.height;
    spaceBetweenColumns = 0.625f * cw;
    spaceBetweenRows = 0.625f * ch;
    // A width of 1000 and cards 100 wide give 8 columns; three rows would be 24 bricks, over the
    // limit of 20, so two rows remain. The zero width test avoids a division by zero.
    enemyColCount = cw > 0.0f ? static_cast<std::int32_t>(std::floor(p.width / (1.25f * cw))) : 0;
    enemyRowCount = 3;
    while (enemyRowCount > 0 && enemyRowCount * enemyColCount > 20) --enemyRowCount;
    // Two cards stay for the paddle and the ball (and one apart).
    while (enemyRowCount > 0 &&
           static_cast<std::size_t>(enemyRowCount * enemyColCount) + 3 > cards_.size())
        --enemyRowCount;
    enemyContainerCenter.x = p.x + p.width / 2.0f;
    enemyContainerLeftBorder =
        p.x + static_cast<float>(enemyColCount) * spaceBetweenColumns / 2.0f + 0.75f * cw;
    // A quarter of the card height is half a brick at scale 0.5, so the top row touches the
    // playfield's upper edge.
    const float top = p.y + p.height - ch / 4.0f;
    enemyContainerCenter.y = top - spaceBetweenRows * static_cast<float>(enemyRowCount) / 2.0f;
    enemyContainerCenter.z = 0.0f;
    for (std::int32_t j = 0; j < enemyRowCount; ++j)
        for (std::int32_t k = 0; k < enemyColCount; ++k) {
            KVTWinningAnimationCardDestination d;
            d.name = "Row" + std::to_string(j) + "Col" + std::to_string(k);
            d.card = cards_[static_cast<std::size_t>(j * enemyColCount + k)];
            d.position = {enemyContainerLeftBorder + spaceBetweenColumns * static_cast<float>(k),
                          top - spaceBetweenRows * static_cast<float>(j), 0.0f};
            d.scale = {ENEMY_SCALE, ENEMY_SCALE, ENEMY_SCALE};
            // Row by row, so brick (row, column) is found at row * enemyColCount + column.
            enemyCards.push_back(cardDestinations.size());
            cardDestinations.push_back(d);
        }
}

std::size_t KVTWinningAnimationBreakout::SetUpGameCard(std::size_t cardNumber,
                                                       Engine::Vector3 position, float scale) {
    KVTWinningAnimationCardDestination d;
    d.name = "Card# " + std::to_string(cardNumber);
    d.card = cards_[cardNumber];
    d.position = position;
    d.rotation = Engine::Quaternion::AngleAxis(-90.0f, {0, 0, 1});  // on its side
    d.scale = {scale, scale, scale};
    cardDestinations.push_back(d);
    return cardDestinations.size() - 1;
}

void KVTWinningAnimationBreakout::DoPerformanceAnimation() {
    // Paddle and ball start on the same spot, with the z the start gave them.
    if (!hasBallAndPaddle()) return;
    playerPos_ = cardDestinations[player_].position;
    ballPos_ = cardDestinations[ball_].position;
}

void KVTWinningAnimationBreakout::DoPerformanceUpdate(float, float) {
    if (!hasBallAndPaddle()) return;
    // The ball goes first, so the paddle steers by its new place in the same frame.
    UpdateBall();
    UpdatePlayer();
    cardDestinations[ball_].position = ballPos_;
    cardDestinations[player_].position = playerPos_;
}

void KVTWinningAnimationBreakout::UpdateBall() {
    const auto& p = playfieldRect_;
    const float cw = cardRect_.width, ch = cardRect_.height;
    ballPos_.x += ballSpeedHorizontal;
    ballPos_.y += moveUp ? ballSpeedVertical : -ballSpeedVertical;
    // The reach sideways is half the paddle plus half the ball, 0.5 + 0.25 card heights. Setting
    // moveUp, rather than flipping it, keeps the ball rising while it is still within reach over
    // several frames.
    if (ballPos_.y - playerPos_.y < playerBallWidthOffset &&
        std::abs(playerPos_.x - ballPos_.x) < 0.75f * ch)
        moveUp = true;
    // A ball more than a card height under the paddle counts as lost and is served again.
    if (ballPos_.y - playerPos_.y < -ch) ResetBall();
    if (ballPos_.x + ch / 4.0f > p.x + p.width || ballPos_.x - ch / 4.0f < p.x)
        ballSpeedHorizontal = -ballSpeedHorizontal;
    if (ballPos_.y + cw / 4.0f > p.y + p.height || ballPos_.y < p.y) moveUp = !moveUp;

    const float rows = static_cast<float>(enemyRowCount);
    // Height above the wall's lower limit. With two rows 62.5 apart, 40 falls in the lower row
    // (index 1) and 100 in the upper (index 0); from 125 up no row matches.
    const float b = ballPos_.y - (enemyContainerCenter.y - spaceBetweenRows * rows / 2.0f);
    if (b <= 0.0f) return;
    std::int32_t row = -1;
    for (std::int32_t k = 1; k <= enemyRowCount; ++k)
        if (b < spaceBetweenRows * static_cast<float>(k)) {
            row = enemyRowCount - k;
            break;
        }
    if (row < 0) return;
    for (std::int32_t c = 0; c < enemyColCount; ++c) {
        const std::size_t brick = enemyCards[static_cast<std::size_t>(row * enemyColCount + c)];
        if (std::find(disabledCards.begin(), disabledCards.end(), brick) != disabledCards.end())
            continue;
        // The reach is a full card width while columns are 0.625 apart, so several bricks may
        // qualify; the leftmost one still standing is taken.
        if (std::abs(cardDestinations[brick].position.x - ballPos_.x) >= cw) continue;
        cardDestinations[brick].scale = {0, 0, 0};
        disabledCards.push_back(brick);
        moveUp = false;
        // Taken from the back: the first hit keeps the direction, the second reverses it. After
        // eight hits the list is empty and hits no longer change the sign by it.
        if (!ballDirections.empty()) {
            ballSpeedHorizontal *= static_cast<float>(ballDirections.back());
            ballDirections.pop_back();
        }
        const float r = KVTWinningAnimationRandom::Range(-0.25f, 0.25f);
        ballSpeedHorizontal += r;
        playerSpeed += r;
        return;  // one brick a frame
    }
}

void KVTWinningAnimationBreakout::UpdatePlayer() {
    // The paddle takes a full step every frame, even when level with the ball, where it goes left;
    // under a still ball it swings to and fro by one step. A negative playerSpeed would drive it
    // away from the ball.
    playerPos_.x += playerPos_.x - ballPos_.x < 0.0f ? playerSpeed : -playerSpeed;
}

void KVTWinningAnimationBreakout::ResetBall() {
    const auto& p = playfieldRect_;
    moveUp = true;
    const float r = KVTWinningAnimationRandom::Range(-0.5f, 0.5f);
    ballSpeedHorizontal = playerSpeed = p.width / 180.0f + r;
    // Twice the contact distance above the paddle, so the served ball is not at once within reach.
    // The paddle stays where it is and has to catch up.
    ballPos_ = {p.x + p.width / 2.0f, playerPos_.y + 2.0f * playerBallWidthOffset, ballPos_.z};
}

KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationBreakout::MoveCardToEndPosition(
    std::size_t index, Engine::Vector3 from) {
    const auto& p = playfieldRect_;
    Engine::Vector3 by;
    if (index == player_)
        by = {p.width + 2.0f * cardRect_.width, 0.0f, 0.0f};
    else if (index == ball_)
        by = {0.0f, p.height + 2.0f * cardRect_.height, 0.0f};
    else
        by = {(enemyColCount > 0 && (index / static_cast<std::size_t>(enemyColCount)) % 2 == 0
                   ? 2.0f
                   : -2.0f) *
                  p.width,
              0.0f, 0.0f};
    return {from + by, endDuration};
}

}  // namespace KVT::Common
