// "Imprimer des fiches..." from the chooser's menu: the dialog filled as a
// teacher fills it, its sheets printed to PDF through a stand-in for the
// print dialog, and its refusals.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>

#include "about/window/copyright.h"
#include "app/window/intro.h"
#include "app/window/windows.h"
#include "print/logic/page_layout.h"
#include "print/logic/sheet.h"
#include "print/window/sheet_dialog.h"
#include "print/window/sheet_pages.h"
#include "print/window/sheet_preview.h"
#include "support/fixture.h"
#include "support/pdf_text.h"
#include "support/small_disk.h"

namespace {

using namespace testing_support;
using print::SheetDialog;

class SheetDialogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The same with a printer installed or none: none, and a PDF file
        // chosen in the print dialog; or the real printer, left as it is.
        if (!onPrinter) SheetDialog::setDefaultPrinter([] { return QPrinterInfo(); });
        SheetDialog::setPrintChooser([this](QPrinter& printer) {
            ++printDialogs;
            // Qt's print dialog opens with what the printer holds, and keeps
            // it unless the teacher changes it.
            openedWith.push_back({printer.printRange() == QPrinter::PageRange ? printer.fromPage() : 0,
                                  printer.printRange() == QPrinter::PageRange ? printer.toPage() : 0,
                                  printer.copyCount()});
            if (onPrinter) return accept;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output.isEmpty() ? pdf() : output);
            if (paper) printer.setPageSize(*paper);
            if (inPrintDialog) inPrintDialog(printer);
            return accept;
        });
        menu(app::intro, "Imprimerdesfiches1");
        dialog = app::intro->findChild<SheetDialog*>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        dialogs.asked.clear();
    }
    void TearDown() override {
        // Each test fills a dialog of its own: the printer and the paper the
        // last one chose go with it.
        delete dialog;
        SheetDialog::setPrintChooser({});
        SheetDialog::setDefaultPrinter({});
        WindowTest::TearDown();
    }

    // Presses "Aperçu" and, while the real preview is open, calls look on it
    // until it says it has seen enough; then the preview is closed.
    void whilePreviewShows(const std::function<bool(print::SheetPreview*)>& look) {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, &look] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* preview = dynamic_cast<print::SheetPreview*>(w);
                if (!preview || !preview->isVisible() || !look(preview)) continue;
                poll->stop();
                poll->deleteLater();
                preview->reject();
                return;
            }
        });
        poll->start();
        click(dialog->previewButton);
    }

    QString pdf() const { return dir.filePath(QStringLiteral("fiche%1.pdf").arg(printDialogs)); }

    // Types into a line edit as the teacher does.
    static void typeInto(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void choose(app::Game game) {
        const auto all = app::games();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].game == game) dialog->game->setCurrentIndex(static_cast<int>(i));
    }

    QTemporaryDir dir;
    SheetDialog* dialog = nullptr;
    int printDialogs = 0;
    // The pages (0 to 0: every one) and copies each print dialog opened with.
    struct Opened {
        int from, to, copies;
        bool operator==(const Opened&) const = default;
    };
    std::vector<Opened> openedWith;
    bool accept = true;
    std::optional<QPageSize> paper;  // chosen in the print dialog
    QString output;                  // the file printed to, if not fiche1.pdf …
    std::function<void(QPrinter&)> inPrintDialog;
    bool onPrinter = false;  // the desktop's default printer, not a stand-in

    // Prints a large sheet to output: sixty squares and their key.
    void printLargeSheet() {
        choose(app::Game::Magic3);
        typeInto(dialog->number, "100");
        typeInto(dialog->count, "60");
        dialog->key->setChecked(true);
        dialogs.then(press(ui::ModalResult::Ok));
        click(dialog->printButton);
    }
    // Printed to a file where it cannot be written (a new file, then one of
    // that name): an error box says why, and the file is as it was, nothing
    // else left in its folder.
    void expectSaidAndLeftAsItWas(const QString& folder, const std::string& why) {
        const QString fresh = folder + QStringLiteral("/new.pdf"), old = folder + QStringLiteral("/old.pdf");
        for (const QString& file : {fresh, old}) {
            SCOPED_TRACE(file.toStdString());
            if (file == old) {
                QFile f(old);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("the sheet of last week");
            }
            output = file;
            dialogs.asked.clear();
            printLargeSheet();
            ASSERT_EQ(dialogs.asked.size(), 1u);
            EXPECT_EQ(dialogs.last().kind, Kind::MessageDlg);
            EXPECT_EQ(dialogs.last().type, ui::MsgType::Error);
            EXPECT_EQ(dialogs.last().text.toStdString(),
                      "La fiche n'a pas pu être enregistrée dans « " + file.toStdString() + " » :\r" + why + ".");
        }
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "the sheet of last week");
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{"old.pdf"});
    }
};

// The footers' page numbers of a PDF file, page by page.
// Which page of the whole sheet each page of the file is, from its footer:
// the key's pages, numbered apart, follow as many pupils' pages as they are.
std::vector<int> pageNumbers(const std::string& pdf) {
    static const std::regex footer(R"(Page (\d+) / (\d+))");
    std::vector<int> numbers;
    for (int page = 1; page <= static_cast<int>(readPdfWords(pdf).size()); ++page) {
        const std::string text = readPdfLayout(pdf, page);
        std::smatch m;
        const bool key = text.find("Corrigé") != std::string::npos;
        numbers.push_back(std::regex_search(text, m, footer) ? std::stoi(m[1]) + (key ? std::stoi(m[2]) : 0) : 0);
    }
    return numbers;
}

std::vector<std::string> labelNumbers(const std::string& pdf, int pages) {
    static const std::regex label(R"((\d+)\.\s+(?:Somme :|Grille n°|Facteurs de 1 à)\s+(\d+))");
    std::vector<std::string> numbers;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = readPdfLayout(pdf, page);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), label); it != std::sregex_iterator(); ++it)
            numbers.push_back((*it)[2]);
    }
    return numbers;
}

TEST_F(SheetDialogTest, TheFileMenuOffersItAboveQuitter) {
    QStringList items;
    for (QAction* a : app::intro->Fichier1->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"&Grille au hasard...", "&Imprimer des fiches...", "&Quitter"}))
        << "each with its letter";
    QStringList games;
    for (int i = 0; i < dialog->game->count(); ++i) games << dialog->game->itemText(i);
    QStringList captions;
    for (const app::GameInfo& info : app::games()) captions << ui::text(info.caption());
    EXPECT_EQ(games, captions);
    EXPECT_TRUE(dialog->isModal());
}

TEST_F(SheetDialogTest, ClosedItGivesTheKeyboardBackToTheChooser) {
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(app::intro));
}

TEST_F(SheetDialogTest, EachGameAsksForItsNumberAsTheChooserDoes) {
    for (const app::GameInfo& info : app::games()) {
        choose(info.game);
        EXPECT_EQ(dialog->numberPrompt->text().toStdString(),
                  std::regex_replace(std::string(info.start.prompt), std::regex(" *\r *"), " "));
        EXPECT_EQ(dialog->number->text(), ui::text(info.start.defaultText));
        EXPECT_EQ(dialog->every->isVisibleTo(dialog), info.game == app::Game::Crossed) << info.cliName;
        // A page of A4 by default; one of each grid listed.
        EXPECT_EQ(dialog->count->text().toInt(),
                  info.game == app::Game::Crossed ? 1 : print::puzzlesPerPage(info.game, 210, 297));
    }
    choose(app::Game::Crossed);
    dialog->every->setChecked(true);
    EXPECT_FALSE(dialog->number->isEnabled());
    EXPECT_EQ(dialog->count->text(), "16");
    dialog->every->setChecked(false);
    typeInto(dialog->number, "3,8,12");
    EXPECT_EQ(dialog->count->text(), "3");
}

