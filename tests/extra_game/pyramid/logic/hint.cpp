#include <optional>

#include "tests/extra_game/pyramid/logic/pyramid.h"

namespace pyramid {

namespace {

std::string brickName(int b) { return "Rangée " + std::to_string(rowOf(b)) + ", brique " + std::to_string(placeOf(b)); }

std::optional<app::Term> term(const std::vector<std::string>& captions, int b) {
    const std::string_view caption = app::captionOf(captions, b);
    const std::optional<std::int64_t> v = app::numberOf(caption);
    if (!v) return std::nullopt;
    return app::Term{std::string(caption), *v};
}

// Brick b's addition when it is the one number of it not written: the two
// it rests on added up, or, beside the brick it rests under with, what the
// brick above leaves.
std::optional<app::Calculation> calculation(const std::vector<std::string>& captions, int b) {
    const int r = rowOf(b);
    const int p = placeOf(b);
    if (r < kRows) {
        const auto left = term(captions, brick(r + 1, p));
        const auto right = term(captions, brick(r + 1, p + 1));
        if (left && right)
            return app::Calculation{.of = brickName(b), .operands = {*left, *right}, .op = '+', .button = b};
    }
    if (r == 1) return std::nullopt;
    // Under the brick up left (its right leg) or up right (its left leg).
    for (const int above : {p - 1, p}) {
        if (above < 1 || above > r - 1) continue;
        const bool leftLeg = above == p;
        const auto top = term(captions, brick(r - 1, above));
        const auto other = term(captions, brick(r, leftLeg ? p + 1 : p - 1));
        if (!top || !other) continue;
        app::Calculation c{
            .of = brickName(b), .op = '+', .result = *top, .unknown = app::Unknown::Operand, .button = b};
        c.operands = leftLeg ? std::vector<app::Term>{{}, *other} : std::vector<app::Term>{*other, {}};
        c.unknownOperand = leftLeg ? 0 : 1;
        c.fits = top->value > other->value;
        return c;
    }
    return std::nullopt;
}

}  // namespace

app::Hint hint(const app::Board&, const std::vector<std::string>& captions) {
    bool empty = false;
    for (int b = 1; b <= kBricks; ++b) {
        if (!app::emptyCaption(app::captionOf(captions, b))) continue;
        empty = true;
        if (auto c = calculation(captions, b)) return app::hintOf(std::move(*c));
    }
    return {std::string(empty ? app::kHintNoLine : app::kHintFull), 0};
}

}  // namespace pyramid
