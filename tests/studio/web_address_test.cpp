#include "studio/web_address.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "letters/letter_store.h"

namespace velmor {
namespace {

// Undoes the \xHH escapes of the vector file.
std::string unescaped(const std::string& field) {
    std::string bytes;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field.compare(i, 2, "\\x") == 0 && i + 4 <= field.size()) {
            bytes += static_cast<char>(std::stoi(field.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            bytes += field[i];
        }
    }
    return bytes;
}

std::vector<std::string> tabSeparated(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) {
        fields.push_back(field);
    }
    return fields;
}

bool isEmptyOrAbsent(const std::string& component) {
    return component == "<empty>" || component == "<absent>";
}

TEST(WebAddress, FollowsTheUrlVectorsWithTheProgramsRules) {
    std::ifstream file(VELMOR_SHARED_TESTDATA "/urls.tsv");
    ASSERT_TRUE(file);
    std::string line;
    std::getline(file, line);  // the column names
    int rows = 0;
    int accepted = 0;
    while (std::getline(file, line)) {
        const std::vector<std::string> f = tabSeparated(line);
        ASSERT_GE(f.size(), 6u) << line;
        std::string scheme = f[1];
        for (char& c : scheme) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        const bool acceptable = f[5] == "yes" && (scheme == "http" || scheme == "https") &&
                                !isEmptyOrAbsent(f[4]) && isEmptyOrAbsent(f[2]) &&
                                isEmptyOrAbsent(f[3]);
        const std::string input = unescaped(f[0]);
        const std::optional<std::string> url = VLValidatedWebURL(input);
        EXPECT_EQ(url.has_value(), acceptable) << f[0];
        if (url) {
            EXPECT_EQ(*url, input);
            ++accepted;
        }
        ++rows;
    }
    EXPECT_EQ(rows, 151);
    EXPECT_GT(accepted, 30);
}

TEST(WebAddress, ProgramRules) {
    EXPECT_EQ(VLValidatedWebURL("HTTPS://Example.COM/Path"), "HTTPS://Example.COM/Path");
    EXPECT_TRUE(VLIsWebAction("HTTPS://EXAMPLE.COM"));
    EXPECT_TRUE(VLIsWebAction("hTTp://"));
    EXPECT_FALSE(VLValidatedWebURL("https://"));
    EXPECT_FALSE(VLValidatedWebURL("https://user@example.com/"));
    EXPECT_FALSE(VLValidatedWebURL("https://:secret@example.com/"));
    EXPECT_FALSE(VLValidatedWebURL("https://user:secret@example.com/"));
    EXPECT_EQ(VLValidatedWebURL("https://@example.com/"), "https://@example.com/");
    EXPECT_EQ(VLValidatedWebURL("https://:@example.com/"), "https://:@example.com/");
    EXPECT_FALSE(VLValidatedWebURL("https:example.com"));
    EXPECT_FALSE(VLIsWebAction("https:/example.com"));
    EXPECT_FALSE(VLValidatedWebURL("ftp://example.com/"));
    EXPECT_FALSE(VLIsWebAction("ftp://example.com/"));
    EXPECT_FALSE(VLValidatedWebURL("mailto:someone@example.com"));
    EXPECT_FALSE(VLIsWebAction("mailto:someone@example.com"));
    EXPECT_FALSE(VLIsWebAction("/System/Applications/Music.app"));
    EXPECT_FALSE(VLIsWebAction(std::nullopt));
    EXPECT_FALSE(VLValidatedWebURL(std::nullopt));
    EXPECT_FALSE(VLValidatedWebURL(""));

    // Blanks, tabs and line breaks around the address, Unicode ones included.
    EXPECT_EQ(VLValidatedWebURL(" \thttps://example.com/a \n"), "https://example.com/a");
    EXPECT_EQ(VLValidatedWebURL("\u3000https://example.com/\u2028\u0085\u00a0"),
              "https://example.com/");
    EXPECT_FALSE(VLValidatedWebURL("https://exa mple.com/"));
    EXPECT_FALSE(VLValidatedWebURL("https://example.com/\x1f"));

    for (const std::string_view sample : {kLetterADefaultWebAddress, kWebAddressPlaceholder}) {
        EXPECT_TRUE(sample.starts_with("https://") && sample.ends_with("/")) << sample;
        EXPECT_EQ(VLValidatedWebURL(std::string(sample)), sample);
    }
}

}  // namespace
}  // namespace velmor
