/*
 * Checks how a LocalizeText writes its label: by key, by override with arguments, on a language
 * change, on activation and from scene data. The fixture installs a LocEnvironment whose English
 * texts come from the real table and whose German ones are given here, so a test moves between the
 * two with SetLanguage. Each test sets a key on the component, runs the step under test by hand or
 * by activation or loading, and reads the label's text back. The last test does the same for the
 * app name formatter, which needs only a label.
 */
#include <gtest/gtest.h>

#include "LocalizationTestSupport.h"
#include "content/localization/AppNameStringFormatter.h"
#include "content/localization/LocalizationTypes.h"
#include "content/localization/LocalizeText.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTypes.h"

namespace {

using namespace LocTest;
using KVT::Testing::LogCapture;

// Tests give the world its content in code, as objects or as scene text, and the fixed seed keeps
// runs alike.
Engine::WorldSettings Settings() {
    Engine::WorldSettings s;
    s.resourceRoot = "no-resources";
    s.filesFolder = "no-files";
    s.randomSeed = 1;
    return s;
}

class LocalizeTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The garden text has three size tags, one more than the template used with it below, and
        // one is in capitals, so both the surplus and the case are covered.
        env.tables["DE"] =
            Table("DE", {{Raw(LocKey::KVT::CONTINUE), "Weiter"},
                         {Raw(LocKey::KVT::ROYAL_GARDEN_EVENT_GARDEN_NUMBER),
                          "<size=20>Garten</size> <SIZE=30>{0}</size> <size=40>!</size>"}});
        env.Install();
    }
    // A label with the text and a LocalizeText beside it.
    std::pair<Engine::UI::Label*, LocalizeText*> Make(std::string_view text = {}) {
        // The label's text is in place before any LocalizeText writes to it, so a test can pass in
        // a template whose size tags must survive. The returned pointers are only borrowed from
        // the world.
        Engine::Object& o = world.CreateObject("Title");
        auto& label = o.Add<Engine::UI::Label>();
        label.SetText(text);
        return {&label, &o.Add<LocalizeText>()};
    }

    // The log comes first and so is destroyed last: it still captures while the world, and then
    // the environment, are taken down.
    LogCapture log{LogCapture::ErrorText::WithoutPrefix};
    LocEnvironment env;
    Engine::World world{Settings()};
};

TEST_F(LocalizeTextTest, ShowsItsKeyInTheLanguageOrInEnglishWithTheCaseChange) {
    auto [label, loc] = Make();
    loc->localizeId = Raw(LocKey::KVT::CONTINUE);
    // localizeId is only the stored number; this step turns it into the typed key, here kvtId,
    // that Apply looks up.
    loc->OnAfterDeserialize();
    loc->Apply();
    EXPECT_EQ(label->GetText(), "Continue");
    KVTLocalization::SetLanguage("DE", false);
    loc->stringMod = LocalizeText::StringModification::ToUpper;
    loc->Apply();
    EXPECT_EQ(label->GetText(), "WEITER");
    // The language is still DE here, so the English text shows that the flag wins over it, and the
    // case change still applies.
    loc->alwaysUseEnglish = true;
    loc->stringMod = LocalizeText::StringModification::ToLower;
    loc->Apply();
    EXPECT_EQ(label->GetText(), "continue");
}

