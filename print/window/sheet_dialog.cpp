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
#include <utility>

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

// Both hooks are shared by all the dialogs of the process. While they are empty, Qt's print dialog
// and the system's default printer are used.
std::function<bool(QPrinter&)> printChooser;
std::function<QPrinterInfo()> defaultPrinter;

// A seed of 20 bits from the program's random source, in two draws.
std::uint32_t freshSeed() {
    rt::RandomSource& rng = rt::random();
    rng.seed();
    const std::uint32_t high = rng.draw(1024), low = rng.draw(1024);
    // The first draw gives the upper ten bits and the second the lower ten: 3 and 5 make 3 * 1024
    // + 5 = 3077. The modulo then keeps the seed below kSeeds, the range a code can carry.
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

SheetDialog::SheetDialog(QWidget* parent) : QDialog(parent), form_(kPapers[0].width, kPapers[0].height) {
    setObjectName(QStringLiteral("Fiches"));
    setWindowTitle(ui::text(kSheetDialogTitle));
    const auto label = [](FormField field) { return ui::text(fieldText(field).label); };
    const auto own = [](FormField field) { return ui::text(fieldText(field).text); };
    const auto tip = [](FormField field) { return ui::text(fieldText(field).tip); };
    const auto placeholder = [](FormField field) { return ui::text(fieldText(field).placeholder); };

    game = new QComboBox(this);
    game->setObjectName(QStringLiteral("jeu"));
    numberPrompt = new QLabel(this);
    numberPrompt->setObjectName(QStringLiteral("consigne"));
    numberPrompt->setTextFormat(Qt::PlainText);
    number = new QLineEdit(this);
    number->setObjectName(QStringLiteral("nombre"));
    every = new QCheckBox(own(FormField::Every), this);
    every->setObjectName(QStringLiteral("toutes"));
    count = new QLineEdit(this);
    count->setObjectName(QStringLiteral("combien"));
    tablesLabel = new QLabel(label(FormField::Tables), this);
    tables = new QLineEdit(this);
    tables->setObjectName(QStringLiteral("tables"));
    tables->setPlaceholderText(placeholder(FormField::Tables));
    tablesLabel->setBuddy(tables);
    levelLabel = new QLabel(label(FormField::Level), this);
    level = new QComboBox(this);
    level->setObjectName(QStringLiteral("niveau"));
    levelLabel->setBuddy(level);
    pupils = new QLineEdit(this);
    pupils->setObjectName(QStringLiteral("eleves"));
    pupils->setToolTip(tip(FormField::Pupils));
    version = new QLineEdit(this);
    version->setObjectName(QStringLiteral("eleve"));
    version->setPlaceholderText(placeholder(FormField::Version));
    // A field of numbers offers a touch screen's digits first, as the page's does.
    for (const auto& [field, edit] : {std::pair{FormField::Number, number}, std::pair{FormField::Count, count},
                                      std::pair{FormField::Tables, tables}, std::pair{FormField::Pupils, pupils},
                                      std::pair{FormField::Version, version}})
        if (fieldText(field).numbers) edit->setInputMethodHints(Qt::ImhPreferNumbers);
    large = new QCheckBox(own(FormField::Large), this);
    large->setObjectName(QStringLiteral("grand"));
    title = new QLineEdit(this);
    title->setObjectName(QStringLiteral("titre"));
    title->setPlaceholderText(placeholder(FormField::Title));
    title->setToolTip(tip(FormField::Title));
    title->setMaxLength(static_cast<int>(4 * print::kMostTitleCharacters));  // the form says why past 30
    textSize = new QComboBox(this);
    textSize->setObjectName(QStringLiteral("taille"));
    textSize->setToolTip(tip(FormField::TextSize));
    easyReading = new QCheckBox(own(FormField::EasyReading), this);
    easyReading->setObjectName(QStringLiteral("lectureFacile"));
    easyReading->setToolTip(tip(FormField::EasyReading));
    twoSided = new QCheckBox(own(FormField::TwoSided), this);
    twoSided->setObjectName(QStringLiteral("rectoVerso"));
    twoSided->setToolTip(tip(FormField::TwoSided));
    parts = new QListWidget(this);
    parts->setObjectName(QStringLiteral("parties"));
    parts->setSelectionMode(QAbstractItemView::SingleSelection);
    parts->setToolTip(tip(FormField::Parts));
    // A long part in full, three in sight, the others a scroll away.
    parts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    parts->setTextElideMode(Qt::ElideMiddle);
    parts->setMinimumWidth(parts->fontMetrics().horizontalAdvance(
                               QStringLiteral("Carré magique 16 cases : 1000 ; 60 exercices ; niveau 2")) +
                           2 * parts->frameWidth() + parts->verticalScrollBar()->sizeHint().width() + 8);
    addPart = new QPushButton(own(FormField::AddPart), this);
    addPart->setObjectName(QStringLiteral("ajouter"));
    addPart->setToolTip(tip(FormField::AddPart));
    // Suppr in the list removes the chosen part as well.
    removePart = new QPushButton(own(FormField::RemovePart), this);
    removePart->setObjectName(QStringLiteral("retirer"));
    removePart->setToolTip(tip(FormField::RemovePart));
    auto* partButtons = new QHBoxLayout;
    partButtons->addWidget(addPart);
    partButtons->addWidget(removePart);
    partButtons->addStretch();
    auto* partsRow = new QVBoxLayout;
    partsRow->addWidget(parts);
    partsRow->addLayout(partButtons);
    auto* partsLabel = new QLabel(label(FormField::Parts), this);
    partsLabel->setBuddy(parts);
    key = new QCheckBox(own(FormField::Key), this);
    key->setObjectName(QStringLiteral("corrige"));
    keyOnly = new QCheckBox(own(FormField::KeyOnly), this);
    keyOnly->setObjectName(QStringLiteral("corrigeSeul"));
    keyOnly->setToolTip(tip(FormField::KeyOnly));
    fullKey = new QCheckBox(own(FormField::FullKey), this);
    fullKey->setObjectName(QStringLiteral("corrigeComplet"));
    fullKey->setToolTip(tip(FormField::FullKey));
    notice = new QLabel(this);
    notice->setObjectName(QStringLiteral("avis"));
    notice->setWordWrap(true);
    code = new QLineEdit(this);
    code->setObjectName(QStringLiteral("code"));
    code->setPlaceholderText(placeholder(FormField::Code));

    auto* form = new QFormLayout;
    form->addRow(label(FormField::Game), game);
    form->addRow(numberPrompt);
    form->addRow(label(FormField::Number), number);
    form->addRow(QString(), every);
    form->addRow(label(FormField::Count), count);
    form->addRow(tablesLabel, tables);
    form->addRow(levelLabel, level);
    form->addRow(partsLabel, partsRow);
    form->addRow(label(FormField::Pupils), pupils);
    form->addRow(label(FormField::Version), version);
    form->addRow(QString(), large);
    form->addRow(label(FormField::TextSize), textSize);
    form->addRow(QString(), easyReading);
    form->addRow(label(FormField::Title), title);
    form->addRow(QString(), twoSided);
    form->addRow(label(FormField::Key), key);
    form->addRow(QString(), keyOnly);
    form->addRow(QString(), fullKey);
    form->addRow(QString(), notice);
    form->addRow(label(FormField::Code), code);

    auto* buttons = new QDialogButtonBox(this);
    previewButton = buttons->addButton(own(FormField::Preview), QDialogButtonBox::ActionRole);
    previewButton->setObjectName(QStringLiteral("apercu"));
    printButton = buttons->addButton(own(FormField::Print), QDialogButtonBox::ActionRole);
    printButton->setObjectName(QStringLiteral("imprimer"));
    printButton->setDefault(true);
    closeButton = buttons->addButton(own(FormField::Close), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("fermer"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // A screen reader names and describes every control as the form says,
    // whatever its row shows: no « : », the placeholder said.
    for (int f = 0; f <= static_cast<int>(FormField::Close); ++f) {
        QWidget* control = fieldOf(static_cast<FormField>(f));
        if (!control) continue;
        if (const std::string name = spokenName(static_cast<FormField>(f)); !name.empty()) {
            control->setAccessibleName(ui::text(name));
            // Orca names a field by the label it is labelled by.
            for (QLabel* row : findChildren<QLabel*>())
                if (row->buddy() == control) row->setAccessibleName(ui::text(name));
        }
        if (const std::string about = spokenDescription(static_cast<FormField>(f)); !about.empty())
            control->setAccessibleDescription(ui::text(about));
    }

    // Every change the teacher makes goes to the form, however it got
    // there (typed, pasted, set through the accessibility interface).
    const auto edits = [this](QLineEdit* edit, FormField field) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, field](const QString& text) { forward([&] { form_.edit(field, text.toStdString()); }); });
    };
    edits(number, FormField::Number);
    edits(count, FormField::Count);
    edits(tables, FormField::Tables);
    edits(pupils, FormField::Pupils);
    edits(version, FormField::Version);
    edits(code, FormField::Code);
    edits(title, FormField::Title);
    const auto checks = [this](QCheckBox* box, FormField field) {
        connect(box, &QCheckBox::toggled, this,
                [this, field](bool checked) { forward([&] { form_.check(field, checked); }); });
    };
    checks(every, FormField::Every);
    checks(large, FormField::Large);
    checks(easyReading, FormField::EasyReading);
    checks(twoSided, FormField::TwoSided);
    checks(key, FormField::Key);
    checks(keyOnly, FormField::KeyOnly);
    checks(fullKey, FormField::FullKey);
    connect(game, &QComboBox::currentIndexChanged, this,
            [this](int index) { forward([&] { form_.choose(FormField::Game, index); }); });
    connect(level, &QComboBox::currentIndexChanged, this,
            [this](int index) { forward([&] { form_.choose(FormField::Level, index); }); });
    connect(textSize, &QComboBox::currentIndexChanged, this,
            [this](int index) { forward([&] { form_.choose(FormField::TextSize, index); }); });
    connect(parts, &QListWidget::currentRowChanged, this,
            [this](int row) { forward([&] { form_.choose(FormField::Parts, row); }); });
    connect(addPart, &QPushButton::clicked, this, [this] { forward([this] { focus(form_.addPart()); }); });
    const auto removeChosen = [this] { forward([this] { focus(form_.removePart()); }); };
    connect(removePart, &QPushButton::clicked, this, removeChosen);
    auto* removeKey = new QShortcut(QKeySequence::Delete, parts, nullptr, nullptr, Qt::WidgetShortcut);
    connect(removeKey, &QShortcut::activated, this, removeChosen);
    connect(previewButton, &QPushButton::clicked, this, [this] { ui::guarded([this] { preview(); }); });
    connect(printButton, &QPushButton::clicked, this, [this] { ui::guarded([this] { print(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Opened again, the dialog prints every page once until told otherwise.
    connect(this, &QDialog::finished, this, [this] {
        pageChoices_.forget();
        // Without a window manager to do it, the chooser would not get the
        // keyboard back, and a player at the keyboard could not go on.
        if (QWidget* chooser = parentWidget(); chooser && chooser->isVisible()) chooser->activateWindow();
    });
    draw();
    parts->setFixedHeight(parts->sizeHintForRow(0) * 3 + 2 * parts->frameWidth());
    followPaper();
}

SheetDialog::~SheetDialog() = default;

// The printer is made at its first use and kept for the life of the dialog, so that page counts,
// preview and printing work from the same paper and settings.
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

Printed SheetDialog::printed() const { return form_.printed(); }

void SheetDialog::forward(const std::function<void()>& edit) {
    if (drawing_) return;
    ui::guarded([&] {
        edit();
        draw();
    });
}

namespace {

void drawShown(QWidget* widget, const ControlState& state) {
    if (widget->isHidden() == state.shown) widget->setVisible(state.shown);
    widget->setEnabled(state.enabled);
}

void drawText(QLineEdit* edit, const ControlState& state) {
    // Left as it is when the same: the cursor stays where the teacher types.
    if (const QString text = ui::text(state.text); edit->text() != text) edit->setText(text);
    drawShown(edit, state);
}

void drawBox(QCheckBox* box, const ControlState& state) {
    box->setChecked(state.checked);
    drawShown(box, state);
}

void drawItems(QComboBox* box, const ControlState& state) {
    QStringList items;
    for (const std::string& item : state.items) items << ui::text(item);
    bool same = box->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = box->itemText(i) == items[i];
    if (!same) {
        box->clear();
        box->addItems(items);
    }
    box->setCurrentIndex(state.index);
    drawShown(box, state);
}

}  // namespace

void SheetDialog::draw() {
    const QScopedValueRollback keep(drawing_, true);
    drawItems(game, form_.state(FormField::Game));
    numberPrompt->setText(ui::text(form_.state(FormField::Prompt).text));
    drawText(number, form_.state(FormField::Number));
    drawBox(every, form_.state(FormField::Every));
    drawText(count, form_.state(FormField::Count));
    const ControlState tablesState = form_.state(FormField::Tables);
    drawText(tables, tablesState);
    drawShown(tablesLabel, tablesState);
    const ControlState levelState = form_.state(FormField::Level);
    drawItems(level, levelState);
    drawShown(levelLabel, levelState);
    const ControlState partsState = form_.state(FormField::Parts);
    const int rows = static_cast<int>(partsState.items.size());
    while (parts->count() > rows) delete parts->takeItem(parts->count() - 1);
    while (parts->count() < rows) parts->addItem(QString());
    for (int i = 0; i < rows; ++i)
        if (const QString text = ui::text(partsState.items[static_cast<std::size_t>(i)]);
            parts->item(i)->text() != text)
            parts->item(i)->setText(text);
    parts->setCurrentRow(partsState.index);
    drawShown(addPart, form_.state(FormField::AddPart));
    drawShown(removePart, form_.state(FormField::RemovePart));
    drawText(pupils, form_.state(FormField::Pupils));
    drawText(version, form_.state(FormField::Version));
    drawBox(large, form_.state(FormField::Large));
    drawItems(textSize, form_.state(FormField::TextSize));
    drawBox(easyReading, form_.state(FormField::EasyReading));
    drawText(title, form_.state(FormField::Title));
    drawBox(twoSided, form_.state(FormField::TwoSided));
    drawBox(key, form_.state(FormField::Key));
    drawBox(keyOnly, form_.state(FormField::KeyOnly));
    drawBox(fullKey, form_.state(FormField::FullKey));
    const ControlState noticeState = form_.state(FormField::Notice);
    notice->setText(ui::text(noticeState.text));
    drawShown(notice, noticeState);
    drawText(code, form_.state(FormField::Code));
}

QWidget* SheetDialog::fieldOf(FormField field) const {
    switch (field) {
    case FormField::Number: return number;
    case FormField::Count: return count;
    case FormField::Tables: return tables;
    case FormField::Pupils: return pupils;
    case FormField::Version: return version;
    case FormField::Code: return code;
    case FormField::Game: return game;
    case FormField::Prompt: return numberPrompt;
    case FormField::Every: return every;
    case FormField::Level: return level;
    case FormField::Parts: return parts;
    case FormField::AddPart: return addPart;
    case FormField::RemovePart: return removePart;
    case FormField::Large: return large;
    case FormField::Title: return title;
    case FormField::TextSize: return textSize;
    case FormField::EasyReading: return easyReading;
    case FormField::TwoSided: return twoSided;
    case FormField::Key: return key;
    case FormField::KeyOnly: return keyOnly;
    case FormField::FullKey: return fullKey;
    case FormField::Notice: return notice;
    case FormField::Preview: return previewButton;
    case FormField::Print: return printButton;
    case FormField::Paper: return nullptr;  // the page's only
    case FormField::Close: break;
    }
    return closeButton;
}

void SheetDialog::focus(std::optional<FormField> field) {
    if (form_.error()) return refuse();
    if (field) fieldOf(*field)->setFocus(Qt::OtherFocusReason);
}

void SheetDialog::refuse() {
    const FormError error = *form_.error();
    form_.clearError();
    ui::dialogs().messageDlg(ui::text(error.message), ui::MsgType::Warning, ui::mbOK);
    QWidget* field = fieldOf(error.field);
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

void SheetDialog::followPaper() {
    const QSizeF mm = printer().pageLayout().fullRect(QPageLayout::Millimeter).size();
    form_.setPaper(mm.width(), mm.height());
    draw();
}

std::optional<Sheet> SheetDialog::sheet() {
    const std::optional<AskedSheet> asked = form_.ask(freshSeed);
    // The wrong part chosen, or the new code shown: printing after the
    // preview prints the same.
    draw();
    if (!asked) {
        refuse();
        return std::nullopt;
    }
    onlyVersion_ = asked->version;
    return makeSheet(asked->request);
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
    // The preview's page setup or the print dialog may have chosen another paper.
    followPaper();
}

void SheetDialog::print() {
    if (printing_) return;  // as in preview()
    const QScopedValueRollback busy(printing_, true);
    const auto s = sheet();
    if (!s) return;
    chooseAndPrint(*s);
    followPaper();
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
    // The chooser owns the dialog, and a later call finds the same one again, with its parts, code
    // and printer as they were left. open() returns at once, so the caller gets the dialog while
    // it is still on screen.
    auto* dialog = chooser->findChild<SheetDialog*>();
    if (!dialog) dialog = new SheetDialog(chooser);
    dialog->open();
    dialog->raise();
    return dialog;
}

}  // namespace print
