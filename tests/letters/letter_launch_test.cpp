#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "letter_test_platform.h"
#include "letters/letter_recognition.h"
#include "letters/letter_store.h"
#include "platform/in_memory_user_defaults.h"

namespace velmor {
namespace {

using Texts = std::vector<std::string>;

TEST(LetterAction, DefaultsOfAAndM) {
    testing::LetterTestPlatform sim;
    auto& platform = sim.platform;
    auto& defaults = platform.defaults();
    EXPECT_EQ(VLLetterActionKey("Q"), "VLStudioLetterApplication_Q");
    EXPECT_EQ(VLLetterAction(platform, "M"), "/System/Applications/Music.app");
    EXPECT_FALSE(VLLetterAction(platform, "B"));
    defaults.setString(VLLetterActionKey("A"), "");
    defaults.setString(VLLetterActionKey("B"), "");
    EXPECT_EQ(VLLetterAction(platform, "A"), kLetterADefaultWebAddress);
    EXPECT_EQ(VLLetterAction(platform, "B"), "");
    defaults.setString(VLLetterActionKey("A"), "/Applications/Safari.app");
    EXPECT_EQ(VLLetterAction(platform, "A"), "/Applications/Safari.app");
}

struct LaunchTest : ::testing::Test {
    void launch(std::optional<std::string> text) {
        VLLaunchLetterApplication(sim.platform, text);
        EXPECT_EQ(sim.platform.records().size(), recordsBefore);  // only from the main queue
        sim.platform.runUntilIdle();
        recordsBefore = sim.platform.records().size();
    }
    testing::LetterTestPlatform sim;
    std::size_t recordsBefore = 0;
};

TEST_F(LaunchTest, WebAddressesAndApplicationsOpen) {
    launch("HTTPS://EXAMPLE.COM/");
    ASSERT_EQ(sim.recordedKinds(), Texts{"open-url"});
    EXPECT_EQ(sim.platform.records()[0].fields.at("url"), Value("HTTPS://EXAMPLE.COM/"));
    sim.platform.setOpenURLSucceeds(false);
    launch("https://example.org/ \n");
    launch("https://user:secret@example.com/");
    EXPECT_EQ(sim.logMessages(),
              (Texts{"studio=URL_OPEN accepted=YES url=HTTPS://EXAMPLE.COM/",
                     "studio=URL_OPEN accepted=NO url=https://example.org/",
                     "studio=URL_OPEN rejected invalid_url=https://user:secret@example.com/"}));

    sim.platform.clearRecords();
    recordsBefore = 0;
    sim.platform.installApplication("/System/Applications/Music.app", "com.apple.Music");
    launch("/System/Applications/Music.app");
    sim.platform.addRunningApplication("com.apple.Music", 412, true);
    launch("/System/Applications/Music.app");
    launch("");
    launch(std::nullopt);
    // An application without an identifier is opened, but names no running copy to bring up.
    sim.platform.installApplication("/Applications/Nameless.app", "");
    sim.platform.addRunningApplication("", 413, true);
    launch("/Applications/Nameless.app");
    EXPECT_EQ(sim.recordedKinds(),
              (Texts{"open-file", "open-file", "unhide", "activate", "open-file"}));
    EXPECT_EQ(sim.platform.records()[3].fields.at("options"), Value::integer(3));
    EXPECT_EQ(sim.platform.records()[3].fields.at("pid"), Value::integer(412));
    EXPECT_EQ(sim.logMessages().size(), 3u);
}

TEST_F(LaunchTest, OnlyApplicationBundlesAreOpened) {
    const std::filesystem::path script = sim.home.path() / "Desktop/run-me.command";
    const std::filesystem::path folder = sim.home.path() / "Tools";
    const std::filesystem::path fakeBundle = sim.home.path() / "Fake.app";
    const std::filesystem::path realBundle = sim.home.path() / "Real.app";
    std::ofstream(script) << "#!/bin/sh\n";
    std::ofstream(fakeBundle) << "not a folder";
    std::filesystem::create_directory(folder);
    std::filesystem::create_directory(realBundle);
    for (const auto& path : {script, folder, fakeBundle}) {
        launch(path.string());
    }
    launch("/Applications/Deleted.app");
    launch(realBundle.string() + "/");
    EXPECT_EQ(sim.recordedKinds(), Texts{"open-file"});
    EXPECT_EQ(sim.logMessages(),
              (Texts{"studio=ALPHABET error=not_app path=" + script.string(),
                     "studio=ALPHABET error=not_app path=" + folder.string(),
                     "studio=ALPHABET error=not_app path=" + fakeBundle.string(),
                     "studio=ALPHABET error=missing_app path=/Applications/Deleted.app"}));
}

}  // namespace
}  // namespace velmor