// A tablet's keyboard: digits first where a field takes numbers alone, letters
// where it takes a list of tables or a code.
TEST_F(SheetDialogTest, TheFieldsOfNumbersOfferDigitsFirst) {
    const std::pair<const char*, bool> fields[] = {{"nombre", true}, {"combien", true}, {"eleves", true},
                                                   {"eleve", true},  {"tables", false}, {"code", false}};
    for (const auto& [name, digits] : fields) {
        auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        EXPECT_EQ(edit->inputMethodHints().testFlag(Qt::ImhPreferNumbers), digits) << name;
    }
}

TEST_F(SheetDialogTest, PrintsTheSheetItShowsTheCodeOf) {
    choose(app::Game::Magic6);
    typeInto(dialog->number, "250");
    typeInto(dialog->count, "3");
    dialog->key->setChecked(true);
    random.draws = {517, 33};  // the seed: 517 * 1024 + 33
    click(dialog->printButton);

    ASSERT_EQ(printDialogs, 1);
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.front().text.toStdString();
    const print::SheetRequest expected{app::Game::Magic6, {250}, 3, 517 * 1024 + 33};
    const std::string code = print::sheetCode(expected);
    EXPECT_EQ(dialog->code->text().toStdString(), code);

    const std::string file = dir.filePath("fiche1.pdf").toStdString();
    const auto pages = readPdfWords(file);
    ASSERT_EQ(pages.size(), 4u) << "two 6 x 6 squares a page, then their key";
    EXPECT_NEAR(pages[0].width, 210, 0.5);
    for (int page = 1; page <= 4; ++page)
        EXPECT_NE(readPdfLayout(file, page).find("Code : " + code), std::string::npos) << page;
    EXPECT_EQ(labelNumbers(file, 4), std::vector<std::string>(6, "250"));
    const print::Sheet sheet = print::makeSheet(expected);
    const SheetText cells = cellsOf(sheet, pages, true);
    for (std::size_t i = 0; i < sheet.puzzles.size(); ++i)
        EXPECT_TRUE(app::solves(sheet.puzzles[i].puzzle, cells.key[i])) << i + 1;
}

TEST_F(SheetDialogTest, ATypedCodeMakesTheSameSheetAgain) {
    const std::string code = print::sheetCode({app::Game::Crossed, {4, 6, 11}, 2, 4321});
    choose(app::Game::Magic3);
    dialog->key->setChecked(false);
    typeInto(dialog->code, QString::fromStdString(code).toLower());
    // The fields show what the code holds.
    EXPECT_EQ(dialog->game->currentText(), "Calculs croisés");
    EXPECT_EQ(dialog->number->text(), "4,6,11");
    EXPECT_EQ(dialog->count->text(), "2");
    click(dialog->printButton);
    click(dialog->printButton);
    ASSERT_EQ(printDialogs, 2);
    const std::string first = dir.filePath("fiche1.pdf").toStdString();
    const std::string second = dir.filePath("fiche2.pdf").toStdString();
    EXPECT_EQ(readPdfLayout(first, 1), readPdfLayout(second, 1));
    const auto numbers = labelNumbers(first, 1);
    ASSERT_EQ(numbers.size(), 2u);
    std::vector<std::string> expected;
    for (const auto& p : print::makeSheet(*print::requestOf(code)).puzzles) expected.push_back(p.puzzle.number);
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(readPdfWords(first).size(), 1u) << "no key asked for";

    // Changing a field asks for another sheet: the code goes.
    typeInto(dialog->count, "3");
    EXPECT_EQ(dialog->code->text(), "");
}

TEST_F(SheetDialogTest, ThePagesFollowThePrintersPaper) {
    // Six 4 x 4 squares fill a page of A4 but take two of Letter.
    paper = QPageSize(QPageSize::Letter);
    choose(app::Game::Magic4);
    typeInto(dialog->number, "60");
    typeInto(dialog->count, "6");
    dialog->key->setChecked(true);
    click(dialog->printButton);
    const std::string file = dir.filePath("fiche1.pdf").toStdString();
    const auto pages = readPdfWords(file);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_NEAR(pages[0].width, 215.9, 0.5);
    EXPECT_NEAR(pages[0].height, 279.4, 0.5);
    const print::Sheet sheet = print::makeSheet(*print::requestOf(dialog->code->text().toStdString()));
    const SheetText cells = cellsOf(sheet, pages, true);
    EXPECT_TRUE(cells.stray.empty());
    for (std::size_t i = 0; i < sheet.puzzles.size(); ++i)
        EXPECT_TRUE(app::solves(sheet.puzzles[i].puzzle, cells.key[i])) << i + 1;
}

// A page's worth of puzzles is the printer's paper's: another chosen in the
// print dialog counts the pages again, as the page's paper box does.
TEST_F(SheetDialogTest, APagesWorthFollowsThePaperChosenInThePrintDialog) {
    paper = QPageSize(QPageSize::Letter);
    choose(app::Game::Magic4);
    ASSERT_EQ(dialog->count->text().toInt(), print::puzzlesPerPage(app::Game::Magic4, 210, 297));
    click(dialog->printButton);
    ASSERT_EQ(printDialogs, 1);
    const print::Paper& letter = print::kPapers[1];
    EXPECT_EQ(dialog->count->text().toInt(), print::puzzlesPerPage(app::Game::Magic4, letter.width, letter.height));
    EXPECT_NE(dialog->count->text().toInt(), print::puzzlesPerPage(app::Game::Magic4, 210, 297));
    EXPECT_EQ(dialog->code->text(), "") << "another count, another sheet";
}

// "Corrigé seul": the key's pages of the same sheet and nothing else, so that
// copies of the pupils' pages do not print the key as many times.
TEST_F(SheetDialogTest, TheKeyAlonePrintsTheKeysPagesOnly) {
    const std::string code = print::sheetCode({app::Game::Magic4, {70}, 8, 99});
    typeInto(dialog->code, QString::fromStdString(code));
    dialog->key->setChecked(true);
    click(dialog->printButton);
    dialog->keyOnly->setChecked(true);
    EXPECT_FALSE(dialog->key->isEnabled()) << "the key alone leaves no choice of adding it";
    click(dialog->printButton);
    dialog->keyOnly->setChecked(false);
    EXPECT_TRUE(dialog->key->isEnabled());
    ASSERT_EQ(printDialogs, 2);
    const std::string whole = dir.filePath("fiche1.pdf").toStdString();
    const std::string keyOnly = dir.filePath("fiche2.pdf").toStdString();
    ASSERT_EQ(readPdfWords(whole).size(), 4u);
    ASSERT_EQ(readPdfWords(keyOnly).size(), 2u);
    for (int page = 1; page <= 2; ++page) EXPECT_EQ(readPdfLayout(keyOnly, page), readPdfLayout(whole, page + 2));
}

