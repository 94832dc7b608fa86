// The custom-image pick through the handler and the plug-in's logic: the
// plug-in is asked with the title, the size limit and the output name; its
// answers (from any thread) load the preview and hand it on once, with the
// loading indicator up meanwhile; failures of every kind reach the failure
// callback; the crops save through the logic; an unsupported platform
// refuses everything.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"
#include "foundations/dispatch/KVTThreadManager.h"
#include "meta/photos/KVTAndroidImagePickerLogic.h"
#include "meta/photos/KVTImagePickerHandler.h"

namespace fs = std::filesystem;
using namespace KVT::Photos;

namespace {

// Stands in for the platform's picker. Show only notes its arguments and gives no answer, so a
// pick stays open until the test answers it through the logic.
struct RecordingPlugin : KVTIImagePickerPlugin {
    struct Call {
        std::string title;
        std::int32_t maxSize;
        std::string outputName;
    };
    std::vector<Call> shows;
    void Show(const std::string& title, std::int32_t maxSize,
              const std::string& outputName) override {
        shows.push_back({title, maxSize, outputName});
    }
};

// Sets up the handler's static state for one test and clears it again. Only one fixture may live
// at a time: a second one in the same process would use the same folder and replace the services
// and the logic of the first.
struct PickFixture {
    fs::path folder = fs::temp_directory_path() / ("image-picker-" + std::to_string(::getpid()));
    KVT::Common::KVTThreadManager mainThread;
    RecordingPlugin plugin;
    // Not owned: the handler owns the logic, and this pointer is good only while the handler keeps
    // it.
    KVTAndroidImagePickerLogic* logic = nullptr;
    std::vector<std::string> loading, events;
    std::vector<KVTImagePickerResults> loaded;

    PickFixture() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        KVTImagePickerHandler::Reset();
        KVTImagePickerHandlerServices s;
        s.startLoading = [this] {
            loading.push_back("start");
            // An arbitrary id, which has to come back in stopLoading; the tests look for it as
            // "stop 7".
            return 7u;
        };
        s.stopLoading = [this](std::uint32_t id) {
            loading.push_back("stop " + std::to_string(id));
        };
        s.filesFolder = folder;
        // Above the handler's own limit of 4096, so that the size the plug-in is asked for shows
        // which of the two limits won.
        s.maxTextureSize = 8192;
        KVTImagePickerHandler::SetServices(s);
        auto owned = std::make_unique<KVTAndroidImagePickerLogic>(plugin, folder, [] {
            return std::pair<int, int>{64, 32};
        });
        // The pointer is taken before the move, since `owned` is empty afterwards.
        logic = owned.get();
        KVTImagePickerHandler::SetImagePickerLogic(std::move(owned));
        // The preview file is real, because with no downloadImage set the handler reads it from
        // the disk. Its width of 8 is how a test recognises it.
        Engine::Texture picture(8, 4);
        picture.Fill({10, 200, 30, 255});
        picture.SavePng(folder / "preview.png");
    }
    ~PickFixture() {
        // The services capture this fixture and the logic was built on its plug-in. The
        // destructor's body runs before the members are destroyed, so the handler lets go of them
        // while they still exist.
        KVTImagePickerHandler::Reset();
        fs::remove_all(folder);
    }
    void Pick() {
        KVTImagePickerHandler::PickImage(
            "Choose a picture",
            [this](const KVTImagePickerResults& r) {
                // The copy shares the texture, so this list acts as the screen that still shows
                // the picture.
                loaded.push_back(r);
                events.push_back("loaded");
            },
            [this](const std::string& message) { events.push_back("failed " + message); },
            [this] { events.push_back("permission"); });
    }
    std::string Address(const std::string& name) const {
        return KVTImagePickerHandler::FileAddress((folder / name).string());
    }
};

