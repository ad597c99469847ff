#include "ui/accessible.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

#include "ui/desktop_entry.h"

namespace ui {

namespace {

// Adds the text and editable-text interfaces to Qt's plain widget one. Reading goes through
// shown(), so that a password field gives out its masks; editing goes through the edit's real
// text.
class AccessibleEdit final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit AccessibleEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // The casts matter: each interface is a separate base at its own address inside the object,
    // and the caller gets a bare void*. Returning this uncast would hand over the address of
    // another base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return shown();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        edit()->setText(text);
    }

    // Any echo mode but Normal counts as a password field, the same test by which shown() stops
    // giving the real text.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = true;
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        return s;
    }

    // Selection: a line edit has at most one.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // The end is exclusive: two characters selected from offset 1 give 1 and 3. With no
        // selection, or an index other than 0, both stay 0.
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = *start + static_cast<int>(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // With one selection at most, adding one replaces the one there.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        // QLineEdit takes a start and a length, the interface a start and an end: 1 to 3 becomes
        // setSelection(1, 2).
        if (index == 0) edit()->setSelection(start, end - start);
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // A negative end means the end of the text, and offsets beyond it are pulled back rather than
    // refused. With "10" shown, (0, -1) gives "10"; (5, 9) becomes (2, 2) and gives an empty
    // string. The start is clamped first, as it is the lower bound for the end.
    QString text(int start, int end) const override {
        const QString all = shown();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end < 0 ? static_cast<int>(all.size()) : end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }

    // The character's box in screen coordinates: its left side is where the cursor would stand
    // before it, its width the character's own advance. An offset outside the shown text gives an
    // empty rectangle.
    QRect characterRect(int offset) const override {
        const QString all = shown();
        if (offset < 0 || offset >= all.size()) return {};
        const QFontMetrics fm = edit()->fontMetrics();
        const QRect cursor = cursorRectAt(offset);
        const QRect local(cursor.center().x(), cursor.top(), fm.horizontalAdvance(all.at(offset)), cursor.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    // Scrolls by way of the cursor: the edit keeps its cursor in view, so placing it at the end of
    // the substring brings that part into sight, and the cursor stays there.
    void scrollToSubstring(int, int end) override { edit()->setCursorPosition(end); }

    // The whole text is one run with no attributes of its own: a reader
    // that reads the field run by run reads it all.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Deleting and inserting are both replacements, one with an empty text, the other over an
    // empty range, so the read-only test and the clamping stand in one place.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (edit()->isReadOnly()) return;
        // Works on the real text, not on shown(): in a password field the masks would otherwise be
        // written back as the entry. Replacing 1 to 3 of "1234" with "9" gives "194" and leaves
        // the cursor at 2, just after what was put in.
        QString all = edit()->text();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end, start, static_cast<int>(all.size()));
        all.replace(start, end - start, text);
        edit()->setText(all);
        edit()->setCursorPosition(start + static_cast<int>(text.size()));
    }

private:
    // The cast holds because the constructor takes nothing but a QLineEdit.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // What the edit shows: its text, or its mask characters in a password
    // field.
    QString shown() const {
        // NoEcho shows nothing at all, so even the length reported is 0.
        if (edit()->echoMode() == QLineEdit::Normal) return edit()->text();
        if (edit()->echoMode() == QLineEdit::NoEcho) return {};
        return edit()->displayText();
    }

    // Where the cursor would be drawn before offset, in the edit.
    QRect cursorRectAt(int offset) const {
        const QFontMetrics fm = edit()->fontMetrics();
        const QRect contents = edit()->contentsRect();
        const int x = contents.left() + fm.horizontalAdvance(shown().left(offset));
        return {x, contents.top(), 1, contents.height()};
    }
};

// The window's notice, made the first time one is needed.
Notice* noticeOf(QWidget* window) {
    // Notice has no meta-object of its own, so the search is by name among the window's direct
    // children, and the cast relies on no other direct child being named "Notice".
    if (auto* found = window->findChild<QWidget*>(QStringLiteral("Notice"), Qt::FindDirectChildrenOnly))
        return static_cast<Notice*>(found);
    // The window owns it as its parent, and deletes it with its other children.
    return new Notice(window);
}

// The current item as read-only text: Orca reads a combo box's value from
// its selected child (Qt 6.4's bridge has no selection interface) or else
// from its text, and said « liste déroulante » alone.
class AccessibleComboBox final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The connection belongs to the box and its handler holds the box alone, not this interface,
    // so it stays valid whichever of the two goes first.
    explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
        // A new choice made with the arrows, the list closed, is said as a
        // notice: Orca ignores a combo box's name change and finds its new
        // item only through a selection interface.
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
            if (box->hasFocus() && !box->view()->isVisible()) noticeOf(box->window())->say(box->currentText());
        });
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The item is text to read, not to edit: no selection, a cursor fixed at 0, and setters that
    // do nothing.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = box()->currentText();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end < 0 ? static_cast<int>(all.size()) : end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->currentText();
        if (t == QAccessible::Name) {
            const QString named = QAccessibleWidget::text(t);
            return named.isEmpty() ? box()->currentText() : named;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // The popup view's visibility tells whether the list is open, here as in doAction() and in
        // the test made before a notice is said.
        s.expanded = box()->view()->isVisible();
        return s;
    }

    // The list of items, as Qt's gives it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    // The inverse of child(): the view is child 0, anything else is not a child.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    // Both actions toggle the list: a first one opens it, a second closes it.
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (box()->view()->isVisible())
                box()->hidePopup();
            else
                box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

