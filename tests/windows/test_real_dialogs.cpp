// The real Qt dialogs, driven end to end as the player would use them.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/logic/shared.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "multiplication/window/grille_chiffree.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

// Runs act on the next modal dialog once it is open.
void whenModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start();
}

QPushButton* buttonNamed(QWidget* dialog, const QString& text) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

class RealDialogs : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ui::setDialogs(nullptr);
    }
};

TEST_F(RealDialogs, TheInputQueryStartsAGame) {
    QString title, prompt, shown;
    int maxLength = 0;
    QStringList buttons;
    whenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        prompt = dialog->findChild<QLabel*>("prompt")->text();
        auto* edit = dialog->findChild<QLineEdit*>("edit");
        shown = edit->text();
        maxLength = edit->maxLength();
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) buttons << b->text();
        edit->selectAll();
        QTest::keyClicks(edit, "5");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    click(app::intro->BitBtn6);
    EXPECT_EQ(title, "Initialisation");
    EXPECT_EQ(prompt, "Donnez un numéro \n à calculer (de 1 à 90).");
    EXPECT_EQ(shown, "10");
    EXPECT_EQ(maxLength, 255);
    EXPECT_TRUE(buttons.contains("OK") && buttons.contains("Annuler")) << buttons.join(",").toStdString();
    EXPECT_TRUE(app::Grille_chiffree->isVisible());
    EXPECT_EQ(app::nombre, "5");
}

// What a screen reader reads of the prompt's field: the whole text, as one
// run of attributes (Qt 6.4's own interface gives one empty run per
// character, and Orca then reads "1" of "10"), and the selection.
TEST_F(RealDialogs, TheFieldIsReadWhole) {
    struct Read {
        QString all, selected;
        int runStart = -1, runEnd = -1, lastStart = -1, lastEnd = -1;
    } first, typed;
    const auto read = [](QLineEdit* edit) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit);
        QAccessibleTextInterface* t = a->textInterface();
        Read r;
        r.all = t->text(0, t->characterCount());
        t->attributes(0, &r.runStart, &r.runEnd);
        t->attributes(t->characterCount() - 1, &r.lastStart, &r.lastEnd);
        int s = 0, e = 0;
        if (t->selectionCount() == 1) t->selection(0, &s, &e);
        r.selected = r.all.mid(s, e - s);
        EXPECT_EQ(a->text(QAccessible::Value), edit->text());
        EXPECT_EQ(a->role(), QAccessible::EditableText);
        return r;
    };
    whenModal([&](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("edit");
        first = read(edit);
        QTest::keyClicks(edit, "25");
        typed = read(edit);
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    click(app::intro->BitBtn1);
    EXPECT_EQ(first.all, "10");
    EXPECT_EQ(first.selected, "10") << "the default text is selected, so that typing replaces it";
    EXPECT_EQ(std::pair(first.runStart, first.runEnd), std::pair(0, 2));
    EXPECT_EQ(typed.all, "25");
    EXPECT_EQ(typed.selected, "");
    EXPECT_EQ(std::pair(typed.runStart, typed.runEnd), std::pair(0, 2));
    EXPECT_EQ(std::pair(typed.lastStart, typed.lastEnd), std::pair(0, 2));
}

TEST_F(RealDialogs, CancelLeavesTheDefaultText) {
    whenModal([](QWidget* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>("edit"), "77");
        buttonNamed(dialog, "Annuler")->click();
    });
    click(app::intro->BitBtn5);
    EXPECT_EQ(app::nombre, "1");
    EXPECT_TRUE(app::intro->isVisible());
}

TEST_F(RealDialogs, TheErrorBoxShowsTheTypedTextAsPlainText) {
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    whenModal([&](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("edit");
        edit->setText("<b>%s</b>");
        buttonNamed(dialog, "OK")->click();
        whenModal([&](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message, nullptr);
            title = message->windowTitle();
            text = message->text();
            format = message->textFormat();
            buttonNamed(message, "OK")->click();
        });
    });
    click(app::intro->BitBtn1);
    EXPECT_EQ(title, "Torvélin");
    EXPECT_EQ(text, "'<b>%s</b>' n'est pas une valeur entière correcte");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(app::intro->isVisible());
    EXPECT_EQ(app::nombre, "<b>%s</b>");
}

// A dialog that follows another in the same handler (the prompt asked again
// after a number out of range, the error box after a text that is no number)
// opens before the desktop has given the chooser back its focus: it still
// belongs to the chooser, above it, with its icon, and gives it the keyboard back.
struct Follower {
    const char* typed;
    const char* what;
};

class RealDialogsFollower : public RealDialogs, public ::testing::WithParamInterface<Follower> {};

