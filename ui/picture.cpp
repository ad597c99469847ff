#include "ui/picture.h"

#include <QHash>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace ui {

namespace {

int vectorDrawCount = 0;

// One parsed renderer per resource, shared by every widget that shows it.
QSvgRenderer* rendererFor(const QString& resource) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(resource);
    if (it == cache.end()) it = cache.insert(resource, std::make_shared<QSvgRenderer>(resource));
    return it.value()->isValid() ? it.value().get() : nullptr;
}

// A device coordinate in hundredths of a pixel, when it is one exactly.
bool hundredths(double device, int& value) {
    value = static_cast<int>(std::lround(device * 100));
    return std::abs(device * 100 - value) < 1e-3;
}

// Floor division by 100, for the whole pixel a place starts in.
int wholePixels(int hundredths) { return hundredths >= 0 ? hundredths / 100 : -((-hundredths + 99) / 100); }

// Where the raster of a picture drawn at a place on the device would be: its
// size and the offset of the place within its first pixel make the name
// (CMakeLists.txt makes the files). Empty for a place no raster can match.
QString rasterName(const QString& resource, const QRectF& device, QPoint* corner) {
    int x = 0, y = 0, w = 0, h = 0;
    if (!hundredths(device.x(), x) || !hundredths(device.y(), y) || !hundredths(device.width(), w) ||
        !hundredths(device.height(), h) || w % 100 != 0 || h % 100 != 0)
        return {};
    const QPoint whole(wholePixels(x), wholePixels(y));
    if (corner) *corner = whole;
    const int slash = resource.lastIndexOf(QLatin1Char('/'));
    QString base = resource.mid(slash + 1);
    if (base.endsWith(QLatin1String(".svg"))) base.chop(4);
    return QStringLiteral(":/rasters/%1@%2x%3+%4+%5.argb")
        .arg(base)
        .arg(w / 100)
        .arg(h / 100)
        .arg(x - whole.x() * 100)
        .arg(y - whole.y() * 100);
}

// A raster as tools/svg2png writes it: its width and height, then its
// premultiplied pixels, row after row. The image is the resource's bytes in
// place, uncompressed (CMakeLists.txt); null for a name with no such file.
QImage rasterIn(const QString& name) {
    const QResource file(name);
    std::uint32_t size[2] = {0, 0};
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression || file.size() < qint64(sizeof size))
        return {};
    std::memcpy(size, file.data(), sizeof size);
    if (size[0] == 0 || size[1] == 0 || size[0] > 4096 || size[1] > 4096 ||
        file.size() != qint64(sizeof size) + qint64(size[0]) * size[1] * 4)
        return {};
    return QImage(file.data() + sizeof size, int(size[0]), int(size[1]), int(size[0]) * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

// Rasters by name, read once.
const QImage& rasterNamed(const QString& name) {
    static QHash<QString, QImage> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.insert(name, rasterIn(name));
    return it.value();
}

}  // namespace

Picture::Picture(QString resource, QSize designSize) : resource_(std::move(resource)), size_(designSize) {}

Picture::Picture(const PictureSpec& spec) : Picture(QString::fromUtf8(spec.resource), QSize(spec.width, spec.height)) {}

QImage Picture::raster(const QRectF& device) const {
    if (isNull()) return {};
    const QString name = rasterName(resource_, device, nullptr);
    return name.isEmpty() ? QImage() : rasterNamed(name);
}

int Picture::vectorDraws() { return vectorDrawCount; }

void Picture::paint(QPainter& painter, const QRectF& target) const {
    if (isNull()) return;
    // The pictures of the first frame have rasters made at build time, so
    // that starting the program neither parses nor draws their SVG, which
    // was half of the chooser's first paint for its six glyphs. A raster is
    // copied only where it falls pixel for pixel as the SVG would be drawn:
    // under a painter that only moves and scales alike both ways, at the
    // size and the offset within a pixel it was made for.
    const QTransform& t = painter.deviceTransform();
    if (t.type() <= QTransform::TxScale && t.m11() == t.m22() && t.m11() > 0) {
        const QRectF device = t.mapRect(target);
        QPoint corner;
        const QString name = rasterName(resource_, device, &corner);
        if (!name.isEmpty()) {
            QImage image = rasterNamed(name);
            if (!image.isNull()) {
                // At the device's pixel ratio the image takes its own pixels.
                image.setDevicePixelRatio(t.m11());
                painter.drawImage(t.inverted().map(QPointF(corner)), image);
                return;
            }
        }
    }
    ++vectorDrawCount;
    if (QSvgRenderer* r = rendererFor(resource_)) r->render(&painter, target);
}

}  // namespace ui
