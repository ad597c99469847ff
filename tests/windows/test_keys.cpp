// The keyboard in every game window, and what every window does with a
// cell entry: the table of games, the same behaviour asked of each.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "app/logic/frame.h"
#include "app/logic/grid_moves.h"
#include "app/logic/puzzle.h"
#include "app/logic/shared.h"
#include "app/logic/speech.h"
#include "app/window/game_window.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "support/drawn_neighbour.h"
#include "support/every_game.h"
#include "support/fixture.h"
#include "ui/accessible.h"

namespace {

using namespace testing_support;

using app::Game;

// The fixture drives a real game window while dialogs stands in for the player at the prompts:
// then() queues an answer before the key or click that needs it, and asked records what was put on
// screen. A test calls start() first, and clears asked between steps so that a count of 1 means
// one new dialog.
class Keys : public WindowTest, public ::testing::WithParamInterface<GameCase> {
protected:
    // Looked up at each call rather than kept, so a test may close the window, start again and go
    // on using window().
    app::GameWindow* window() const { return app::gameWindow(GetParam().game); }
    bool verifIsDefault() const { return GetParam().info().layout().verifIsDefault; }

    // The number is queued before the chooser is touched, since opening the game asks for it. A
    // failed assertion here leaves start() alone, not the test that called it.
    void start() {
        dialogs.then(type(QString::fromStdString(GetParam().number)));
        if (GetParam().atLevel)
            menu(app::intro, ui::text(GetParam().info().levels->item));
        else
            click(app::intro->gameButton(GetParam().game));
        ASSERT_TRUE(window()->isVisible());
        // Keys are sent to QApplication::focusWidget(), which is null unless one of the program's
        // windows is active.
        QApplication::setActiveWindow(window());
        // Forgets the question about the number, so that a test counts its own dialogs from zero.
        dialogs.asked.clear();
    }
    // The board on screen, the session's: the shared variables name no
    // generated puzzle nor a game's own state.
    app::Board board() const { return window()->session().board(); }
    app::Puzzle puzzle() const { return app::puzzleOf(GetParam().game, board()); }
    // The first cell that takes an entry, and the first that does not.
    int firstCell(bool blank) const {
        // Comparing with != serves both requests: with blank true a cell matches when given is
        // false, with blank false when given is true.
        for (const app::PuzzleCell& c : puzzle().cells)
            if (c.given != blank) return c.button;
        // 0 stands for no cell, as it does in drawnNeighbour.
        return 0;
    }
    // A key as the player presses it: to the focused widget.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Read at each press, so a run of keys follows the focus wherever the previous key moved
        // it.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k, mods);
    }
    // Asserts that the focus really arrived: a key sent afterwards would otherwise go to another
    // widget and the test would judge the wrong cell.
    void focus(int button) {
        window()->cell(button)->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), window()->cell(button));
    }
    // Which cells open a prompt when clicked: the windows' own guard.
    std::set<int> cellsThatTakeEntry() {
        std::set<int> taking;
        int current = 0;
        // The answerer runs inside click(), so current still names the cell being clicked when the
        // prompt appears. Each prompt is cancelled, so that no text is entered; a cell whose click
        // opens nothing leaves no trace in the set.
        dialogs.answerer = [&](const Asked&) {
            taking.insert(current);
            return cancel();
        };
        for (const auto& [button, c] : window()->cells()) {
            current = button;
            click(c);
        }
        // The answerer holds references to locals of this function, so it must be gone before they
        // are.
        dialogs.answerer = nullptr;
        dialogs.asked.clear();
        return taking;
    }
};

TEST_P(Keys, EnterAndSpaceOnACellOpenItsEntryAndDoNothingOnAGivenCell) {
    start();
    const int blank = firstCell(true), given = firstCell(false);
    // The same blank cell serves all three keys. From the second key on it already shows "7", so
    // the check for an empty prompt also covers a cell that has an entry.
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        focus(blank);
        dialogs.then(type("7"));
        key(k);
        ASSERT_EQ(dialogs.of(Kind::InputBox).size(), 1u) << k;
        EXPECT_EQ(dialogs.last().value, "") << "the prompt opens empty";
        EXPECT_FALSE(dialogs.last().hint.typed.has_value());
        EXPECT_EQ(window()->cell(blank)->caption(), "7");
        EXPECT_TRUE(window()->isVisible());
        dialogs.asked.clear();

        // No answer is queued for the given cell: the press must leave both the list of dialogs
        // and the caption as they were.
        const QString shown = window()->cell(given)->caption();
        focus(given);
        key(k);
        EXPECT_TRUE(dialogs.asked.empty()) << "a given cell takes no entry and runs no check: " << k;
        EXPECT_EQ(window()->cell(given)->caption(), shown);
    }
}

