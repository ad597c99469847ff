// A window of the program: fixed size with the layout's client area,
// centred on the screen, scaled from its design resolution.
#pragma once

#include <QMainWindow>
#include <QString>

#include <functional>
#include <string_view>

#include "layout/menus.h"
#include "ui/fonts.h"
#include "ui/vocabulary.h"
#include "ui/widgets.h"

class QAction;
class QKeySequence;
class QMenu;

namespace ui {

// The screen's logical resolution over a design resolution.
double scaleFor(int designDpi);

class Form : public QMainWindow {
public:
    explicit Form(const FormSpec& spec);

    // Shows the window as the program does: runs the show handler, then
    // shows it. A window already on screen is only brought to the front.
    void Show();
    // Closes the window: runs the close handler and hides it.
    void Close();
    // Builds the window's controls, once: a window is built the first time
    // it is shown, or when its controls are first asked for.
    void ensureBuilt();
    bool built() const { return built_; }
    void setVisible(bool visible) override;

    double scale() const { return scale_; }
    int px(int designPixels) const { return scaled(designPixels, scale_); }
    QRect place(int left, int top, int width, int height) const { return scaledRect(left, top, width, height, scale_); }
    // The client area, parent of the layout's controls.
    QWidget* client() const { return client_; }

    // Controls placed and styled from their layout entries.
    Panel* makePanel(QWidget* parent, const PanelSpec& spec) const;
    BitBtn* makeButton(QWidget* parent, const ButtonSpec& spec) const;

    // Whether a handler runs while a modal dialog is open. A modal dialog
    // keeps the mouse and keyboard from the windows under it, not the
    // accessibility interface: their handlers wait, as for a click, unless
    // they end the program.
    enum class UnderDialog { Waits, Runs };

    // What a menu item runs, under the error report: its handler, whether
    // it runs while a modal dialog is open, and for a check box item whether
    // it is ticked, asked each time its menu opens.
    struct MenuHandler {
        std::function<void()> run;
        UnderDialog underDialog = UnderDialog::Waits;
        std::function<bool()> checked = {};
    };
    // Builds the window's menu bar from its table (layout/menus.h): the
    // menus and items in order, each named by its objectName, with its
    // access key, shortcut and the separator above it. handlerOf gives each
    // item's handler, told the item and the QAction made for it. A shortcut
    // is also written after a tab in the item's text: a menu draws it the
    // same, and a screen reader, which reads an item by its text, says it
    // (Qt 6.4 hands Orca the shortcut where Orca reads none for a menu item).
    void buildMenuBar(const layouts::MenuBar& bar,
                      const std::function<MenuHandler(const layouts::MenuItem&, QAction*)>& handlerOf);
    // A menu of the bar by its objectName; std::out_of_range for none.
    QMenu* menuNamed(std::string_view name) const;
    // Connects a button's click to a handler under the error report.
    static void onClick(QPushButton* button, std::function<void()> handler);

    // Enter presses the focused button; with none focused, this one.
    void setDefaultButton(BitBtn* button);
    BitBtn* defaultButton() const { return default_; }
    // Closing this window ends the program.
    void setMainWindow(bool main) { main_ = main; }

protected:
    // Creates the window's controls; runs once, before the first show.
    virtual void buildControls() {}
    virtual void FormShow() {}
    virtual void FormClose() {}

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void present();

    double scale_;
    QWidget* client_;
    BitBtn* default_ = nullptr;
    bool main_ = false;
    bool built_ = false;
    bool placed_ = false;
    bool dialog_ = false;
};

}  // namespace ui
