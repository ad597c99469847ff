/*
 * Checks contrastRatio against known ratios, then uses it to hold the looks of the cells to their
 * limits: some default colour pairs stay below the high contrast ratio, and the high contrast
 * looks reach it.
 */
#include <gtest/gtest.h>

#include "crossed/logic/catalogue.h"
#include "layout/contrast.h"
#include "magic/logic/variants.h"

namespace {

using layouts::Colour;
using layouts::contrastRatio;

TEST(Contrast, MeasuresAsTheWcagFormulaDoes) {
    // The ends of the scale: white on black is (1 + 0.05) / (0 + 0.05) = 21, and a colour on
    // itself is 1.
    EXPECT_DOUBLE_EQ(contrastRatio(Colour::clBlack, Colour::clWhite), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(Colour::clNavy, Colour::clNavy), 1.0);
    // The order of the two colours must not matter.
    EXPECT_DOUBLE_EQ(contrastRatio(Colour::clYellow, Colour::clSilver),
                     contrastRatio(Colour::clSilver, Colour::clYellow));
    // Known values: #808080 on white 3.95, #C0C0C0 on black 11.5, yellow on silver 1.7.
    EXPECT_NEAR(contrastRatio(Colour::clGray, Colour::clWhite), 3.95, 0.01);
    EXPECT_NEAR(contrastRatio(Colour::clSilver, Colour::clBlack), 11.54, 0.01);
    EXPECT_NEAR(contrastRatio(Colour::clYellow, Colour::clSilver), 1.69, 0.01);
}

TEST(Contrast, TheLayoutsFallShortWhereThePlayerSaidSo) {
    // The default look stays; these are the pairs high contrast is for.
    EXPECT_LT(contrastRatio(crossed::findGrid("12")->given, layouts::kCellFace), layouts::kHighContrastRatio);
    EXPECT_LT(contrastRatio(crossed::findGrid("13")->blank, layouts::kCellFace), layouts::kHighContrastRatio);
    EXPECT_LT(contrastRatio(crossed::findGrid("14")->given, layouts::kCellFace), layouts::kHighContrastRatio);
    // Index 2 is the third variant, whose given and blank colours are compared with each other,
    // not with the cell face.
    const magic::Variant& v = magic::variants(4).variants[2];
    EXPECT_LT(contrastRatio(v.given, v.blank), 2.0) << "navy against purple";
}

TEST(Contrast, HighContrastCellsReadWellAndDifferByWeight) {
    for (const bool given : {true, false})
        EXPECT_GE(contrastRatio(layouts::highContrastLook(given).colour, layouts::kCellFace),
                  layouts::kHighContrastRatio);
    // Weight tells given from blank cells without relying on colour.
    EXPECT_NE(layouts::highContrastLook(true).bold, layouts::highContrastLook(false).bold);
}

}  // namespace
