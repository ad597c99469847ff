// Accessible interfaces of our own, where Qt 6.4's tell a screen reader
// less than it needs.
//
// A one-line edit: Qt's reports each character as a text-attribute run of no
// length, (0-0), (1-1), and Orca, which reads a field run by run, says "1
// sélectionné" of a field holding "10" and "2" after 25 is typed. Ours
// reports the whole text as a single run; the rest is what a line edit has
// always said.
//
// A combo box: on Linux, Qt 6.4's is named by its current item, whatever its
// label or accessible name, so a screen reader says the value twice and
// never what the box asks for. Ours is named as any other field (its
// accessible name, else its label), its item still its value; a box with
// neither keeps its item as its name.
//
// A combo box's current item is its text as well: Orca reads the value
// from there.
//
// The application: named and described as its desktop entry names and
// describes it, where Qt's says "torvelin" and the executable's path.
//
// A notice (ui::Notice): what a window has to say that no focus change
// says. Qt 6.4 has no announcement, and its bridge passes the object where
// the new text belongs in a name or description change, which Orca cannot
// speak; Orca does speak a notification as it shows.
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QTimer;
class QAccessibleInterface;

namespace ui {

// Makes every line edit, combo box and notice created from now on speak through these
// interfaces (QAccessible::installFactory); a second call does nothing. The last
// factory installed is asked first: this comes after the application's, which
// installs Qt's own. A line edit taking the keyboard is then told to a reader
// before its cursor and selection are.
void installAccessibleInterfaces();

// Makes the application speak through its interface of ours; called before the
// application exists, as the bridge may ask for its interface first.
void installApplicationInterface();

// The application's accessible name and description, from its desktop entry.
QString applicationName();
QString applicationDescription();

// The interface for an edit, owned by Qt's accessibility cache once asked
// for through QAccessible::queryAccessibleInterface.
QAccessibleInterface* accessibleEdit(QLineEdit* edit);

// A notification a screen reader speaks as it shows, drawn as nothing: one
// pixel in its parent's corner, off the keyboard's way.
class Notice final : public QWidget {
public:
    explicit Notice(QWidget* parent);
    // Shows the notice with this text; it hides again a moment later, or as
    // its window hides, its text emptied then: a window shown again says
    // nothing it said before.
    void say(const QString& text);
    QString text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hidden, with no text left to be read.
    void clear();

    QString text_;
    QTimer* hiding_;
};

}  // namespace ui
