// Pictures: the rasters made at build time give the pixels their SVG gives,
// the chooser's glyphs are drawn from them, and any other place falls back to
// the SVG.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <set>

#include "app/window/intro.h"
#include "app/window/windows.h"
#include "support/fixture.h"
#include "ui/picture.h"

namespace {

using namespace testing_support;

class Pictures : public WindowTest {};

// A picture drawn on the button face into a canvas of canvasSize device
// pixels, by the painter scaled by scale, at target (device-independent).
template <typename Draw>
QImage drawn(QSize canvasSize, double scale, Draw draw) {
    QImage canvas(canvasSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(ui::buttonFace());
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p);
    return canvas;
}

int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

struct RasterFile {
    QString resource;
    QSize size;
    QPointF offset;  // within the first pixel
};

std::vector<RasterFile> rasterFiles() {
    static const QRegularExpression name(QStringLiteral(R"(^(.+)@(\d+)x(\d+)\+(\d+)\+(\d+)\.argb$)"));
    std::vector<RasterFile> files;
    for (const QString& file : QDir(QStringLiteral(":/rasters")).entryList()) {
        const QRegularExpressionMatch m = name.match(file);
        EXPECT_TRUE(m.hasMatch()) << "a raster named as the program looks it up: " << file.toStdString();
        if (!m.hasMatch()) continue;
        files.push_back({QStringLiteral(":/pictures/%1.svg").arg(m.captured(1)),
                         QSize(m.captured(2).toInt(), m.captured(3).toInt()),
                         QPointF(m.captured(4).toInt() / 100.0, m.captured(5).toInt() / 100.0)});
    }
    return files;
}

TEST_F(Pictures, EachRasterDrawsThePixelsItsSvgDraws) {
    const std::vector<RasterFile> files = rasterFiles();
    ASSERT_FALSE(files.empty());
    std::set<QString> pictures;
    for (const RasterFile& f : files) {
        pictures.insert(f.resource);
        QSvgRenderer svg(f.resource);
        ASSERT_TRUE(svg.isValid()) << f.resource.toStdString();
        // On a plain screen and on one of two pixels per unit, a few whole
        // pixels in from the corner.
        for (const double scale : {1.0, 2.0}) {
            const QRectF device(QPointF(3, 5) + f.offset, QSizeF(f.size));
            const QRectF target(device.topLeft() / scale, device.size() / scale);
            const QSize canvas(f.size + QSize(8, 10));
            const ui::Picture picture(f.resource, f.size);
            ASSERT_FALSE(picture.raster(device).isNull()) << f.resource.toStdString();

            const QImage expected = drawn(canvas, scale, [&](QPainter& p) { svg.render(&p, target); });
            const int vectorDraws = ui::Picture::vectorDraws();
            const QImage actual = drawn(canvas, scale, [&](QPainter& p) { picture.paint(p, target); });
            EXPECT_EQ(ui::Picture::vectorDraws(), vectorDraws) << "copied from the raster";
            // Rounding of the blend alone, where a misplaced raster would
            // differ by half the contrast of its edges.
            EXPECT_LE(largestDifference(actual, expected), 6) << f.resource.toStdString() << " at " << f.size.width()
                                                              << " px, offset " << f.offset.y() << ", scale " << scale;
        }
    }
    EXPECT_EQ(pictures.size(), app::games().size()) << "a raster for each of the chooser's glyphs";
}

TEST_F(Pictures, APlaceWithoutARasterIsDrawnFromTheSvg) {
    const ui::Picture picture(QStringLiteral(":/pictures/chooser1.svg"), QSize(28, 28));
    // A size no raster was made at, and a made size a third of a pixel off.
    for (const QRectF target : {QRectF(2, 2, 30, 30), QRectF(2, 2.33, 28, 28)}) {
        EXPECT_TRUE(picture.raster(target).isNull());
        QSvgRenderer svg(picture.resource());
        const QImage expected = drawn(QSize(40, 40), 1, [&](QPainter& p) { svg.render(&p, target); });
        const int vectorDraws = ui::Picture::vectorDraws();
        const QImage actual = drawn(QSize(40, 40), 1, [&](QPainter& p) { picture.paint(p, target); });
        EXPECT_EQ(ui::Picture::vectorDraws(), vectorDraws + 1);
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(Pictures, TheChooserDrawsItsGlyphsFromTheirRasters) {
    app::intro->Show();
    const int vectorDraws = ui::Picture::vectorDraws();
    // Each glyph is there: the captions and frames are black, white and
    // greys, the glyphs in colour.
    for (const app::GameInfo& g : app::games()) {
        const QImage button = app::intro->gameButton(g.game)->grab().toImage();
        int coloured = 0;
        for (int y = 0; y < button.height(); ++y)
            for (int x = 0; x < button.width(); ++x)
                if (QColor(button.pixel(x, y)).hsvSaturation() > 80) ++coloured;
        EXPECT_GT(coloured, 150) << "glyph of " << g.cliName;
    }
    EXPECT_EQ(ui::Picture::vectorDraws(), vectorDraws) << "no glyph of the chooser drawn from its SVG";
}

}  // namespace
