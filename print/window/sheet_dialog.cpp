#include "print/window/sheet_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "print/logic/paper_text.h"
#include "print/logic/sheet_options.h"
#include "print/window/safe_file.h"
#include "print/window/sheet_pages.h"
#include "print/window/sheet_preview.h"
#include "rt/random_source.h"
#include "ui/dialogs.h"
#include "ui/report.h"

namespace print {

namespace {

// The game's place in the table, as the game box lists it.
int gameIndex(app::Game g) {
    const auto all = app::games();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].game == g) return static_cast<int>(i);
    return 0;
}

std::function<bool(QPrinter&)> printChooser;
std::function<QPrinterInfo()> defaultPrinter;

QString oneLineText(std::string_view text) { return ui::text(oneLine(text)); }

// A seed of 20 bits from the program's random source, in two draws.
std::uint32_t freshSeed() {
    rt::RandomSource& rng = rt::random();
    rng.seed();
    const std::uint32_t high = rng.draw(1024), low = rng.draw(1024);
    return (high << 10 | low) % kSeeds;
}

// Qt's print dialog hands some of its choices to CUPS as the job's options,
// which the printer keeps beside its own settings: the pages of its « Pages »
// field ("page-ranges", which it also gives the program to print alone) and
// the odd or even pages ("page-set").
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);  // Qt's PPK_CupsOptions

void dropCupsOptions(QPrinter& printer, const QStringList& names) {
    QPrintEngine* engine = printer.printEngine();
    const QStringList options = engine->property(kCupsOptions).toStringList();
    QStringList kept;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (!names.contains(options[i])) kept << options[i] << options[i + 1];
    if (kept.size() != options.size()) engine->setProperty(kCupsOptions, kept);
}

// The printer as the print dialog should open on it for another sheet: every
// page, once; its paper, both sides and the rest as they were.
void everyPageOnce(QPrinter& printer) {
    printer.setPrintRange(QPrinter::AllPages);
    printer.setCopyCount(1);
    dropCupsOptions(printer, {QStringLiteral("page-ranges"), QStringLiteral("page-set")});
}

}  // namespace

void SheetDialog::setPrintChooser(std::function<bool(QPrinter&)> chooser) { printChooser = std::move(chooser); }

void SheetDialog::setDefaultPrinter(std::function<QPrinterInfo()> printer) { defaultPrinter = std::move(printer); }