// The language handlers: before a change the keyed text goes (not one that
// code set, nor a label without a key), after it the new language's text.
TEST_F(LocalizeTextTest, TheLanguageHandlersClearTheTextThenWriteTheNewLanguage) {
    struct Case {
        bool keyed, setInCode;
        const char* during;
        const char* after;
    };
    // The second case differs only during the change: text set in code stays "Continue" until
    // OnLanguageChanged, which then writes "Weiter" as for the first. Without a key, "Mine"
    // outlives both handlers.
    for (const Case c : {Case{true, false, "", "Weiter"}, Case{true, true, "Continue", "Weiter"},
                         Case{false, false, "Mine", "Mine"}}) {
        SCOPED_TRACE(testing::Message() << c.keyed << c.setInCode);
        // The service starts anew for each case; otherwise the DE set by the case before would
        // remain and the second could not begin with "Continue".
        env.Install();
        auto [label, loc] = Make("Mine");
        loc->isSetInCode = c.setInCode;
        if (c.keyed) {
            loc->localizeId = Raw(LocKey::KVT::CONTINUE);
            loc->OnAfterDeserialize();
            loc->Apply();
        }
        loc->OnLanguageWillChange();
        EXPECT_EQ(label->GetText(), c.during);
        KVTLocalization::SetLanguage("DE", false);
        loc->OnLanguageChanged();
        EXPECT_EQ(label->GetText(), c.after);
    }
}

TEST_F(LocalizeTextTest, OverrideWithCardGameLocStringFillsItsArguments) {
    auto [label, loc] = Make();
    loc->SetOverrideId(LocString::FromSerialized(Raw(LocKey::TBX::TBX_SPECIAL_OPPONENT_X_OF_Y)),
                       {"Hat", "3"});
    EXPECT_TRUE(loc->HasValidKey());
    EXPECT_EQ(label->GetText(), "Hat: win 3 games");
    // A new key given while the override is in force shows only after RevertOverride, which also
    // drops the arguments.
    loc->localizeId = Raw(LocKey::Game::JOKER);
    loc->OnAfterDeserialize();
    EXPECT_EQ(loc->gameId, LocKey::Game::JOKER);
    loc->RevertOverride();
    EXPECT_FALSE(loc->isOverriden);
    EXPECT_TRUE(loc->overrideParams.empty());
    EXPECT_EQ(label->GetText(), "Joker");
}

// Tags are paired by position: 20 becomes 65%, the capital SIZE=30 becomes size=50%, and the
// third, with no partner in the template, keeps its 40.
TEST_F(LocalizeTextTest, TranslationKeepsTheTemplateSizesForAsManyTagsAsItHad) {
    KVTLocalization::SetLanguage("DE", false);
    auto [label, loc] = Make("<size=65%>Garden</size> <size=50%>{0}</size>");
    loc->SetOverrideId(LocKey::KVT::ROYAL_GARDEN_EVENT_GARDEN_NUMBER, {"2"});
    EXPECT_EQ(label->GetText(), "<size=65%>Garten</size> <size=50%>2</size> <size=40>!</size>");
    ASSERT_TRUE(loc->origSizeTags);
    EXPECT_EQ(loc->origSizeTags->size(), 2u);
}

TEST_F(LocalizeTextTest, SizeTagRule) {
    // A found tag runs up to its closing bracket but leaves the bracket out, and keeps the case it
    // was written in.
    EXPECT_EQ(LocalizeText::FindSizeTags("a<size=1>b<Size=2>c"),
              (std::vector<std::string>{"<size=1", "<Size=2"}));
    EXPECT_EQ(LocalizeText::ReplaceSizeTags("<size=9>x<size=8>y", {"<size=1"}),
              "<size=1>x<size=8>y");
    EXPECT_EQ(LocalizeText::ReplaceSizeTags("<size=9", {"<size=1"}), "<size=1");  // no terminator
    EXPECT_EQ(LocalizeText::ReplaceSizeTags("plain", {"<size=1"}), "plain");
}

TEST_F(LocalizeTextTest, ActivationAppliesOnlyLabelsNotSetInCode) {
    Engine::Object& o = world.CreateObject("Inactive");
    // The object is inactive before the component is added, so nothing can be written until the
    // key and the flag are set.
    o.SetActive(false);
    auto& label = o.Add<Engine::UI::Label>();
    auto& loc = o.Add<LocalizeText>();
    loc.localizeId = Raw(LocKey::KVT::CONTINUE);
    loc.OnAfterDeserialize();
    loc.isSetInCode = true;
    o.SetActive(true);
    EXPECT_EQ(label.GetText(), "");
    o.SetActive(false);
    loc.isSetInCode = false;
    o.SetActive(true);
    EXPECT_EQ(label.GetText(), "Continue");
}