TEST_P(Keys, EnterAwayFromTheCellsPressesVerificationWhereItIsTheDefault) {
    start();
    // The focus is put on a known widget and then cleared, so that no cell or button takes the key
    // before the window does.
    window()->verifButton->setFocus(Qt::OtherFocusReason);
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    // An answer is queued only where a dialog is due. The blanks are still empty, so the check
    // ends in the failure message.
    if (verifIsDefault()) dialogs.then(press(ui::ModalResult::Ok));
    QTest::keyClick(window(), Qt::Key_Return);
    if (verifIsDefault()) {
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.last().text, QString::fromStdString(app::failureMessage(GetParam().game, app::nombre)));
    } else {
        EXPECT_TRUE(dialogs.asked.empty());
    }
}

// The focused button acts as the default: Enter, or the keypad's Enter,
// on the focused "Vérification" checks the grid in every window.
TEST_P(Keys, EnterOnTheFocusedVerificationPressesIt) {
    start();
    const QString failure = QString::fromStdString(app::failureMessage(GetParam().game, app::nombre));
    // The main Enter and the keypad's are two different key codes in Qt, and the keypad's carries
    // its own modifier, so both are tried.
    for (const auto& [k, mods] :
         {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        window()->verifButton->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), window()->verifButton);
        dialogs.then(press(ui::ModalResult::Ok));
        QTest::keyClick(window()->verifButton, k, mods);
        ASSERT_EQ(dialogs.asked.size(), 1u) << k;
        EXPECT_EQ(dialogs.last().text, failure);
        dialogs.asked.clear();
    }
}

// The cell drawn next to another in a direction, where the window shows its
// cells (support/drawn_neighbour.h); none past the grid's edge.
int drawnNeighbour(app::GameWindow* w, int from, Qt::Key k) {
    // The expected neighbour comes from the widgets' rectangles and not from the puzzle's rows and
    // columns, so a window that places its cells differently from its puzzle would show up here.
    std::vector<DrawnCell> drawn;
    for (const auto& [button, c] : w->cells()) {
        const QRect r = c->geometry();
        drawn.push_back({button, r.x(), r.y(), r.width(), r.height()});
    }
    // A key other than Up, Down or Left counts as Right, so callers pass arrow keys only.
    const app::Direction d = k == Qt::Key_Up     ? app::Direction::Up
                             : k == Qt::Key_Down ? app::Direction::Down
                             : k == Qt::Key_Left ? app::Direction::Left
                                                 : app::Direction::Right;
    // Qualified because the function in this file has the same name and would hide the other.
    return testing_support::drawnNeighbour(drawn, from, d);
}

TEST_P(Keys, ArrowsWalkTheGridAsDrawnAndStopAtItsEdge) {
    start();
    for (const auto& [button, c] : window()->cells())
        for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
            // The focus is set again before each key, so every cell and direction is tried on its
            // own and one wrong move does not spoil the next. With no neighbour, to is 0 and the
            // focus must stay on button.
            focus(button);
            key(k);
            const int to = drawnNeighbour(window(), button, k);
            EXPECT_EQ(QApplication::focusWidget(), window()->cell(to ? to : button))
                << "from " << button << ", key " << k << ", expected " << (to ? to : button);
        }
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_P(Keys, CtrlArrowsJumpToTheNextCellThatTakesAnEntry) {
    start();
    // What takes an entry is found by clicking, so the jump is compared with what the window does
    // and not with the puzzle's given flag.
    const std::set<int> taking = cellsThatTakeEntry();
    ASSERT_FALSE(taking.empty());
    for (const auto& [button, c] : window()->cells())
        for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
            // Steps on in one direction until a cell takes an entry or the grid ends. With two
            // given cells and then a blank to the right, to passes over both and stops at the
            // blank; with given cells up to the edge it ends at 0 and the focus must not move.
            int to = drawnNeighbour(window(), button, k);
            while (to && !taking.count(to)) to = drawnNeighbour(window(), to, k);
            focus(button);
            key(k, Qt::ControlModifier);
            EXPECT_EQ(QApplication::focusWidget(), window()->cell(to ? to : button))
                << "from " << button << ", key " << k;
        }
}

