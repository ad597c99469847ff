// Qt's own dialogs speak French: every text of the print dialog and of the
// print preview that Qt's French translation covers shows translated.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <set>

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

}  // namespace