TEST_F(LocalizeTextTest, WithoutLabelWarnsAndLeavesTheObjectAlone) {
    Engine::Object& o = world.CreateObject("Bare");
    auto& loc = o.Add<LocalizeText>();
    std::vector<std::string> warnings;
    const auto id = KVT::Common::KVTLogger::AddWarningListener(
        [&](const std::string& w) { warnings.push_back(w); });
    // The object has no Label, so the override has nowhere to go; exactly one warning must name
    // the object.
    loc.SetOverrideId(LocKey::KVT::CONTINUE);
    // The listener holds a reference to the local vector, so it goes before the ASSERT, which may
    // leave the test early.
    KVT::Common::KVTLogger::RemoveWarningListener(id);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Bare"), std::string::npos);
}

TEST_F(LocalizeTextTest, SerialisationKeepsTheFirstKey) {
    auto [label, loc] = Make();
    loc->tbxId = LocKey::TBX::PLAY_AGAIN;
    loc->OnBeforeSerialize();
    EXPECT_EQ(loc->localizeId, Raw(LocKey::TBX::PLAY_AGAIN));
    loc->localizeId = 99;  // not a key of any set
    // The tbxId set above must not survive an unknown number, or HasValidKey would still be true.
    loc->OnAfterDeserialize();
    EXPECT_FALSE(loc->HasValidKey());
}

}  // namespace

namespace {

TEST_F(LocalizeTextTest, ReadFromSceneDataItShowsItsKey) {
    // The loader finds "Label" and "LocalizeText" by name, so both sets of types are registered
    // before the load.
    Engine::UI::RegisterUiTypes(world);
    RegisterLocalizationTypes(world);
    const std::string doc =
        R"({"objects":[{"name":"Title","components":[{"type":"Label","text":"x"},)"
        R"({"type":"LocalizeText","stringMod":1,"localizeId":)" +
        std::to_string(Raw(LocKey::KVT::CONTINUE)) + "}]}]}";
    Engine::Scene& scene =
        world.LoadSceneFromText(doc, "title.json", Engine::SceneLoadMode::Single);
    Engine::Object* title = scene.FindRoot("Title");
    ASSERT_NE(title, nullptr);
    // No OnAfterDeserialize or Apply is called here: loading alone must resolve the number and
    // replace "x", with stringMod 1 giving capitals.
    EXPECT_EQ(title->Find<LocalizeText>()->kvtId, LocKey::KVT::CONTINUE);
    EXPECT_EQ(title->Find<Engine::UI::Label>()->GetText(), "CONTINUE");
}

}  // namespace

namespace {

TEST_F(LocalizeTextTest, TheAppNameFillsItsPlaceholderInTheCurrentLanguage) {
    using KVT::Content::AppNameStringFormatter;
    env.tables["DE"] = Table(
        "DE", {{Raw(LocKey::KVT::CONTINUE), "Weiter"}, {Raw(LocKey::Game::APPTITLE), "Rommé"}});
    // Installed again so that a fresh service reads the table with the app title instead of the
    // one from SetUp.
    env.Install();
    auto [label, loc] = Make();
    AppNameStringFormatter::SetFormatedString(*label, "Like {0}? Rate it!");
    EXPECT_EQ(label->GetText(), "Like Rummy? Rate it!");
    KVTLocalization::SetLanguage("DE", false);
    AppNameStringFormatter::SetFormatedStringWithAppName(*label, "{0} – gefällt es dir?");
    EXPECT_EQ(label->GetText(), "Rommé – gefällt es dir?");
    // A placeholder past the one argument is reported and the text kept.
    AppNameStringFormatter::SetFormatedString(*label, "{0} and {1}");
    EXPECT_EQ(label->GetText(), "{0} and {1}");
    EXPECT_FALSE(log.errors.empty());
}

}  // namespace