// Without a printer of its own, the dialog prints (to a file) on the locale's
// paper; with one, on the printer's.
// The paper of a locale of the test's own (LC_PAPER), for one scope; the
// environment is put back as it was.
class LocalePaper {
public:
    explicit LocalePaper(const char* locale) {
        for (const char* name : {"LC_ALL", "LC_PAPER", "LOCPATH"}) {
            const char* v = std::getenv(name);
            saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        }
        ::unsetenv("LC_ALL");
        ::setenv("LOCPATH", privateLocales().c_str(), 1);
        ::setenv("LC_PAPER", locale, 1);
    }
    ~LocalePaper() {
        for (const auto& [name, value] : saved_)
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Without a printer, the dialog prints (to a file) on the locale's paper.
TEST_F(SheetDialogTest, ThePaperIsTheLocalesWithoutAPrinter) {
    for (const auto& [locale, size] : std::vector<std::pair<const char*, QPageSize::PageSizeId>>{
             {"fr_CA.UTF-8", QPageSize::Letter}, {"fr_FR.UTF-8", QPageSize::A4}}) {
        SCOPED_TRACE(locale);
        const LocalePaper paper(locale);
        SheetDialog fresh(app::intro);
        fresh.key->setChecked(false);
        EXPECT_EQ(fresh.printer().pageLayout().pageSize().id(), size);
        typeInto(fresh.code, QString::fromStdString(print::sheetCode({app::Game::Magic3, {100}, 1, 5})));
        fresh.print();
        const auto pages = readPdfWords(pdf().toStdString());
        ASSERT_EQ(pages.size(), 1u);
        const QSizeF mm = QPageSize(size).size(QPageSize::Millimeter);
        EXPECT_NEAR(pages[0].width, mm.width(), 0.5);
        EXPECT_NEAR(pages[0].height, mm.height(), 0.5);
    }
}

TEST_F(SheetDialogTest, ACancelledPrintDialogPrintsNothing) {
    accept = false;
    click(dialog->printButton);
    EXPECT_EQ(printDialogs, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("fiche1.pdf")));
}

TEST_F(SheetDialogTest, PrintedToAFullDiskSaysSoAndLeavesTheFileAsItWas) {
    const QString small = dir.filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(small));
    const SmallDisk disk(small.toStdString(), 12);
    if (!disk.skipReason().empty()) GTEST_SKIP() << disk.skipReason();
    expectSaidAndLeftAsItWas(small, "le disque est plein");
}

TEST_F(SheetDialogTest, PrintedPastTheFileSizeLimitSaysSoAndLeavesTheFileAsItWas) {
    // The limit holds for this process: past it, writes fail rather than end it.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before;
    limit.rlim_cur = 12288;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    expectSaidAndLeftAsItWas(dir.path(), "le fichier dépasse la taille permise");
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);
}

TEST_F(SheetDialogTest, PrintedToANamedPipeSaysSoAndLeavesIt) {
    output = dir.filePath(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(output).constData(), 0644), 0);
    printLargeSheet();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.last().text.toStdString(), "La fiche n'a pas pu être enregistrée dans « " + output.toStdString() +
                                                     " » :\rc'est un tube nommé, pas un fichier ordinaire.");
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(output).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is left as it was";
}

struct Chosen {
    int from, to;  // 0: every page
    int copies;
    bool collate;
    QPrinter::PageOrder order;
    std::vector<int> pages;  // as they come out
};

// The pages, copies and their order chosen in the print dialog, printed to a
// file, where Qt leaves them to the program.
TEST_F(SheetDialogTest, PrintedToAFileKeepsThePagesAndCopiesChosen) {
    const std::vector<Chosen> table{
        {0, 0, 1, true, QPrinter::FirstPageFirst, {1, 2, 3, 4}},
        {2, 3, 1, true, QPrinter::FirstPageFirst, {2, 3}},
        {2, 3, 2, false, QPrinter::FirstPageFirst, {2, 2, 3, 3}},
        {3, 9, 2, true, QPrinter::FirstPageFirst, {3, 4, 3, 4}},
        {1, 2, 2, true, QPrinter::LastPageFirst, {2, 1, 2, 1}},
    };
    choose(app::Game::Magic6);
    typeInto(dialog->number, "250");
    typeInto(dialog->count, "3");
    dialog->key->setChecked(true);  // four pages
    for (const Chosen& c : table) {
        SCOPED_TRACE(c.from * 10 + c.to);
        inPrintDialog = [&c](QPrinter& printer) {
            if (c.from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(c.from, c.to);
            }
            printer.setCopyCount(c.copies);
            printer.setCollateCopies(c.collate);
            printer.setPageOrder(c.order);
        };
        click(dialog->printButton);
        EXPECT_TRUE(dialogs.asked.empty());
        EXPECT_EQ(pageNumbers(pdf().toStdString()), c.pages);
    }

    // None of the pages chosen is in the sheet: nothing is printed.
    inPrintDialog = [](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(5, 8);
    };
    dialogs.then(press(ui::ModalResult::Ok));
    click(dialog->printButton);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.last().text, "Aucune des pages choisies n'est dans la fiche, qui en a 4.");
    EXPECT_FALSE(QFile::exists(pdf()));
}

// A change in « Imprimer des fiches... » after a sheet was printed, made with
// its fields and buttons by name, and whether the sheet printed next is
// another one.
enum class Change {
    Nothing,
    SameCodeTyped,
    Pupils,
    NoKey,
    KeyAlone,
    Large,
    OneVersion,
    PartAdded,
    PartRemoved,
    Count,
    OtherCode,
    ClosedAndOpened
};
struct SheetChange {
    const char* what;
    Change change;
    bool another;
    print::Printed printed = print::Printed::PuzzlesAndCompactKey;  // after the change
    int onlyVersion = 0;
};

void PrintTo(const SheetChange& c, std::ostream* os) { *os << c.what; }

class SheetDialogChanges : public SheetDialogTest, public ::testing::WithParamInterface<SheetChange> {
protected:
    void change(Change c) {
        switch (c) {
        case Change::Nothing: break;
        case Change::SameCodeTyped: {
            auto* code = find<QLineEdit>(dialog, "code");
            typeInto(code, " " + code->text().toLower() + " ");
            break;
        }
        case Change::Pupils: typeInto(find<QLineEdit>(dialog, "eleves"), "3"); break;
        case Change::NoKey: find<QCheckBox>(dialog, "corrige")->click(); break;
        case Change::KeyAlone: find<QCheckBox>(dialog, "corrigeSeul")->click(); break;
        case Change::Large: find<QCheckBox>(dialog, "grand")->click(); break;
        case Change::OneVersion: typeInto(find<QLineEdit>(dialog, "eleve"), "2"); break;
        case Change::PartAdded: click(find<QPushButton>(dialog, "ajouter")); break;
        case Change::PartRemoved: click(find<QPushButton>(dialog, "retirer")); break;
        case Change::Count: typeInto(find<QLineEdit>(dialog, "combien"), "8"); break;
        case Change::OtherCode:
            typeInto(find<QLineEdit>(dialog, "code"),
                     QString::fromStdString(print::sheetCode({app::Game::Magic4, {34}, 20, 5})));
            break;
        case Change::ClosedAndOpened: {
            const QString code = find<QLineEdit>(dialog, "code")->text();
            click(find<QPushButton>(dialog, "fermer"));
            ASSERT_FALSE(dialog->isVisible());
            menu(app::intro, "Imprimerdesfiches1");
            ASSERT_TRUE(dialog->isVisible());
            typeInto(find<QLineEdit>(dialog, "code"), code);
            break;
        }
        }
    }
};

// Qt's print dialog keeps the pages and copies chosen for one sheet, and opens
// with its options folded away: another sheet is printed whole and once, on
// the paper chosen before; the same sheet again as it was.
TEST_P(SheetDialogChanges, AnotherSheetPrintsEveryPageOnceOnThePaperChosen) {
    const SheetChange& c = GetParam();
    // A mixed sheet of two pupils: 2 + 3 pages each, then a key of 10.
    print::SheetRequest mixed{app::Game::Magic3, {15}, 7, 321};
    mixed.further.push_back({app::Game::Grid, {9}, 3});
    mixed.pupils = 2;
    typeInto(find<QLineEdit>(dialog, "code"), QString::fromStdString(print::sheetCode(mixed)));
    find<QCheckBox>(dialog, "corrige")->setChecked(true);
    inPrintDialog = [](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 5);
        printer.setCopyCount(3);
        printer.setPageSize(QPageSize(QPageSize::Letter));
    };
    click(find<QPushButton>(dialog, "imprimer"));
    ASSERT_EQ(readPdfWords(pdf().toStdString()).size(), 12u) << "pages 2 to 5, three times";

    change(c.change);
    // « Imprimer » pressed, then the print dialog's own « Imprimer » at once.
    inPrintDialog = nullptr;
    dialogs.asked.clear();
    click(find<QPushButton>(dialog, "imprimer"));
    ASSERT_EQ(printDialogs, 2);
    ASSERT_TRUE(dialogs.asked.empty()) << dialogs.last().text.toStdString();
    const Opened kept{2, 5, 3}, afresh{0, 0, 1};
    EXPECT_EQ(openedWith.back(), c.another ? afresh : kept);
    const print::Sheet sheet =
        print::makeSheet(*print::requestOf(find<QLineEdit>(dialog, "code")->text().toStdString()));
    const int pages = print::sheetPageCount(sheet, c.printed, dialog->printer().pageLayout(), c.onlyVersion);
    const auto printed = readPdfWords(pdf().toStdString());
    EXPECT_EQ(static_cast<int>(printed.size()), c.another ? pages : 12);
    ASSERT_FALSE(printed.empty());
    EXPECT_NEAR(printed[0].width, 215.9, 0.5) << "on the Letter paper chosen";
}