// Where the focus alone says nothing, a notification says it: Qt 6.4 has no
// announcement, and a screen reader speaks a notification as it shows.
TEST_P(Keys, TheEdgeAndAGivenCellAreSaidByANotice) {
    start();
    const app::Puzzle p = puzzle();
    QWidget* notice = window()->findChild<QWidget*>(QStringLiteral("Notice"));
    ASSERT_NE(notice, nullptr);
    // Gives the text only while the notice is visible, so "" means nothing is on screen whatever
    // text the widget still holds. The role and the lack of focus are checked again at every call.
    const auto heard = [&] {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(notice);
        EXPECT_EQ(a->role(), QAccessible::Notification);
        EXPECT_FALSE(a->state().focusable);
        return notice->isVisible() ? a->text(QAccessible::Name).toStdString() : std::string();
    };
    EXPECT_EQ(heard(), "");
    // The cell at the top left: Up meets the edge.
    int corner = 0;
    // Rows and columns are counted from 1.
    for (const app::PuzzleCell& c : p.cells)
        if (c.row == 1 && c.col == 1) corner = c.button;
    ASSERT_NE(corner, 0);
    focus(corner);
    key(Qt::Key_Up);
    EXPECT_EQ(heard(), app::kEdgeNotice);
    EXPECT_EQ(QApplication::focusWidget(), window()->cell(corner));
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(heard(), app::kEdgeNotice);

    const int given = firstCell(false);
    focus(given);
    key(Qt::Key_5);
    EXPECT_EQ(heard(), app::kGivenCellNotice);
    EXPECT_TRUE(dialogs.asked.empty());
    // qWaitFor keeps the event loop turning, which the hiding needs, and returns as soon as the
    // notice is gone; ten seconds is the limit, not the usual wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notice->isVisible(); }, 10000)) << "the notice hides a moment later";
    EXPECT_EQ(heard(), "");

    // A move over a black square (the crossed grids) says so with the cell
    // it lands on: its description, read as it takes the focus, gone once
    // the focus leaves.
    for (const app::PuzzleCell& c : p.cells) {
        // Keeps the cells whose move to the right crosses a black square. A puzzle without such a
        // move goes through the loop with nothing to check.
        if (app::moveNotice(p, c.button, app::Direction::Right, false) != app::kHoleNotice) continue;
        focus(c.button);
        key(Qt::Key_Right);
        const int to = app::moveFrom(p, c.button, app::Direction::Right, false);
        EXPECT_EQ(QApplication::focusWidget(), window()->cell(to));
        EXPECT_EQ(window()->cell(to)->accessibleDescription().toStdString(), app::kHoleNotice);
        // Any move away would do; Left takes the focus off the landing cell, whose description
        // must then be empty.
        key(Qt::Key_Left);
        EXPECT_EQ(window()->cell(to)->accessibleDescription(), "");
    }
}

// A notice still on screen as its window closes is not there when the
// window opens again: a screen reader would read the old text as new.
TEST_P(Keys, ANoticeGoesWithItsWindowAndIsNotHeardAgainAtTheNextGame) {
    // The two ways out are tried in turn, since each reaches the closing by its own path.
    const std::pair<const char*, std::function<void(app::GameWindow*)>> closings[] = {
        {"Quitter", [this](app::GameWindow* w) { menu(w, "Quiter2"); }},
        {"the close box", [](app::GameWindow* w) { w->close(); }},
    };
    for (const auto& [how, closeWindow] : closings) {
        SCOPED_TRACE(how);
        start();
        // The pointer is kept through the closing and the second start: the same notice is
        // examined before and after.
        auto* notice = window()->findChild<ui::Notice*>(QStringLiteral("Notice"));
        ASSERT_NE(notice, nullptr);
        focus(firstCell(false));
        key(Qt::Key_5);
        ASSERT_TRUE(notice->isVisible());
        ASSERT_EQ(notice->text().toStdString(), app::kGivenCellNotice);
        closeWindow(window());
        ASSERT_FALSE(window()->isVisible());
        start();
        EXPECT_FALSE(notice->isVisible()) << "shown again with its window";
        // The name is read without asking first whether the notice is visible, so a text left
        // behind in a hidden notice fails too.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name), "");
        // Closes the second game as well, so that the next round starts from the chooser.
        closeWindow(window());
    }
}

