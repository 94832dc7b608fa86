/*
 * Covers two readers of layout data: one that turns XML into numbered card layouts, and one that
 * interpolates a value from the screen's aspect ratio. The XML tests separate attributes that are
 * read leniently, where bad text becomes a default, from those whose fault ends the reading with a
 * logged error. The ratio tests cover the ends, ties and unusable entries of the table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/data/KVTAspectRatioLerpedValue.h"
#include "game/base/data/KVTLayoutsReader.h"

using KVT::Playfield::KVTAspectRatioLerpedValue;
using KVT::Playfield::KVTLayoutsReader;
using KVT::Testing::LogCapture;

namespace {

// Four layouts with two deliberate collisions or faults: id 1 appears twice and one id is a word.
// One layout sits inside a group to show that depth does not matter.
constexpr const char* kLayouts = R"(<?xml version="1.0"?>
<layouts>
  <layout name="first" id="1" normalWeight="5">
    <tableau cards="OO" x="10.5" y="-20" rotation="90" blockedBy="1,,3,x" CardsCount="7"/>
    <tableau cards="OX" x="abc" y="2"/>
    <note text="ignored"/>
  </layout>
  <group>
    <layout name="nested" id="2"><tableau cards="XX" x="1" y="1" rotation="r"/></layout>
  </group>
  <layout name="replaces first" id="1"/>
  <layout name="bad id" id="seven"/>
</layouts>)";

}  // namespace

TEST(LayoutsReader, ReadsLayoutsAnywhereWithTheirPiles) {
    // The reader gets its text through this callback, so no real file is needed; an empty optional
    // says that the name is unknown.
    KVTLayoutsReader reader([](std::string_view name) -> std::optional<std::string> {
        if (name == KVTLayoutsReader::DEFAULT_LAYOUT_XML_FILENAME) return std::string(kLayouts);
        return std::nullopt;
    });
    ASSERT_TRUE(reader.LoadLayouts(KVTLayoutsReader::DEFAULT_LAYOUT_XML_FILENAME));
    EXPECT_EQ(reader.NumLayouts(), 3);
    EXPECT_EQ(reader.GetLayout(1)->name, "replaces first") << "the later of one id wins";
    EXPECT_EQ(reader.GetLayout(0)->name, "bad id") << "an id that is not a number is 0";

    // No normalWeight gives weight 1, and a rotation that is no number gives 0.
    const auto* nested = reader.GetLayout(2);
    ASSERT_NE(nested, nullptr);
    ASSERT_EQ(nested->cards.size(), 1u);
    EXPECT_FALSE(nested->cards[0].showingFront);
    EXPECT_EQ(nested->cards[0].rotation, 0.0f);
    EXPECT_EQ(nested->weight(), 1);

    KVTLayoutsReader direct;
    ASSERT_TRUE(direct.LoadLayoutsFromXml(
        R"(<layout name="a" id="4" normalWeight="5"><tableau cards="OO" x="10.5" y="-20"
            rotation="90" blockedBy="1,,3,x" CardsCount="7"/><tableau cards="OX" x="abc" y="2"/>
            <note/></layout>)"));
    const auto* layout = direct.GetLayout(4);
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->cards.size(), 2u);
    const auto& pile = layout->cards[0];
    EXPECT_TRUE(pile.showingFront);
    EXPECT_EQ(pile.position, (KVTLayoutsReader::Position{10.5f, -20.0f}));
    EXPECT_EQ(pile.rotation, 90.0f);
    // Empty pieces of the list are skipped, but a piece that is no number stays as -1: 1,,3,x
    // gives three entries.
    EXPECT_EQ(pile.blockedByList, (std::vector<std::int32_t>{1, 3, -1}));
    EXPECT_EQ(pile.stackCount, 7);
    EXPECT_FALSE(layout->cards[1].showingFront) << "anything but OO lies face down";
    EXPECT_EQ(layout->cards[1].position.x, 0.0f);
    EXPECT_TRUE(layout->cards[1].blockedByList.empty());

    EXPECT_EQ(layout->weight(), 5);
    // An override of 0 is a real weight, while a negative one brings back the layout's own 5. The
    // unknown id 99 does no harm.
    direct.SetLayoutOverrideWeights({{4, 0}, {99, 3}});
    EXPECT_EQ(direct.GetLayout(4)->weight(), 0);
    direct.SetLayoutOverrideWeights({{4, -1}});
    EXPECT_EQ(direct.GetLayout(4)->weight(), 5);
}

TEST(LayoutsReader, FaultyFilesAreLoggedAndNeverThrow) {
    struct Case {
        const char* xml;
        int layoutsKept;
    };
    // Reading stops at the first fault: earlier complete layouts stay, later ones are not reached,
    // so the first case keeps one of three. The faulty layout is dropped whole, even when its name
    // and id were fine.
    const Case cases[] = {
        {"<layout name='a' id='1'/><layout id='2'/><layout name='c' id='3'/>", 1},
        {"<layout name='a' id='1' normalWeight='5x'/>", 0},
        {"<layout name='a' id='1'/><layout name='b' id='2'><tableau cards='OO' x='1'/></layout>",
         1},
        {"<layout name='a' id='1'><tableau cards='OO' x='1' y='1' CardsCount='2.5'/></layout>", 0},
        {"<layout name='a' id='1'>", 0},
        {"not xml at all <", 0},
    };
    for (const auto& c : cases) {
        LogCapture log;
        KVTLayoutsReader reader;
        // Starting from true means that a call that threw would fail the next check as well.
        bool ok = true;
        EXPECT_NO_THROW(ok = reader.LoadLayoutsFromXml(c.xml)) << c.xml;
        EXPECT_FALSE(ok) << c.xml;
        EXPECT_EQ(reader.NumLayouts(), c.layoutsKept) << c.xml;
        EXPECT_FALSE(log.errors.empty()) << c.xml;
    }
    // An external entity is never fetched: the reference stays as plain text.
    KVTLayoutsReader entity;
    EXPECT_TRUE(entity.LoadLayoutsFromXml(
        "<!DOCTYPE x [<!ENTITY e SYSTEM 'file:///etc/hostname'>]><layout name='&e;' id='1'/>"));
    EXPECT_EQ(entity.GetLayout(1)->name, "&e;");

    LogCapture log;
    // A reader built without a callback has nowhere to look, so loading by name fails and leaves
    // it empty.
    KVTLayoutsReader noResource;
    EXPECT_FALSE(noResource.LoadLayouts("missing"));
    EXPECT_EQ(noResource.NumLayouts(), 0);
}

TEST(AspectRatioValue, InterpolatesBetweenSortedEntries) {
    const KVTAspectRatioLerpedValue v({{1.33f, 10.0f}, {1.78f, 20.0f}});
    EXPECT_FLOAT_EQ(v.GetValue(1.0f), 10.0f);
    // 1.555 is midway between 1.33 and 1.78, so the value is midway between 10 and 20.
    EXPECT_NEAR(v.GetValue(1.555f), 15.0f, 1e-4);
    EXPECT_FLOAT_EQ(v.GetValue(2.0f), 20.0f);
    // The longer side is divided by the shorter, so portrait and landscape give the same value.
    EXPECT_FLOAT_EQ(v.GetValue(1080.0f, 1920.0f), v.GetValue(1920.0f / 1080.0f));
    EXPECT_FLOAT_EQ(v.GetValue(0.0f, 100.0f), 10.0f) << "a rectangle with a zero side is ratio 0";

    const KVTAspectRatioLerpedValue unsorted({{2.0f, 5.0f}, {1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(unsorted.GetValue(1.5f), 3.0f);
    EXPECT_FLOAT_EQ(unsorted.entries[0].aspectRatio, 2.0f) << "the stored order is kept";

    // Equal ratios: the later entry's value; a ratio that is not a number sorts last.
    const KVTAspectRatioLerpedValue steps({{1.5f, 1.0f}, {1.5f, 2.0f}, {1.0f, 0.0f}});
    // 1.25 lies midway between 1.0 and the first entry at 1.5, giving (0 + 1) / 2. Were the equal
    // entries swapped in sorting, the answer would be 1.0.
    EXPECT_FLOAT_EQ(steps.GetValue(1.25f), 0.5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const KVTAspectRatioLerpedValue withNan(
        {{nan, 99.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}, {nan, 7.0f}});
    // Comparisons with NaN are false, so a plain less-than could not order these entries; the
    // values 99 and 7 must not leak into either result.
    EXPECT_FLOAT_EQ(withNan.GetValue(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(withNan.GetValue(1.5f), 1.5f);

    LogCapture log;
    // The empty vector is spelled out to reach the case of no entries; the default constructor
    // below does not, as it holds one.
    EXPECT_EQ(
        KVTAspectRatioLerpedValue(std::vector<KVTAspectRatioLerpedValue::KVTAspectRatioValue>{})
            .GetValue(1.5f),
        0.0f);
    EXPECT_NE(log.All().find("without any entries"), std::string::npos);
    EXPECT_EQ(KVTAspectRatioLerpedValue().GetValue(3.0f), 0.0f) << "one entry of zeros";
}