INSTANTIATE_TEST_SUITE_P(
    , SheetDialogChanges,
    ::testing::Values(SheetChange{"nothing", Change::Nothing, false},
                      SheetChange{"the same code typed again", Change::SameCodeTyped, false},
                      SheetChange{"pupils", Change::Pupils, true},
                      SheetChange{"no key", Change::NoKey, true, print::Printed::Puzzles},
                      SheetChange{"the key alone", Change::KeyAlone, true, print::Printed::CompactKey},
                      SheetChange{"large print", Change::Large, true},
                      SheetChange{"one pupil's version", Change::OneVersion, true, print::Printed::PuzzlesAndCompactKey,
                                  2},
                      SheetChange{"a part added", Change::PartAdded, true},
                      SheetChange{"a part taken away", Change::PartRemoved, true},
                      SheetChange{"how many puzzles", Change::Count, true},
                      SheetChange{"another code", Change::OtherCode, true},
                      SheetChange{"the dialog closed and opened again", Change::ClosedAndOpened, true}),
    [](const ::testing::TestParamInfo<SheetChange>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

struct BadValue {
    app::Game game;
    QString number, count, code;
    std::string message;
    QString tables = {}, pupils = {};
};

class SheetDialogRefuses : public SheetDialogTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(SheetDialogRefuses, WithTheChoosersMessageAndPrintsNothing) {
    const BadValue& b = GetParam();
    choose(b.game);
    typeInto(dialog->number, b.number);
    typeInto(dialog->count, b.count);
    if (!b.tables.isEmpty()) typeInto(dialog->tables, b.tables);
    if (!b.pupils.isEmpty()) typeInto(dialog->pupils, b.pupils);
    if (!b.code.isEmpty()) typeInto(dialog->code, b.code);
    for (QPushButton* button : {dialog->printButton, dialog->previewButton}) {
        dialogs.then(press(ui::ModalResult::Ok));
        click(button);
        ASSERT_FALSE(dialogs.asked.empty());
        EXPECT_EQ(dialogs.last().kind, Kind::MessageDlg);
        EXPECT_EQ(dialogs.last().text.toStdString(), b.message);
    }
    EXPECT_EQ(printDialogs, 0);
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays for the value to be put right";
}

// Every field's refusal is the form's (tests/test_sheet_dialog_form.cpp): here
// the dialog tells one of a part's fields, one of the code and one of the
// sheet's, and prints nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetDialogRefuses,
    ::testing::Values(
        BadValue{app::Game::Magic4, "abc", "6", "", "'abc' n'est pas une valeur entière correcte"},
        BadValue{app::Game::Crossed, "1,2", "3", "", "Donnez le nombre d'exercices à imprimer\r(de 1 à 2)."},
        BadValue{app::Game::Magic3, "100", "6", "K7QF-2MXB-P",
                 "Ce code ne correspond à aucune fiche :\rvérifiez-le, ou effacez-le pour une nouvelle fiche."},
        BadValue{app::Game::Grid, "10", "1", "", "Donnez les tables, de 1 à 90 : 2-9, ou une liste comme 6,7,8.",
                 "0-4"},
        BadValue{app::Game::Magic3, "100", "6", "", "Donnez le nombre d'élèves, de 1 à 40.", "", "41"}));

// The new choices, in the fields, give the code that holds them; the pages
// printed are those of that code's sheet.
TEST_F(SheetDialogTest, TablesPupilsAndLargePrintGoIntoTheCode) {
    choose(app::Game::Grid);
    EXPECT_TRUE(dialog->tables->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->level->isVisibleTo(dialog)) << "the grid's levels";
    typeInto(dialog->tables, "6-8");
    EXPECT_FALSE(dialog->number->isEnabled()) << "the tables stand for the number";
    typeInto(dialog->count, "1");
    typeInto(dialog->pupils, "3");
    dialog->large->setChecked(true);
    dialog->key->setChecked(true);
    random.draws = {1, 2};
    click(dialog->printButton);
    ASSERT_EQ(printDialogs, 1);
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.front().text.toStdString();
    print::SheetRequest expected{app::Game::Grid, {}, 1, 1 * 1024 + 2};
    expected.choices.tables = {6, 7, 8};
    expected.pupils = 3;
    expected.large = true;
    EXPECT_EQ(dialog->code->text().toStdString(), print::sheetCode(expected));

    const std::string file = dir.filePath("fiche1.pdf").toStdString();
    const auto pages = readPdfWords(file);
    ASSERT_EQ(pages.size(), 4u) << "a page for each pupil, then every pupil's key on one";
    const print::Sheet sheet = print::makeSheet(expected);
    const SheetText cells = cellsOf(sheet, pages, print::Printed::PuzzlesAndCompactKey);
    for (std::size_t i = 0; i < sheet.puzzles.size(); ++i)
        EXPECT_TRUE(app::solves(sheet.puzzles[i].puzzle, cells.key[i])) << i;
    EXPECT_NE(readPdfLayout(file, 3).find("Fiche 3 / 3"), std::string::npos);
    EXPECT_NE(readPdfLayout(file, 1).find("Tables de 6 à 8"), std::string::npos);
}

// Crossed grids drawn at a level: the level stands for the grid's number, a
// page of them by default; the code holds the level and gives the fields back.
TEST_F(SheetDialogTest, CrossedGridsAtALevelAreDrawnInPlaceOfTheirNumbers) {
    choose(app::Game::Crossed);
    ASSERT_TRUE(dialog->level->isVisibleTo(dialog));
    EXPECT_EQ(dialog->level->currentIndex(), 0) << "the catalogue's grids, as before";
    const app::SheetChoices& offered = app::gameInfo(app::Game::Crossed).sheetChoices;
    ASSERT_EQ(dialog->level->count(), offered.levels + 1);
    EXPECT_EQ(dialog->level->itemText(2).toStdString(), "2 : " + std::string(offered.levelNames[1]));
    dialog->level->setCurrentIndex(2);
    EXPECT_FALSE(dialog->number->isEnabled()) << "the level stands for the number";
    EXPECT_FALSE(dialog->every->isEnabled());
    EXPECT_EQ(dialog->count->text(), QString::number(print::puzzlesPerPage(app::Game::Crossed, 210, 297)));
    typeInto(dialog->count, "25");
    EXPECT_NE(dialog->parts->item(0)->text().indexOf(QStringLiteral("au hasard ; 25 exercices ; niveau 2")), -1)
        << dialog->parts->item(0)->text().toStdString();
    random.draws = {1, 2};
    click(dialog->printButton);
    ASSERT_EQ(printDialogs, 1);
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.front().text.toStdString();
    print::SheetRequest expected{app::Game::Crossed, {}, 25, 1 * 1024 + 2};
    expected.choices.level = 2;
    const std::string code = print::sheetCode(expected);
    EXPECT_EQ(dialog->code->text().toStdString(), code);
    EXPECT_NE(readPdfLayout(dir.filePath("fiche1.pdf").toStdString(), 1).find("Grille au hasard n° "),
              std::string::npos);

    // Back to the catalogue, then the code again: the fields follow it.
    dialog->level->setCurrentIndex(0);
    EXPECT_TRUE(dialog->number->isEnabled());
    typeInto(dialog->code, QString::fromStdString(code));
    EXPECT_EQ(dialog->level->currentIndex(), 2);
    EXPECT_EQ(dialog->count->text(), "25");
    EXPECT_FALSE(dialog->number->isEnabled());
}

// A code typed in fills every field it holds, a mixed sheet's further parts
// told below them; one pupil's version alone prints that version's pages.
TEST_F(SheetDialogTest, ACodeFillsTheChoicesAndOneVersionPrintsAlone) {
    print::SheetRequest coded{app::Game::Magic4, {70}, 2, 4242};
    coded.choices.level = 3;
    coded.pupils = 4;
    coded.further = {{app::Game::Crossed, {5}, 1, {}}};
    const std::string code = print::sheetCode(coded);
    typeInto(dialog->code, QString::fromStdString(code));
    EXPECT_EQ(dialog->game->currentText(), "Carré magique 16 cases");
    EXPECT_EQ(dialog->level->currentIndex(), 2) << "level 3";
    EXPECT_EQ(dialog->pupils->text(), "4");
    EXPECT_FALSE(dialog->large->isChecked());
    ASSERT_EQ(dialog->parts->count(), 2);
    EXPECT_EQ(dialog->parts->currentRow(), 0) << "the fields show the first part";
    EXPECT_NE(dialog->parts->item(1)->text().indexOf(QStringLiteral("Calculs croisés")), -1);
    dialog->key->setChecked(false);
    typeInto(dialog->version, "3");
    EXPECT_EQ(dialog->code->text().toStdString(), code) << "which version to print is no part of the code";
    click(dialog->printButton);
    ASSERT_EQ(printDialogs, 1);
    const std::string file = dir.filePath("fiche1.pdf").toStdString();
    ASSERT_EQ(readPdfWords(file).size(), 2u) << "the squares, then the crossed grid, of version 3";
    for (int page = 1; page <= 2; ++page) EXPECT_NE(readPdfLayout(file, page).find("Fiche 3 / 4"), std::string::npos);
    const print::Sheet sheet = print::makeSheet(coded);
    const SheetText cells = cellsOf(sheet, readPdfWords(file), print::Printed::Puzzles, 3);
    for (std::size_t i = 0; i < sheet.puzzles.size(); ++i) {
        EXPECT_EQ(cells.puzzles[i].empty(), sheet.puzzles[i].version != 3) << i;
        if (cells.puzzles[i].empty()) continue;
        const app::Puzzle& p = sheet.puzzles[i].puzzle;
        for (std::size_t c = 0; c < p.cells.size(); ++c) {
            if (p.cells[c].given && p.cells[c].kind == app::CellKind::Number) {
                EXPECT_EQ(cells.puzzles[i][c], p.cells[c].solution);
            }
        }
    }

    // A version past the class's is refused, and nothing printed.
    typeInto(dialog->version, "5");
    dialogs.then(press(ui::ModalResult::Ok));
    click(dialog->printButton);
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_EQ(dialogs.last().text.toStdString(), "Donnez le numéro de la fiche d'un élève, de 1 à 4.");
    EXPECT_EQ(printDialogs, 1);
}

// The command line's sheet for these arguments, written to file: the code it
// prints.
std::string commandLineSheet(QStringList args, const QString& file) {
    QProcess run;
    run.setProcessChannelMode(QProcess::SeparateChannels);
    run.start(QStringLiteral(TORVELIN_BIN), args << QStringLiteral("-o") << file);
    EXPECT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return run.readAllStandardOutput().trimmed().toStdString();
}

// Two PDF files' pages as pdftotext reads them.
std::vector<std::string> pageTexts(const std::string& pdf) {
    std::vector<std::string> texts;
    for (int page = 1; page <= static_cast<int>(readPdfWords(pdf).size()); ++page)
        texts.push_back(readPdfLayout(pdf, page));
    return texts;
}

// A mixed sheet built in the list of parts, a game each, and one from the
// command line's code: the dialog and the command line make the same sheet
// of the same code, both ways.
TEST_F(SheetDialogTest, AMixedSheetIsBuiltPartByPartAndGivesTheCommandLinesSheet) {
    dialog->activateWindow();  // for its keys
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    ASSERT_EQ(dialog->parts->count(), 1);
    EXPECT_FALSE(dialog->removePart->isEnabled()) << "a sheet has a part at least";
    choose(app::Game::Magic3);
    typeInto(dialog->number, "50");
    typeInto(dialog->count, "2");
    EXPECT_EQ(dialog->parts->item(0)->text(), "Carré magique 9 cases : 50 ; 2 exercices ; niveau 2");
    // « Aj&outer »: the button pressed by its letter clicks once it has shown
    // itself pressed.
    QTest::keyClick(dialog, Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->parts->count() == 2; }));
    EXPECT_EQ(dialog->parts->currentRow(), 1) << "the new part is the one the fields edit";
    EXPECT_EQ(dialog->game->currentText(), "Carré magique 9 cases") << "a copy of the chosen part, to change";
    EXPECT_EQ(QApplication::focusWidget(), dialog->game);
    choose(app::Game::Crossed);
    typeInto(dialog->number, "7");
    click(dialog->addPart);
    choose(app::Game::Grid);
    typeInto(dialog->number, "9");
    typeInto(dialog->count, "1");
    QStringList rows;
    for (int i = 0; i < dialog->parts->count(); ++i) rows << dialog->parts->item(i)->text();
    EXPECT_EQ(rows, (QStringList{"Carré magique 9 cases : 50 ; 2 exercices ; niveau 2",
                                 "Calculs croisés : 7 ; 1 exercice", "Grille chiffrée : 9 ; 1 exercice ; niveau 1"}));
    // The first part chosen again: its fields come back, the others stay.
    dialog->parts->setFocus();
    QTest::keyClick(dialog->parts, Qt::Key_Home);
    EXPECT_EQ(dialog->game->currentText(), "Carré magique 9 cases");
    EXPECT_EQ(dialog->number->text(), "50");
    EXPECT_EQ(dialog->count->text(), "2");

    dialog->key->setChecked(true);
    random.draws = {12, 34};
    click(dialog->printButton);
    ASSERT_EQ(printDialogs, 1);
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.last().text.toStdString();
    print::SheetRequest built{app::Game::Magic3, {50}, 2, 12 * 1024 + 34};
    built.further = {{app::Game::Crossed, {7}, 1, {}}, {app::Game::Grid, {9}, 1, {}}};
    const std::string code = print::sheetCode(built);
    EXPECT_EQ(dialog->code->text().toStdString(), code);
    const QString cli = dir.filePath(QStringLiteral("cli.pdf"));
    EXPECT_EQ(commandLineSheet({"--code", QString::fromStdString(code), "--corrige"}, cli), code);
    const auto printed = pageTexts(dir.filePath("fiche1.pdf").toStdString());
    EXPECT_EQ(printed.size(), 6u) << "a page for each part, then the key's";
    EXPECT_EQ(printed, pageTexts(cli.toStdString()));

    // The command line's mixed sheet: its code fills the list, and the dialog
    // prints that sheet.
    const QString mixed = dir.filePath(QStringLiteral("mixte.pdf"));
    const std::string typed = commandLineSheet(
        {"--fiche", "carre4:34:combien=3:niveau=3,croises:5,grille:tables=6,7,8:combien=2", "--corrige"}, mixed);
    typeInto(dialog->code, QString::fromStdString(typed));
    rows.clear();
    for (int i = 0; i < dialog->parts->count(); ++i) rows << dialog->parts->item(i)->text();
    EXPECT_EQ(rows,
              (QStringList{"Carré magique 16 cases : 34 ; 3 exercices ; niveau 3", "Calculs croisés : 5 ; 1 exercice",
                           "Grille chiffrée : tables 6,7,8 ; 2 exercices ; niveau 1"}));
    EXPECT_EQ(dialog->parts->currentRow(), 0);
    EXPECT_EQ(dialog->level->currentIndex(), 2);
    click(dialog->printButton);
    ASSERT_EQ(printDialogs, 2);
    EXPECT_EQ(pageTexts(dir.filePath("fiche2.pdf").toStdString()), pageTexts(mixed.toStdString()));

    // A field of one part edited: the other parts stay, only the code goes.
    dialog->parts->setCurrentRow(2);
    EXPECT_EQ(dialog->tables->text(), "6,7,8");
    typeInto(dialog->count, "1");
    EXPECT_EQ(dialog->code->text(), "");
    ASSERT_EQ(dialog->parts->count(), 3);
    // The chosen part removed by Suppr in the list: the next one is chosen.
    dialog->parts->setCurrentRow(1);
    dialog->parts->setFocus();
    QTest::keyClick(dialog->parts, Qt::Key_Delete);
    ASSERT_EQ(dialog->parts->count(), 2);
    EXPECT_EQ(dialog->parts->currentRow(), 1);
    EXPECT_EQ(dialog->game->currentText(), "Grille chiffrée");
    // And by « &Retirer », then put back: the list is the same again.
    QTest::keyClick(dialog, Qt::Key_R, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->parts->count() == 1; }));
    dialog->parts->setCurrentRow(0);
    click(dialog->addPart);
    choose(app::Game::Grid);
    typeInto(dialog->tables, "6,7,8");
    typeInto(dialog->count, "1");
    random.draws = {0, 5};
    click(dialog->printButton);
    ASSERT_EQ(printDialogs, 3);
    print::SheetRequest edited = *print::requestOf(typed);
    edited.seed = 5;
    edited.further = {edited.further[1]};
    edited.further[0].count = 1;
    EXPECT_EQ(dialog->code->text().toStdString(), print::sheetCode(edited));
}