TEST_P(RealDialogsFollower, BelongsToTheChooser) {
    QWidget* owner = nullptr;
    bool ownerWasSet = false;
    app::intro->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app::intro));
    whenModal([&](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("edit");
        edit->setText(GetParam().typed);
        buttonNamed(dialog, "OK")->click();
        // What the desktop does while the first dialog closes: no window is active.
        QApplication::setActiveWindow(nullptr);
        whenModal([&](QWidget* next) {
            owner = next->parentWidget();
            ownerWasSet = true;
            buttonNamed(next, qobject_cast<QMessageBox*>(next) ? "OK" : "Annuler")->click();
        });
    });
    click(app::intro->BitBtn1);
    ASSERT_TRUE(ownerWasSet) << GetParam().what;
    EXPECT_EQ(owner, app::intro) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(, RealDialogsFollower,
                         ::testing::Values(Follower{"9", "the prompt asked again"}, Follower{"abc", "the error box"}));

struct LongEntry {
    QString typed;
    QString quoted;  // as the error box quotes it
};

class RealDialogsLongEntry : public RealDialogs, public ::testing::WithParamInterface<LongEntry> {};

// The error box for a long entry fits the screen and shows all of its text,
// wrapped within its label.
TEST_P(RealDialogsLongEntry, TheErrorBoxFitsTheScreenAndShowsTheWholeText) {
    const LongEntry& e = GetParam();
    QString text;
    QRect box, screen;
    QSize label, needed;
    whenModal([&](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("edit")->setText(e.typed);
        buttonNamed(dialog, "OK")->click();
        whenModal([&](QWidget* shown) {
            QTest::qWait(50);  // the box settles its size once shown
            auto* message = qobject_cast<QMessageBox*>(shown);
            ASSERT_NE(message, nullptr);
            auto* l = message->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(l, nullptr);
            text = l->text();
            box = message->frameGeometry();
            screen = message->screen()->availableGeometry();
            label = l->size();
            needed = l->fontMetrics()
                         .boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, text)
                         .size();
            buttonNamed(message, "OK")->click();
        });
    });
    click(app::intro->BitBtn1);
    text.remove(QChar(0x200B));  // break opportunities only, nothing shows
    EXPECT_EQ(text, "'" + e.quoted + "' n'est pas une valeur entière correcte");
    EXPECT_TRUE(screen.contains(box)) << "box " << box.width() << "x" << box.height() << " on a screen of "
                                      << screen.width() << "x" << screen.height();
    EXPECT_LE(needed.width(), label.width()) << "a line wider than the label is clipped";
    EXPECT_LE(needed.height(), label.height()) << "wrapped lines below the label are clipped";
}

INSTANTIATE_TEST_SUITE_P(Entries, RealDialogsLongEntry,
                         ::testing::Values(LongEntry{QString(255, '7'), QString(255, '7')},
                                           LongEntry{QString(254, 'W') + "x", QString(254, 'W') + "x"},
                                           LongEntry{QString("1") + QChar(0) + "2", QString("1") + QChar(0x2400) + "2"},
                                           LongEntry{QString("1\n").repeated(127), QString("1\u240A").repeated(127)}));

TEST_F(RealDialogs, TheEndOfGameQuestionHasTheFrenchButtons) {
    QString title;
    QStringList buttons;
    whenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) buttons << b->text();
        buttonNamed(dialog, "&Non")->click();
    });
    const ui::ModalResult answer =
        ui::dialogs().messageDlg("Bravo !! . Une autre partie ?", ui::MsgType::Warning, ui::mbYes | ui::mbNo);
    EXPECT_EQ(answer, ui::ModalResult::No);
    EXPECT_EQ(title, "Avertissement");
    EXPECT_TRUE(buttons.contains("&Oui") && buttons.contains("&Non")) << buttons.join(",").toStdString();
}

// A message said otherwise shows its text and names its label with the
// spoken one, which is what a screen reader reads of the box.
TEST_F(RealDialogs, AMessageSaidOtherwiseShowsItsTextAndSaysTheOther) {
    QString shown, said, plainSaid;
    whenModal([&](QWidget* dialog) {
        auto* label = dialog->findChild<QLabel*>("qt_msgbox_label");
        shown = label->text();
        said = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        buttonNamed(dialog, "OK")->click();
    });
    ui::dialogs().messageDlg("200 ÷ ? = 50", ui::MsgType::Information, ui::mbOK, "200 divisé par combien égale 50");
    EXPECT_EQ(shown, "200 ÷ ? = 50");
    EXPECT_EQ(said, "200 divisé par combien égale 50");
    whenModal([&](QWidget* dialog) {
        plainSaid = QAccessible::queryAccessibleInterface(dialog->findChild<QLabel*>("qt_msgbox_label"))
                        ->text(QAccessible::Name);
        buttonNamed(dialog, "OK")->click();
    });
    ui::dialogs().messageDlg("Aucun calcul", ui::MsgType::Information, ui::mbOK);
    EXPECT_EQ(plainSaid, "Aucun calcul");
}