TEST_P(Keys, ADigitSignOrOperatorOpensThePromptWithItTyped) {
    start();
    const int blank = firstCell(true), given = firstCell(false);
    // The key's own character must reach the prompt as hint.typed, while the scripted answer is
    // the whole text. For Key_5 the hint is "5", the answer "56" and the caption "56"; for the
    // slash they are "/", "/6" and "/6", so the cell shows what was typed even when it is no
    // number.
    const std::pair<Qt::Key, QString> typed[] = {{Qt::Key_5, "5"},    {Qt::Key_0, "0"},        {Qt::Key_Minus, "-"},
                                                 {Qt::Key_Plus, "+"}, {Qt::Key_Asterisk, "*"}, {Qt::Key_Slash, "/"}};
    for (const auto& [k, text] : typed) {
        focus(blank);
        dialogs.then(type(text + "6"));
        key(k);
        ASSERT_EQ(dialogs.of(Kind::InputBox).size(), 1u) << text.toStdString();
        EXPECT_EQ(dialogs.last().hint.typed, std::optional<QString>(text));
        EXPECT_EQ(window()->cell(blank)->caption(), text + "6");
        dialogs.asked.clear();
    }
    // The keypad's digits too.
    focus(blank);
    dialogs.then(type("9"));
    // The keypad modifier must not make the digit pass for a shortcut or be ignored.
    key(Qt::Key_9, Qt::KeypadModifier);
    EXPECT_EQ(dialogs.last().hint.typed, std::optional<QString>("9"));
    dialogs.asked.clear();
    // The cell shows "9" from the step before. The prompt is cancelled, yet the caption must be
    // empty afterwards.
    for (Qt::Key k : {Qt::Key_Backspace, Qt::Key_Delete}) {
        focus(blank);
        dialogs.then(cancel());
        key(k);
        ASSERT_EQ(dialogs.of(Kind::InputBox).size(), 1u) << k;
        EXPECT_EQ(dialogs.last().value, "") << "opens empty";
        EXPECT_EQ(window()->cell(blank)->caption(), "");
        dialogs.asked.clear();
    }
    // Nothing is queued or checked inside the loop; the single check after the given cell covers
    // these three keys as well.
    for (Qt::Key k : {Qt::Key_A, Qt::Key_X, Qt::Key_Equal}) {
        focus(blank);
        key(k);
    }
    focus(given);
    key(Qt::Key_5);
    EXPECT_TRUE(dialogs.asked.empty()) << "letters open nothing; a given cell takes nothing";
}

TEST_P(Keys, ThePromptIsToldWhereTheWindowAndTheCellAre) {
    start();
    const int blank = firstCell(true);
    focus(blank);
    dialogs.then(cancel());
    key(Qt::Key_Return);
    const ui::PromptHint& hint = dialogs.last().hint;
    ui::BitBtn* c = window()->cell(blank);
    // The hint is in screen coordinates, so the cell's corner is mapped before comparing.
    EXPECT_EQ(hint.keep, QRect(c->mapToGlobal(QPoint(0, 0)), c->size()));
    // The frame geometry takes in the title bar and borders, not just the client area.
    EXPECT_EQ(hint.window, window()->frameGeometry());
}

// Dark pixels of a grab: what stands out on the grey face, whatever the
// caption's colour.
int dark(const QImage& image) {
    // Lightness runs from 0 to 255, so below 64 is the darkest quarter.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y).lightness() < 64;
    return n;
}

TEST_P(Keys, TheFocusedCellIsPlainlyVisible) {
    start();
    for (int button : {firstCell(true), firstCell(false)}) {
        ui::BitBtn* c = window()->cell(button);
        // The first picture needs the focus elsewhere. The caption is in both pictures, so its
        // dark pixels cancel out and the difference is what the focus adds.
        window()->verifButton->setFocus(Qt::OtherFocusReason);
        const QImage before = c->grab().toImage();
        focus(button);
        const QImage after = c->grab().toImage();
        ASSERT_EQ(before.size(), after.size());
        // A dark ring at least two pixels wide all round inside the cell's edges.
        const int inner = 2 * (c->width() + c->height()) - 16 * 6;
        // For a cell 50 by 40, inner is 2 * 90 - 96 = 84, so at least 168 more dark pixels are
        // wanted.
        EXPECT_GE(dark(after) - dark(before), 2 * inner) << "cell " << button;
    }
}