// A screen reader names each field by its label, then says its value: a
// field named by its value (« Carré magique 9 cases ») leaves the teacher
// guessing what it asks for. The label's « : » is not in the name, where it
// is read « deux points », and an empty field's placeholder is its
// description, which a reader says.
TEST_F(SheetDialogTest, EachFieldIsNamedByItsLabel) {
    choose(app::Game::Grid);
    dialog->level->setVisible(true);  // the squares' level
    const std::vector<std::pair<QWidget*, QString>> named = {
        {dialog->game, "Jeu"},
        {dialog->number, "Nombre"},
        {dialog->every, "toutes les grilles"},
        {dialog->count, "Exercices"},
        {dialog->tables, "Tables"},
        {dialog->level, "Niveau"},
        {dialog->parts, "Parties de la fiche"},
        {dialog->addPart, "Ajouter"},
        {dialog->removePart, "Retirer"},
        {dialog->pupils, "Élèves"},
        {dialog->version, "Fiche d'un élève seule"},
        {dialog->large, "en grands caractères"},
        {dialog->key, "ajouter le corrigé, sur des pages à part"},
        {dialog->keyOnly, "Corrigé seul"},
        {dialog->code, "Code de la fiche"},
        {dialog->previewButton, "Aperçu"},
        {dialog->printButton, "Imprimer"},
        {dialog->closeButton, "Fermer"},
    };
    for (const auto& [field, name] : named) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(spoken, nullptr) << field->objectName().toStdString();
        EXPECT_EQ(spoken->text(QAccessible::Name), name) << field->objectName().toStdString();
    }
    QAccessibleInterface* game = QAccessible::queryAccessibleInterface(dialog->game);
    EXPECT_EQ(game->text(QAccessible::Value), "Grille chiffrée") << "the value stays the game";
    EXPECT_EQ(game->role(), QAccessible::ComboBox);
    // The logic's words for each (print/logic/sheet_dialog_form.h): a tip,
    // else the placeholder.
    for (const auto& [field, control] :
         std::vector<std::pair<print::FormField, QWidget*>>{{print::FormField::Tables, dialog->tables},
                                                            {print::FormField::Version, dialog->version},
                                                            {print::FormField::Code, dialog->code},
                                                            {print::FormField::Pupils, dialog->pupils}})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description),
                  ui::text(print::spokenDescription(field)))
            << control->objectName().toStdString();
}

