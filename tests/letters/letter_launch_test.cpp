#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "letter_test_platform.h"
#include "letters/letter_recognition.h"

namespace velmor {
namespace {

using Kinds = std::vector<std::string>;

struct LaunchTest : ::testing::Test {
    void launch(std::optional<std::string> text) {
        VLLaunchLetterApplication(sim.platform, text);
        launchedBeforeQueueRan = sim.recordedKinds();
        sim.platform.runUntilIdle();
    }
    testing::LetterTestPlatform sim;
    Kinds launchedBeforeQueueRan;
};

TEST_F(LaunchTest, WebAddressesOpenOnTheMainQueue) {
    launch("HTTPS://EXAMPLE.COM/");
    EXPECT_TRUE(launchedBeforeQueueRan.empty());
    ASSERT_EQ(sim.recordedKinds(), Kinds{"open-url"});
    EXPECT_EQ(sim.platform.records()[0].fields.at("url"), Value("HTTPS://EXAMPLE.COM/"));

    sim.platform.setOpenURLSucceeds(false);
    launch("https://example.org/ \n");
    launch("https://user:secret@example.com/");
    EXPECT_EQ(sim.recordedKinds(), (Kinds{"open-url", "open-url"}));
    EXPECT_EQ(sim.logMessages(),
              (Kinds{"studio=URL_OPEN accepted=YES url=HTTPS://EXAMPLE.COM/",
                     "studio=URL_OPEN accepted=NO url=https://example.org/",
                     "studio=URL_OPEN rejected invalid_url=https://user:secret@example.com/"}));
}

TEST_F(LaunchTest, ApplicationsOpenAndComeForward) {
    sim.platform.installApplication("/System/Applications/Music.app", "com.apple.Music");
    launch("/System/Applications/Music.app");
    EXPECT_TRUE(launchedBeforeQueueRan.empty());
    EXPECT_EQ(sim.recordedKinds(), Kinds{"open-file"});

    sim.platform.clearRecords();
    sim.platform.addRunningApplication("com.apple.Music", 412, true);
    launch("/System/Applications/Music.app");
    EXPECT_EQ(sim.recordedKinds(), (Kinds{"open-file", "unhide", "activate"}));
    EXPECT_EQ(sim.platform.records()[2].fields.at("options"), Value::integer(3));
    EXPECT_EQ(sim.platform.records()[2].fields.at("pid"), Value::integer(412));

    sim.platform.clearRecords();
    launch("");
    launch(std::nullopt);
    EXPECT_TRUE(sim.recordedKinds().empty());
    EXPECT_TRUE(sim.logMessages().empty());
}

TEST_F(LaunchTest, OnlyApplicationBundlesAreOpened) {
    const std::filesystem::path script = sim.home.path() / "Desktop/run-me.command";
    std::ofstream(script) << "#!/bin/sh\n";
    const std::filesystem::path folder = sim.home.path() / "Tools";
    const std::filesystem::path fakeBundle = sim.home.path() / "Fake.app";
    std::filesystem::create_directory(folder);
    std::ofstream(fakeBundle) << "not a folder";
    const std::filesystem::path realBundle = sim.home.path() / "Real.app";
    std::filesystem::create_directory(realBundle);

    for (const auto& path : {script, folder, fakeBundle}) {
        launch(path.string());
    }
    launch("/Applications/Deleted.app");
    launch(realBundle.string() + "/");
    EXPECT_EQ(sim.recordedKinds(), Kinds{"open-file"});
    EXPECT_EQ(sim.logMessages(),
              (Kinds{"studio=ALPHABET error=not_app path=" + script.string(),
                     "studio=ALPHABET error=not_app path=" + folder.string(),
                     "studio=ALPHABET error=not_app path=" + fakeBundle.string(),
                     "studio=ALPHABET error=missing_app path=/Applications/Deleted.app"}));
}

}  // namespace
}  // namespace velmor
