/*
 * Answers a `--version` argument with one line on standard output, the program's base name and the
 * version, and leaves ending the process to the caller.
 */
#include "Version.h"
#include <cstdio>
#include <string_view>

namespace tk {

namespace {

std::string_view ProgramName(const char* argv0)
{
    const std::string_view path = argv0 ? argv0 : "";
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

const char* SuiteVersion() { return S01_VERSION; }

bool PrintVersionWhenAsked(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--version") {
            const std::string_view name = ProgramName(argv[0]);
            // A string_view need not end in a null, so its length is passed as the precision.
            std::printf("%.*s %s\n", static_cast<int>(name.size()), name.data(), SuiteVersion());
            return true;
        }
    }
    return false;
}

} // namespace tk
