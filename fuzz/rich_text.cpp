// Rich text as labels show it: tags, sizes, colours, sprites and links, with
// and without tag parsing; every item points at a style and sprite it has.
#include "engine/text/RichText.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    for (bool tags : {true, false}) {
        Engine::Text::RichText rich;
        rich.Parse(text, tags);
        for (const auto& item : rich.Items()) {
            Fuzz::Check(item.style < rich.Styles().size());
            Fuzz::Check(item.sprite < static_cast<int>(rich.Sprites().size()));
        }
    }
    Engine::Color32 colour;
    Engine::Text::ParseColorText(text, colour);
    return 0;
}
