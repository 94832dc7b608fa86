#pragma once
// Fonts for the text tests: DejaVu Sans (all four faces) and DejaVu Sans Mono
// (regular only, so its other styles are synthesised), from the default
// search path.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"

namespace Engine::Text {

struct TestFonts {
    FontLibrary library;
    Font* sans = nullptr;
    Font* mono = nullptr;

    explicit TestFonts(int atlasPageSize = 1024, int atlasPages = 4)
        : library(FontLibrary::DefaultSearchPath(), atlasPageSize, atlasPages) {
        std::string error;
        sans = library.AddDefaultFont(&error);
        EXPECT_NE(sans, nullptr) << error;
        mono = library.AddFont("Mono", {"DejaVuSansMono.ttf"}, &error);
        EXPECT_NE(mono, nullptr) << error;
    }
    // The advance of a monospaced cell at `size`.
    float MonoCell(float size) const {
        return mono->Face(FontStyle::Regular).Metrics(U'a').advance * size;
    }
};

}  // namespace Engine::Text