TEST_P(Keys, BackInTheChooserTheFocusIsOnTheGamesButton) {
    start();
    menu(window(), "Quiter2");
    // Asked of the chooser itself, which remembers its focused child even when it is not the
    // active window.
    EXPECT_EQ(app::intro->focusWidget(), app::intro->gameButton(GetParam().game));
    start();
    window()->close();  // the close box
    EXPECT_EQ(app::intro->focusWidget(), app::intro->gameButton(GetParam().game));
}

TEST_P(Keys, BlanksAroundAnEntryAreDroppedAndAVisibleDifferenceStaysRefused) {
    start();
    // Sorted by button number, so begin() is the same cell in every round below and the one that
    // gets the wrong text.
    std::map<int, QString> answers;
    for (const app::PuzzleCell& c : puzzle().cells)
        if (!c.given) answers[c.button] = QString::fromStdString(c.solution);
    ASSERT_FALSE(answers.empty());
    const int first = answers.begin()->first;
    const QString right = answers.begin()->second;
    // The first character tells the kind of the answer. A right "12" is tried as "012" and "+12",
    // an operator as "x" and "0".
    const bool isNumber = right[0].isDigit();
    // Visibly other texts: a leading zero or plus for a number, a letter for an operator.
    for (const QString& wrong : isNumber ? QStringList{"0" + right, "+" + right} : QStringList{"x", "0"}) {
        // Every other cell gets its right answer, so the refusal can come from the first cell
        // alone.
        for (const auto& [button, text] : answers) {
            dialogs.then(type(button == first ? wrong : text));
            click(window()->cell(button));
        }
        dialogs.then(press(ui::ModalResult::Ok));
        click(window()->verifButton);
        EXPECT_EQ(dialogs.last().text, QString::fromStdString(app::failureMessage(GetParam().game, app::nombre)))
            << wrong.toStdString();
    }
    const QStringList blanks{" ", "\t", "  \t"};
    int i = 0;
    for (const auto& [button, text] : answers) {
        // i goes up before it is tested below, so the first cell gets a space in front, the second
        // a tab behind, the third two spaces and a tab in front, and so on round the list.
        const QString& blank = blanks[i++ % blanks.size()];
        dialogs.then(type(i % 2 ? blank + text : text + blank));
        click(window()->cell(button));
        EXPECT_EQ(window()->cell(button)->caption(), text);
    }
    // This time the grid is right, and No declines the new game that the message offers.
    dialogs.then(press(ui::ModalResult::No));
    click(window()->verifButton);
    EXPECT_EQ(dialogs.last().text, "Bravo !! . Une autre partie ?");
}

// The arrow keys that lead from one cell to another, fewest first.
std::vector<Qt::Key> arrowsFrom(app::GameWindow* w, int from, int to) {
    // A breadth-first search over the drawn neighbours. paths holds the keys to each cell reached
    // and also marks it as visited, so the first path found, a shortest one, is kept.
    std::map<int, std::vector<Qt::Key>> paths{{from, {}}};
    std::vector<int> next{from};
    // next grows while it is read, hence the index: a range-for would be invalid after push_back.
    // When from equals to, the loop never starts and the path is empty.
    for (std::size_t i = 0; i < next.size() && !paths.count(to); ++i)
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            const int n = drawnNeighbour(w, next[i], k);
            if (!n || paths.count(n)) continue;
            paths[n] = paths[next[i]];
            paths[n].push_back(k);
            next.push_back(n);
        }
    // A cell that cannot be reached gives an empty path; the caller's check of the focus then
    // fails.
    return paths[to];
}

// The key that types a character of an answer.
Qt::Key keyOf(QChar c) {
    // Qt numbers the digit keys in a row from Key_0, so 7 gives Key_0 + 7.
    if (c.isDigit()) return static_cast<Qt::Key>(Qt::Key_0 + c.digitValue());
    switch (c.unicode()) {
    case '+': return Qt::Key_Plus;
    case '-': return Qt::Key_Minus;
    case '*': return Qt::Key_Asterisk;
    // Whatever is not a digit, plus, minus or asterisk is taken for the division sign.
    default: return Qt::Key_Slash;
    }
}

