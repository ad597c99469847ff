// Build tool: renders an SVG picture to a PNG, for the installed icons and for
// the rasters of the pictures drawn in the first frame (ui/picture.cpp).
//
//   svg2png INPUT.svg SIZE OUTPUT.png [DX DY]
//
// SIZE is N (a square) or WxH, in pixels. DX and DY, between 0 and 1, place
// the picture that far from the image's top-left corner, as it falls on the
// screen's pixels when its place there is not a whole pixel; the image then
// takes one more pixel in that direction, so that it holds all of it.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: svg2png INPUT.svg SIZE OUTPUT.png [DX DY]\n");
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
    return image.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
