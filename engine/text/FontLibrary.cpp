#include "engine/text/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine::Text {

namespace {

using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
    if (in.bad() || bytes->empty()) return nullptr;
    return bytes;
}

}  // namespace

std::vector<std::filesystem::path> FontLibrary::DefaultSearchPath() {
    return {"/usr/share/fonts/truetype/dejavu"};
}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> searchPath, int atlasPageSize,
                         int atlasPages)
    : searchPath_(std::move(searchPath)),
      atlas_(std::make_unique<GlyphAtlas>(atlasPageSize, atlasPages)) {
    // SDL2_ttf counts its users, so every library may start and stop it.
    ttfStarted_ = TTF_Init() == 0;
}

FontLibrary::~FontLibrary() {
    atlas_.reset();
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

void FontLibrary::SetSearchPath(std::vector<std::filesystem::path> searchPath) {
    searchPath_ = std::move(searchPath);
}

std::filesystem::path FontLibrary::Resolve(const std::filesystem::path& file) const {
    std::error_code ec;
    if (file.empty()) return {};
    if (file.is_absolute())
        return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path();
    for (const auto& dir : searchPath_) {
        std::filesystem::path candidate = dir / file;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

Font* FontLibrary::AddFont(std::string name, const FontFiles& files, std::string* error) {
    const auto fail = [&](std::string reason) -> Font* {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    if (!ttfStarted_) return fail("the font rasteriser could not start");
    if (name.empty()) return fail("a font needs a name");
    if (Find(name)) return fail("a font named \"" + name + "\" is loaded already");
    if (files.regular.empty()) return fail("font \"" + name + "\" has no regular face");

    // Each style's file, read once; an empty entry means "not given".
    std::string files4[4] = {files.regular, files.bold, files.italic, files.boldItalic};
    Bytes bytes[4];
    for (int i = 0; i < 4; ++i) {
        if (files4[i].empty()) continue;
        const std::filesystem::path path = Resolve(files4[i]);
        if (path.empty()) return fail("font file \"" + files4[i] + "\" was not found");
        bytes[i] = ReadFile(path);
        if (!bytes[i]) return fail("font file \"" + files4[i] + "\" could not be read");
    }

    // A missing style borrows the nearest face and synthesises what it lacks.
    std::array<std::unique_ptr<FontFace>, 4> faces;
    for (int s = 0; s < 4; ++s) {
        const bool bold = (s & 1) != 0, italic = (s & 2) != 0;
        int source = s;
        if (!bytes[source]) {
            if (s == 3)
                source = bytes[1] ? 1 : bytes[2] ? 2 : 0;
            else
                source = 0;
        }
        const bool hasBold = (source & 1) != 0, hasItalic = (source & 2) != 0;
        faces[s] = std::make_unique<FontFace>(bytes[source], bold && !hasBold, italic && !hasItalic,
                                              nextFaceId_++, name + "/" + files4[source]);
        if (!faces[s]->IsValid())
            return fail("font file \"" + files4[source] + "\" is not a font SDL2_ttf can read");
    }
    fonts_.push_back(std::make_unique<Font>(*this, std::move(name), std::move(faces)));
    // Fonts that fall back on this name may now find characters they could not.
    for (const auto& f : fonts_) f->ClearResolved();
    return fonts_.back().get();
}

Font* FontLibrary::AddDefaultFont(std::string* error) {
    return AddFont("DejaVuSans",
                   {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                    "DejaVuSans-BoldOblique.ttf"},
                   error);
}

Font* FontLibrary::Find(std::string_view name) const {
    for (const auto& f : fonts_)
        if (f->Name() == name) return f.get();
    return nullptr;
}

void FontLibrary::SetDefaultFallbacks(std::vector<std::string> fallbacks) {
    defaultFallbacks_ = std::move(fallbacks);
    for (const auto& f : fonts_) f->ClearResolved();
}

}  // namespace Engine::Text
