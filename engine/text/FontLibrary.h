#pragma once
// The fonts of the app by name, loaded from files through SDL2_ttf, and the
// glyph atlas they draw from. Font files are found on a search path (Debian's
// DejaVu folder unless told otherwise); an absolute path is used as it is.
// Fonts are never unloaded, so Font pointers stay valid as long as the
// library. Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace Engine::Text {

class GlyphAtlas;

// File names of a family's faces; empty ones are synthesised.
struct FontFiles {
    FontFiles() = default;
    FontFiles(std::string regular_, std::string bold_ = {}, std::string italic_ = {},
              std::string boldItalic_ = {})
        : regular(std::move(regular_)),
          bold(std::move(bold_)),
          italic(std::move(italic_)),
          boldItalic(std::move(boldItalic_)) {}

    std::string regular;
    std::string bold;
    std::string italic;
    std::string boldItalic;
};

class FontLibrary {
public:
    static std::vector<std::filesystem::path> DefaultSearchPath();
    // GlyphAtlas's defaults.
    static constexpr int kAtlasPageSize = 512;
    static constexpr int kAtlasPages = 16;

    // The atlas holds up to `atlasPages` square textures of `atlasPageSize` pixels.
    explicit FontLibrary(std::vector<std::filesystem::path> searchPath = DefaultSearchPath(),
                         int atlasPageSize = kAtlasPageSize, int atlasPages = kAtlasPages);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    const std::vector<std::filesystem::path>& SearchPath() const { return searchPath_; }
    void SetSearchPath(std::vector<std::filesystem::path> searchPath);
    // The first match of `file` on the search path; empty when not found.
    std::filesystem::path Resolve(const std::filesystem::path& file) const;

    // Loads a family under `name` (replacing nothing: a second load of a
    // name fails). The regular face is required. Null with a reason in
    // *error when a file cannot be found or read.
    Font* AddFont(std::string name, const FontFiles& files, std::string* error = nullptr);
    // DejaVu Sans with its bold, oblique and bold oblique faces, as "DejaVuSans".
    Font* AddDefaultFont(std::string* error = nullptr);

    Font* Find(std::string_view name) const;
    // Fallback fonts, by name, consulted after a font's own list.
    const std::vector<std::string>& DefaultFallbacks() const { return defaultFallbacks_; }
    void SetDefaultFallbacks(std::vector<std::string> fallbacks);

    GlyphAtlas& Atlas() { return *atlas_; }
    const GlyphAtlas& Atlas() const { return *atlas_; }

private:
    std::vector<std::filesystem::path> searchPath_;
    std::vector<std::unique_ptr<Font>> fonts_;
    std::vector<std::string> defaultFallbacks_;
    std::unique_ptr<GlyphAtlas> atlas_;
    int nextFaceId_ = 1;
    bool ttfStarted_ = false;
};

}  // namespace Engine::Text
