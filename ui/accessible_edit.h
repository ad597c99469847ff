// What a screen reader is told of a one-line edit. Qt 6.4's own interface
// reports each character as a text-attribute run of no length, (0-0), (1-1),
// and Orca, which reads a field run by run, says "1 sélectionné" of a field
// holding "10" and "2" after 25 is typed. This one reports the whole text as
// a single run; the rest is what a line edit has always said.
#pragma once

class QLineEdit;
class QAccessibleInterface;

namespace ui {

// Makes every line edit created from now on speak through that interface
// (QAccessible::installFactory); a second call does nothing.
void installAccessibleEdits();

// The interface for an edit, owned by Qt's accessibility cache once asked
// for through QAccessible::queryAccessibleInterface.
QAccessibleInterface* accessibleEdit(QLineEdit* edit);

}  // namespace ui
