// A picture built into the program: an SVG resource drawn at its size in
// the window's scale, sharp at every resolution.
#pragma once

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

    // Draws the picture into target (device-independent pixels).
    void paint(QPainter& painter, const QRectF& target) const;

    friend bool operator==(const Picture& a, const Picture& b) {
        return a.resource_ == b.resource_ && a.size_ == b.size_;
    }

private:
    QString resource_;
    QSize size_;
};

}  // namespace ui
