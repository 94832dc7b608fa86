#include "engine/text/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine::Text {

static_assert(FontLibrary::kAtlasPageSize == GlyphAtlas::kDefaultPageSize &&
              FontLibrary::kAtlasPages == GlyphAtlas::kDefaultMaxPages);

namespace {

// The font file mapped read-only: the rasteriser reads only the tables and
// glyphs it draws, so only those pages become resident (and they are the
// file's, which the system can drop and read again), where reading the
// file would hold all of it on the heap.
FontBytes MapFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* address = MAP_FAILED;
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        address =
            ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (address == MAP_FAILED) return nullptr;
    const auto size = static_cast<std::size_t>(info.st_size);
    return FontBytes(
        new std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(address), size),
        [](const std::span<const std::uint8_t>* bytes) {
            ::munmap(const_cast<std::uint8_t*>(bytes->data()), bytes->size());
            delete bytes;
        });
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

    // Each style's file, mapped once; an empty entry means "not given".
    const std::string files4[4] = {files.regular, files.bold, files.italic, files.boldItalic};
    FontBytes bytes[4];
    for (int i = 0; i < 4; ++i) {
        if (files4[i].empty()) continue;
        const std::filesystem::path path = Resolve(files4[i]);
        if (path.empty()) return fail("font file \"" + files4[i] + "\" was not found");
        bytes[i] = MapFile(path);
        if (!bytes[i]) return fail("font file \"" + files4[i] + "\" could not be read");
    }

    // A missing style borrows the nearest face and synthesises what it lacks.
    // Only the regular face is opened now; the others on first use (most
    // text is regular, and each face the rasteriser opens costs memory).
    std::array<Font::FaceSource, 4> sources;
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
        sources[s] = {bytes[source], bold && !hasBold, italic && !hasItalic, nextFaceId_++,
                      name + "/" + files4[source]};
    }
    auto regular =
        std::make_unique<FontFace>(sources[0].bytes, sources[0].synthBold, sources[0].synthItalic,
                                   sources[0].id, sources[0].name);
    if (!regular->IsValid())
        return fail("font file \"" + files4[0] + "\" is not a font SDL2_ttf can read");
    fonts_.push_back(
        std::make_unique<Font>(*this, std::move(name), std::move(sources), std::move(regular)));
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
