/*
 * Picks the face that draws each character, opening styles and filling lookup tables on demand
 * behind const methods. ResolveGlyph consults its table, then this font's own face, then the faces
 * of the fallback fonts, and remembers the answer. The tables hold plain pointers to faces owned
 * by this or other fonts, and their answers hold only as long as the fallback lists stay the same.
 */
#include "engine/text/Font.h"

#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"

namespace Engine::Text {

Font::Font(FontLibrary& library, std::string name, std::array<FaceSource, 4> sources,
           std::unique_ptr<FontFace> regular)
    : library_(library), name_(std::move(name)), sources_(std::move(sources)) {
    faces_[0] = std::move(regular);
}

Font::~Font() = default;

const FontFace& Font::Face(FontStyle style) const {
    const int s = static_cast<int>(style);
    // A refusal is remembered, so a bad file is not opened again for every character; slot 0 is
    // filled by the constructor and serves instead.
    if (!faces_[s] && !refused_[s]) {
        const FaceSource& source = sources_[s];
        auto face = std::make_unique<FontFace>(source.bytes, source.synthBold, source.synthItalic,
                                               source.id, source.name);
        if (face->IsValid())
            faces_[s] = std::move(face);
        else
            refused_[s] = true;
    }
    return faces_[s] ? *faces_[s] : *faces_[0];
}

const FontFace& Font::ResolveGlyph(char32_t codepoint, FontStyle style) const {
    const int s = static_cast<int>(style);
    const FontFace* found = nullptr;
    if (codepoint < 128) {
        found = ascii_[s][codepoint];
    } else {
        auto it = resolved_[s].find(codepoint);
        if (it != resolved_[s].end()) found = it->second;
    }
    if (found) return *found;

    found = &Face(style);
    if (!found->HasGlyph(codepoint)) {
        // Fallback fonts are searched one level deep (their own lists are not
        // followed), so lists that name each other cannot loop.
        const auto search = [&](const std::vector<std::string>& names) {
            for (const std::string& name : names) {
                const Font* f = library_.Find(name);
                // This font is skipped because its own face has just been found to lack the
                // character.
                if (f && f != this && f->Face(style).HasGlyph(codepoint)) return &f->Face(style);
            }
            return static_cast<const FontFace*>(nullptr);
        };
        const FontFace* fallback = search(fallbacks_);
        if (!fallback) fallback = search(library_.DefaultFallbacks());
        if (fallback) found = fallback;
    }
    // A failed search is stored too, as the own face, so a character nobody has is not searched
    // for again.
    if (codepoint < 128)
        ascii_[s][codepoint] = found;
    else
        resolved_[s].emplace(codepoint, found);
    return *found;
}

void Font::SetFallbacks(std::vector<std::string> fallbacks) {
    fallbacks_ = std::move(fallbacks);
    // Other fonts' tables can stay: they look only at this font's faces, never at its list.
    ClearResolved();
}

void Font::ClearResolved() const {
    for (auto& table : ascii_) table.fill(nullptr);
    for (auto& map : resolved_) map.clear();
}

}  // namespace Engine::Text
