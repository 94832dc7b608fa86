/*
 * Fits the board, with the move counter's height added, onto the screen and derives the camera and
 * panel sizes from that fit. The authored bands are read at the screen's aspect, the camera size
 * follows from whichever of height or width limits the board, and the leftover height goes to the
 * header, then the footer. The camera is placed last because its offset needs the final header and
 * the remaining gap.
 */
#include "events/royalgarden/KVTRoyalGardenScreenLayout.h"

#include <algorithm>

namespace KVT::Events::RoyalGarden {

Engine::Rect CalcCameraRect(float ortho, const KVTRoyalGardenScreenMetrics& screen) {
    const float h = 2.0f * ortho;
    // For 1080x1920 pixels and ortho 8, h is 16 and w is 9, giving the rect (-4.5, -8, 9, 16).
    const float w = 2.0f * ortho * screen.pixelWidth / screen.pixelHeight;
    return Engine::Rect(-w / 2.0f, -h / 2.0f, w, h);
}

KVTRoyalGardenScreenLayoutValues LayoutForOrientation(const KVTRoyalGardenScreenLayoutParameters& p,
                                                      const KVTRoyalGardenScreenMetrics& screen) {
    KVTRoyalGardenScreenLayoutValues v;
    const float a = screen.Aspect();
    v.aspectRatio = a;
    v.gameBoardRect = Engine::Rect(0, 0, p.gameBoardWorldSpaceSize.x, p.gameBoardWorldSpaceSize.y);
    v.worldSpaceMoveCounterHeight = p.moveCounterWorldSpaceHeight;
    const float minHeader = p.minHeaderAreaHeight.GetValue(a);
    const float maxHeader = p.maxHeaderAreaHeight.GetValue(a);
    const float spacing = p.headerToBoardSpacingHeight.GetValue(a);
    const float minFooter = p.minFooterAreaHeight.GetValue(a);
    const float maxFooter = p.maxFooterAreaHeight.GetValue(a);
    const float minSide = p.minSidePanelAreaWidth.GetValue(a);
    const float maxSide = p.maxSidePanelAreaWidth.GetValue(a);
    const float canvasW = screen.CanvasWidth(), canvasH = screen.CanvasHeight();
    const float availW = std::max(0.0f, canvasW - (minSide + screen.safeLeft + screen.safeRight));
    const float availH = std::max(
        0.0f, canvasH - (spacing + minHeader + minFooter + screen.safeTop + screen.safeBottom));
    const float boardW = p.gameBoardWorldSpaceSize.x;
    const float boardH = p.gameBoardWorldSpaceSize.y + v.worldSpaceMoveCounterHeight;
    float ortho;
    // A relatively wider area means height limits the board, so boardH is scaled to fill availH.
    // Otherwise the camera's width equals boardW: 8.5 on 1080x1920 gives 8.5 / 1.125, about 7.56.
    // Testing availH first keeps zero out of both divisions.
    if (availH > 0.0f && availW / availH >= boardW / boardH)
        ortho = 0.5f * boardH * canvasH / availH;
    else
        ortho = boardW / (2.0f * screen.pixelWidth / screen.pixelHeight);
    v.worldCameraOrthographicSize = ortho;
    v.worldSpaceCameraRect = CalcCameraRect(ortho, screen);
    // World units per canvas unit; dividing a world length by k gives canvas units.
    const float k = 2.0f * ortho / canvasH;
    v.gameAreaCanvasWidth = boardW / k;
    float spare =
        std::max(0.0f, canvasH - screen.safeTop - boardH / k - minHeader - minFooter - spacing);
    // With spare 350, a header of 300 to 500 takes 200 and a footer of 200 to 300 takes 100,
    // leaving rest at 50.
    const float header = std::min(maxHeader, minHeader + spare);
    v.totalHeaderSafeAreaHeight = header;
    spare -= std::max(0.0f, header - minHeader);
    const float footer = std::min(maxFooter, minFooter + spare);
    v.footerAreaHeight = footer;
    const float rest = spare - std::max(0.0f, footer - minFooter);
    // Canvas distance from the screen's centre up to world y = 0, with half of rest left above.
    // The camera drops by that distance, and the clamp stops it rising above zero.
    const float c = canvasH / 2.0f - (screen.safeTop + header + rest / 2.0f) - spacing;
    v.worldSpaceCameraPosition = Engine::Vector3(0.0f, -k * std::max(0.0f, c), 0.0f);
    v.sidePanelAreaWidth =
        std::min(maxSide, canvasW - screen.safeLeft - screen.safeRight - v.gameAreaCanvasWidth);
    return v;
}

}  // namespace KVT::Events::RoyalGarden