TEST(ImagePickerHandler, APickShowsThePickerLoadsThePreviewAndHandsItOnOnce) {
    PickFixture fx;
    fx.Pick();
    ASSERT_EQ(fx.plugin.shows.size(), 1u);
    EXPECT_EQ(fx.plugin.shows[0].title, "Choose a picture");
    EXPECT_EQ(fx.plugin.shows[0].maxSize, 4096) << "never above the handler's limit";
    EXPECT_EQ(fx.plugin.shows[0].outputName, "temp_raw_image.png");
    EXPECT_EQ(fx.loading, std::vector<std::string>{"start"});

    // The plug-in's answer comes from another thread and waits for the main one.
    std::thread([&] {
        // The join ends the worker before the events are checked, so an empty list means that the
        // answer is waiting in the queue, not that the thread is slow. DoUpdate on the main thread
        // then runs it.
        EXPECT_TRUE(KVTImagePickerHandler::ForwardPickerSuccess(
            *fx.logic,
            (fx.folder / "source.png").string() + ",-," + (fx.folder / "preview.png").string()));
    }).join();
    EXPECT_TRUE(fx.events.empty());
    fx.mainThread.DoUpdate({0, 0});
    ASSERT_EQ(fx.events, std::vector<std::string>{"loaded"});
    EXPECT_EQ(fx.loading, (std::vector<std::string>{"start", "stop 7"}));
    const KVTImagePickerResults& r = fx.loaded[0];
    EXPECT_EQ(r.pickedFiles.originalFileName, fx.Address("source.png"));
    EXPECT_EQ(r.pickedFiles.previewFileName, fx.Address("preview.png"));
    ASSERT_NE(r.previewTexture, nullptr);
    EXPECT_EQ(r.previewTexture->Width(), 8);
    EXPECT_EQ(KVTImagePickerHandler::lastLoadedImage(), r.previewTexture);

    // A second answer for the ended pick reaches no callback.
    fx.logic->OnImagePicked(fx.Address("source.png"), fx.Address("preview.png"));
    fx.logic->OnImagePickerFailed("late");
    EXPECT_EQ(fx.events.size(), 1u);

    // A new pick keeps the shown picture alive; the clean-up drops only the
    // handler's reference. (`r` is not used past the next result: that result
    // moves the list it points into.)
    std::weak_ptr<Engine::Texture> first = r.previewTexture;
    fx.Pick();
    // Given on the main thread, the answer is handled at once and needs no DoUpdate.
    fx.logic->OnImagePicked(fx.Address("source.png"), fx.Address("preview.png"));
    EXPECT_EQ(fx.events.size(), 2u);
    // The first picture is still held by `loaded`, so lock() gives a real texture here and the
    // comparison is not made against null.
    EXPECT_NE(KVTImagePickerHandler::lastLoadedImage(), first.lock());
    EXPECT_FALSE(first.expired()) << "the first screen still shows its picture";
    std::weak_ptr<Engine::Texture> second = KVTImagePickerHandler::lastLoadedImage();
    // This drops the last reference to the first picture. The second is still held by the handler
    // until the clean-up on the next line, after which both have expired.
    fx.loaded.clear();
    KVTImagePickerHandler::CleanupLastLoadedImage();
    EXPECT_EQ(KVTImagePickerHandler::lastLoadedImage(), nullptr);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
}

// Runs one fresh pick per case and answers it in a different wrong way. Each must give exactly one
// failure event, end with the indicator down and leave no picture behind.
TEST(ImagePickerHandler, EveryFailureReachesTheFailureCallbackWithTheIndicatorDown) {
    struct Case {
        const char* what;
        std::function<void(PickFixture&)> answer;
        std::string expected;
    };
    const Case cases[] = {
        {"the plug-in fails", [](PickFixture& f) { f.logic->OnImagePickerFailed("Cancelled"); },
         "failed Cancelled"},
        {"no preview", [](PickFixture& f) { f.logic->OnImagePicked(f.Address("source.png"), ""); },
         "failed No image selected!"},
        {"a preview outside the files folder",
         [](PickFixture& f) {
             // The address starts with the folder's own path, so comparing the text alone would
             // accept it; only resolving the ".." shows that it leads to the parent folder.
             f.logic->OnImagePicked(
                 f.Address("source.png"),
                 KVTImagePickerHandler::FileAddress((f.folder / ".." / "elsewhere.png").string()));
         },
         "failed The picked picture is outside the app's files folder."},
        {"a missing preview",
         [](PickFixture& f) {
             f.logic->OnImagePicked(f.Address("source.png"), f.Address("missing.png"));
         },
         ""},
    };
    for (const Case& c : cases) {
        PickFixture fx;
        fx.Pick();
        c.answer(fx);
        ASSERT_EQ(fx.events.size(), 1u) << c.what;
        // An empty expectation means that the message comes from reading the file, so only its
        // "failed " prefix is checked.
        if (!c.expected.empty())
            EXPECT_EQ(fx.events[0], c.expected) << c.what;
        else
            EXPECT_TRUE(fx.events[0].starts_with("failed ")) << c.what << ": " << fx.events[0];
        EXPECT_EQ(fx.loading.back(), "stop 7") << c.what;
        EXPECT_EQ(KVTImagePickerHandler::lastLoadedImage(), nullptr) << c.what;
    }
    // A malformed success text reaches the logic not at all.
    PickFixture fx;
    // A pick is left open so that a malformed text that did get through would show up as an event.
    // The two texts hold one path and three, where exactly two are needed.
    fx.Pick();
    EXPECT_FALSE(KVTImagePickerHandler::ForwardPickerSuccess(*fx.logic, "only-one-path"));
    EXPECT_FALSE(KVTImagePickerHandler::ForwardPickerSuccess(*fx.logic, "a,-,b,-,c"));
    EXPECT_TRUE(fx.events.empty());
}