// A part that is wrong is refused with the field's own message, that part
// chosen, so that the teacher sees which; a sheet holds at most six parts.
TEST_F(SheetDialogTest, AWrongPartIsShownAndTheListHoldsSixParts) {
    dialog->activateWindow();  // for the field in focus
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    choose(app::Game::Magic3);
    click(dialog->addPart);
    choose(app::Game::Crossed);
    typeInto(dialog->number, "40");
    dialog->parts->setCurrentRow(0);
    dialogs.then(press(ui::ModalResult::Ok));
    click(dialog->printButton);
    EXPECT_EQ(printDialogs, 0);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.last().text.toStdString(), std::string(app::gameInfo(app::Game::Crossed).start.prompt));
    EXPECT_EQ(dialog->parts->currentRow(), 1);
    EXPECT_EQ(QApplication::focusWidget(), dialog->number);
    // Nor is a wrong part added.
    dialogs.then(press(ui::ModalResult::Ok));
    click(dialog->addPart);
    EXPECT_EQ(dialog->parts->count(), 2);
    typeInto(dialog->number, "4");
    for (int more = 3; more <= 6; ++more) click(dialog->addPart);
    EXPECT_EQ(dialog->parts->count(), 6);
    EXPECT_FALSE(dialog->addPart->isEnabled());
    click(dialog->removePart);
    EXPECT_TRUE(dialog->addPart->isEnabled());
}

// The real print preview, shown for a moment.
TEST_F(SheetDialogTest, ThePreviewShowsEveryPage) {
    choose(app::Game::Magic3);
    typeInto(dialog->number, "30");
    typeInto(dialog->count, "7");
    dialog->key->setChecked(true);
    int pages = -1;
    QString title;
    bool pageSetup = true;
    whilePreviewShows([&](print::SheetPreview* preview) {
        pages = static_cast<int>(preview->pageCount());
        title = preview->windowTitle();
        pageSetup = preview->pageSetupButton->isVisibleTo(preview);
        return true;
    });
    EXPECT_EQ(pages, 4) << "six 3 x 3 squares a page, twice over with the key";
    EXPECT_EQ(title, "Aperçu de la fiche " + dialog->code->text());
    EXPECT_FALSE(dialog->code->text().isEmpty());
    // Qt's page setup cannot serve a printer that writes a file (no printer here).
    EXPECT_FALSE(pageSetup) << "no page setup without a printer";
}

// A long sheet's preview draws the pages in view alone, each as it comes into
// view, and keeps a few: it opens at once, whatever its length, and holds no
// more of it as the teacher goes through it.
TEST_F(SheetDialogTest, ThePreviewOfALongSheetDrawsThePagesInViewOnly) {
    print::SheetRequest tables{app::Game::Grid, {9}, 60, 77};
    tables.pupils = 40;
    typeInto(dialog->code, QString::fromStdString(print::sheetCode(tables)));
    dialog->key->setChecked(true);
    dialog->fullKey->setChecked(true);  // each pupil's key on its pages
    std::size_t pages = 0, drawnAtFirst = 0, drawn = 0, kept = 0;
    std::string lastFooter;
    whilePreviewShows([&](print::SheetPreview* preview) {
        preview->grab();
        pages = preview->pageCount();
        drawnAtFirst = preview->pagesDrawn();
        // To the last page by its number, then back a page at a time.
        QSpinBox* number = find<QSpinBox>(preview, "page");
        number->setValue(number->maximum());
        preview->grab();
        for (int i = 0; i < 30; ++i) {
            click(find<QPushButton>(preview, "precedente"));
            preview->grab();
        }
        drawn = preview->pagesDrawn();
        kept = preview->pagesKept();
        for (const print::Mark& m : preview->page(pages - 1).marks)
            if (const auto* t = std::get_if<print::DrawnText>(&m); t && t->text.starts_with("Page "))
                lastFooter = t->text;
        EXPECT_EQ(preview->currentPage(), pages - 31);
        return true;
    });
    EXPECT_EQ(pages, 4800u) << "2 400 tables, one a page, and their key";
    EXPECT_GE(drawnAtFirst, 1u);
    EXPECT_LE(drawnAtFirst, 3u) << "the pages in view only";
    EXPECT_LE(drawn, drawnAtFirst + 40) << "each page drawn as it comes into view";
    EXPECT_LE(kept, 12u);
    EXPECT_EQ(lastFooter, "Page 2400 / 2400");
}

