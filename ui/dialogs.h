// The standard dialogs, with the desktop's French texts. Windows reach them
// through dialogs(), so a test can answer every prompt from a script.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <string_view>

namespace ui {

enum class MsgType { Warning, Error, Information, Confirmation };

enum Button : unsigned { mbYes = 1, mbNo = 2, mbOK = 4 };
using Buttons = unsigned;

enum class ModalResult { None, Ok, Cancel, Yes, No };

// What a prompt opened for a cell starts with, and where it opens.
struct PromptHint {
    // Text the player has already typed: shown with the cursor after it and
    // nothing selected, in place of the default text (which Cancel still
    // returns).
    std::optional<QString> typed;
    // On screen: the window the prompt was opened from and the part of it
    // the prompt must leave in view (the cell). Both empty: the prompt is
    // placed as the desktop places dialogs.
    QRect window;
    QRect keep;
};

// Where a prompt of this size (its frame included) opens for a hint on a
// screen: beside the window, right then left, where the screen has room;
// otherwise below then above the kept part; always whole on the screen.
QPoint promptPosition(QSize prompt, const QRect& window, const QRect& keep, const QRect& screen);

// Texts are passed as the windows hold them: "\r" is a line break.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Edits value in place; true when OK was pressed (value unchanged otherwise).
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    // The same prompt asked again: notice is what the screen reader says
    // before the prompt ("Nombre hors limites : ..."); the prompt shows as before.
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value, const QString& notice) {
        (void)notice;
        return inputQuery(caption, prompt, value);
    }
    // The edited text for OK, the default text for Cancel or the close box.
    virtual QString inputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                             const PromptHint& hint = {}) = 0;
    // A message with an icon of its type and a set of buttons; the button pressed.
    virtual ModalResult messageDlg(const QString& text, MsgType type, Buttons buttons) = 0;
    // The same message said otherwise by a screen reader: spoken, in place of
    // the text (a calculation in words where the text has signs).
    virtual ModalResult messageDlg(const QString& text, MsgType type, Buttons buttons, const QString& spoken) {
        (void)spoken;
        return messageDlg(text, type, buttons);
    }
    // A plain message with an OK button, captioned with the application title.
    virtual void showMessage(const QString& text) = 0;
    // The error report's box: error icon, application title, the fault's message.
    virtual void showError(const QString& text) = 0;
};

// The dialogs every window uses. One prompt or message at a time: while one
// is open, a second (reached through the accessibility interface, which a
// modal dialog does not block) is refused — a prompt as if cancelled, a
// message unshown, messageDlg answering ModalResult::None — and an error
// report waits until the open one has closed.
Dialogs& dialogs();
// Replaces them (tests); nullptr restores the real ones. The rule above
// holds for a replacement too.
void setDialogs(Dialogs* replacement);

// Whether a prompt or message of dialogs() is open.
bool dialogOpen();
// Whether that, or another modal window (the worksheet dialog, Qt's print
// dialogs), is open: the windows it blocks take no press meanwhile.
bool modalOpen();

// The application title, caption of plain message boxes and error reports.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// Captions of the typed message boxes and the buttons, as the desktop has them.
QString captionOf(MsgType type);
QString textOf(Button button);

// A UTF-8 text of the logic as a Qt string.
inline QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// "\r" as a line break for display.
QString displayText(const QString& text);

// The real Qt dialogs.
class QtDialogs final : public Dialogs {
public:
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value, const QString& notice) override;
    QString inputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                     const PromptHint& hint = {}) override;
    ModalResult messageDlg(const QString& text, MsgType type, Buttons buttons) override;
    ModalResult messageDlg(const QString& text, MsgType type, Buttons buttons, const QString& spoken) override;
    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
};

}  // namespace ui
