// The older consent flow's four popups on their twelve templates: the English
// texts each shows, the parts the CCPA consent hides, the backdrop picture,
// the buttons' actions, and the links of the body under a tap (inside the
// scrolling area only; never while the CCPA consent's variant A is on).
// RUMMY_POPUP_SHOTS=<folder> writes a picture of each template.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiServices.h"
#include "ui/controls/privacy/KVTUserDataRightsConsentPopups_Legacy.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

// The transparent comparison lets find take a string_view without building a string. In the texts,
// {0} is the place for the app title.
const std::map<std::string, std::string, std::less<>>& EnglishTexts() {
    static const std::map<std::string, std::string, std::less<>> texts = {
        {"GDPR_CONSENT_TITLE", "Your Privacy Matters"},
        {"GDPR_CONSENT_BODY",
         "{0} uses your data. Please review our <link=\"TOS\"><u>Terms of Service</u></link> and "
         "<link=\"PP\"><u>Privacy Policy</u></link> and accept them to continue."},
        {"GDPR_CONSENT_REVOKED_BODY",
         "You have withdrawn your consent. Read our <link=\"PP\"><u>Privacy Policy</u></link>."},
        {"CCPA_CONSENT_REVOKED_TITLE", "Opt-Out Confirmed"},
        {"CCPA_CONSENT_REVOKED_BODY", "We will no longer sell or share your personal information."},
        {"CCPA_NEW_DISCLOSURE_BODY_B",
         "{0} uses data to show ads, as our <link=\"TOS\"><u>Terms of Service</u></link> and "
         "<link=\"PP\"><u>Privacy Policy</u></link> explain. "
         "<link=\"CCPA\"><u>Do Not Sell or Share My Personal Information</u></link>"},
        {"CONSENT_OPT_OUT_BODY_OK", "You have opted out. See our <link=\"TOS\">Terms</link>."},
        {"ACCEPT", "I Agree"},
        {"CONSENT_DECLINE", "Decline"},
        {"CONSENT_BACK", "Back"},
        {"OK", "Okay"},
    };
    return texts;
}