TEST_F(RealDialogs, ACellPromptTypesIntoTheCell) {
    ui::setDialogs(&dialogs);
    dialogs.then(type("3"));
    click(app::intro->BitBtn6);
    ui::setDialogs(nullptr);
    ui::BitBtn* cell = app::Grille_chiffree->cell(12);
    QString title;
    whenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        QTest::keyClicks(dialog->findChild<QLineEdit*>("edit"), "a&b");
        buttonNamed(dialog, "OK")->click();
    });
    click(cell);
    EXPECT_EQ(title, "Torvélin");
    EXPECT_EQ(cell->caption(), "a&b") << "the caption is the text as typed";
    // Cancel (here: the Escape key) empties the cell.
    whenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    click(cell);
    EXPECT_EQ(cell->caption(), "");
}

TEST_F(RealDialogs, TheFailureBoxShowsItsCaptionWhole) {
    int width = 0, needed = 0;
    whenModal([&](QWidget* box) {
        const QFontMetrics fm(box->font());
        width = box->width();
        // The caption, and beside it the title bar's icon and three buttons
        // of 32 pixels.
        needed = fm.horizontalAdvance(box->windowTitle()) + 4 * 32;
        buttonNamed(box, "OK")->click();
    });
    ui::dialogs().showMessage("Il y a une erreur !.");
    EXPECT_GE(width, needed);
}

struct Placement {
    const char* name;
    QRect window, keep;
    QPoint at;
};

void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class PromptPlacement : public ::testing::TestWithParam<Placement> {};

// A 300 x 120 prompt on a 1280 x 1024 screen.
TEST_P(PromptPlacement, KeepsTheCellInViewAndTheWholePromptOnScreen) {
    const Placement& p = GetParam();
    const QRect screen(0, 0, 1280, 1024);
    const QPoint at = ui::promptPosition(QSize(300, 120), p.window, p.keep, screen);
    EXPECT_EQ(at, p.at);
    const QRect prompt(at, QSize(300, 120));
    EXPECT_TRUE(screen.contains(prompt));
    EXPECT_FALSE(prompt.intersects(p.keep));
}

INSTANTIATE_TEST_SUITE_P(Screens, PromptPlacement,
                         ::testing::Values(
                             // Room on the right: beside the window, level with the cell.
                             Placement{"Right", {100, 100, 450, 500}, {200, 300, 40, 40}, {558, 259}},
                             // None on the right: on the left.
                             Placement{"Left", {800, 100, 450, 500}, {900, 300, 40, 40}, {492, 259}},
                             // Level with a cell near the screen's top, still whole on screen.
                             Placement{"RightAtTheTop", {100, 0, 450, 500}, {200, 10, 40, 40}, {558, 0}},
                             // A window as wide as the screen: below the cell, centred on it.
                             Placement{"Below", {0, 100, 1280, 500}, {600, 200, 40, 40}, {469, 248}},
                             // A cell near the bottom: above it.
                             Placement{"Above", {0, 500, 1280, 524}, {1200, 950, 40, 40}, {980, 822}}),
                         [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

TEST_F(RealDialogs, ATypedDigitOpensTheCellPromptWithItAndClearOfTheCell) {
    ui::setDialogs(&dialogs);
    dialogs.then(type("10"));
    click(app::intro->BitBtn6);
    ui::setDialogs(nullptr);
    QApplication::setActiveWindow(app::Grille_chiffree);
    ui::BitBtn* cell = app::Grille_chiffree->cell(55);
    cell->setFocus();
    QString shown, selected;
    int cursor = -1;
    QRect prompt;
    whenModal([&](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("edit");
        shown = edit->text();
        cursor = edit->cursorPosition();
        selected = edit->selectedText();
        prompt = dialog->frameGeometry();
        QTest::keyClicks(edit, "6");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::keyClick(cell, Qt::Key_5);
    EXPECT_EQ(shown, "5");
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(selected, "");
    EXPECT_EQ(cell->caption(), "56") << "typing goes on after the first digit";
    const QRect kept(cell->mapToGlobal(QPoint(0, 0)), cell->size());
    EXPECT_FALSE(prompt.intersects(kept)) << "the prompt hides the cell";
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(prompt));
}

}  // namespace