TEST(ImagePickerHandler, CropsSaveThroughTheLogicBehindTheLoadingIndicator) {
    PickFixture fx;
    auto picture = std::make_shared<Engine::Texture>(40, 20);
    picture->Fill({200, 20, 20, 255});
    const KVTImagePickerCropParams params(picture, fx.Address("source.png"),
                                          KVTImagePickerCropTransformation{});
    std::vector<bool> results;
    KVTImagePickerHandler::CropAndSaveCustomCardBack(params,
                                                     [&](bool ok) { results.push_back(ok); });
    KVTImagePickerHandler::CropAndSaveCustomBackground(params,
                                                       [&](bool ok) { results.push_back(ok); });
    // Both results are in without a DoUpdate: here the crops finish and report before the calls
    // return.
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    // Each crop raises and lowers the indicator itself, so two crops give two complete pairs.
    EXPECT_EQ(fx.loading, (std::vector<std::string>{"start", "stop 7", "start", "stop 7"}));
    EXPECT_TRUE(fs::exists(fx.folder / "CustomBack.png"));
    EXPECT_TRUE(fs::exists(fx.folder / "CustomBackground_ls.jpg"));
    EXPECT_TRUE(fs::exists(fx.folder / "CustomBackground_por_thumb.jpg"));
    KVTImagePickerHandler::DeleteCustomImages();
    EXPECT_FALSE(fs::exists(fx.folder / "CustomBack.png"));
    EXPECT_FALSE(fs::exists(fx.folder / "CustomBackground_ls.jpg"));
    EXPECT_TRUE(fs::exists(fx.folder / "preview.png")) << "only the custom pictures go";
}

TEST(ImagePickerHandler, AnUnsupportedPlatformRefusesPicksAndCrops) {
    PickFixture fx;
    // This replaces the fixture's logic, so fx.logic must not be used from here on.
    KVTImagePickerHandler::SetImagePickerLogic(std::make_unique<KVTUnsupportedImagePickerLogic>());
    fx.Pick();
    // The refusal arrives during the PickImage call itself, and the indicator that was raised for
    // the pick is still taken down.
    EXPECT_EQ(fx.events, std::vector<std::string>{"failed Unsupported platform!"});
    EXPECT_EQ(fx.loading, (std::vector<std::string>{"start", "stop 7"}));
    // Starts as true, so a false afterwards proves that the callback ran and was told of the
    // refusal. The crop carries neither a picture nor a source, as the refusal needs neither.
    bool created = true;
    KVTImagePickerHandler::CropAndSaveCustomCardBack(
        KVTImagePickerCropParams(nullptr, "", KVTImagePickerCropTransformation{}),
        [&](bool ok) { created = ok; });
    EXPECT_FALSE(created);
}

}  // namespace

// The preview goes through the services' image loader at its file address,
// asked for a texture on the graphics side only; a loader that answers
// later for a pick that has ended since reaches no callback.
TEST(ImagePickerHandler, ThePreviewLoadsThroughTheImageLoaderAndALateAnswerIsDropped) {
    PickFixture fx;
    struct Request {
        std::string address;
        bool nonReadable;
        KVTImagePickerHandlerServices::ImageLoaded onLoaded;
    };
    std::vector<Request> requests;
    KVTImagePickerHandlerServices s;
    s.startLoading = [] { return 3u; };
    s.stopLoading = [&fx](std::uint32_t) { fx.loading.push_back("stop"); };
    s.filesFolder = fx.folder;
    s.downloadImage = [&requests](const std::string& address,
                                  KVTImagePickerHandlerServices::ImageLoaded onLoaded,
                                  bool nonReadable) {
        // Keeping the callback lets the test decide when, and for which pick, the loader answers.
        requests.push_back({address, nonReadable, std::move(onLoaded)});
    };
    // Replaces the fixture's services as a whole, while its logic and plug-in stay in use.
    KVTImagePickerHandler::SetServices(s);

    fx.Pick();
    fx.logic->OnImagePicked(fx.Address("source.png"), fx.Address("preview.png"));
    fx.mainThread.DoUpdate({0, 0});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].address, fx.Address("preview.png"));
    EXPECT_TRUE(requests[0].nonReadable);
    EXPECT_TRUE(fx.events.empty()) << "nothing until the loader answers";
    auto picture = Engine::Texture::LoadFile(fx.folder / "preview.png");
    // The texture was loaded by the test itself, so the pointer comparison below shows that the
    // handler passes on the loader's object and not a copy.
    requests[0].onLoaded(picture, "");
    ASSERT_EQ(fx.events, std::vector<std::string>{"loaded"});
    EXPECT_EQ(fx.loaded[0].previewTexture, picture);

    // A failed load fails the pick with the loader's message.
    fx.Pick();
    fx.logic->OnImagePicked(fx.Address("source.png"), fx.Address("preview.png"));
    fx.mainThread.DoUpdate({0, 0});
    ASSERT_EQ(requests.size(), 2u);
    requests[1].onLoaded(nullptr, "not a picture");
    EXPECT_EQ(fx.events.back(), "failed not a picture");

    // The answer for a pick that a newer pick replaced reaches no callback.
    fx.Pick();
    fx.logic->OnImagePicked(fx.Address("source.png"), fx.Address("preview.png"));
    fx.mainThread.DoUpdate({0, 0});
    ASSERT_EQ(requests.size(), 3u);
    // The third pick's load is still open when this newer pick takes its place. The events are
    // counted only after that, so the comparison covers nothing but the late answer.
    fx.Pick();
    const auto before = fx.events.size();
    // The late answer carries a good picture and no error, so it can only be dropped because its
    // pick has ended.
    requests[2].onLoaded(picture, "");
    EXPECT_EQ(fx.events.size(), before);
}
