// rummy: the app. The engine host's command line with the app's own options
// (see app/play/RummyPlayOptions.h).
#include <string>
#include <vector>

#include "app/play/RummyPlayApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Rummy::App::RunPlayApp(args, argc > 0 ? argv[0] : "rummy");
}
