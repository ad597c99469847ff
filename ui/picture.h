// A picture built into the program: an SVG resource drawn at its size in
// the window's scale, sharp at every resolution.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "ui/vocabulary.h"

class QPainter;
class QRectF;

namespace ui {

class Picture {
public:
    Picture() = default;
    // resource: a Qt resource path (":/pictures/…svg"); size in design pixels.
    Picture(QString resource, QSize designSize);
    // The picture a layout names.
    explicit Picture(const PictureSpec& spec);

    bool isNull() const { return resource_.isEmpty(); }
    const QString& resource() const { return resource_; }
    QSize designSize() const { return size_; }

    // Draws the picture into target (device-independent pixels): copies its
    // raster when one was made for that place on the device, draws the SVG
    // otherwise.
    void paint(QPainter& painter, const QRectF& target) const;

    // The raster made at build time for the picture at this place on the
    // device (in device pixels), or a null image. Its top-left pixel is the
    // device pixel the place starts in.
    QImage raster(const QRectF& device) const;
    // How many times, in this process, a picture has been drawn from its SVG.
    static int vectorDraws();

    friend bool operator==(const Picture& a, const Picture& b) {
        return a.resource_ == b.resource_ && a.size_ == b.size_;
    }

private:
    QString resource_;
    QSize size_;
};

}  // namespace ui
