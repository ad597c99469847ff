/*
 * Scans the product cells in reading order and turns the first empty one into a hint carrying its
 * two border numbers.
 */
#include "multiplication/logic/hint.h"

#include "multiplication/logic/grid.h"

namespace multiplication {

app::Hint hint(const app::Board& board, const std::vector<std::string>& captions) {
    for (int row = 2; row <= kSize; ++row) {
        for (int col = 2; col <= kSize; ++col) {
            const int cell = button(row, col);
            // A filled cell is passed over whether its number is right or wrong.
            if (!app::emptyCaption(app::captionOf(captions, cell))) continue;
            // A border number as its cell shows it, element e of the board's values.
            const auto factor = [&](int border, int e) {
                // Row 5, column 7 takes elements 6 (7 - 1) and 13 (5 + 8).
                return app::Term{borderCaption(border, board.values), board.values[static_cast<std::size_t>(e)]};
            };
            return app::hintOf({.of = "Ligne " + std::to_string(row) + ", colonne " + std::to_string(col),
                                .operands = {factor(button(1, col), col - 1), factor(button(row, 1), row + 8)},
                                .op = '*',
                                .button = cell});
        }
    }
    // Reached when no product cell is empty; 0 is no cell's button.
    return {std::string(app::kHintFull), 0};
}

}  // namespace multiplication
