#pragma once
// Pixel checks for a rendered screen: where a UI element lies on the frame,
// and whether a button's face shows the picture its icon was drawn from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>
#ifndef SLACK
#define SLACK 0.3f
#endif
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace ControlsTest {

// The world rectangle of an object's RectTransform.
inline Engine::Rect WorldRect(const Engine::Object& o) {
    const auto* rect = o.Find<Engine::UI::RectTransform>();
    if (!rect) return {};
    const auto c = rect->GetWorldCorners();
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Where a UI component's rectangle lies on a frame of the screen, in pixels
// (y up): its place within its root canvas, which covers the screen.
inline Engine::Rect ScreenRect(const Engine::Component& c, const Engine::Texture& frame) {
    const Engine::Object* root = &c.GetObject();
    while (root->Parent() && root->Parent()->Find<Engine::UI::RectTransform>())
        root = root->Parent();
    const Engine::Rect screen = WorldRect(*root), r = WorldRect(c.GetObject());
    if (screen.width <= 0 || screen.height <= 0) return {};
    const float sx = static_cast<float>(frame.Width()) / screen.width,
                sy = static_cast<float>(frame.Height()) / screen.height;
    return {(r.x - screen.x) * sx, (r.y - screen.y) * sy, r.width * sx, r.height * sy};
}

// How far a button's face is not its icon's picture: the share of the
// screen pixels over the icon's square where the frame is white and the
// picture clear at the pixel's centre, or the other way round. Pixels whose
// centre lies within `slack` screen pixels of the picture's outline are left
// out (which side of an edge such a pixel takes is up to the rasteriser).
// A text, a blank or another icon there differs on a good part of the
// square, even for an icon of thin rings at a phone's size.
inline float IconMismatch(const Engine::Texture& frame, const Engine::Rect& at,
                          const Engine::Texture& icon, float slack = 0.5f) {
    const float texelsPerPixel = static_cast<float>(icon.Width()) / at.width;
    const int reach = static_cast<int>(std::ceil(texelsPerPixel * slack));
    const auto solid = [&](int x, int y) {
        return icon.GetPixel(std::clamp(x, 0, icon.Width() - 1),
                             std::clamp(y, 0, icon.Height() - 1))
                   .a >= 128;
    };
    int differ = 0, counted = 0;
    for (int x = static_cast<int>(std::ceil(at.x)); x < static_cast<int>(at.x + at.width); ++x)
        for (int y = static_cast<int>(std::ceil(at.y)); y < static_cast<int>(at.y + at.height);
             ++y) {
            if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height()) continue;
            const float u = (static_cast<float>(x) + 0.5f - at.x) / at.width,
                        v = 1.0f -
                            (static_cast<float>(y) + 0.5f - at.y) / at.height;  // from the top
            const int tx = static_cast<int>(u * static_cast<float>(icon.Width())),
                      ty = static_cast<int>(v * static_cast<float>(icon.Height()));
            const bool inside = solid(tx, ty);
            bool edge = false;
            for (int dx = -reach; dx <= reach && !edge; ++dx)
                for (int dy = -reach; dy <= reach && !edge; ++dy)
                    edge = solid(tx + dx, ty + dy) != inside;
            if (edge) continue;
            const auto c = frame.GetPixel(x, frame.Height() - 1 - y);
            const bool white = c.r > 200 && c.g > 200 && c.b > 200;
            differ += white != inside;
            ++counted;
        }
    return counted ? static_cast<float>(differ) / static_cast<float>(counted) : 1.0f;
}

// The icon on a button: its child that draws a picture.
inline const Engine::UI::Image* IconOf(const Engine::Component& button) {
    for (const auto& child : button.GetObject().Children())
        if (const auto* image = child.Find<Engine::UI::Image>()) return image;
    return nullptr;
}

// A button on a rendered frame wears the picture drawn into `picture` as its
// icon, and no text.
inline void ExpectWearsIcon(const Engine::Component* button, const Engine::Texture& frame,
                            const std::filesystem::path& picture) {
    SCOPED_TRACE(picture.filename().string());
    ASSERT_NE(button, nullptr);
    std::vector<Engine::UI::Label*> labels;
    button->GetObject().CollectInChildren(labels, true);
    for (const auto* label : labels) EXPECT_EQ(label->GetText(), "");
    const auto* icon = IconOf(*button);
    ASSERT_NE(icon, nullptr);
    const auto drawn = Engine::Texture::LoadFile(picture);
    ASSERT_NE(drawn, nullptr);
    const Engine::Rect at = ScreenRect(*icon, frame);
    EXPECT_LT(IconMismatch(frame, at, *drawn), 0.02f)
        << "at " << at.x << "," << at.y << " " << at.width << "x" << at.height;
}

}  // namespace ControlsTest
