#include "ui/dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "app/logic/texts.h"
#include "rt/runtime.h"

namespace ui {

namespace {

Dialogs* replacement = nullptr;
QString title = ui::text(app::kProgramName);

// The window the last dialog gave the keyboard back to. The desktop activates
// it only later, so a dialog that follows another in the same handler (the
// chooser's prompt asked again, an error box after a prompt) finds no active
// window: it belongs to this one, rather than to none (no icon, not kept
// above the window, the keyboard given back to nobody).
QPointer<QWidget> givenBack;

QWidget* parentWindow() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    return givenBack && givenBack->isVisible() ? givenBack.data() : nullptr;
}

// Gives the keyboard back to the window that asked once its dialog closes:
// without a window manager to do it, no window would have the focus, and a
// player at the keyboard could not go on.
struct FocusBack {
    QPointer<QWidget> window = parentWindow();
    ~FocusBack() {
        if (!window || !window->isVisible()) return;
        window->activateWindow();
        givenBack = window;
    }
};

// Every text is shown as plain text: a typed "<b>" or "&amp;" stays as typed.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(displayText(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("prompt"));
    return label;
}

// How the edit starts once it has the keyboard: a default text selected,
// so that typing replaces it, or what the player typed already with the
// cursor after it. A text set before the prompt is on screen was selected
// by the edit as it took the keyboard, and the selection read out ("10
// sélectionné") before the prompt's title: Qt gives the edit the keyboard
// before it tells the reader that the prompt's window is active. So the edit
// stays empty until it has the keyboard, and with a reader listening its
// default text is put in and selected a moment after, or at the first key if
// that comes first. `shown` becomes true once the text is in.
void startOnFocus(QLineEdit* edit, const QString& text, bool typed, bool& shown) {
    struct FirstFocus final : QObject {
        QLineEdit* edit;
        QString text;
        bool typed;
        bool& shown;
        bool selected = false;
        FirstFocus(QLineEdit* e, QString t, bool ty, bool& s)
            : QObject(e), edit(e), text(std::move(t)), typed(ty), shown(s) {}
        void show() {
            if (shown) return;
            edit->setText(text);
            edit->end(false);
            shown = true;
        }
        void select() {
            show();
            if (selected) return;
            selected = true;
            edit->removeEventFilter(this);
            if (!typed) edit->selectAll();
        }
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) select();
            if (event->type() == QEvent::FocusIn) {
                constexpr int kReaderDelayMs = 300;
                const bool wait = !typed && QAccessible::isActive();
                // Shown at once, the text would be read as typed before the title.
                if (!wait) QTimer::singleShot(0, this, [this] { show(); });
                QTimer::singleShot(wait ? kReaderDelayMs : 0, this, [this] { select(); });
            }
            return false;
        }
    };
    edit->installEventFilter(new FirstFocus(edit, text, typed, shown));
}

// Room the desktop adds around a dialog: its title bar and borders.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 32;

