/*
 * Builds a window from its layout spec and runs its showing, keys, menus and closing. The
 * constructor sets up only the frame and the empty client area; the controls wait for ensureBuilt,
 * which the first show calls. Show runs FormShow and then present, while closing runs FormClose
 * and merely hides the window, so it can be shown again. Button clicks and menu items reach their
 * handlers through reported, and unless a menu item is marked Runs, its handler is skipped while
 * modalOpen is true.
 */
#include "ui/form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <stdexcept>
#include <string>

#include "ui/accessible.h"
#include "ui/dialogs.h"
#include "ui/picture.h"
#include "ui/report.h"

namespace ui {

namespace {

// A window icon drawn from its picture only when the platform asks for it,
// at the size asked, and kept: X11 asks again at every show. The picture's
// parsed document is shared with every other use of the same resource, so a
// window never shown never parses its icon.
class PictureIconEngine final : public QIconEngine {
public:
    explicit PictureIconEngine(const QString& resource) : picture_(resource, QSize(48, 48)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->setRenderHint(QPainter::Antialiasing);
        picture_.paint(*painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // One rendering per size, kept with the icon.
        const QString key = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        // The key is the size alone, such as 32x32, because paint ignores mode and state.
        auto it = rendered_.constFind(key);
        if (it != rendered_.constEnd()) return *it;
        QPixmap pm(size);
        // A new QPixmap has undefined pixels; the fill keeps what the picture leaves uncovered
        // transparent.
        pm.fill(Qt::transparent);
        {
            // The block ends the painter before pm is shared with the cache and the caller.
            QPainter painter(&pm);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        rendered_.insert(key, pm);
        return pm;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // The sizes the desktop's window lists and switchers show.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }
    QIconEngine* clone() const override { return new PictureIconEngine(*this); }
    QString key() const override { return QStringLiteral("ui::Picture"); }

private:
    Picture picture_;
    QHash<QString, QPixmap> rendered_;
};

}  // namespace

// A 120 dpi screen and a 96 dpi design give 1.25. Without a screen 96 dpi is assumed; designDpi
// must not be zero.
double scaleFor(int designDpi) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return dpi / designDpi;
}

Form::Form(const FormSpec& spec) : scale_(scaleFor(spec.designDpi)), dialog_(spec.border == BorderStyle::Dialog) {
    installAccessibleInterfaces();
    setObjectName(QString::fromUtf8(spec.name));
    setWindowTitle(QString::fromUtf8(spec.caption));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    // Only a Single border gets a minimize button. Qt::Dialog contains the Window bit, so the
    // other windows remain top-level.
    if (spec.border == BorderStyle::Single)
        flags |= Qt::WindowMinimizeButtonHint;
    else
        flags = (flags & ~Qt::Window) | Qt::Dialog;
    setWindowFlags(flags);
    // The QIcon owns the engine, so nothing here deletes it.
    if (spec.icon && *spec.icon) setWindowIcon(QIcon(new PictureIconEngine(QString::fromUtf8(spec.icon))));
    setFont(ui::font(spec.font, scale_));

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(px(spec.clientWidth), px(spec.clientHeight));
    client_->setAutoFillBackground(true);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, buttonFace());
    client_->setPalette(pal);
    setCentralWidget(client_);
    // The window follows its layout's size hint, so a menu bar adds height instead of cutting into
    // the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::ensureBuilt() {
    if (built_) return;
    // Set first, so that a call from inside buildControls returns at once instead of building
    // twice.
    built_ = true;
    buildControls();
}

void Form::setVisible(bool visible) {
    // Qt's own show() also comes through here, so the controls exist even when a caller bypasses
    // Show.
    if (visible) ensureBuilt();
    QMainWindow::setVisible(visible);
}

void Form::Show() {
    ensureBuilt();
    if (isVisible()) {
        // Qt counts a minimized window as visible, so it has to be restored before it is raised.
        if (isMinimized()) showNormal();
        raise();
        activateWindow();
        return;
    }
    // A show handler that faults still leaves its window on screen, so the
    // player is never left without a window; the fault is reported by the
    // handler that asked for the show.
    struct ShowAnyway {
        Form* form;
        ~ShowAnyway() { form->present(); }
    } showAnyway{this};
    // Runs before present, which showAnyway calls on leaving the scope, after a return as after a
    // throw.
    FormShow();
}

void Form::present() {
    if (!placed_) {
        // Fixed at the layout's size; centred on the screen the first time,
        // the player may move it after.
        adjustSize();
        setFixedSize(size());
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // In an area of 1920 by 1040 at 0, 0 the centre is 959, 519, so a 400 by 300 window
            // goes to 759, 369.
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void Form::Close() { close(); }

void Form::closeEvent(QCloseEvent* event) {
    guarded([this] { FormClose(); });
    // Accepted whatever FormClose did: the handler cannot keep the window open.
    event->accept();
    // The constructor turned WA_QuitOnClose off, so closing the main window ends the program
    // through this call.
    if (main_) QCoreApplication::quit();
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button, as in a dialog; else the default one.
    // The keypad's Enter is Enter.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    // focusWidget can still name a child that has since been hidden; such a button must not be
    // pressed.
    if (!focused || !focused->isVisible() || !isAncestorOf(focused)) focused = default_;
    // A focused button that is disabled is not replaced by the default one: Enter then goes on to
    // QMainWindow.
    if (enter && focused && focused->isEnabled()) {
        focused->click();
        return;
    }
    // A window with a dialog border closes on Escape, as dialogs do.
    if (dialog_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

Panel* Form::makePanel(QWidget* parent, const PanelSpec& spec) const {
    auto* panel = new Panel(parent, QString::fromUtf8(spec.name), scale_);
    panel->setGeometry(place(spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height));
    panel->setPanelStyle(spec.style);
    panel->setFontSpec(spec.font);
    panel->setColour(qcolor(spec.colour));
    panel->setCaption(QString::fromUtf8(spec.caption));
    if (spec.rightAligned) panel->setAlignment(Qt::AlignRight);
    return panel;
}

BitBtn* Form::makeButton(QWidget* parent, const ButtonSpec& spec) const {
    auto* button = new BitBtn(parent, QString::fromUtf8(spec.name), scale_);
    button->setGeometry(place(spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height));
    button->setFontSpec(spec.font);
    button->setButtonStyle(spec.style);
    button->setCaption(QString::fromUtf8(spec.caption));
    return button;
}

namespace {

// The handler, doing nothing while a modal dialog is open.
std::function<void()> waitingForDialogs(std::function<void()> handler) {
    // modalOpen is asked at each call, not when the handler is wrapped. A call made meanwhile is
    // dropped, not repeated later.
    return [h = std::move(handler)] {
        if (!modalOpen()) h();
    };
}

}  // namespace

void Form::buildMenuBar(const layouts::MenuBar& bar,
                        const std::function<MenuHandler(const layouts::MenuItem&, QAction*)>& handlerOf) {
    menuBar()->setObjectName(ui::text(bar.name));
    for (const layouts::Menu& m : bar.menus) {
        QMenu* menu = menuBar()->addMenu(ui::text(m.text));
        menu->setObjectName(ui::text(m.name));
        // The bar's entry is a QAction separate from the menu, so both get the name; menuNamed
        // compares the menu's.
        menu->menuAction()->setObjectName(ui::text(m.name));
        for (const layouts::MenuItem& item : m.items) {
            if (item.separatorBefore) menu->addSeparator();
            QAction* action = menu->addAction(ui::text(item.text));
            action->setObjectName(ui::text(item.name));
            if (!item.shortcut.empty()) {
                // PortableText reads the table the same in every language; NativeText, added to
                // the item below, is the platform's spelling, such as the Command sign for Ctrl on
                // macOS.
                const QKeySequence keys = QKeySequence::fromString(ui::text(item.shortcut), QKeySequence::PortableText);
                action->setShortcut(keys);
                action->setText(action->text() + QLatin1Char('\t') + keys.toString(QKeySequence::NativeText));
            }
            MenuHandler handler = handlerOf(item, action);
            if (item.checkable()) {
                // Fails while the bar is built, rather than when the menu first opens and calls an
                // empty function.
                if (!handler.checked) throw std::logic_error("a check box item without its state");
                action->setCheckable(true);
                // Qt flips the tick itself on every trigger, even if the handler was skipped or
                // changed nothing; asking again at each opening shows the real state.
                QObject::connect(menu, &QMenu::aboutToShow, action,
                                 [action, checked = handler.checked] { action->setChecked(checked()); });
            }
            std::function<void()> run = std::move(handler.run);
            if (handler.underDialog == UnderDialog::Waits) run = waitingForDialogs(std::move(run));
            QObject::connect(action, &QAction::triggered, this, reported(std::move(run)));
        }
    }
}

// The first match wins, and entries without a menu are passed over. Before buildMenuBar the bar is
// empty, so the call throws.
QMenu* Form::menuNamed(std::string_view name) const {
    for (QAction* a : menuBar()->actions())
        if (a->menu() && a->menu()->objectName() == ui::text(name)) return a->menu();
    throw std::out_of_range("no menu " + std::string(name));
}

void Form::onClick(QPushButton* button, std::function<void()> handler) {
    // The button is also the connection's context, so whatever the handler captures must stay
    // valid as long as the button lives.
    QObject::connect(button, &QPushButton::clicked, button, reported(waitingForDialogs(std::move(handler))));
}

void Form::setDefaultButton(BitBtn* button) {
    // The old button loses its mark first, so two are never marked here. Null leaves no default,
    // and Enter then presses only a focused button.
    if (default_) default_->setDefault(false);
    default_ = button;
    if (button) button->setDefault(true);
}

}  // namespace ui