// Records what the popups do in one string, a word and a space per action, so a single comparison
// checks the actions, their order and that nothing else ran.
struct LegacyPopups : ::testing::Test, ControlsFixture {
    explicit LegacyPopups(int w = 1080, int h = 1920) : ControlsFixture(w, h) {
        Engine::RegisterRenderTypes(world);
        fonts.AddDefaultFont();
        uiServices = Engine::UI::UiServices::Find(world);
        // Reuses the services the world may already have and installs them only when there are
        // none.
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(world);
        uiServices->fonts = &fonts;
        services.englishText = [](std::string_view key) {
            const auto it = EnglishTexts().find(key);
            // An unknown key gives an empty text, so a popup asking for a key outside the table
            // fails its text check.
            return it == EnglishTexts().end() ? std::string() : it->second;
        };
        services.appTitle = [] { return std::string("Rummy"); };
        services.openTermsOfService = [this] { log += "TOS "; };
        services.openPrivacyPolicy = [this] { log += "PP "; };
        // One plain colour, so that a single pixel of the rendered frame can prove the backdrop is
        // there.
        picture = std::make_shared<Engine::Texture>(8, 8, "loadScreenBackground");
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, Engine::Color32(20, 120, 60, 255));
    }
    // Creates the popup from its template and gives it the services. Callers must still call Init
    // and then ShowPopup before they look at its texts.
    template <typename Popup>
    Popup& Load(const std::string& path) {
        auto t = world.GetResources().Load<Engine::ObjectTemplate>("ui/consent/legacy/" + path);
        EXPECT_TRUE(t) << path;
        Engine::Object* o = world.Instantiate(*t, canvasObject);
        auto* popup = o->Find<Popup>();
        EXPECT_TRUE(popup) << path;
        popup->services = &services;
        return *popup;
    }
    // The word is captured by value because the action runs long after this call has returned.
    KVTConsentAction Note(std::string what) {
        return [this, what] { log += what + " "; };
    }
    // Runs a few frames first, then forces the canvases up to date so that the picture shows the
    // current texts. The device draws into frame, which therefore has to be created before it.
    Engine::Texture Render() {
        Steps(3);
        Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(world, out);
        return frame;
    }
    void Shoot(const std::string& name) {
        // Without the variable nothing is rendered or written, so a normal run does no extra work
        // here.
        if (const char* keep = std::getenv("RUMMY_POPUP_SHOTS"))
            Render().SavePng(std::string(keep) + "/legacy-" + name + ".png");
    }
    // A screen point of an object's rectangle at fractions (u, v) of its size.
    Engine::Vector2 ScreenPoint(const Engine::Object& o, float u, float v) const {
        // Corners 0 and 2 are the lower left and the upper right. The point lies between them by u
        // and v, and fractions outside 0 to 1 give points beyond the edge, which one test uses.
        const auto corners = Engine::UI::RectTransform::Of(o)->GetWorldCorners();
        const Engine::Vector2 a =
            Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const Engine::Vector2 b =
            Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * v};
    }
    // Where on the screen a link of the label lies; none when it is not laid out.
    std::optional<Engine::Vector2> LinkPoint(Engine::UI::Label& label, std::string_view id) {
        // Scans the label from top to bottom in a grid of 40 by 80 points and returns the first
        // one that hits the link. Two frames run first so that the text is laid out.
        Steps(2);
        auto* rect = Engine::UI::RectTransform::Of(label.GetObject());
        const Engine::Rect r = rect->GetRect();
        for (int j = 0; j < 80; ++j)
            for (int i = 0; i < 40; ++i) {
                // Uses cell centres, so no sample falls on the edge. v runs downwards from the
                // top: row 0 gives 1 - 0.5 / 80 = 0.99375.
                const float u = (i + 0.5f) / 40, v = 1 - (j + 0.5f) / 80;
                // FindLink wants a point in the label's own rectangle, not on the screen. It
                // returns a position in the list of link ids, or a negative number where there is
                // no link.
                const int link = label.FindLink({r.x + r.width * u, r.y + r.height * v});
                if (link >= 0 && label.Layout().LinkIds()[static_cast<std::size_t>(link)] == id)
                    return ScreenPoint(label.GetObject(), u, v);
            }
        return std::nullopt;
    }

    // The UI services keep only a pointer to this library. It is declared before them so that it
    // is destroyed after them.
    Engine::Text::FontLibrary fonts;
    // Held here: the world keeps its services only while someone does.
    std::shared_ptr<Engine::UI::UiServices> uiServices;
    KVTConsentPopupServices services;
    std::shared_ptr<Engine::Texture> picture;
    // Hides the log of the base fixture, which holds engine messages. In these tests the name
    // means the recorded actions.
    std::string log;
};

