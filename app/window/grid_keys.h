// The keyboard in a game window's grid: arrows move the focus along the rows
// and columns, a focused cell that takes an entry opens its prompt on Enter,
// Space, Backspace, Delete or a typed digit, sign or operator. What the focus
// alone does not tell is said to a screen reader: the edge, no cell to fill
// that way, a key typed on a given cell by a notice (ui::Notice); a black
// square passed over by the description of the cell the focus lands on,
// until the next key or until the focus leaves it.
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

    // The characters that open a cell's prompt with themselves typed.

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
