// The keyboard in a game window's grid: each key pressed on a cell, named as
// the logic names it (app::Key), goes to the session (Session::key), and its
// step is carried out by the window. What the step says where the focus
// alone does not tell (the edge, no cell to fill that way, a key typed on a
// given cell) is said to a screen reader by a notice (ui::Notice); said with
// a move (a black square passed over), it is the description of the cell the
// focus lands on, until the next key or until the focus leaves it. Keys are
// idle under a modal dialog.
#pragma once

#include <QObject>

#include <string_view>

class QKeyEvent;
class QWidget;

namespace ui {
class Notice;
}

namespace app {

class GameWindow;

class GridKeys final : public QObject {
public:
    // Watches every cell of the window; owned by it.
    explicit GridKeys(GameWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key was the grid's, for the cell with this button number.
    bool handle(int button, const QKeyEvent& key);
    void say(std::string_view notice);
    static void describe(QWidget* cell, std::string_view notice);
    static void silence(QWidget* cell);

    GameWindow& window_;
    ui::Notice* notice_;
};

}  // namespace app
