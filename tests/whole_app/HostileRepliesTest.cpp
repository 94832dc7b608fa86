// The app's real services (the server clock's) against a hostile server on the loopback address:
// a 20 MB body, a Content-Length that lies, a body dripped a byte a second, a
// redirect to a file or to a link-local address. The app plays on, follows
// no redirect, and logs each kind of failure once per service and run at the
// warning level with the service's name, never the reply's body. The runs
// wait for the replies frame by frame, as scripted runs do: the drip's
// reply holds no frame longer than the host's bounded wait.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/whole_app/HostileHttpServer.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::HostileHttpServer;
using PlayAppTest::PlayAppProcess;
using PlayAppTest::ReadAll;

namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(HostileReplies, EachKindOfHostileReplyIsSurvivedAndLoggedOnceWithTheServicesName) {
    struct Case {
        HostileHttpServer::Mode mode;
        const char* name;
        const char* kind;  // the logged kind; none for a drip cut by the run's end
    } cases[] = {
        {HostileHttpServer::Mode::HugeBody, "a 20 MB body", "reply too large"},
        {HostileHttpServer::Mode::LyingLength, "a lying length", "transfer failed"},
        {HostileHttpServer::Mode::RedirectToFile, "a redirect to a file",
         "a redirect, not followed"},
        {HostileHttpServer::Mode::RedirectToLinkLocal, "a redirect to a link-local address",
         "a redirect, not followed"},
        {HostileHttpServer::Mode::Drip, "a drip", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostileHttpServer server(c.mode);
        const fs::path data =
            fs::temp_directory_path() / ("rummy-hostile-" + std::to_string(::getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / "app-configuration.txt")
            << "SaveStoreCipherKey = 0123456789abcdef\n"
            << "ServerTimeUrl = " << server.BaseUrl() << "/time\n";
        const std::string errors = data.string() + "-stderr.txt";
        PlayAppProcess app(
            {"--headless", "--size", "320x180", "--data-dir", data.string(), "--seed", "5",
             "--auto-person", "--bot-delay", "0", "--wait-for-replies", "--frames", "900"},
            errors);
        const auto start = std::chrono::steady_clock::now();
        app.ReadUntil([](const std::string&) { return false; }, std::chrono::seconds(90));
        // The request's own time-out (30 s) would end a held run later.
        const bool finished = std::chrono::steady_clock::now() - start < std::chrono::seconds(25);
        EXPECT_TRUE(finished) << "the app is held by the server";
        if (!finished) app.Kill();
        EXPECT_EQ(app.Wait(), finished ? 0 : -1);
        EXPECT_GT(server.requests(), 0) << "the service was never asked";
        const std::string log = ReadAll(data / "crash_reports.log");
        if (c.kind) {
            EXPECT_EQ(Count(log, std::string(" failed: ") + c.kind), 1) << log;
        } else {
            EXPECT_NE(log.find("frames no longer wait for them"), std::string::npos) << log;
        }
        // Nothing of the replies in the log, and no line for each retry.
        EXPECT_EQ(log.find("{\"token\""), std::string::npos);
        EXPECT_LE(Count(log, "[Warning] The service " + server.BaseUrl() + "/time failed"), 1)
            << log;
        if (!HasFailure()) {
            fs::remove_all(data);
            fs::remove(errors);
        }
    }
}