class AccessibleNotice final : public QAccessibleWidget {
public:
    explicit AccessibleNotice(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    // Under the application itself: Orca says a notification after its
    // ancestors, and a window's title and loose labels read before every
    // notice hid what it said behind them.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<Notice*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// The program as the desktop names it, where Qt's is named after the
// executable and described by its path. The description is spoken: the
// entry's " : " is said as a pause.
class AccessibleApplication final : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return applicationName();
        if (t == QAccessible::Description) return applicationDescription();
        return QAccessibleApplication::text(t);
    }
};

// Null for any other object leaves it to the other factories.
QAccessibleInterface* applicationFactory(const QString& className, QObject* object) {
    return className == QLatin1String("QApplication") && object == qApp ? new AccessibleApplication : nullptr;
}

// Qt asks with the object's class name, then with those of its base classes, so a class derived
// from QLineEdit is served here too unless an earlier name got an answer.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit")) {
        auto* edit = qobject_cast<QLineEdit*>(object);
        return edit ? accessibleEdit(edit) : nullptr;
    }
    if (className == QLatin1String("QComboBox")) {
        auto* box = qobject_cast<QComboBox*>(object);
        // An editable box is its line edit as well: Qt's says that.
        return box && !box->isEditable() ? new AccessibleComboBox(box) : nullptr;
    }
    // A notice has no meta-object of its own: it is known by its object name.
    if (object && object->isWidgetType() && object->objectName() == QLatin1String("Notice"))
        return new AccessibleNotice(static_cast<Notice*>(object));
    return nullptr;
}

// A line edit taking or leaving the keyboard in a window that has it
// already moves its cursor and selection only once the reader has been told
// of the new focus. Qt tells the cursor and the selection first, and Orca then
// takes the edit as its focus without a word: a field was read by its value
// alone, or not at all when empty, its name, description and placeholder
// unsaid, and each field left said « texte désélectionné ». In a window still
// to be activated the order is the prompts' (dialogs.cpp).
class FocusFirst final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::FocusIn && type != QEvent::FocusOut) || redelivering_ || !QAccessible::isActive())
            return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || !edit->window()->isActiveWindow()) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QTimer::singleShot(0, edit, [this, edit, type, reason] {
            // Still as the event left it: a focus gone again meanwhile is not redelivered.
            if (edit->hasFocus() != (type == QEvent::FocusIn)) return;
            QFocusEvent again(type, reason);
            redelivering_ = true;
            QCoreApplication::sendEvent(edit, &again);
            redelivering_ = false;
        });
        return true;
    }

private:
    bool redelivering_ = false;
};

}  // namespace

Notice::Notice(QWidget* parent) : QWidget(parent), hiding_(new QTimer(this)) {
    constexpr int kShownMs = 2000;
    setObjectName(QStringLiteral("Notice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
    hiding_->setSingleShot(true);
    hiding_->setInterval(kShownMs);
    // Hidden, its text kept: a screen reader behind a loaded machine may ask
    // for the text of a notice it was told of after the notice went.
    QObject::connect(hiding_, &QTimer::timeout, this, &QWidget::hide);
}

void Notice::say(const QString& text) {
    hide();
    text_ = text;
    // A second install only moves the filter to the front.
    window()->installEventFilter(this);
    show();
    hiding_->start();
}

bool Notice::eventFilter(QObject* watched, QEvent* event) {
    // Otherwise the notice would show again with the window, its old text
    // read as new.
    if (event->type() == QEvent::Hide && watched == window()) clear();
    return false;
}

void Notice::clear() {
    hiding_->stop();
    hide();
    text_.clear();
}

QString applicationName() { return QString::fromUtf8(desktop_entry::kName); }

// An entry "A : b" becomes "A, b".
QString applicationDescription() {
    return QString::fromUtf8(desktop_entry::kComment).replace(QStringLiteral(" : "), QStringLiteral(", "));
}

void installApplicationInterface() {
    // A local static is initialised on the first call only, which is what makes later calls do
    // nothing.
    static const bool installed = [] {
        QAccessible::installFactory(applicationFactory);
        return true;
    }();
    (void)installed;
}

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        qApp->installEventFilter(new FocusFirst(qApp));
        return true;
    }();
    (void)installed;
}

// Makes a new interface at each call, for callers that cannot see the class; factory() uses it
// too.
QAccessibleInterface* accessibleEdit(QLineEdit* edit) { return new AccessibleEdit(edit); }

}  // namespace ui
