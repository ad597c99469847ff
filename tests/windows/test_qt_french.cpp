// Qt's own dialogs speak French: every text of the print dialog and of the
// print preview that Qt's French translation covers shows translated.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cstdlib>
#include <set>
#include <tuple>

#include "ui/translation.h"

#include "app/window/intro.h"
#include "app/window/windows.h"
#include "support/fixture.h"

namespace {

using namespace testing_support;

// The translation's contexts that the print dialog, the preview and their
// parts (page setup, properties, job options, paper names, the standard
// buttons) take their texts from.
const char* const kContexts[] = {"QPrintDialog",
                                 "QPrintPreviewDialog",
                                 "QPrintWidget",
                                 "QPrintSettingsOutput",
                                 "QPrintPropertiesDialog",
                                 "QPrintPropertiesWidget",
                                 "QPageSetupWidget",
                                 "QCupsJobWidget",
                                 "QPageSize",
                                 "QPlatformTheme",
                                 "QGnomeTheme"};

// Every text a dialog holds, shown or in a part not open yet.
std::set<QString> textsOf(QWidget* dialog) {
    std::set<QString> texts;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w)) texts.insert(l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts.insert(b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts.insert(g->title());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) texts.insert(c->itemText(i));
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) texts.insert(t->tabText(i));
        texts.insert(w->toolTip());
    }
    for (QAction* a : dialog->findChildren<QAction*>()) {
        texts.insert(a->text());
        texts.insert(a->toolTip());
    }
    texts.erase(QString());
    return texts;
}

class QtInFrench : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(french.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            << "Qt's French translation is missing: scripts/setup.sh installs qt6-translations-l10n";
    }
    // The texts still in English that the translation has French for.
    std::vector<std::string> untranslated(QWidget* dialog) const {
        std::vector<std::string> english;
        for (const QString& text : textsOf(dialog))
            for (const char* context : kContexts) {
                const QString translated = french.translate(context, text.toUtf8().constData());
                if (!translated.isEmpty() && translated != text) {
                    english.push_back(text.toStdString() + " (" + translated.toStdString() + ")");
                    break;
                }
            }
        return english;
    }

    QTranslator french;
};

TEST_F(QtInFrench, ThePrintDialog) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, app::intro);
    dialog.show();
    QTest::qWait(20);
    const std::set<QString> texts = textsOf(&dialog);
    EXPECT_GT(texts.size(), 20u) << "the dialog was not built";
    EXPECT_EQ(untranslated(&dialog), std::vector<std::string>{});
    dialog.reject();
}

TEST_F(QtInFrench, ThePrintPreview) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, app::intro);
    dialog.show();
    QTest::qWait(20);
    EXPECT_GT(textsOf(&dialog).size(), 15u) << "the preview was not built";
    EXPECT_EQ(untranslated(&dialog), std::vector<std::string>{});
    dialog.reject();
}

// Every text Qt asks its translators for, answered by none of them here, so
// that the others answer.
class Recorder : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override {
        if (context && source) asked.insert({context, source, disambiguation ? disambiguation : ""});
        return {};
    }
    bool isEmpty() const override { return false; }
    mutable std::set<std::tuple<std::string, std::string, std::string>> asked;
};

// Whether a text has a letter to read: not a number, a sign or a blank.
bool hasWords(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

// With a CUPS printer (tests/printer/session.sh): every page of the print
// dialog, its properties (« Propriétés ») with each tab, the page setup and
// the preview, with every text Qt wrote in them French. What Qt asks its
// translators for while it builds them is all that it writes; the driver's
// options come from the printer's description, which no translator is asked
// for.
TEST_F(QtInFrench, EveryTextQtWritesForAPrinterIsFrench) {
    if (!std::getenv("TORVELIN_TEST_PRINTER")) GTEST_SKIP() << "no printer session";
    Recorder recorder;
    QCoreApplication::installTranslator(&recorder);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(QString::fromLocal8Bit(std::getenv("TORVELIN_TEST_PRINTER")));
        QPrintDialog dialog(&printer, app::intro);
        dialog.setOptions(dialog.options() | QAbstractPrintDialog::PrintShowPageSize);
        dialog.show();
        QTest::qWait(20);
        // Each tab of the options, in sight in turn.
        for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i) tabs->setCurrentIndex(i);
        auto* properties = dialog.findChild<QAbstractButton*>(QStringLiteral("properties"));
        ASSERT_TRUE(properties) << "no « Propriétés » button";
        bool opened = false;
        QTimer::singleShot(0, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            if (shown && shown != &dialog) {
                opened = true;
                for (QTabWidget* tabs : shown->findChildren<QTabWidget*>())
                    for (int i = 0; i < tabs->count(); ++i) tabs->setCurrentIndex(i);
                // The driver's options, each opened.
                for (QAbstractItemView* view : shown->findChildren<QAbstractItemView*>())
                    if (QAbstractItemModel* model = view->model())
                        for (int row = 0; row < model->rowCount(); ++row) view->setCurrentIndex(model->index(row, 0));
                QTest::qWait(20);
                if (auto* d = qobject_cast<QDialog*>(shown)) d->reject();
            }
        });
        properties->click();
        EXPECT_TRUE(opened) << "the printer's properties did not open";
        dialog.reject();

        QPageSetupDialog setup(&printer, app::intro);
        setup.show();
        QTest::qWait(20);
        setup.reject();
        QPrintPreviewDialog preview(&printer, app::intro);
        preview.show();
        QTest::qWait(20);
        preview.reject();
    }
    QCoreApplication::removeTranslator(&recorder);
    ASSERT_GT(recorder.asked.size(), 50u) << "the dialogs were not built";

    // The program's translators, Qt's French and ours after it, as installed.
    QTranslator ours;
    ASSERT_TRUE(ours.load(QStringLiteral(":/translations/qt_extra_fr.qm")));
    std::vector<std::string> english;
    for (const auto& [context, source, disambiguation] : recorder.asked) {
        if (!hasWords(source)) continue;
        const char* d = disambiguation.empty() ? nullptr : disambiguation.c_str();
        if (french.translate(context.c_str(), source.c_str(), d).isEmpty() &&
            ours.translate(context.c_str(), source.c_str(), d).isEmpty())
            english.push_back(context + " « " + source + " »");
    }
    EXPECT_EQ(english, std::vector<std::string>{});
    // And the application says them in French.
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Double Sided Printing").toStdString(),
              "Impression recto verso");
}

}  // namespace
