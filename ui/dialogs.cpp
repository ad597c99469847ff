#include "ui/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/runtime.h"

namespace ui {

namespace {

Dialogs* replacement = nullptr;
QString title = QStringLiteral("Torvélin");

QWidget* parentWindow() { return QApplication::activeWindow(); }

// Every text is shown as plain text: a typed "<b>" or "&amp;" stays as typed.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(displayText(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("prompt"));
    return label;
}

// The one-line prompt behind the input query and the input box.
bool runPrompt(const QString& caption, const QString& prompt, QString& value) {
    QDialog dialog(parentWindow());
    dialog.setObjectName(QStringLiteral("InputQuery"));
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = plainLabel(prompt, &dialog);
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("edit"));
    edit->setMaxLength(static_cast<int>(rt::kMaxText));
    edit->setText(value.left(static_cast<int>(rt::kMaxText)));
    edit->selectAll();
    edit->setMinimumWidth(label->fontMetrics().averageCharWidth() * 36);
    label->setBuddy(edit);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Annuler"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    edit->setFocus();
    if (dialog.exec() != QDialog::Accepted) return false;
    value = edit->text();
    return true;
}

QMessageBox::Icon iconOf(MsgType type) {
    switch (type) {
    case MsgType::Warning: return QMessageBox::Warning;
    case MsgType::Error: return QMessageBox::Critical;
    case MsgType::Information: return QMessageBox::Information;
    case MsgType::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A message box wraps its text at blanks only: an unbroken run (a 255-digit
// entry) would stay on one line wider than the box and be clipped. A
// zero-width space every few characters of a long run lets it wrap there too.
QString wrappable(const QString& text) {
    constexpr int kLongestRun = 32;
    QString out;
    out.reserve(text.size() + text.size() / kLongestRun);
    int run = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            run = 0;
        } else if (run >= kLongestRun && !c.isLowSurrogate() && !c.isMark()) {
            out += QChar(0x200B);
            run = 0;
        }
        out += c;
        if (!c.isSpace() && !c.isLowSurrogate()) ++run;
    }
    return out;
}

void plainBox(QMessageBox& box, const QString& caption, const QString& text, QMessageBox::Icon icon) {
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(wrappable(displayText(text)));
    box.setIcon(icon);
}

}  // namespace

Dialogs& dialogs() {
    static QtDialogs real;
    return replacement ? *replacement : real;
}

void setDialogs(Dialogs* d) { replacement = d; }

QString applicationTitle() { return title; }
void setApplicationTitle(const QString& t) { title = t; }

QString captionOf(MsgType type) {
    switch (type) {
    case MsgType::Warning: return QStringLiteral("Avertissement");
    case MsgType::Error: return QStringLiteral("Erreur");
    case MsgType::Information: return QStringLiteral("Information");
    case MsgType::Confirmation: return QStringLiteral("Confirmation");
    }
    return {};
}

QString textOf(Button button) {
    switch (button) {
    case mbYes: return QStringLiteral("&Oui");
    case mbNo: return QStringLiteral("&Non");
    case mbOK: return QStringLiteral("OK");
    }
    return {};
}

QString displayText(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

bool QtDialogs::inputQuery(const QString& caption, const QString& prompt, QString& value) {
    return runPrompt(caption, prompt, value);
}

QString QtDialogs::inputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
    QString value = defaultText;
    return runPrompt(caption, prompt, value) ? value : defaultText;
}

ModalResult QtDialogs::messageDlg(const QString& text, MsgType type, Buttons buttons) {
    QMessageBox box(parentWindow());
    plainBox(box, captionOf(type), text, iconOf(type));
    QAbstractButton* yes = nullptr;
    QAbstractButton* no = nullptr;
    QAbstractButton* ok = nullptr;
    if (buttons & mbYes) yes = box.addButton(textOf(mbYes), QMessageBox::YesRole);
    if (buttons & mbNo) no = box.addButton(textOf(mbNo), QMessageBox::NoRole);
    if (buttons & mbOK) ok = box.addButton(textOf(mbOK), QMessageBox::AcceptRole);
    if (yes) box.setDefaultButton(static_cast<QPushButton*>(yes));
    if (no)
        box.setEscapeButton(no);
    else if (ok)
        box.setEscapeButton(ok);
    box.exec();
    QAbstractButton* pressed = box.clickedButton();
    if (pressed && pressed == yes) return ModalResult::Yes;
    if (pressed && pressed == no) return ModalResult::No;
    if (pressed && pressed == ok) return ModalResult::Ok;
    return ModalResult::Cancel;
}

void QtDialogs::showMessage(const QString& text) {
    QMessageBox box(parentWindow());
    plainBox(box, applicationTitle(), text, QMessageBox::NoIcon);
    box.addButton(textOf(mbOK), QMessageBox::AcceptRole);
    box.exec();
}

void QtDialogs::showError(const QString& text) {
    QMessageBox box(parentWindow());
    plainBox(box, applicationTitle(), text, QMessageBox::Critical);
    box.addButton(textOf(mbOK), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace ui
