// Window tests run against the program's own windows, created once as the
// program creates them, on Qt's offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/window/windows.h"
#include "support/fixture.h"
#include "ui/form.h"
#include "ui/translation.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot raise windows and says so at every show.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support raise()"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    previousHandler = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::translateQtIntoFrench();  // as the program does
    app::createWindows([](const char* name) {
        if (ui::Form* form = testing_support::formNamed(name))
            testing_support::builtAtStart().push_back({name, form->built()});
    });
    const int status = RUN_ALL_TESTS();
    app::destroyWindows();
    return status;
}