// The one-line prompt behind the input query and the input box.
// A notice goes before the prompt in what the screen reader says of the
// dialog and of its label, not on screen. A hint places a cell's prompt and
// types its first character.
bool runPrompt(const QString& caption, const QString& prompt, QString& value, const QString& notice = QString(),
               const PromptHint& hint = {}) {
    const FocusBack focusBack;
    QDialog dialog(focusBack.window);
    dialog.setObjectName(QStringLiteral("InputQuery"));
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = plainLabel(prompt, &dialog);
    if (!notice.isEmpty()) {
        QString spoken = displayText(prompt);
        spoken.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Said once, with the label: as the dialog's description too, Orca said it twice.
        label->setAccessibleName(notice + QStringLiteral(". ") + spoken.simplified());
    }
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("edit"));
    edit->setMaxLength(static_cast<int>(rt::kMaxText));
    bool shown = false;
    const QString start = (hint.typed ? *hint.typed : value).left(static_cast<int>(rt::kMaxText));
    startOnFocus(edit, start, hint.typed.has_value(), shown);
    edit->setMinimumWidth(label->fontMetrics().averageCharWidth() * 36);
    label->setBuddy(edit);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(ui::text(app::kOkButton), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    buttons->addButton(ui::text(app::kCancelButton), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Annuler"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    edit->setFocus();
    if (!hint.window.isEmpty()) {
        dialog.adjustSize();
        const QScreen* screen = QGuiApplication::screenAt(hint.keep.center());
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QSize framed = dialog.size() + QSize(kFrameWidth, kFrameHeight);
            dialog.move(promptPosition(framed, hint.window, hint.keep, screen->availableGeometry()));
        }
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    // Answered before the edit had the keyboard: what it was to show, or what
    // was put in through the accessibility interface meanwhile.
    value = shown || !edit->text().isEmpty() ? edit->text() : start;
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

// The text with its middle cut out, down to what fits a label of this width
// and height, the cut shown by an ellipsis: a message quoting a long entry
// keeps the entry's start and end and what it says of it.
QString fitting(const QString& text, const QFontMetrics& fm, int width, int height) {
    const auto fits = [&](const QString& shown) {
        return fm.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, shown).height() <= height;
    };
    QString whole = wrappable(text);
    if (fits(whole)) return whole;
    const auto cut = [&](qsizetype kept) {
        qsizetype head = kept / 2, tail = text.size() - (kept - head);
        if (head > 0 && text[head].isLowSurrogate()) --head;
        if (tail < text.size() && text[tail].isLowSurrogate()) ++tail;
        return wrappable(text.left(head) + QStringLiteral(" … ") + text.mid(tail));
    };
    qsizetype low = 0, high = text.size();  // cut(low) fits (or nothing does), cut(high) does not
    while (high - low > 1) {
        const qsizetype mid = (low + high) / 2;
        (fits(cut(mid)) ? low : high) = mid;
    }
    return cut(low);
}

void plainBox(QMessageBox& box, const QString& caption, const QString& text, QMessageBox::Icon icon) {
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    // Whole on the screen with its buttons: the box is at least half the
    // screen's width up to 500 pixels, its icon and margins beside the text;
    // its title bar, buttons and margins take the rest of the height.
    if (const QScreen* on = box.screen()) {
        const QRect screen = on->availableGeometry();
        const int labelWidth = std::min(screen.width() / 2, 500) - 100;
        const int labelHeight = screen.height() - kFrameHeight - 120;
        box.setText(fitting(displayText(text), QFontMetrics(box.font()), labelWidth, labelHeight));
    } else {
        box.setText(wrappable(displayText(text)));
    }
    box.setIcon(icon);
    // A short message makes a narrow box whose title bar cuts the caption:
    // the box is at least as wide as the caption in a title bar's larger
    // font, beside the bar's icon and three buttons.
    const QFontMetrics fm(box.font());
    const int titleWidth = fm.horizontalAdvance(caption) * 3 / 2 + 160;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0,
                      1, grid->columnCount());
}

// A screen reader reads a message box's label by its accessible name: spoken
// takes the text's place there.
void sayOtherwise(QMessageBox& box, const QString& spoken) {
    if (spoken.isEmpty()) return;
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setAccessibleName(spoken);
}

}  // namespace

QPoint promptPosition(QSize prompt, const QRect& window, const QRect& keep, const QRect& screen) {
    constexpr int gap = 8;
    const int w = prompt.width(), h = prompt.height();
    auto clampX = [&](int x) { return std::max(screen.left(), std::min(x, screen.right() + 1 - w)); };
    auto clampY = [&](int y) { return std::max(screen.top(), std::min(y, screen.bottom() + 1 - h)); };
    // Beside the window, level with the kept part.
    const int level = clampY(keep.center().y() - h / 2);
    const int right = window.right() + 1 + gap;
    if (right + w <= screen.right() + 1) return {right, level};
    const int left = window.left() - gap - w;
    if (left >= screen.left()) return {left, level};
    // Over the window, below or above the kept part.
    const int across = clampX(keep.center().x() - w / 2);
    const int below = keep.bottom() + 1 + gap;
    if (below + h <= screen.bottom() + 1) return {across, below};
    const int above = keep.top() - gap - h;
    if (above >= screen.top()) return {across, above};
    return {across, clampY(below)};
}