// One world is reused for all three screens, so each round resizes the screen, clears the recorded
// actions and destroys its popups at the end.
TEST_F(LegacyPopups, EveryTemplateShowsItsEnglishTextsAndItsButtonsRunTheirActions) {
    struct Variant {
        const char* name;
        int width, height;
    };
    for (const Variant& variant :
         {Variant{"Portrait", 1080, 1920}, Variant{"Landscape", 1920, 1080},
          Variant{"Tablet", 1536, 2048}}) {
        SCOPED_TRACE(variant.name);
        const std::string v = variant.name;
        world.GetScreen().SetSize(variant.width, variant.height);
        // Half the screen height keeps one pixel equal to one world unit after the resize, for
        // example 960 for a height of 1920.
        camera->SetOrthographicSize(static_cast<float>(variant.height) / 2);
        Steps(2);
        log.clear();
        auto& gdpr = Load<KVTUserDataRightsGDPRConsentPopup_Legacy>("GDPRConsentPopup_Legacy" + v);
        gdpr.Init(Note("accept"), Note("decline"));
        // Init leaves the popup hidden; ShowPopup is what activates it.
        EXPECT_FALSE(gdpr.GetObject().IsActiveSelf());
        gdpr.ShowPopup();
        EXPECT_EQ(gdpr.headerText.Get()->GetText(), "Your Privacy Matters");
        // A search from the back that may only match at position 0 is a test for the beginning of
        // the text. It also shows that {0} was replaced by the title.
        EXPECT_EQ(gdpr.bodyText.Get()->GetText().rfind("Rummy uses your data.", 0), 0u);
        EXPECT_EQ(gdpr.acceptButtonText.Get()->GetText(), "I Agree");
        EXPECT_EQ(gdpr.declineButtonText.Get()->GetText(), "Decline");
        Shoot("gdpr-consent-" + v);
        gdpr.acceptButton.Get()->onClick.Invoke();
        gdpr.declineButton.Get()->onClick.Invoke();
        gdpr.HidePopup();
        EXPECT_FALSE(gdpr.GetObject().IsActiveSelf());

        // The same template serves both kinds of consent, and the flag given to Init picks the
        // texts. Each kind gets an instance of its own.
        for (bool isGdpr : {true, false}) {
            auto& revoked =
                Load<KVTUserDataRightsConsentRevokedPopup_Legacy>("ConsentRevokedPopup_Legacy" + v);
            revoked.Init(Note("back"), isGdpr);
            revoked.ShowPopup();
            EXPECT_EQ(revoked.headerText.Get()->GetText(),
                      isGdpr ? "Your Privacy Matters" : "Opt-Out Confirmed");
            EXPECT_EQ(revoked.goBackButtonText.Get()->GetText(), "Back");
            if (isGdpr) Shoot("revoked-" + v);
            revoked.goBackButton.Get()->onClick.Invoke();
            world.Destroy(revoked.GetObject());
        }

        auto& ccpa = Load<KVTUserDataRightsCCPAConsentPopup_Legacy>("CCPAConsentPopup_Legacy" + v);
        ccpa.Init(Note("ccpa-accept"), Note("opt-out"), picture);
        ccpa.ShowPopup();
        EXPECT_EQ(ccpa.backgroundImage.Get()->GetTexture(), picture);
        // The links within the body text replace these two buttons, and the scrolling area
        // replaces the simple body.
        EXPECT_FALSE(ccpa.termsButton.Get()->GetObject().IsActiveSelf());
        EXPECT_FALSE(ccpa.privacyButton.Get()->GetObject().IsActiveSelf());
        EXPECT_FALSE(ccpa.simpleBodyContainer.Get()->IsActiveSelf());
        EXPECT_TRUE(ccpa.legalInfoArea.Get()->GetObject().IsActiveSelf());
        EXPECT_EQ(ccpa.acceptButtonText.Get()->GetText(), "I Agree");
        EXPECT_EQ(ccpa.bodyText.Get()->GetText().rfind("Rummy uses data", 0), 0u);
        Shoot("ccpa-consent-" + v);
        // The backdrop fills the screen's corner.
        const Engine::Texture frame = Render();
        // Four pixels in from the corner is enough to show that the picture covers the whole
        // screen and not just the popup's panel.
        EXPECT_EQ(frame.GetPixel(4, 4), Engine::Color32(20, 120, 60, 255));
        ccpa.acceptButton.Get()->onClick.Invoke();
        // Removed before the next popup is loaded, so that its full-screen backdrop cannot end up
        // in the later pictures.
        world.Destroy(ccpa.GetObject());

        auto& optOut = Load<KVTUserDataRightsOptOutPopup_Legacy>("OptOutPopup_Legacy" + v);
        optOut.Init(Note("back"), Note("opt-out-accept"), picture);
        optOut.ShowPopup();
        EXPECT_EQ(optOut.backgroundImage.Get()->GetTexture(), picture);
        EXPECT_EQ(optOut.acceptButtonText.Get()->GetText(), "Okay");
        Shoot("opt-out-" + v);
        optOut.goBackButton.Get()->onClick.Invoke();
        optOut.acceptButton.Get()->onClick.Invoke();
        // The two backs in a row come from the revoked popup's two kinds, and the last one from
        // the opt-out popup. The CCPA popup's opt-out action must not appear, as nothing here
        // triggers it.
        EXPECT_EQ(log, "accept decline back back ccpa-accept back opt-out-accept ");
        for (auto* o : {&gdpr.GetObject(), &optOut.GetObject()}) world.Destroy(*o);
        Steps(1);
    }
}

