// A stand-in for the dialogs: answers every prompt from a script and
// records what was asked.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs.h"

namespace testing_support {

enum class Kind { InputQuery, InputBox, MessageDlg, Message, Error };

struct Asked {
    Kind kind;
    QString caption;  // input prompts: their caption; message dialogs: the caption they would show
    QString text;     // the prompt or message
    QString value;    // the default or edited text shown (a cell prompt: what was already typed)
    ui::MsgType type = ui::MsgType::Information;
    ui::Buttons buttons = 0;
    QString notice{};       // input queries asked again: what the screen reader hears first
    ui::PromptHint hint{};  // cell prompts: what was typed, window and cell on screen
    QString spoken{};       // messages said otherwise: what the screen reader hears in place of the text
};

// One scripted answer. For prompts: the text typed, or nullopt for Cancel.
// For message dialogs: the button pressed. A hook may act while the dialog
// is "open" (e.g. fire timers) before it answers.
struct Answer {
    std::optional<QString> typed;
    ui::ModalResult result = ui::ModalResult::Ok;
    std::function<void()> whileOpen;
};

Answer type(const QString& text);
Answer cancel();
Answer press(ui::ModalResult result);

class ScriptedDialogs final : public ui::Dialogs {
public:
    std::deque<Answer> script;
    std::vector<Asked> asked;
    // Answers what the script does not: called with what is being asked
    // (already recorded in asked). Unset, an unscripted question fails the test.
    std::function<Answer(const Asked&)> answerer;

    // Answers queued at the end of the script.
    ScriptedDialogs& then(Answer a) {
        script.push_back(std::move(a));
        return *this;
    }

    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value, const QString& notice) override;
    QString inputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                     const ui::PromptHint& hint = {}) override;
    ui::ModalResult messageDlg(const QString& text, ui::MsgType type, ui::Buttons buttons) override;
    ui::ModalResult messageDlg(const QString& text, ui::MsgType type, ui::Buttons buttons,
                               const QString& spoken) override;
    void showMessage(const QString& text) override;
    void showError(const QString& text) override;

    // What was asked, of one kind.
    std::vector<Asked> of(Kind kind) const;
    const Asked& last() const { return asked.back(); }

private:
    Answer next(const char* what);
};

}  // namespace testing_support
