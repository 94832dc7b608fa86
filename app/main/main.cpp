// rummy: the app. The engine host's command line with the app's own options
// (see app/play/RummyPlayOptions.h).
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/play/RummyPlayApp.h"
#include "app/play/RummyPlayCommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const int status = Rummy::App::RunPlayApp(args, argc > 0 ? argv[0] : "rummy");
    if (status != Rummy::App::kRestartStatus) return status;
    // A fresh start after a withdrawal or deletion: the same program again,
    // nothing of this run kept in memory.
    std::vector<std::string> again = Rummy::App::RestartArguments(args);
    std::vector<char*> argvAgain;
    argvAgain.push_back(argv[0]);
    for (auto& a : again) argvAgain.push_back(a.data());
    argvAgain.push_back(nullptr);
    std::fflush(nullptr);
    ::execv("/proc/self/exe", argvAgain.data());
    std::perror("rummy: restart");
    return 1;
}
