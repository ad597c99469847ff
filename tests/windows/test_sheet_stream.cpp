// A sheet's PDF handed over as its pages are painted, so that a long sheet
// never stands whole in memory.
#include <gtest/gtest.h>

#include <QPageSize>

#include <string_view>

#include "app/logic/games.h"
#include "print/logic/sheet.h"
#include "print/window/sheet_pages.h"

namespace {

// A sheet of the game, with its key, of at least 20 pages on A4.
print::Sheet longSheet(const app::GameInfo& info) {
    print::SheetRequest request{info.game, {info.start.highest}, print::mostPuzzles(info.game, 1), 4242};
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    const int pages = print::sheetPageCount(print::makeSheet(request), print::Printed::PuzzlesAndKey, a4);
    request.pupils = (20 + pages - 1) / pages;
    return print::makeSheet(request);
}

TEST(SheetStream, TheBytesComeAsThePagesArePaintedAndStopWhenRefused) {
    for (const app::GameInfo& info : app::games()) {
        SCOPED_TRACE(std::string(info.cliName));
        const print::Sheet sheet = longSheet(info);
        const auto whole = static_cast<std::size_t>(
            print::sheetPdf(sheet, print::Printed::PuzzlesAndKey, QPageSize(QPageSize::A4)).size());
        ASSERT_GT(whole, 0u);

        // Refused once a quarter of it has come: the rest is never drawn.
        std::size_t handed = 0;
        int pieces = 0;
        bool askedAgain = false;
        const bool written = print::writeSheetPdf(sheet, print::Printed::PuzzlesAndKey, QPageSize(QPageSize::A4), 0,
                                                  [&](std::string_view bytes) {
                                                      askedAgain = askedAgain || handed > whole / 4;
                                                      handed += bytes.size();
                                                      ++pieces;
                                                      return handed <= whole / 4;
                                                  });
        EXPECT_FALSE(written);
        EXPECT_FALSE(askedAgain) << "bytes handed over after they were refused";
        EXPECT_GT(pieces, 1);
        EXPECT_LT(handed, whole / 2) << "of " << whole << " bytes";
    }
}

}  // namespace
