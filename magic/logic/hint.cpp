/*
 * Looks for a row or column with a single empty cell and turns it into a subtraction from the
 * square's sum, or into a message when the line cannot come out right. The scan picks the line,
 * then a helper reads that line's captions again. Only the sum is taken from the board, so a wrong
 * number written in the line is subtracted like any other.
 */
#include "magic/logic/hint.h"

#include <utility>

#include "rt/runtime.h"

namespace magic {

namespace {

// The hint of line index (1 to k), a row or a column, whose only empty
// cell is button.
app::Hint lineHint(int k, bool row, int index, int button, std::int64_t sum, const std::vector<std::string>& captions) {
    const std::string line = app::lineName(row, index);
    const std::string total = rt::intToStr(sum);
    app::Calculation calculation{.of = line, .operands = {{total, sum}}, .op = '-', .button = button};
    std::int64_t rest = sum;
    for (int i = 1; i <= k; ++i) {
        // Cells count row by row from 1: for k = 3, row 2 is 4, 5, 6 and column 2 is 2, 5, 8.
        const int cell = row ? k * (index - 1) + i : k * (i - 1) + index;
        if (cell == button) continue;
        const std::string_view caption = app::captionOf(captions, cell);
        const auto value = app::numberOf(caption);
        if (!value) return {app::unreadableLine(row, index, "cette ligne"), button};
        calculation.operands.push_back({std::string(caption), *value});
        rest -= *value;
    }
    if (rest < 0)
        return {line + " : les nombres écrits dépassent déjà " + total + " : cette ligne ne tombe pas juste.", button};
    // Cells hold at least 1, so a rest of 0 is as impossible as a negative one.
    if (rest == 0)
        return {line + " : les nombres écrits font déjà " + total +
                    ", il ne reste rien pour la case vide : cette ligne ne tombe pas juste.",
                button};
    return app::hintOf(std::move(calculation));
}

}  // namespace

app::Hint hint(int k, const app::Board& board, const std::vector<std::string>& captions) {
    const auto empty = [&](int cell) { return app::emptyCaption(app::captionOf(captions, cell)); };
    bool anyEmpty = false;
    // Rows first, then columns, each from the first.
    for (const bool row : {true, false}) {
        for (int index = 1; index <= k; ++index) {
            int count = 0, last = 0;
            for (int i = 1; i <= k; ++i) {
                const int cell = row ? k * (index - 1) + i : k * (i - 1) + index;
                if (empty(cell)) {
                    ++count;
                    last = cell;
                }
            }
            anyEmpty = anyEmpty || count > 0;
            if (count == 1) return lineHint(k, row, index, last, board.values[0], captions);
        }
    }
    // With a cell still empty, this is reached only when no line has exactly one; 0 is no cell's
    // number.
    return {std::string(anyEmpty ? app::kHintNoLine : app::kHintFull), 0};
}

}  // namespace magic
