// Renders the manual pages as man shows them and checks what a reader sees at the usual widths.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>

#include <stdio.h>

namespace {

// What a shell command prints, and whether it succeeded.
struct Output {
    bool ok;
    std::string text;
};

Output run(const std::string& command) {
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    Output output{false, {}};
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.text.append(buffer, n);
    output.ok = pclose(pipe) == 0;
    return output;
}

// "2026-12-12", as man-pages(7) asks the date to be written.
bool isIsoDate(const std::string& text) {
    if (text.size() != 10) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? text[i] != '-' : !std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

// The page's last line: its source, its date and its title, in man's footer.
std::string footer(const std::filesystem::path& page, int columns) {
    const std::string text = run("groff -man -Tutf8 -rLL=" + std::to_string(columns) +
                                 "n -P-cbou '" + page.string() + "'")
                                 .text;
    std::istringstream lines(text);
    std::string last;
    for (std::string line; std::getline(lines, line);) {
        if (line.find_first_not_of(' ') != std::string::npos) last = line;
    }
    return last;
}

// Each field of the footer stands whole, apart from the next, at 80 columns and at 60.
TEST(ManualPages, FooterFieldsStandApart) {
    if (!run("command -v groff").ok) GTEST_SKIP() << "groff is not installed";
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CAPILLARY_MAN_DIR)) {
        if (entry.path().extension() != ".1") continue;
        ++pages;
        const std::string title = entry.path().stem().string();
        std::string upper;
        for (char c : title)
            upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (int columns : {80, 60}) {
            const std::string line = footer(entry.path(), columns);
            std::istringstream fields(line);
            std::string source, version, date, name, more;
            fields >> source >> version >> date >> name >> more;
            EXPECT_EQ(source, "Tolmerk") << line;
            EXPECT_EQ(version, CAPILLARY_VERSION) << line;
            EXPECT_TRUE(isIsoDate(date)) << line;
            EXPECT_EQ(name, upper + "(1)") << line;
            EXPECT_EQ(more, "") << line;
        }
    }
    EXPECT_GT(pages, 0);
}

// The synopsis of a saved design lists every output option a sized design takes, and the report.
TEST(ManualPages, SynopsisOfAProjectFileListsItsOptions) {
    if (!run("command -v groff").ok) GTEST_SKIP() << "groff is not installed";
    const std::string page = std::string(CAPILLARY_MAN_DIR) + "/capillary-size.1";
    std::istringstream lines(run("groff -man -Tutf8 -rLL=300n -P-cbou '" + page + "'").text);
    std::string synopsis;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("capillary-size FILE.cqz") != std::string::npos) synopsis = line;
    }
    ASSERT_FALSE(synopsis.empty());
    for (const char* option :
         {"[--json]", "[--bores]", "[--check]", "[--profile]", "[--tubes]", "[--report"}) {
        EXPECT_NE(synopsis.find(option), std::string::npos) << option << " in " << synopsis;
    }
}

}  // namespace