namespace {

// The rule of one prompt or message at a time, in front of the real dialogs
// or their replacement.
class OneAtATime final : public Dialogs {
public:
    bool open() const { return open_ > 0; }

    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override {
        if (open()) return false;
        const Opened opened(*this);
        return target().inputQuery(caption, prompt, value);
    }
    bool inputQuery(const QString& caption, const QString& prompt, QString& value, const QString& notice) override {
        if (open()) return false;
        const Opened opened(*this);
        return target().inputQuery(caption, prompt, value, notice);
    }
    QString inputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                     const PromptHint& hint) override {
        if (open()) return defaultText;
        const Opened opened(*this);
        return target().inputBox(caption, prompt, defaultText, hint);
    }
    ModalResult messageDlg(const QString& text, MsgType type, Buttons buttons) override {
        if (open()) return ModalResult::None;
        const Opened opened(*this);
        return target().messageDlg(text, type, buttons);
    }
    ModalResult messageDlg(const QString& text, MsgType type, Buttons buttons, const QString& spoken) override {
        if (open()) return ModalResult::None;
        const Opened opened(*this);
        return target().messageDlg(text, type, buttons, spoken);
    }
    void showMessage(const QString& text) override {
        if (open()) return;
        const Opened opened(*this);
        target().showMessage(text);
    }
    void showError(const QString& text) override {
        if (open()) {
            if (pendingError_.isNull()) pendingError_ = text;
            return;
        }
        const Opened opened(*this);
        target().showError(text);
    }

private:
    // Counts a dialog open for its lifetime; the last to close shows the
    // error report that waited for it.
    struct Opened {
        OneAtATime& rule;
        explicit Opened(OneAtATime& r) : rule(r) { ++rule.open_; }
        ~Opened() {
            if (--rule.open_ > 0 || rule.pendingError_.isNull()) return;
            const QString waiting = std::exchange(rule.pendingError_, QString());
            try {
                rule.showError(waiting);
            } catch (...) {
                // A report must never throw out of a closing dialog.
            }
        }
        Opened(const Opened&) = delete;
        Opened& operator=(const Opened&) = delete;
    };

    static Dialogs& target() {
        static QtDialogs real;
        return replacement ? *replacement : real;
    }

    int open_ = 0;
    QString pendingError_;
};

OneAtATime& oneAtATime() {
    static OneAtATime rule;
    return rule;
}

}  // namespace

Dialogs& dialogs() { return oneAtATime(); }

bool dialogOpen() { return oneAtATime().open(); }

bool modalOpen() { return dialogOpen() || QApplication::activeModalWidget() != nullptr; }

void setDialogs(Dialogs* d) { replacement = d; }

QString applicationTitle() { return title; }
void setApplicationTitle(const QString& t) { title = t; }

QString captionOf(MsgType type) {
    switch (type) {
    case MsgType::Warning: return ui::text(app::kWarningCaption);
    case MsgType::Error: return ui::text(app::kErrorCaption);
    case MsgType::Information: return ui::text(app::kInformationCaption);
    case MsgType::Confirmation: return ui::text(app::kConfirmationCaption);
    }
    return {};
}

QString textOf(Button button) {
    switch (button) {
    case mbYes: return ui::text(app::kYesButton);
    case mbNo: return ui::text(app::kNoButton);
    case mbOK: return ui::text(app::kOkButton);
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

bool QtDialogs::inputQuery(const QString& caption, const QString& prompt, QString& value, const QString& notice) {
    return runPrompt(caption, prompt, value, notice);
}

QString QtDialogs::inputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                            const PromptHint& hint) {
    QString value = defaultText;
    return runPrompt(caption, prompt, value, QString(), hint) ? value : defaultText;
}

ModalResult QtDialogs::messageDlg(const QString& text, MsgType type, Buttons buttons) {
    return messageDlg(text, type, buttons, QString());
}

ModalResult QtDialogs::messageDlg(const QString& text, MsgType type, Buttons buttons, const QString& spoken) {
    const FocusBack focusBack;
    QMessageBox box(focusBack.window);
    plainBox(box, captionOf(type), text, iconOf(type));
    sayOtherwise(box, spoken);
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
    const FocusBack focusBack;
    QMessageBox box(focusBack.window);
    plainBox(box, applicationTitle(), text, QMessageBox::NoIcon);
    box.addButton(textOf(mbOK), QMessageBox::AcceptRole);
    box.exec();
}

void QtDialogs::showError(const QString& text) {
    const FocusBack focusBack;
    QMessageBox box(focusBack.window);
    plainBox(box, applicationTitle(), text, QMessageBox::Critical);
    box.addButton(textOf(mbOK), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace ui
