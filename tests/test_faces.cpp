/*
 * Gathers the face names that the chooser, the About window and each game's layout use, then
 * checks that each has an entry in the faces table whose family differs from the name asked for.
 * The names pass through a set, so a face shared by many controls is checked once. Games are read
 * through app::games(), so one added to that table is covered without a change here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/logic/games.h"
#include "layout/faces.h"

namespace {

// Every face any window's layout names, chooser, About and the six games.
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

}  // namespace
