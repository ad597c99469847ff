// The keyboard in a game window's grid: arrows move the focus along the rows
// and columns, a focused cell that takes an entry opens its prompt on Enter,
// Space, Backspace, Delete or a typed digit, sign or operator.
#pragma once

#include <QObject>

class QKeyEvent;

namespace app {

class GameWindow;

class GridKeys final : public QObject {
public:
    // Watches every cell of the window; owned by it.
    explicit GridKeys(GameWindow& window);

    // The characters that open a cell's prompt with themselves typed.
    static bool opensWith(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key was the grid's, for the cell with this button number.
    bool handle(int button, const QKeyEvent& key);

    GameWindow& window_;
};

}  // namespace app
