/*
 * Drives the about window through the chooser's menu and checks its wing animation, the ways to
 * close it and the placing of its labels. The animation's state lives in the global app::imagealt
 * and in the picture Image3 shows, so it outlasts a closing. Ticks are fired by hand, which makes
 * the order of frames exact without waiting on the clock.
 */
#include <QTest>

#include "about/window/copyright.h"
#include "app/logic/shared.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

class About : public WindowTest {
protected:
    about::Tcopyright* about() { return app::copyright; }
    // Image1 and Image2 hold the two frames and Image3 shows one of them. These comparisons tell
    // the frames apart only while the two pictures differ, which the first test asserts.
    bool showsOpenWings() { return about()->Image3->picture() == about()->Image1->picture(); }
    bool showsClosedWings() { return about()->Image3->picture() == about()->Image2->picture(); }
};

TEST_F(About, WingsStayOpenForTwoIntervalsThenAlternateAcrossACloseAndReopen) {
    ASSERT_NE(about()->Image1->picture(), about()->Image2->picture()) << "two different frames";
    // Sets the starting frame explicitly, since an earlier test may have left the other one
    // showing.
    about()->Image3->setPicture(about()->Image1->picture());  // as at program start
    menu(app::intro, "APROPOSDE1");
    ASSERT_TRUE(about()->isVisible());
    EXPECT_EQ(about()->Timer1->interval(), 150);
    EXPECT_TRUE(showsOpenWings());
    std::vector<bool> open;
    for (int i = 0; i < 3; ++i) {
        about()->Timer1->fire();
        open.push_back(showsOpenWings());
    }
    // The first tick shows the open frame again, so the wings first close on the second tick,
    // after 2 × 150 = 300 ms.
    EXPECT_EQ(open, (std::vector<bool>{true, false, true}));

    click(about()->BitBtn1);  // OK
    EXPECT_FALSE(about()->isVisible());
    EXPECT_FALSE(about()->Timer1->running());
    // Closing leaves the state alone: at 1, the next tick shows the closed wings, as the reopening
    // below confirms.
    EXPECT_EQ(app::imagealt, 1);

    menu(app::intro, "APROPOSDE1");
    about()->Timer1->fire();
    EXPECT_TRUE(showsClosedWings()) << "the animation goes on where it stopped";
    // Closes without the OK button, because the timer must stop on this path too.
    about()->close();  // the close box
    EXPECT_FALSE(about()->Timer1->running());
    EXPECT_TRUE(app::intro->isVisible());
}

TEST_F(About, EnterAndEscapeCloseIt) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        menu(app::intro, "APROPOSDE1");
        QTest::keyClick(about(), key);
        EXPECT_FALSE(about()->isVisible()) << key;
        EXPECT_FALSE(about()->Timer1->running());
    }
}

TEST_F(About, ASecondOpeningOnlyBringsItToTheFront) {
    menu(app::intro, "APROPOSDE1");
    // Moves the animation on before the second opening, so that a restart or an extra step would
    // show in imagealt.
    about()->Timer1->fire();
    const auto alt = app::imagealt;
    menu(app::intro, "APROPOSDE1");
    EXPECT_TRUE(about()->isVisible());
    EXPECT_EQ(app::imagealt, alt);
    EXPECT_EQ(about()->windowTitle(), "A propos...");
    EXPECT_EQ(about()->Label1->text(), "Torvélin");
    EXPECT_EQ(about()->Label2->text(), "2");
}

TEST_F(About, TheLabelsStandClearOfTheirValues) {
    menu(app::intro, "APROPOSDE1");
    const std::pair<QLabel*, QLabel*> pairs[] = {{about()->ProductName, about()->Label1},
                                                 {about()->Version, about()->Label2}};
    for (const auto& [name, value] : pairs) {
        const QFontMetrics fm(name->font());
        EXPECT_GE(name->width(), fm.horizontalAdvance(name->text())) << name->text().toStdString();
        // The gap is measured from the end of the drawn text, not from the label's right edge, and
        // must be at least one blank: text ending at 70 with a blank of 4 needs its value at 74 or
        // beyond.
        EXPECT_GE(value->x() - (name->x() + fm.horizontalAdvance(name->text())), fm.horizontalAdvance(' '))
            << name->text().toStdString() << " runs into its value";
        EXPECT_EQ(name->y(), value->y());
    }
}

}  // namespace
