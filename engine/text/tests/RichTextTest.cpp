/*
 * Checks the rich text parser against tables of literal inputs. Plain turns the parsed items back
 * into a string, so one comparison shows which tags were consumed and which stayed as characters,
 * while StyleAt reaches the bold, colour, size or link state of a single item. Within a test the
 * same RichText is parsed repeatedly, so nothing may carry over from the parse before. The last
 * test calls ParseColorText directly, without a RichText.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/RichText.h"

namespace Engine::Text {
namespace {

// The parsed text written back: characters as UTF-8, line breaks as "\n",
// sprites as "[asset|name|index]".
std::string Plain(const RichText& rich) {
    std::string out;
    for (const RichTextItem& item : rich.Items()) {
        if (item.kind == RichTextItemKind::LineBreak) {
            out += '\n';
        } else if (item.kind == RichTextItemKind::Sprite) {
            // The sprite item holds an index into Sprites(), where the tag's asset, name and index
            // are kept.
            const RichTextSprite& s = rich.Sprites()[item.sprite];
            out += "[" + std::string(s.asset) + "|" + std::string(s.name) + "|" +
                   std::to_string(s.index) + "]";
        } else {
            // Encodes code points up to U+FFFF, which covers the inputs here: U+2660 becomes E2 99
            // A0.
            char32_t c = item.codepoint;
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
    }
    return out;
}

// Counts items, not bytes: a line break or a sprite takes one position just as a character does.
// The style is found through the item's index into Styles().
const RichTextStyle& StyleAt(const RichText& rich, std::size_t item) {
    return rich.Styles()[rich.Items().at(item).style];
}

TEST(RichText, TagsParseAndAnythingElseStaysText) {
    struct Case {
        const char* input;
        const char* plain;
    };
    // An overlong colour value of 300 letters is no colour either, so the whole tag has to come
    // back unchanged.
    const std::string longTag = "<color=" + std::string(300, 'a') + ">x";
    // A tag with a bad value, an unknown attribute or no closing bracket stays text as a whole,
    // but a known closing tag with nothing open is dropped. In "<<b>>" the first bracket stays
    // text, the tag inside is consumed and the last bracket remains. "\r\n" counts as one break.
    // In the "bad" row FF and C3 are replaced one by one and the space after C3 survives; the
    // overlong row gives three replacements, one for each byte.
    const Case cases[] = {
        {"plain", "plain"},
        {"<b>bold</b> <i>it</i> <u>under</u>", "bold it under"},
        {"<B>upper</B>", "upper"},
        {"a < b and c > d", "a < b and c > d"},
        {"<b", "<b"},
        {"<b x=1>y", "<b x=1>y"},
        {"<foo>x</foo>", "<foo>x</foo>"},
        {"<color=>x", "<color=>x"},
        {"<color=#12>x", "<color=#12>x"},
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"<color=#FF0000", "<color=#FF0000"},
        {"<color=\"#FF0000>x", "<color=\"#FF0000>x"},
        {"<size=abc>x", "<size=abc>x"},
        {"<size=-5>x", "<size=-5>x"},
        {"<size=10%%>x", "<size=10%%>x"},
        {"<sprite>", "<sprite>"},
        {"<sprite name=>", "<sprite name=>"},
        {"<sprite name=\"X\" tint=1>", "<sprite name=\"X\" tint=1>"},
        {"<sprite index=-1>", "<sprite index=-1>"},
        {"</>x", "</>x"},
        {"</b>x</color></size></link>", "x"},
        {"<<b>>", "<>"},
        {"<b><b>x</b>y</b>z", "xyz"},
        {"line\nbreak\r\nand\rmore", "line\nbreak\nand\nmore"},
        {"caf\xC3\xA9 \xE2\x99\xA0", "caf\xC3\xA9 \xE2\x99\xA0"},
        {"bad\xFF\xC3 end", "bad\xEF\xBF\xBD\xEF\xBF\xBD end"},
        {"\xE0\x80\xAF overlong", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD overlong"},
        {longTag.c_str(), longTag.c_str()},
    };
    RichText rich;
    for (const Case& c : cases) {
        rich.Parse(c.input);
        EXPECT_EQ(Plain(rich), c.plain) << c.input;
    }
    // With the second argument false the tags are plain characters, so item 3 is the x and must
    // not be bold.
    rich.Parse("<b>x</b>", false);
    EXPECT_EQ(Plain(rich), "<b>x</b>");
    EXPECT_FALSE(StyleAt(rich, 3).bold);
}

TEST(RichText, StylesFollowNestedTags) {
    RichText rich;
    // Tags may close out of order: </b> ends bold while italic stays open for c. Bold also nests
    // by count, so after the inner </b> the e is still bold, and f is not.
    rich.Parse("<b>a<i>b</b>c</i><b><b>d</b>e</b>f");
    ASSERT_EQ(Plain(rich), "abcdef");
    const bool bold[] = {true, true, false, true, true, false};
    const bool italic[] = {false, true, true, false, false, false};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(StyleAt(rich, i).bold, bold[i]) << i;
        EXPECT_EQ(StyleAt(rich, i).italic, italic[i]) << i;
    }

    // Closing a colour returns to the one around it, so c is red again and d has none. The last
    // two digits of #00FF0080 are the alpha, 0x80 = 128.
    rich.Parse("<color=red>a<color=#00FF0080>b</color>c</color>d<color=\"blue\">e");
    ASSERT_EQ(Plain(rich), "abcde");
    EXPECT_EQ(StyleAt(rich, 0).color, Color32(255, 0, 0));
    EXPECT_EQ(StyleAt(rich, 1).color, Color32(0, 255, 0, 128));
    EXPECT_EQ(StyleAt(rich, 2).color, Color32(255, 0, 0));
    EXPECT_FALSE(StyleAt(rich, 3).hasColor);
    EXPECT_EQ(StyleAt(rich, 4).color, Color32(0, 0, 255));

    // Relative sizes multiply: 200% inside 50% gives 0.5 * 2 = 1 for b. An em size scales the
    // absolute size around it, so d keeps 20 and gets the scale 1.5.
    rich.Parse(
        "<size=50%>a<size=200%>b</size></size><size=20>c<size=1.5em>d</size></size>e"
        "<size=12px>f");
    ASSERT_EQ(Plain(rich), "abcdef");
    // An absolute size of -1 means that no absolute size tag applies.
    const float absolute[] = {-1, -1, 20, 20, -1, 12};
    const float scale[] = {0.5f, 1, 1, 1.5f, 1, 1};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(StyleAt(rich, i).absoluteSize, absolute[i]) << i;
        EXPECT_FLOAT_EQ(StyleAt(rich, i).scale, scale[i]) << i;
    }
}

TEST(RichText, SpritesAndLinks) {
    struct Case {
        const char* input;
        const char* plain;
        bool hasColor;
        Color32 color;
    };
    // The index is 0 unless the tag gives one, and an asset that is not named stays empty. A bare
    // number after the equals sign is read as an index, so <sprite=3> has no asset and index 3.
    // Values may stand in double quotes, single quotes or none.
    const Case cases[] = {
        {"<sprite name=\"Hearts\">", "[|Hearts|0]", false, {}},
        {"<sprite name=Spades color=#FF0016>", "[|Spades|0]", true, {255, 0, 22}},
        {"<sprite name=\"Clubs\" color=\"#050606\">", "[|Clubs|0]", true, {5, 6, 6}},
        {"<sprite=\"FontSuitsGold\" name=\"Diamonds\">", "[FontSuitsGold|Diamonds|0]", false, {}},
        {"<sprite=\"DYNSPR_42\" index=0>", "[DYNSPR_42||0]", false, {}},
        {"<sprite=3>", "[||3]", false, {}},
        {"<sprite index=2>", "[||2]", false, {}},
        {"<sprite='A' name='B'>", "[A|B|0]", false, {}},
    };
    RichText rich;
    for (const Case& c : cases) {
        rich.Parse(c.input);
        // Has to stop the test on a mismatch, because the lines after it read Sprites()[0], which
        // exists only if the tag was parsed.
        ASSERT_EQ(Plain(rich), c.plain) << c.input;
        EXPECT_EQ(rich.Sprites()[0].hasColor, c.hasColor) << c.input;
        if (c.hasColor) {
            EXPECT_EQ(rich.Sprites()[0].color, c.color) << c.input;
        }
    }

    // The rank and suit label the card formatter writes.
    rich.Parse("<color=#FF0016>10<sprite name=\"Hearts\" color=#FF0016></color>!");
    // The items are 1, 0, the sprite and the exclamation mark, so item 2 is the sprite, still
    // inside the colour, and item 3 follows its end.
    EXPECT_EQ(Plain(rich), "10[|Hearts|0]!");
    EXPECT_TRUE(StyleAt(rich, 2).hasColor);
    EXPECT_FALSE(StyleAt(rich, 3).hasColor);

    rich.Parse("<link=\"TOS\"><color=blue><u>Terms</u></color></link> and <link=PP>Privacy</link>");
    ASSERT_EQ(Plain(rich), "Terms and Privacy");
    ASSERT_EQ(rich.Links().size(), 2u);
    EXPECT_EQ(rich.Links()[0], "TOS");
    EXPECT_EQ(rich.Links()[1], "PP");
    // A style's link is a position in Links(), or -1 outside a link. Item 5 is the space after
    // Terms, and item 10 is the P of Privacy.
    EXPECT_EQ(StyleAt(rich, 0).link, 0);
    EXPECT_TRUE(StyleAt(rich, 0).underline);
    EXPECT_EQ(StyleAt(rich, 0).color, Color32(0, 0, 255));
    EXPECT_EQ(StyleAt(rich, 5).link, -1);
    EXPECT_EQ(StyleAt(rich, 10).link, 1);
}

TEST(RichText, ColorTexts) {
    struct Case {
        const char* text;
        bool ok;
        Color32 colour;
    };
    // Short forms double each digit, so the 8 in #F008 becomes 0x88 = 136. Without alpha digits
    // the alpha is 255. Names ignore case, and hex digits need the leading #.
    const Case cases[] = {
        {"#FFF", true, {255, 255, 255, 255}},
        {"#F008", true, {255, 0, 0, 136}},
        {"#FF0016", true, {255, 0, 22, 255}},
        {"#ff001680", true, {255, 0, 22, 128}},
        {"Blue", true, {0, 0, 255, 255}},
        {"white", true, {255, 255, 255, 255}},
        {"#GG0000", false, {}},
        {"#12345", false, {}},
        {"", false, {}},
        {"#", false, {}},
        {"navy", false, {}},
        {"FF0000", false, {}},
    };
    for (const Case& c : cases) {
        // Starts from a value that no row expects, so a success that left out unwritten would be
        // noticed.
        Color32 out(1, 2, 3, 4);
        EXPECT_EQ(ParseColorText(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.colour) << c.text;
        }
    }
}

}  // namespace
}  // namespace Engine::Text