TEST_P(Keys, AWholeGameIsWonWithTheKeyboard) {
    start();
    // The arrows from cell to cell, each answer typed from its first
    // character, then Space on "Vérification".
    int at = puzzle().cells.front().button;
    focus(at);
    for (const app::PuzzleCell& c : puzzle().cells) {
        if (c.given) continue;
        for (Qt::Key k : arrowsFrom(window(), at, c.button)) key(k);
        ASSERT_EQ(QApplication::focusWidget(), window()->cell(c.button)) << "cell " << c.button;
        at = c.button;
        const QString answer = QString::fromStdString(c.solution);
        dialogs.then(type(answer));
        // For an answer "12" the key is 1, the prompt is told "1", and the scripted player returns
        // the whole "12".
        key(keyOf(answer[0]));
        ASSERT_EQ(dialogs.last().hint.typed, std::optional<QString>(answer.left(1))) << "cell " << c.button;
        EXPECT_EQ(window()->cell(c.button)->caption(), answer);
    }
    // Only the focus is set by code here; the press itself is a real Space sent to the focused
    // button.
    window()->verifButton->setFocus(Qt::TabFocusReason);
    dialogs.then(press(ui::ModalResult::No));
    key(Qt::Key_Space);
    EXPECT_EQ(dialogs.last().text, "Bravo !! . Une autre partie ?");
}

TEST_P(Keys, EveryNumberOfTheGridHasOneSizeAtWhichTheWidestFits) {
    start();
    std::set<int> sizes;
    for (const auto& [button, c] : window()->cells()) sizes.insert(c->font().pixelSize());
    ASSERT_EQ(sizes.size(), 1u);
    // The widest number depends on the board in play, so it is asked for after the start.
    const int digits = app::gameInfo(GetParam().game).widestNumber(board());
    for (const auto& [button, c] : window()->cells()) {
        const QString widest = ui::widestNumber(c->font(), digits);
        const QString kept = c->caption();
        // The caption is borrowed for measuring and put back below.
        c->setCaption(widest);
        EXPECT_LE(c->drawnCaptionWidth(), c->width() - 6);
        // A caption shrunk to fit would be narrower than the font's own advance, so equal widths
        // prove that the window's size was enough.
        EXPECT_EQ(c->drawnCaptionWidth(), QFontMetrics(c->font()).horizontalAdvance(widest))
            << "the widest number is drawn at the window's size, not shrunk: cell " << button;
        c->setCaption(kept);
    }
}

// Whether Enter in a cell checks the grid, from each window's layout.
TEST(KeysLayouts, VerificationIsTheDefaultButtonInAllButTwoMagicSquares) {
    // The rule is read from the layouts without opening a window; the two exceptions are Magic4
    // and Magic6.
    for (const app::GameInfo& g : app::games())
        EXPECT_EQ(g.layout().verifIsDefault, g.game != Game::Magic4 && g.game != Game::Magic6) << g.cliName;
}

// Each row names a game and the number typed at its start. Crossed has two rows, so every test
// above runs on it twice.
INSTANTIATE_TEST_SUITE_P(EveryGame, Keys,
                         ::testing::ValuesIn(everyGame({{Game::Magic3, "100"},
                                                        {Game::Magic4, "100"},
                                                        {Game::Magic5, "1000"},
                                                        {Game::Magic6, "250"},
                                                        {Game::Crossed, "14"},
                                                        {Game::Crossed, "3", 0, true},
                                                        {Game::Grid, "10"}})),
                         caseName);

class GameKeys : public WindowTest {};

TEST_F(GameKeys, TheMultiplicationGridsNumbersShrinkForFourDigitsFromThirtyTwoOn) {
    app::GameWindow* grid = gameWindowOf(6);
    std::map<int, int> sizeFor;
    // 31 and 32 lie on either side of the change: 31 times 31 is 961, three digits, and 32 times
    // 32 is 1024, four.
    for (const char* n : {"9", "31", "32", "90"}) {
        dialogs.then(type(n));
        click(chooserButton(6));
        // "9" has a single character, so n[1] is the closing zero and 2 digits are expected; 31
        // gives 3, while 32 and 90 give 4.
        EXPECT_EQ(app::gameInfo(gameOf(6)).widestNumber(app::currentBoard()), QString(n).toInt() >= 32 ? 4
                                                                              : n[1]                   ? 3
                                                                                                       : 2);
        sizeFor[QString(n).toInt()] = grid->cell(55)->font().pixelSize();
        menu(grid, "Quiter2");
    }
    // Two digits may share the size of three, so equality is allowed here but not between 31 and
    // 32.
    EXPECT_GE(sizeFor[9], sizeFor[31]);
    EXPECT_GT(sizeFor[31], sizeFor[32]) << "three digits are drawn larger than four";
    EXPECT_EQ(sizeFor[32], sizeFor[90]);
    // A typed text too long for the size still shrinks to fit.
    dialogs.then(type("90"));
    click(chooserButton(6));
    ui::BitBtn* cell = grid->cell(55);
    cell->setCaption("123456");
    EXPECT_LE(cell->drawnCaptionWidth(), cell->width() - 6);
}