TEST_F(LegacyPopups, ATappedLinkOpensItsPageOrOptsOutAndOnlyInsideTheScrollingArea) {
    auto& ccpa = Load<KVTUserDataRightsCCPAConsentPopup_Legacy>("CCPAConsentPopup_LegacyPortrait");
    // Works without a backdrop picture too; this test is only about the links.
    ccpa.Init(Note("accept"), Note("opt-out"), nullptr);
    ccpa.ShowPopup();
    Engine::UI::Label& body = *ccpa.bodyText.Get();
    // All three points are found before the first tap, while the text is in its original place.
    const auto tos = LinkPoint(body, "TOS");
    const auto pp = LinkPoint(body, "PP");
    const auto optOut = LinkPoint(body, "CCPA");
    ASSERT_TRUE(tos && pp && optOut);
    for (auto point : {*tos, *pp, *optOut}) ccpa.HandleTextLinkTouch(point);
    EXPECT_EQ(log, "TOS PP opt-out ");

    // Outside the viewport (the text scrolled up under the mask's top edge)
    // a link does nothing.
    log.clear();
    // 1.02 lies 2 percent of the area's height above its upper edge, just outside the viewport.
    const Engine::Vector2 aboveViewport =
        ScreenPoint(ccpa.legalInfoArea.Get()->GetObject(), 0.5f, 1.02f);
    auto* content = Engine::UI::RectTransform::Of(body.GetObject());
    // Moves the text straight up until the link reaches that point. The tap gets the same shift,
    // so it follows the link and only the viewport can be the reason for ignoring it.
    const Engine::Vector2 shift(0, aboveViewport.y - tos->y);
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    Steps(1);
    ccpa.HandleTextLinkTouch(*tos + shift);
    EXPECT_EQ(log, "");
    // Moves the text back, because the next check taps a point that was measured before the shift.
    content->SetAnchoredPosition(content->AnchoredPosition() - shift);

    // Variant A takes no clicks.
    ccpa.useVariantA = true;
    // This very point triggered the opt-out earlier, so the empty record is due to the variant
    // alone.
    ccpa.HandleTextLinkTouch(*optOut);
    EXPECT_EQ(log, "");
    ccpa.useVariantA = false;

    // The revoked popup has no scrolling area: its body text answers.
    auto& revoked =
        Load<KVTUserDataRightsConsentRevokedPopup_Legacy>("ConsentRevokedPopup_LegacyPortrait");
    // An empty action, to show further down that pressing the button without one does nothing. The
    // flag picks the GDPR body, which contains the privacy link looked for here.
    revoked.Init({}, true);
    ccpa.HidePopup();
    revoked.ShowPopup();
    const auto revokedPp = LinkPoint(*revoked.bodyText.Get(), "PP");
    ASSERT_TRUE(revokedPp);
    revoked.HandleTextLinkTouch(*revokedPp);
    // A press on no link, and the go-back button without an action.
    revoked.HandleTextLinkTouch(ScreenPoint(revoked.GetObject(), 0.02f, 0.02f));
    revoked.goBackButton.Get()->onClick.Invoke();
    // The record was last cleared before the viewport check, so this also confirms that nothing
    // but the privacy link has answered since.
    EXPECT_EQ(log, "PP ");
}

}  // namespace
}  // namespace ControlsTest
