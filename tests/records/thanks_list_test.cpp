// The thanks list against what the build really uses: every project it thanks comes from a
// Debian package that scripts/setup.sh installs, and no entry is listed twice.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "records/thanks_list.h"

namespace falbrin::records {
namespace {

TEST(ThanksList, EveryProjectComesFromAPackageTheBuildInstalls) {
    std::ifstream setup(FALBRIN_SETUP_SCRIPT);
    ASSERT_TRUE(setup) << FALBRIN_SETUP_SCRIPT;
    std::stringstream text;
    text << setup.rdbuf();
    // The package names stand between blanks (or at a line's start or end) in the list.
    const std::string packages = " " + text.str() + " ";
    std::set<std::string_view> projects;
    for (const ThanksEntry& entry : ThanksList()) {
        EXPECT_TRUE(projects.insert(entry.project).second) << entry.project;
        EXPECT_FALSE(entry.gives.empty() || entry.licence.empty()) << entry.project;
        bool found = false;
        for (const char before : {' ', '\n'}) {
            for (const char after : {' ', '\n'}) {
                found = found || packages.find(before + std::string(entry.package) + after) !=
                                     std::string::npos;
            }
        }
        EXPECT_TRUE(found) << entry.package;
    }
    EXPECT_GE(projects.size(), 10u);
}

}  // namespace
}  // namespace falbrin::records