// The preview's print button prints the sheet shown as "Imprimer" does,
// through the print dialog: not as Qt's own, which writes a file as it draws.
TEST_F(SheetDialogTest, ThePreviewsPrintButtonPrintsAsImprimerDoes) {
    choose(app::Game::Magic4);
    typeInto(dialog->number, "60");
    typeInto(dialog->count, "6");
    dialog->key->setChecked(false);
    bool pressed = false;
    int shown = -1;
    whilePreviewShows([&](print::SheetPreview* preview) {
        shown = static_cast<int>(preview->pageCount());
        click(find<QPushButton>(preview, "imprimer"));
        pressed = true;
        return true;
    });
    ASSERT_TRUE(pressed);
    EXPECT_EQ(printDialogs, 1);
    EXPECT_TRUE(dialogs.asked.empty());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<print::SheetPreview*>(w) && w->isVisible()) << "the preview is closed";
    const std::string file = pdf().toStdString();
    EXPECT_EQ(static_cast<int>(pageNumbers(file).size()), shown);
    EXPECT_NE(readPdfLayout(file, 1).find("Code : " + dialog->code->text().toStdString()), std::string::npos);
}

// The dialog's buttons under an open preview still answer the accessibility
// interface; pressed there, they open nothing more on the same printer.
TEST_F(SheetDialogTest, APreviewOpenTakesNoSecondPreviewNorPrint) {
    choose(app::Game::Magic3);
    int previews = -1;
    const int printsBefore = printDialogs;
    whilePreviewShows([&](print::SheetPreview*) {
        dialog->previewButton->click();
        dialog->printButton->click();
        previews = 0;
        for (QWidget* other : QApplication::topLevelWidgets())
            if (dynamic_cast<print::SheetPreview*>(other) && other->isVisible()) ++previews;
        return true;
    });
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(printDialogs, printsBefore) << "no print dialog over the preview";
}

}  // namespace

namespace {

// While the dialog is open, the chooser under it takes no press: no prompt,
// no game, no message beside the dialog.
TEST_F(SheetDialogTest, TheChooserUnderItTakesNoPress) {
    for (const app::GameInfo& g : app::games()) chooserButton(g.chooserButton)->click();
    for (const app::Rule* rule : app::rules())
        app::intro->findChild<QAction*>(QString::fromUtf8(rule->item.data(), static_cast<int>(rule->item.size())))
            ->trigger();
    app::intro->findChild<QAction*>("APROPOSDE1")->trigger();
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.last().text.toStdString();
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{app::intro});
    EXPECT_FALSE(app::copyright->isVisible());
    EXPECT_TRUE(dialog->isVisible());
}

// The "toutes les grilles" box is the crossed grids' only: checked while
// hidden (the accessibility interface reaches it), it changes nothing for
// another game.
TEST_F(SheetDialogTest, TheHiddenEveryGridBoxChangesNothingForAnotherGame) {
    choose(app::Game::Magic3);
    ASSERT_FALSE(dialog->every->isVisibleTo(dialog));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(dialog->every);
    ASSERT_NE(box, nullptr);
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(dialog->every->isChecked()) << "a hidden box takes no press";
    dialog->every->setChecked(true);
    EXPECT_TRUE(dialog->number->isEnabled());
    typeInto(dialog->number, "30");
    typeInto(dialog->count, "2");
    click(dialog->printButton);
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.last().text.toStdString();
    ASSERT_EQ(printDialogs, 1);
    EXPECT_EQ(labelNumbers(dir.filePath("fiche1.pdf").toStdString(), 1), std::vector<std::string>(2, "30"));
}

// A valid code however it gets into its field — typed, or set whole as the
// accessibility interface sets a text — and the fields show its sheet.
TEST_F(SheetDialogTest, TheFieldsFollowACodeSetWhole) {
    const std::string crossed = print::sheetCode({app::Game::Crossed, {4, 6, 11}, 2, 4321});
    const std::string magic = print::sheetCode({app::Game::Magic5, {250}, 3, 77});
    choose(app::Game::Magic3);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dialog->code);
    ASSERT_NE(field, nullptr);
    field->setText(QAccessible::Value, " " + QString::fromStdString(crossed) + " ");
    EXPECT_EQ(dialog->game->currentText(), "Calculs croisés");
    EXPECT_EQ(dialog->number->text(), "4,6,11");
    EXPECT_EQ(dialog->count->text(), "2");
    dialog->code->setText(QString::fromStdString(magic));
    EXPECT_EQ(dialog->game->currentText(), ui::text(app::gameInfo(app::Game::Magic5).caption()));
    EXPECT_EQ(dialog->number->text(), "250");
    EXPECT_EQ(dialog->count->text(), "3");
    EXPECT_EQ(dialog->code->text().toStdString(), magic) << "filling the fields keeps the code";
}

// The warning for a very long number fits the screen with its button: the
// middle of the number is cut, its start, its end and what is said of it stay.
TEST_F(SheetDialogTest, TheWarningForAVeryLongNumberFitsTheScreen) {
    ui::setDialogs(nullptr);
    dialog->number->setText(QString(5000, '7'));
    QString text;
    QRect box, ok, screen;
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!message) return;
        poll->stop();
        poll->deleteLater();
        QTest::qWait(50);  // the box settles its size once shown
        text = message->text().remove(QChar(0x200B));
        box = message->frameGeometry();
        QAbstractButton* button = message->buttons().value(0);
        ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        screen = message->screen()->availableGeometry();
        button->click();
    });
    poll->start();
    click(dialog->printButton);
    EXPECT_TRUE(text.startsWith("'777")) << text.left(20).toStdString();
    EXPECT_TRUE(text.endsWith("777' n'est pas une valeur entière correcte")) << text.right(60).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" … ")));
    EXPECT_TRUE(screen.contains(box)) << box.width() << "x" << box.height() << " on " << screen.width() << "x"
                                      << screen.height();
    EXPECT_TRUE(screen.contains(ok)) << "the OK button is on the screen";
    EXPECT_EQ(printDialogs, 0);
}

