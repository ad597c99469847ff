// What each of the chooser's six game buttons asks for and accepts.
#pragma once

#include <cstdint>
#include <string_view>

namespace app {

struct GameStart {
    std::string_view defaultText;
    std::string_view prompt;
    std::int32_t lowest;
    std::int32_t highest;
    bool drawsVariante;
};

inline constexpr std::string_view kStartCaption = "Initialisation";

// Button 1 to 6 of the chooser.
const GameStart& gameStart(int button);

// The rule messages of the "Règle des jeux" menu, 1 to 3.
std::string_view ruleMessage(int n);

}  // namespace app
