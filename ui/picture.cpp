#include "ui/picture.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace ui {

namespace {

// One parsed renderer per resource, shared by every widget that shows it.
QSvgRenderer* rendererFor(const QString& resource) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(resource);
    if (it == cache.end()) it = cache.insert(resource, std::make_shared<QSvgRenderer>(resource));
    return it.value()->isValid() ? it.value().get() : nullptr;
}

}  // namespace

Picture::Picture(QString resource, QSize designSize) : resource_(std::move(resource)), size_(designSize) {}

Picture::Picture(const PictureSpec& spec) : Picture(QString::fromUtf8(spec.resource), QSize(spec.width, spec.height)) {}

void Picture::paint(QPainter& painter, const QRectF& target) const {
    if (isNull()) return;
    if (QSvgRenderer* r = rendererFor(resource_)) r->render(&painter, target);
}

}  // namespace ui
