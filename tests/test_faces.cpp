#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "app/logic/games.h"
#include "layout/faces.h"

namespace {

// Every face any window's layout names, chooser, About and every game of the table.
std::set<std::string> facesOfTheLayouts() {
    std::set<std::string> names;
    const auto add = [&](const layouts::FontSpec& font) { names.insert(font.face); };
    const layouts::Chooser& chooser = app::chooserLayout();
    add(chooser.form.font);
    add(chooser.panel.font);
    const layouts::About& about = layouts::about();
    add(about.form.font);
    add(about.panel.font);
    add(about.ok.font);
    for (const layouts::Label& label : about.labels) add(label.font);
    for (const app::GameInfo& game : app::games()) {
        add(game.button().button.font);
        const layouts::GameLayout& layout = game.layout();
        for (const layouts::FontSpec& font :
             {layout.form.font, layout.ticker.font, layout.verifPanel.font, layout.verifButton.font,
              layout.cellPanel.font, layout.innerPanel.font, layout.markerHolder.font, layout.emptyHolder.font})
            add(font);
        for (const layouts::Cell& cell : layout.cells) add(cell.font);
    }
    return names;
}

TEST(Faces, EveryFaceALayoutNamesHasItsStandIn) {
    // A face missing here would be drawn in whatever the machine or the
    // browser falls back to.
    for (const std::string& name : facesOfTheLayouts()) {
        const layouts::Face* face = layouts::faceFor(name);
        // Must be ASSERT, not EXPECT: the checks below dereference face, so the first missing name
        // ends the test.
        ASSERT_NE(face, nullptr) << name;
        EXPECT_EQ(face->layoutName, name);
        EXPECT_NE(face->family, name) << "a face of the old desktop stays the family asked for";
    }
    EXPECT_EQ(layouts::faceFor("Courier"), nullptr);
}

TEST(Faces, EveryFaceALayoutNamesIsMeasuredRegularAndBold) {
    // Measured from the file the desktop and the browser draw it from: a
    // face added to faces.cpp needs its family in layout/CMakeLists.txt.
    for (const std::string& name : facesOfTheLayouts())
        for (const bool strong : {false, true}) {
            const layouts::FontSpec font{name.c_str(), 20};
            EXPECT_NO_THROW(layouts::textWidth(font, "0123456789", 20, strong)) << name << (strong ? " bold" : "");
        }
    EXPECT_THROW(layouts::textWidth({"Courier", 20}, "1", 20), std::invalid_argument);
}

TEST(Faces, WidthsAreTheFacesOwnAtThePixelSizeKerned) {
    const layouts::FontSpec arial{"Arial", 22};
    // Liberation Sans's digits are 1139/2048 em: "2736" at 22 px, the
    // multiplication grid's font, is 48.9 px wide, too wide for its 41 px cell.
    EXPECT_NEAR(layouts::textWidth(arial, "2736", 22), 4 * 1139 * 22 / 2048.0, 1e-9);
    EXPECT_NEAR(layouts::textWidth(arial, "2736", 11), layouts::textWidth(arial, "2736", 22) / 2, 1e-9);
    EXPECT_LT(layouts::textWidth(arial, "11", 22), layouts::textWidth(arial, "10", 22)) << "its kerning of 1 and 1";
    // Rampart One has no bold face: thickened, its advances stay.
    const layouts::FontSpec vineta{"Vineta BT", 27};
    EXPECT_EQ(layouts::textWidth(vineta, "998", 27, true), layouts::textWidth(vineta, "998", 27));
    // GFS Didot's digits differ in width: its widest is 6.
    EXPECT_EQ(layouts::widestDigit({"PosterBodoni BT", 22}), '6');
    EXPECT_EQ(layouts::widestDigit(arial), '0') << "the first of equal digits";
}

}  // namespace
