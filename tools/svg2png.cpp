// Build tool: renders an SVG picture to a PNG, for the installed icons and for
// the rasters of the pictures drawn in the first frame (ui/picture.cpp).
//
//   svg2png INPUT.svg SIZE OUTPUT.png|OUTPUT.argb [DX DY]
//
// An OUTPUT ending in ".argb" is written as the program reads a raster, with
// nothing to decode: its width and height (32 bits each, the machine's order),
// then its rows of premultiplied 32-bit pixels. Its pixels are the ones a PNG
// of the same picture gives once read (8 bits a channel, unpremultiplied).
//
// SIZE is N (a square) or WxH, in pixels. DX and DY, between 0 and 1, place
// the picture that far from the image's top-left corner, as it falls on the
// screen's pixels when its place there is not a whole pixel; the image then
// takes one more pixel in that direction, so that it holds all of it.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: svg2png INPUT.svg SIZE OUTPUT.png|OUTPUT.argb [DX DY]\n");
        return 2;
    }
    QSvgRenderer renderer{QString::fromLocal8Bit(argv[1])};
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg2png: cannot read %s\n", argv[1]);
        return 1;
    }
    const QStringList size = QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x'));
    const int width = size.front().toInt();
    const int height = size.back().toInt();
    const double dx = argc == 6 ? std::atof(argv[4]) : 0.0;
    const double dy = argc == 6 ? std::atof(argv[5]) : 0.0;
    if (width <= 0 || height <= 0 || dx < 0 || dx >= 1 || dy < 0 || dy >= 1) {
        std::fprintf(stderr, "svg2png: bad size or offset\n");
        return 2;
    }
    QImage image(static_cast<int>(std::ceil(width + dx)), static_cast<int>(std::ceil(height + dy)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(dx, dy, width, height));
    painter.end();
    const QString output = QString::fromLocal8Bit(argv[3]);
    if (!output.endsWith(QLatin1String(".argb"))) return image.save(output) ? 0 : 1;
    image = image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::uint32_t header[2] = {static_cast<std::uint32_t>(image.width()),
                                     static_cast<std::uint32_t>(image.height())};
    QFile file(output);
    bool written = file.open(QIODevice::WriteOnly) &&
                   file.write(reinterpret_cast<const char*>(header), sizeof header) == sizeof header;
    for (int y = 0; written && y < image.height(); ++y)
        written =
            file.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4) == image.width() * 4;
    return written ? 0 : 1;
}
