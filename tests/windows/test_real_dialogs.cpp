// The real Qt dialogs, driven end to end as the player would use them.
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
