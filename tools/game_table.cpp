// Prints the table of games, one game a line, for the scripts that go over
// every game: its short name, its lowest and highest start numbers, its
// start's default text and its caption, separated by tabs.
// Usage: game_table
#include <cstdio>
#include <string>

#include "app/logic/games.h"

int main() {
    for (const app::GameInfo& g : app::games()) {
        const std::string line = std::string(g.cliName) + '\t' + std::to_string(g.start.lowest) + '\t' +
                                 std::to_string(g.start.highest) + '\t' + std::string(g.start.defaultText) + '\t' +
                                 std::string(g.caption()) + '\n';
        if (std::fputs(line.c_str(), stdout) < 0) return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