// A real printer: the CUPS PDF queue that tests/printer/session.sh makes the
// default of a CUPS server of its own. Without it, skipped.
class SheetDialogOnAPrinter : public SheetDialogTest {
protected:
    void SetUp() override {
        name = qEnvironmentVariable("TORVELIN_TEST_PRINTER");
        if (name.isEmpty()) GTEST_SKIP() << "no test printer: run under tests/printer/session.sh";
        onPrinter = true;
        SheetDialogTest::SetUp();
    }
    // The printer's jobs, done or not, as CUPS lists them.
    int jobs() const {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"),
                     {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), name});
        lpstat.waitForFinished(10000);
        return static_cast<int>(lpstat.readAllStandardOutput().count('\n'));
    }

    // What the printer's queue received in its last job: the pages of its
    // document, the copies and pages CUPS is asked to print of it.
    struct Received {
        int pages = -1, copies = -1;
        QString ranges;  // empty: every page
    };
    Received lastJob() const {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"),
                     {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), name});
        lpstat.waitForFinished(10000);
        int job = 0;
        static const QRegularExpression id(QStringLiteral("^\\S+-(\\d+)\\s"), QRegularExpression::MultilineOption);
        for (auto m = id.globalMatch(QString::fromLocal8Bit(lpstat.readAllStandardOutput())); m.hasNext();)
            job = std::max(job, m.next().captured(1).toInt());
        Received r;
        const QString document =
            qEnvironmentVariable("TORVELIN_TEST_SPOOL") + QStringLiteral("/d%1-001").arg(job, 5, 10, QLatin1Char('0'));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {document});
        info.waitForFinished(10000);
        const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                               .match(QString::fromLocal8Bit(info.readAllStandardOutput()));
        if (pages.hasMatch()) r.pages = pages.captured(1).toInt();
        QProcess ipp;
        const QString socket = QString::fromLocal8Bit(QUrl::toPercentEncoding(qEnvironmentVariable("CUPS_SERVER")));
        ipp.start(
            QStringLiteral("ipptool"),
            {QStringLiteral("-tv"), QStringLiteral("ipp://") + socket + QStringLiteral("/jobs/") + QString::number(job),
             QStringLiteral("get-job-attributes.test")});
        ipp.waitForFinished(10000);
        const QString attributes = QString::fromLocal8Bit(ipp.readAllStandardOutput());
        const auto copies = QRegularExpression(QStringLiteral("copies \\(integer\\) = (\\d+)")).match(attributes);
        r.copies = copies.hasMatch() ? copies.captured(1).toInt() : 1;
        r.ranges = QRegularExpression(QStringLiteral("page-ranges \\(.*\\) = (\\S+)")).match(attributes).captured(1);
        return r;
    }
    // Qt's own print dialog, while it is open: look sets it as the teacher
    // does, then its « Imprimer » is pressed.
    void inQtsPrintDialog(const std::function<void(QPrintDialog*)>& look) {
        SheetDialog::setPrintChooser({});
        auto* poll = new QTimer(dialog);
        poll->setInterval(10);
        // A message of Qt's over it is told, and closed (from a timer of its
        // own: a timer's handler does not run again inside itself).
        auto* boxes = new QTimer(poll);
        boxes->setInterval(10);
        QObject::connect(boxes, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                qtSaid << box->text();
                box->reject();
            }
        });
        boxes->start();
        QObject::connect(poll, &QTimer::timeout, [poll, look] {
            auto* qt = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!qt || !qt->isVisible()) return;
            look(qt);
            qt->accept();
            if (qt->isVisible()) qt->reject();
            poll->stop();
            poll->deleteLater();
        });
        poll->start();
    }

    QStringList qtSaid;
    QString name;
};

// The printer's paper stays whatever the locale's: Letter and A4 alike.
TEST_F(SheetDialogOnAPrinter, ThePaperIsThePrintersWhateverTheLocale) {
    const QPageSize paper = QPrinterInfo::printerInfo(name).defaultPageSize();
    for (const char* locale : {"fr_CA.UTF-8", "fr_FR.UTF-8"}) {
        const LocalePaper inLocale(locale);
        SheetDialog fresh(app::intro);
        EXPECT_TRUE(fresh.printer().pageLayout().pageSize().isEquivalentTo(paper)) << locale;
    }
}

TEST_F(SheetDialogOnAPrinter, TheSheetIsShownOnItsPaperAndSentToIt) {
    QPrinter& printer = dialog->printer();
    EXPECT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    EXPECT_EQ(printer.printerName(), name);
    const QPageSize paper = QPrinterInfo::printerInfo(name).defaultPageSize();
    EXPECT_TRUE(printer.pageLayout().pageSize().isEquivalentTo(paper))
        << printer.pageLayout().pageSize().name().toStdString();
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    const int perPage = print::puzzlesPerPage(app::Game::Magic4, mm.width(), mm.height());
    ASSERT_GT(perPage, 0);

    choose(app::Game::Magic4);
    EXPECT_EQ(dialog->count->text().toInt(), perPage) << "a page of the printer's paper";
    typeInto(dialog->number, "60");
    typeInto(dialog->count, "7");
    dialog->key->setChecked(true);
    int pages = -1;
    bool pageSetup = false;
    whilePreviewShows([&](print::SheetPreview* preview) {
        pages = static_cast<int>(preview->pageCount());
        pageSetup = preview->pageSetupButton->isVisibleTo(preview);
        return true;
    });
    EXPECT_EQ(pages, 2 * ((7 + perPage - 1) / perPage)) << "the squares, then their key";
    EXPECT_TRUE(pageSetup) << "a printer of the desktop has its page setup";

    const int before = jobs();
    click(dialog->printButton);
    EXPECT_EQ(printDialogs, 1);
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.last().text.toStdString();
    EXPECT_EQ(jobs(), before + 1) << "the sheet went to the printer";
}

// The teacher's steps on a real queue, through Qt's own print dialog: a
// mixed sheet printed with « Pages de 2 à 5 » and three copies, then the
// same parts for three pupils printed straight away; the queue receives the
// whole new sheet, once, on the same printer. And the pages of the dialog's
// « Pages » field are printed by the program alone, not chosen among again
// by CUPS.
TEST_F(SheetDialogOnAPrinter, AnotherSheetGoesWholeAndOnceToTheQueue) {
    print::SheetRequest mixed{app::Game::Magic3, {15}, 7, 321};
    mixed.further.push_back({app::Game::Grid, {9}, 3});
    typeInto(find<QLineEdit>(dialog, "code"), QString::fromStdString(print::sheetCode(mixed)));
    find<QCheckBox>(dialog, "corrige")->setChecked(true);
    inQtsPrintDialog([](QPrintDialog* qt) {
        qt->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
        qt->findChild<QSpinBox*>(QStringLiteral("from"))->setValue(2);
        qt->findChild<QSpinBox*>(QStringLiteral("to"))->setValue(5);
        qt->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(3);
    });
    click(find<QPushButton>(dialog, "imprimer"));
    Received got = lastJob();
    EXPECT_EQ(got.pages, 4);
    EXPECT_EQ(got.copies, 3);
    EXPECT_EQ(got.ranges.toStdString(), "");

    typeInto(find<QLineEdit>(dialog, "eleves"), "3");
    bool everyPage = false;
    int copies = 0;
    QString printer;
    inQtsPrintDialog([&](QPrintDialog* qt) {
        everyPage = qt->findChild<QRadioButton*>(QStringLiteral("printAll"))->isChecked();
        copies = qt->findChild<QSpinBox*>(QStringLiteral("copies"))->value();
        printer = qt->findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
    });
    click(find<QPushButton>(dialog, "imprimer"));
    EXPECT_TRUE(everyPage) << "the print dialog opens on every page";
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(printer, name);
    const print::Sheet sheet = print::makeSheet(*print::requestOf(dialog->code->text().toStdString()));
    got = lastJob();
    EXPECT_EQ(got.pages, 19) << "three pupils' 5 pages, then their 15 puzzles' compact key on 4";
    EXPECT_EQ(got.copies, 1);
    EXPECT_EQ(got.ranges.toStdString(), "");

    inQtsPrintDialog([](QPrintDialog* qt) {
        qt->findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"))->setChecked(true);
        auto* pages = qt->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
        QTest::keyClicks(pages, QStringLiteral("2-5"));
        QTest::keyClick(pages, Qt::Key_Tab);
    });
    click(find<QPushButton>(dialog, "imprimer"));
    got = lastJob();
    EXPECT_EQ(got.pages, 4);
    EXPECT_EQ(got.ranges.toStdString(), "") << "CUPS would print 3 of the 4 pages sent";
    EXPECT_TRUE(qtSaid.isEmpty()) << qtSaid.join(' ').toStdString();
}

}  // namespace
