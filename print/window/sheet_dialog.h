// "Imprimer des fiches...": the one dialog that asks for a sheet — its parts,
// each a game with its number(s) and how many puzzles, the answer key, the
// sheet's code — and shows it in Qt's print preview or sends it to the print
// dialog.
#pragma once

#include <QDialog>
#include <QPrinterInfo>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "print/logic/sheet.h"
#include "print/logic/sheet_dialog_form.h"
#include "print/logic/sheet_plan.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;

namespace print {

class SheetDialog : public QDialog {
public:
    explicit SheetDialog(QWidget* parent = nullptr);
    ~SheetDialog() override;

    // Stands in for the modal print dialog (tests): given the printer, says
    // whether to print on it. Empty: Qt's print dialog.
    static void setPrintChooser(std::function<bool(QPrinter&)> chooser);
    // Stands in for the desktop's default printer (tests): a null
    // QPrinterInfo for none. Empty: QPrinterInfo::defaultPrinter(). Read when
    // a dialog first needs its printer.
    static void setDefaultPrinter(std::function<QPrinterInfo()> printer);

    // The fields of the part chosen in parts, drawn from the form
    // (print/logic/sheet_dialog_form.h), to which they forward every edit.
    QComboBox* game;
    QLabel* numberPrompt;
    QLineEdit* number;
    QCheckBox* every;  // every number, for a game whose number fixes its puzzle
    QLineEdit* count;
    QLabel* tablesLabel;
    QLineEdit* tables;  // the grid's tables: empty, its number as above
    QLabel* levelLabel;
    // The game's levels, index 0 level 1; for a game whose levels draw
    // puzzles in place of the number, index 0 its own puzzles, by number.
    QComboBox* level;
    // The sheet's parts, one a game, in their order on the sheet: one at
    // first, the fields'; "Ajouter" adds a copy of the chosen one, to change,
    // "Retirer" takes the chosen one away.
    QListWidget* parts;
    QPushButton* addPart;
    QPushButton* removePart;
    // Of the whole sheet.
    QLineEdit* pupils;
    QLineEdit* version;  // one pupil's version alone; empty, every one
    QCheckBox* large;
    QLineEdit* title;
    QComboBox* textSize;
    QCheckBox* easyReading;
    QCheckBox* twoSided;
    QCheckBox* key;
    QCheckBox* keyOnly;  // "Corrigé seul": the key as a document of its own
    QCheckBox* fullKey;  // a class's key on each pupil's pages rather than compact
    QLabel* notice;      // what the teacher is told of the sheet
    QLineEdit* code;
    QPushButton* previewButton;
    QPushButton* printButton;
    QPushButton* closeButton;

    // "Aperçu" and "Imprimer".
    void preview();
    void print();

    // The sheet the fields ask for; without a code, a new one is drawn and
    // shown. nullopt once the teacher has been told what is wrong.
    std::optional<Sheet> sheet();
    // The printer the sheets go to; its paper sets how many fit a page.
    QPrinter& printer();

private:
    // Forwards an edit to the form, under the error report, then draws it;
    // nothing while the dialog draws the form itself.
    void forward(const std::function<void()>& edit);
    // Every control as the form now has it.
    void draw();
    QWidget* fieldOf(FormField field) const;
    // The form's error told, its field in focus.
    void refuse();
    void focus(std::optional<FormField> field);
    // The form counts a page's worth on the printer's paper.
    void followPaper();
    // The print dialog for the sheet, then the sheet printed as it chose.
    void chooseAndPrint(const Sheet& sheet);
    void printOn(QPrinter& printer, const Sheet& sheet);
    Printed printed() const;

    int onlyVersion_ = 0;  // of the sheet being shown or printed

    std::unique_ptr<QPrinter> printer_;
    // Which pages and how many copies hold for the sheet they were chosen for.
    PageChoices pageChoices_;
    bool drawing_ = false;
    // A preview or a print dialog is open: both work on printer_.
    bool printing_ = false;
    SheetForm form_;
};

// The chooser's menu item: the dialog, made once, shown over the chooser.
SheetDialog* showSheetDialog(QWidget* chooser);

}  // namespace print
