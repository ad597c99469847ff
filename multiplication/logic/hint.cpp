/*
 * Builds a hint for the first product cell still empty, scanning row by row as the check does. A
 * filled cell is skipped whether its number is right or wrong.
 */
#include "multiplication/logic/hint.h"

#include "multiplication/logic/grid.h"

namespace multiplication {

app::Hint hint(const app::Board& board, const std::vector<std::string>& captions) {
    for (int row = 2; row <= kSize; ++row) {
        for (int col = 2; col <= kSize; ++col) {
            const int cell = button(row, col);
            if (!app::emptyCaption(app::captionOf(captions, cell))) continue;
            app::Phrase calculation;
            calculation << "Ligne " << std::to_string(row) << ", colonne " << std::to_string(col) << " : "
                        << borderCaption(button(1, col), board.values) << " ";
            calculation.operation("*") << " " << borderCaption(button(row, 1), board.values) << " ";
            calculation.equals() << " ";
            return calculation.unknownNumber().hint(cell);
        }
    }
    // Reached when no product cell is empty; 0 names no button, since they count from 1.
    return {std::string(app::kHintFull), 0};
}

}  // namespace multiplication