SheetDialog::SheetDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Fiches"));
    setWindowTitle(QStringLiteral("Imprimer des fiches"));

    game = new QComboBox(this);
    game->setObjectName(QStringLiteral("jeu"));
    for (const app::GameInfo& info : app::games()) game->addItem(ui::text(info.caption()));
    numberPrompt = new QLabel(this);
    numberPrompt->setObjectName(QStringLiteral("consigne"));
    numberPrompt->setTextFormat(Qt::PlainText);
    number = new QLineEdit(this);
    number->setObjectName(QStringLiteral("nombre"));
    every = new QCheckBox(QStringLiteral("toutes les grilles"), this);
    every->setObjectName(QStringLiteral("toutes"));
    count = new QLineEdit(this);
    count->setObjectName(QStringLiteral("combien"));
    tablesLabel = new QLabel(QStringLiteral("&Tables :"), this);
    tables = new QLineEdit(this);
    tables->setObjectName(QStringLiteral("tables"));
    tables->setPlaceholderText(QStringLiteral("2-9 ou 6,7,8 ; vide : jusqu'au nombre"));
    tablesLabel->setBuddy(tables);
    levelLabel = new QLabel(QStringLiteral("Ni&veau :"), this);
    level = new QComboBox(this);
    level->setObjectName(QStringLiteral("niveau"));
    levelLabel->setBuddy(level);
    pupils = new QLineEdit(QStringLiteral("1"), this);
    pupils->setObjectName(QStringLiteral("eleves"));
    pupils->setToolTip(QStringLiteral("une fiche différente pour chaque élève, un seul corrigé"));
    version = new QLineEdit(this);
    version->setObjectName(QStringLiteral("eleve"));
    version->setPlaceholderText(QStringLiteral("vide : toutes les fiches"));
    large = new QCheckBox(QStringLiteral("en grands caractères"), this);
    large->setObjectName(QStringLiteral("grand"));
    parts = new QListWidget(this);
    parts->setObjectName(QStringLiteral("parties"));
    parts->setSelectionMode(QAbstractItemView::SingleSelection);
    parts->setToolTip(
        QStringLiteral("les jeux de la fiche, chacun sur ses pages ; les champs au-dessus sont ceux du jeu choisi"));
    // A long part in full, three in sight, the others a scroll away.
    parts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    parts->setTextElideMode(Qt::ElideMiddle);
    parts->setMinimumWidth(parts->fontMetrics().horizontalAdvance(
                               QStringLiteral("Carré magique 16 cases : 1000 ; 60 exercices ; niveau 2")) +
                           2 * parts->frameWidth() + parts->verticalScrollBar()->sizeHint().width() + 8);
    addPart = new QPushButton(QStringLiteral("Aj&outer"), this);
    addPart->setObjectName(QStringLiteral("ajouter"));
    addPart->setToolTip(QStringLiteral("ajoute à la fiche un jeu comme celui choisi, à changer ensuite"));
    // Suppr in the list removes the chosen part as well.
    removePart = new QPushButton(QStringLiteral("&Retirer"), this);
    removePart->setObjectName(QStringLiteral("retirer"));
    removePart->setToolTip(QStringLiteral("retire de la fiche le jeu choisi (Suppr dans la liste)"));
    auto* partButtons = new QHBoxLayout;
    partButtons->addWidget(addPart);
    partButtons->addWidget(removePart);
    partButtons->addStretch();
    auto* partsRow = new QVBoxLayout;
    partsRow->addWidget(parts);
    partsRow->addLayout(partButtons);
    auto* partsLabel = new QLabel(QStringLiteral("&Parties de la fiche :"), this);
    partsLabel->setBuddy(parts);
    // A list is not named by its label as a field is.
    parts->setAccessibleName(QString(partsLabel->text()).remove(QLatin1Char('&')));
    key = new QCheckBox(QStringLiteral("ajouter le corrigé, sur des pages à part"), this);
    key->setObjectName(QStringLiteral("corrige"));
    key->setChecked(true);
    keyOnly = new QCheckBox(QStringLiteral("Corrigé seul"), this);
    keyOnly->setObjectName(QStringLiteral("corrigeSeul"));
    keyOnly->setToolTip(QStringLiteral("le corrigé sans les pages des élèves, pour l'imprimer une fois"));
    code = new QLineEdit(this);
    code->setObjectName(QStringLiteral("code"));
    code->setPlaceholderText(QStringLiteral("vide : une nouvelle fiche"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Jeu :"), game);
    form->addRow(numberPrompt);
    form->addRow(QStringLiteral("&Nombre :"), number);
    form->addRow(QString(), every);
    form->addRow(QStringLiteral("&Exercices :"), count);
    form->addRow(tablesLabel, tables);
    form->addRow(levelLabel, level);
    form->addRow(partsLabel, partsRow);
    form->addRow(QStringLiteral("É&lèves :"), pupils);
    form->addRow(QStringLiteral("Fiche d'un élève &seule :"), version);
    form->addRow(QString(), large);
    form->addRow(QStringLiteral("Corrigé :"), key);
    form->addRow(QString(), keyOnly);
    form->addRow(QStringLiteral("&Code de la fiche :"), code);

    auto* buttons = new QDialogButtonBox(this);
    previewButton = buttons->addButton(QStringLiteral("&Aperçu"), QDialogButtonBox::ActionRole);
    previewButton->setObjectName(QStringLiteral("apercu"));
    printButton = buttons->addButton(QStringLiteral("&Imprimer"), QDialogButtonBox::ActionRole);
    printButton->setObjectName(QStringLiteral("imprimer"));
    printButton->setDefault(true);
    closeButton = buttons->addButton(QStringLiteral("Fermer"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("fermer"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(game, &QComboBox::currentIndexChanged, this, [this] { gameChosen(); });
    connect(number, &QLineEdit::textChanged, this, [this] { numbersChanged(); });
    connect(every, &QCheckBox::toggled, this, [this] { numbersChanged(); });
    connect(count, &QLineEdit::textEdited, this, [this] {
        countTyped_ = true;
        fieldEdited();
    });
    // However the code got there (typed, pasted, set through the
    // accessibility interface), the fields follow it.
    connect(code, &QLineEdit::textChanged, this, [this] {
        if (!filling_) codeEdited();
    });
    connect(keyOnly, &QCheckBox::toggled, key, &QWidget::setDisabled);
    connect(tables, &QLineEdit::textChanged, this, [this] {
        number->setEnabled(tables->text().trimmed().isEmpty() && !everyNumber());
        fieldEdited();
    });
    connect(level, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_) return;
        levelChosen();
        fieldEdited();
    });
    connect(pupils, &QLineEdit::textEdited, this, [this] { fieldEdited(); });
    connect(large, &QCheckBox::toggled, this, [this] {
        // A page of each part, as large as it is now, unless the teacher
        // typed how many.
        if (!filling_)
            for (std::size_t i = 0; i < parts_.size(); ++i) {
                Part& part = parts_[i];
                const app::Game g = app::games()[static_cast<std::size_t>(part.game)].game;
                if (part.countTyped || (numberFixesPuzzle(g) && !drawnAtLevel(g, part.level))) continue;
                part.count = QString::number(pageful(g));
                if (static_cast<int>(i) == chosen_) count->setText(part.count);
                parts->item(static_cast<int>(i))->setText(partText(part));
            }
        fieldEdited();
    });
    connect(parts, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && row >= 0 && row != chosen_) choosePart(row);
    });
    connect(addPart, &QPushButton::clicked, this, [this] { ui::guarded([this] { addChosenPart(); }); });
    connect(removePart, &QPushButton::clicked, this, [this] { ui::guarded([this] { removeChosenPart(); }); });
    auto* removeKey = new QShortcut(QKeySequence::Delete, parts, nullptr, nullptr, Qt::WidgetShortcut);
    connect(removeKey, &QShortcut::activated, this, [this] { ui::guarded([this] { removeChosenPart(); }); });
    connect(previewButton, &QPushButton::clicked, this, [this] { ui::guarded([this] { preview(); }); });
    connect(printButton, &QPushButton::clicked, this, [this] { ui::guarded([this] { print(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Opened again, the dialog prints every page once until told otherwise.
    connect(this, &QDialog::finished, this, [this] { pageChoices_.forget(); });
    parts_.resize(1);
    parts->addItem(QString());
    parts->setFixedHeight(parts->sizeHintForRow(0) * 3 + 2 * parts->frameWidth());
    parts->setCurrentRow(0);
    gameChosen();
    partsChanged();
}

SheetDialog::~SheetDialog() = default;

QPrinter& SheetDialog::printer() {
    if (!printer_) {
        const QPrinterInfo chosen = defaultPrinter ? defaultPrinter() : QPrinterInfo::defaultPrinter();
        printer_ = std::make_unique<QPrinter>(chosen, QPrinter::HighResolution);
        // Without a printer, a file (the print dialog may still choose one),
        // on the locale's paper.
        if (chosen.isNull()) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setPageSize(localePaper());
        }
    }
    return *printer_;
}

Printed SheetDialog::printed() const {
    if (keyOnly->isChecked()) return Printed::Key;
    return key->isChecked() ? Printed::PuzzlesAndKey : Printed::Puzzles;
}

app::Game SheetDialog::chosenGame() const { return app::games()[static_cast<std::size_t>(game->currentIndex())].game; }

// The box is shown only for a game whose number fixes its puzzle; for any
// other it says nothing, even checked (the accessibility interface reaches
// a hidden box).
bool SheetDialog::everyNumber() const { return every->isChecked() && numberFixesPuzzle(chosenGame()); }

std::string SheetDialog::numbersAsked() const {
    return everyNumber() ? std::string(kEveryNumber) : number->text().toStdString();
}

int SheetDialog::pageful(app::Game g) const {
    const QSizeF mm = const_cast<SheetDialog*>(this)->printer().pageLayout().fullRect(QPageLayout::Millimeter).size();
    return puzzlesPerPage(g, mm.width(), mm.height(), large->isChecked());
}

void SheetDialog::gameChosen() {
    const app::GameInfo& info = app::gameInfo(chosenGame());
    const bool wasFilling = filling_;
    filling_ = true;
    numberPrompt->setText(oneLineText(info.start.prompt));
    every->setVisible(numberFixesPuzzle(info.game));
    every->setEnabled(numberFixesPuzzle(info.game));
    every->setChecked(false);
    number->setText(ui::text(info.start.defaultText));
    const app::SheetChoices& offered = info.sheetChoices;
    tables->clear();
    tables->setVisible(offered.tables);
    tablesLabel->setVisible(offered.tables);
    level->clear();
    for (const std::string& item : levelItems(info.game)) level->addItem(ui::text(item));
    level->setVisible(offered.levels > 0);
    levelLabel->setVisible(offered.levels > 0);
    if (offered.levels > 0) level->setCurrentIndex(levelItem(info.game, 0));
    countTyped_ = false;
    count->setText(QString::number(numberFixesPuzzle(info.game) ? 1 : pageful(info.game)));
    levelChosen();
    filling_ = wasFilling;
    fieldEdited();
}

// A level that draws its puzzles stands for the number: the number's fields
// wait, and a page of them is asked for unless the teacher typed how many.
void SheetDialog::levelChosen() {
    const app::Game g = chosenGame();
    const bool drawn = drawnAtLevel(g, level->currentIndex());
    number->setEnabled(!drawn && !everyNumber() && tables->text().trimmed().isEmpty());
    every->setEnabled(!drawn && numberFixesPuzzle(g));
    if (countTyped_ || !numberFixesPuzzle(g)) return;
    const auto numbers = checkNumbers(g, numbersAsked());
    if (drawn)
        count->setText(QString::number(pageful(g)));
    else if (numbers.value)
        count->setText(QString::number(numbers.value->size()));
}

void SheetDialog::numbersChanged() {
    number->setEnabled(!everyNumber() && tables->text().trimmed().isEmpty() &&
                       !drawnAtLevel(chosenGame(), level->currentIndex()));
    // One of each grid unless the teacher typed how many.
    if (!countTyped_ && numberFixesPuzzle(chosenGame())) {
        const auto numbers = checkNumbers(chosenGame(), numbersAsked());
        if (numbers.value) count->setText(QString::number(numbers.value->size()));
    }
    fieldEdited();
}

// A field changed by the teacher asks for another sheet than the code's.
void SheetDialog::fieldEdited() {
    if (filling_) return;
    keepFields();
    code->clear();
}

void SheetDialog::keepFields() {
    Part& part = parts_[static_cast<std::size_t>(chosen_)];
    part.game = game->currentIndex();
    part.number = number->text();
    part.every = every->isChecked();
    part.count = count->text();
    part.countTyped = countTyped_;
    part.tables = tables->text();
    part.level = level->currentIndex();
    parts->item(chosen_)->setText(partText(part));
}

void SheetDialog::showPart(const Part& part) {
    const QScopedValueRollback keep(filling_, true);
    game->setCurrentIndex(part.game);
    every->setChecked(part.every);
    number->setText(part.number);
    tables->setText(part.tables);
    level->setCurrentIndex(part.level);
    count->setText(part.count);
    countTyped_ = part.countTyped;
    levelChosen();
}

QString SheetDialog::partText(const Part& part) const { return ui::text(print::partText(fieldsOf(part))); }

void SheetDialog::partsChanged() {
    addPart->setEnabled(parts_.size() < kMostSections);
    removePart->setEnabled(parts_.size() > 1);
}

void SheetDialog::choosePart(int part) {
    chosen_ = part;
    {
        const QScopedValueRollback keep(filling_, true);
        parts->setCurrentRow(part);
    }
    showPart(parts_[static_cast<std::size_t>(part)]);
}

void SheetDialog::addChosenPart() {
    if (parts_.size() >= kMostSections) return;
    // The part is checked as it is added, while the teacher has it in mind.
    if (!partAsked(chosen_)) return;
    parts_.insert(parts_.begin() + chosen_ + 1, parts_[static_cast<std::size_t>(chosen_)]);
    parts->insertItem(chosen_ + 1, partText(parts_[static_cast<std::size_t>(chosen_)]));
    choosePart(chosen_ + 1);
    partsChanged();
    code->clear();
    // The new part is the chosen one's copy: its game is what to change first.
    game->setFocus(Qt::OtherFocusReason);
}

void SheetDialog::removeChosenPart() {
    if (parts_.size() <= 1) return;
    const int gone = chosen_;
    parts_.erase(parts_.begin() + gone);
    {
        const QScopedValueRollback keep(filling_, true);
        delete parts->takeItem(gone);
    }
    choosePart(std::min(gone, static_cast<int>(parts_.size()) - 1));
    partsChanged();
    code->clear();
    parts->setFocus(Qt::OtherFocusReason);
}

void SheetDialog::codeEdited() {
    // Read as the sheet reads it: blanks around do not count.
    const auto request = requestOf(code->text().trimmed().toStdString());
    if (request) fill(*request);
}

void SheetDialog::fill(const SheetRequest& request) {
    const QScopedValueRollback keep(filling_, true);
    std::vector<Part> filled;
    for (const SheetSection& section : sectionsOf(request)) {
        const PartFields fields = print::fieldsOf(section);
        filled.push_back(Part{gameIndex(fields.game), ui::text(fields.number), ui::text(fields.count),
                              ui::text(fields.tables), fields.every, true, fields.level});
    }
    parts_ = std::move(filled);
    parts->clear();
    for (const Part& part : parts_) parts->addItem(partText(part));
    choosePart(0);
    partsChanged();
    pupils->setText(QString::number(request.pupils));
    large->setChecked(request.large);
}

bool SheetDialog::refuse(const std::string& message, QWidget* field) {
    ui::dialogs().messageDlg(ui::text(message), ui::MsgType::Warning, ui::mbOK);
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    return false;
}

std::optional<Sheet> SheetDialog::sheet() {
    const QString typedCode = code->text().trimmed();
    if (!typedCode.isEmpty()) {
        const Asked<SheetRequest> request = codeAsked(typedCode.toStdString());
        if (!request.value) {
            refuse(request.error, code);
            return std::nullopt;
        }
        const auto only = versionAsked(request.value->pupils);
        if (!only) return std::nullopt;
        onlyVersion_ = *only;
        return makeSheet(*request.value);
    }
    auto request = askedFor();
    if (!request) return std::nullopt;
    const auto only = versionAsked(request->pupils);
    if (!only) return std::nullopt;
    onlyVersion_ = *only;
    request->seed = freshSeed();
    // The code shown is the sheet's: printing after the preview prints the same.
    filling_ = true;
    code->setText(QString::fromStdString(sheetCode(*request)));
    filling_ = false;
    return makeSheet(*request);
}

std::optional<int> SheetDialog::versionAsked(int pupilsOfSheet) {
    if (version->text().trimmed().isEmpty()) return 0;
    const auto checked = checkVersion(pupilsOfSheet, version->text().toStdString());
    if (!checked.value) {
        refuse(checked.error, version);
        return std::nullopt;
    }
    return *checked.value;
}

PartFields SheetDialog::fieldsOf(const Part& part) {
    return {app::games()[static_cast<std::size_t>(part.game)].game,
            part.number.toStdString(),
            part.count.toStdString(),
            part.tables.toStdString(),
            part.every,
            part.level};
}

QWidget* SheetDialog::fieldOf(FormField field) const {
    switch (field) {
    case FormField::Number: return number;
    case FormField::Count: return count;
    case FormField::Tables: return tables;
    case FormField::Pupils: return pupils;
    case FormField::Version: return version;
    case FormField::Code: return code;
    }
    return code;
}

bool SheetDialog::partAsked(int index) {
    const Asked<SheetSection> section = print::sectionAsked(fieldsOf(parts_[static_cast<std::size_t>(index)]));
    if (section.value) return true;
    choosePart(index);
    return refuse(section.error, fieldOf(section.field));
}

std::optional<SheetRequest> SheetDialog::askedFor() {
    std::vector<PartFields> fields;
    for (const Part& part : parts_) fields.push_back(fieldsOf(part));
    const Asked<SheetRequest> request = requestAsked(fields, pupils->text().toStdString(), large->isChecked());
    if (!request.value) {
        if (request.field != FormField::Pupils) choosePart(request.part);
        refuse(request.error, fieldOf(request.field));
    }
    return request.value;
}

void SheetDialog::preview() {
    // One preview or print at a time. They share the printer, and a second
    // preview on it would drop the pages the first one shows; the buttons
    // under an open preview still answer the accessibility interface.
    if (printing_) return;
    const QScopedValueRollback busy(printing_, true);
    auto s = sheet();
    if (!s) return;
    // On the heap and deleted once the event loop is back: the accessibility
    // bridge may still hold events of its controls when exec() returns. The
    // sheet goes with the preview, not with this frame.
    const auto shown = std::make_shared<const Sheet>(std::move(*s));
    auto* dialog = new SheetPreview(shown, printed(), onlyVersion_, printer().pageLayout(), this);
    dialog->setWindowTitle(QStringLiteral("Aperçu de la fiche ") + QString::fromStdString(shown->code));
    // Qt's page setup works on a native printer only (it says so, then goes on
    // and can fault): with none, or printing to a file, the preview offers none.
    if (printer().outputFormat() == QPrinter::NativeFormat)
        dialog->offerPageSetup([this, dialog]() -> std::optional<QPageLayout> {
            QPageSetupDialog setup(&printer(), dialog);
            if (setup.exec() != QDialog::Accepted) return std::nullopt;
            return printer().pageLayout();
        });
    dialog->exec();
    dialog->deleteLater();
    // Its « Imprimer... » prints the sheet shown as « Imprimer » does.
    if (dialog->printAsked()) chooseAndPrint(*shown);
}

void SheetDialog::print() {
    if (printing_) return;  // as in preview()
    const QScopedValueRollback busy(printing_, true);
    const auto s = sheet();
    if (s) chooseAndPrint(*s);
}

void SheetDialog::chooseAndPrint(const Sheet& s) {
    QPrinter& p = printer();
    if (pageChoices_.afresh(printedPages(s, printed(), onlyVersion_))) everyPageOnce(p);
    // Printing every page, the printer holds them all as its range, unused:
    // the dialog shows it, and Qt 6.4's refuses its « Pages » field while the
    // printer holds none.
    if (p.printRange() != QPrinter::PageRange)
        p.setFromTo(1, std::max(1, sheetPageCount(s, printed(), p.pageLayout(), onlyVersion_)));
    p.setDocName(ui::text(app::gameInfo(s.request.game).caption()) + QStringLiteral(" ") +
                 QString::fromStdString(s.code));
    bool accepted = false;
    if (printChooser) {
        accepted = printChooser(p);
    } else {
        QPrintDialog dialog(&p, this);
        dialog.setWindowTitle(QStringLiteral("Imprimer la fiche ") + QString::fromStdString(s.code));
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted) printOn(p, s);
}

void SheetDialog::printOn(QPrinter& p, const Sheet& s) {
    const Printed parts = printed();
    const PrintChoice choice = choiceOf(p);
    const int pages = sheetPageCount(s, parts, p.pageLayout(), onlyVersion_);
    if (printOrder(pages, choice).empty()) {
        ui::dialogs().messageDlg(
            QStringLiteral("Aucune des pages choisies n'est dans la fiche, qui en a %1.").arg(pages),
            ui::MsgType::Error, ui::mbOK);
        return;
    }
    if (p.outputFormat() != QPrinter::PdfFormat) {
        // The pages chosen are printed alone here: CUPS is not to choose
        // among them again.
        dropCupsOptions(p, {QStringLiteral("page-ranges")});
        if (!paintSheet(s, parts, p, choice, onlyVersion_))
            ui::dialogs().messageDlg(QStringLiteral("La fiche n'a pas pu être imprimée."), ui::MsgType::Error,
                                     ui::mbOK);
        return;
    }
    // Qt writes a PDF file as it draws, and leaves what it could write of it
    // on a full disk, without a word. The sheet is drawn in memory instead,
    // then the file replaced whole, or left as it was.
    const QByteArray pdf = sheetPdf(s, parts, p.pageLayout(), p.resolution(), choice, onlyVersion_);
    const std::string why = pdf.isEmpty() ? "la fiche n'a pas pu être dessinée"
                                          : writeFileSafely(QFile::encodeName(p.outputFileName()).toStdString(),
                                                            std::string_view(pdf.constData(), pdf.size()));
    if (!why.empty())
        ui::dialogs().messageDlg(QStringLiteral("La fiche n'a pas pu être enregistrée dans « %1 » :\r%2.")
                                     .arg(p.outputFileName(), ui::text(why)),
                                 ui::MsgType::Error, ui::mbOK);
}

SheetDialog* showSheetDialog(QWidget* chooser) {
    auto* dialog = chooser->findChild<SheetDialog*>();
    if (!dialog) dialog = new SheetDialog(chooser);
    dialog->open();
    dialog->raise();
    return dialog;
}

}  // namespace print
