// The games of the table as test parameters. A test that asks the same of
// every game runs over everyGame(), so a game added to the table gets it
// without the test being edited.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "app/logic/games.h"
#include "app/logic/session.h"
#include "rt/random_source.h"

namespace testing_support {

// A game started with a number, as typed at the chooser.
struct GameCase {
    app::Game game;
    std::string number;
    int variante = 0;  // a magic square's layout variant to draw; 0 for any
    // Started from the game's level item of the chooser instead, number
    // being the level typed: a generated puzzle.
    bool atLevel = false;

    const app::GameInfo& info() const { return app::gameInfo(game); }
};

inline void PrintTo(const GameCase& g, std::ostream* os) {
    *os << g.info().cliName << " \"" << g.number << '"';
    if (g.variante) *os << " variante " << g.variante;
    if (g.atLevel) *os << " (level)";
}

// Every game of the table in order, with the cases a test chose for it; a
// game it chose none for starts with its default text and with its highest
// number.
inline std::vector<GameCase> everyGame(std::initializer_list<GameCase> chosen = {}) {
    std::vector<GameCase> all;
    for (const app::GameInfo& g : app::games()) {
        bool any = false;
        for (const GameCase& c : chosen)
            if (c.game == g.game) {
                all.push_back(c);
                any = true;
            }
        if (any) continue;
        all.push_back({g.game, std::string(g.start.defaultText)});
        all.push_back({g.game, std::to_string(g.start.highest)});
    }
    return all;
}

// Every game of the table in order.
inline std::vector<app::Game> tableGames() {
    std::vector<app::Game> all;
    for (const app::GameInfo& g : app::games()) all.push_back(g.game);
    return all;
}

// Every game of the table in order, once, with its default text.
inline std::vector<GameCase> everyGameAtItsDefault() {
    std::vector<GameCase> all;
    for (const app::GameInfo& g : app::games()) all.push_back({g.game, std::string(g.start.defaultText)});
    return all;
}

// Every game of the table in order at its widest number: of every number
// its start takes and every level it is generated at, the last whose deal
// shows the most digits (GameInfo::widestNumber): the grid's 90, whose
// products run to 8100.
inline std::vector<GameCase> everyGameAtItsWidest() {
    std::vector<GameCase> all;
    for (const app::GameInfo& g : app::games()) {
        rt::ClockRandom rng;
        app::Session session(g.game, &rng);
        GameCase widest{g.game, std::string(g.start.defaultText)};
        int most = 0;
        const auto consider = [&](const GameCase& c) {
            app::DealOptions options;
            if (c.atLevel) options.choices.level = std::stoi(c.number);
            if (session.deal(c.atLevel ? std::string() : c.number, options).ask.kind != app::RequestKind::None) return;
            if (const int digits = g.widestNumber(session.board()); digits >= most) {
                most = digits;
                widest = c;
            }
        };
        for (int n = g.start.lowest; n <= g.start.highest; ++n) consider({g.game, std::to_string(n)});
        if (g.levels)
            for (int level = g.levels->start.lowest; level <= g.levels->start.highest; ++level)
                consider({g.game, std::to_string(level), 0, true});
        all.push_back(widest);
    }
    return all;
}

// A parameter's name: the game's short name and its index, "carre3_0".
inline std::string caseName(const ::testing::TestParamInfo<GameCase>& p) {
    return std::string(p.param.info().cliName) + "_" + std::to_string(p.index);
}

}  // namespace testing_support