TEST_F(GameKeys, TheChoosersCaptionsShareOneSizeAtWhichAllFit) {
    std::set<int> sizes;
    for (const app::GameInfo& g : app::games()) {
        ui::BitBtn* b = app::intro->gameButton(g.game);
        sizes.insert(b->font().pixelSize());
        // fittingPixelSize gives the size at which a caption fits, so equality means that none has
        // to be drawn smaller than its font.
        EXPECT_EQ(b->fittingPixelSize(b->caption()), b->font().pixelSize()) << "fits: " << b->caption().toStdString();
    }
    ASSERT_EQ(sizes.size(), 1u);
    // The largest: one pixel more and some caption no longer fits, unless
    // the layout's own size is reached.
    const int size = *sizes.begin();
    // The layout's size at the chooser's scale is the upper limit: once it is reached, captions
    // with room to spare are no failure.
    const int layoutSize = ui::font(app::gameOfButton(1).button().button.font, app::intro->scale()).pixelSize();
    bool oneWouldNotFit = false;
    for (const app::GameInfo& g : app::games()) {
        ui::BitBtn* b = app::intro->gameButton(g.game);
        // Tries the button one pixel larger and puts the size back at once, as the chooser is
        // shared with other tests. One caption that does not fit is enough.
        b->setPixelSize(size + 1);
        oneWouldNotFit = oneWouldNotFit || b->fittingPixelSize(b->caption()) <= size;
        b->setPixelSize(size);
    }
    EXPECT_TRUE(oneWouldNotFit || size == layoutSize) << size;
}

// Every menu of every window: the bar's menus and each of their items has a
// key of its own.
TEST_F(GameKeys, MenusAndTheirItemsHaveMnemonics) {
    std::vector<QWidget*> windows{app::intro};
    for (const app::GameInfo& g : app::games()) windows.push_back(app::gameWindow(g.game));
    for (QWidget* w : windows) {
        auto* bar = static_cast<ui::Form*>(w)->menuBar();
        // One set per window for the bar and, below, one per menu: a key may serve in two menus
        // but not twice in the same one.
        std::set<QString> barKeys;
        for (QAction* m : bar->actions()) {
            const QKeySequence k = QKeySequence::mnemonic(m->text());
            EXPECT_FALSE(k.isEmpty()) << w->objectName().toStdString() << ": " << m->text().toStdString();
            EXPECT_TRUE(barKeys.insert(k.toString()).second) << m->text().toStdString();
            std::set<QString> itemKeys;
            for (QAction* item : m->menu()->actions()) {
                const QKeySequence ik = QKeySequence::mnemonic(item->text());
                // An item with no text, such as a separator, has no mnemonic and would fail here.
                EXPECT_FALSE(ik.isEmpty()) << item->text().toStdString();
                EXPECT_TRUE(itemKeys.insert(ik.toString()).second) << item->text().toStdString();
            }
        }
    }
    // The menus are found by object name, and their keys are pinned so that a changed title cannot
    // move them unnoticed.
    const std::map<QString, QString> expected{{"Fichier1", "Alt+F"}, {"Info1", "Alt+I"}, {"Rgledesjeux1", "Alt+R"}};
    for (const auto& [name, k] : expected) {
        auto* m = app::intro->findChild<QMenu*>(name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(QKeySequence::mnemonic(m->title()).toString(), k);
    }
}

TEST_F(GameKeys, AltFOpensTheFileMenu) {
    dialogs.then(type("10"));
    click(chooserButton(6));
    app::GameWindow* grid = gameWindowOf(6);
    // A menu shortcut works in the active window, so the grid has to be active before the key is
    // sent.
    QApplication::setActiveWindow(grid);
    QTest::keyClick(grid, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(grid->Fichier1->isVisible());
    // An open menu is a popup that grabs keys and clicks, so it is closed before the next test.
    grid->Fichier1->close();
}

}  // namespace
