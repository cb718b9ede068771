#include "app/AppLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/Log.h"
#include "support/StandardErrorCapture.h"
#include "support/TempFolder.h"

namespace wg {
namespace {

// The hero's hit lines come by the hundred a minute: in a window or not, they
// reach the terminal only when --log asks for them, and the data folder's log
// file otherwise.
TEST(AppLog, TheDiagnosticLogReachesTheTerminalOnlyWithTheLogOption) {
    struct Case {
        std::vector<std::string> args;
        bool onTerminal;
    };
    const Case cases[] = {
        {{}, false},       {{"--autoplay"}, false},         {{"--headless"}, false},
        {{"--log"}, true}, {{"--headless", "--log"}, true},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& arg : c.args) name += arg + " ";
        SCOPED_TRACE("options: " + name);
        const AppOptionsResult parsed = ParseAppOptions(c.args);
        ASSERT_EQ(parsed.error, "");
        test::TempFolder data;
        {
            test::StandardErrorCapture terminal;
            RouteDiagnosticLog(parsed.options, data.Path());
            Log::Info("||||||||||||||||||||||||||||||||||after 96.4");
            Log::ToStandardError();
            EXPECT_EQ(terminal.text().find("after 96.4") != std::string::npos, c.onTerminal)
                << terminal.text();
        }
        std::ifstream file(data / kLogFileName);
        std::ostringstream text;
        text << file.rdbuf();
        EXPECT_EQ(text.str().find("after 96.4") != std::string::npos, !c.onTerminal) << text.str();
    }
}

}  // namespace
}  // namespace wg
