#include "ui/widgets.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include "layout/scale.h"
#include "ui/report.h"

namespace ui {

QColor qcolor(Colour c) {
    const layouts::Rgb v = layouts::rgb(c);
    return QColor(v.r, v.g, v.b);
}
QColor buttonFace() { return QColor(192, 192, 192); }
QColor buttonHighlight() { return QColor(255, 255, 255); }
QColor buttonShadow() { return QColor(128, 128, 128); }

void keepUnseen(QWidget* control) {
    // The accessible children of a widget are its child widgets that are no
    // windows; a window never shown has no place on the bus either.
    control->setWindowFlag(Qt::Window, true);
}

int scaled(int designPixels, double scale) { return layouts::scaled(designPixels, scale); }

QRect scaledRect(int left, int top, int width, int height, double scale) {
    // Edges are scaled, not sizes, so that cells sharing an edge keep sharing it.
    return QRect(scaled(left, scale), scaled(top, scale), layouts::scaledLength(left, width, scale),
                 layouts::scaledLength(top, height, scale));
}

namespace {

// A 3-D frame of the given width: topLeft on the top and left edges,
// bottomRight on the others. Shrinks rect by the width.
//
// On a device of one pixel per unit each edge is filled as a one-pixel-wide
// rectangle rather than stroked as a line: the same pixels, but a fill of a
// row or a column where the pen's stroker blends pixel by pixel, which made
// the chooser's panel bevels (56 edges of up to 436 pixels) a third of a
// millisecond of its first paint. A scaled device (a high-resolution screen)
// keeps the lines, whose two-pixel pen does not fall where the rectangles
// would.
void frame3d(QPainter& p, QRect& rect, const QColor& topLeft, const QColor& bottomRight, int width) {
    const bool unscaled = p.deviceTransform().type() <= QTransform::TxTranslate;
    for (int i = 0; i < width; ++i) {
        const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
        if (unscaled) {
            const int w = std::max(0, r - l), h = std::max(0, b - t);
            p.fillRect(QRect(l, t, w, 1), topLeft);          // top, to right - 1
            p.fillRect(QRect(l, t, 1, h), topLeft);          // left, to bottom - 1
            p.fillRect(QRect(r, t, 1, h + 1), bottomRight);  // right, to bottom
            p.fillRect(QRect(l, b, w + 1, 1), bottomRight);  // bottom, to right
        } else {
            p.setPen(topLeft);
            p.drawLine(l, t, r - 1, t);
            p.drawLine(l, t, l, b - 1);
            p.setPen(bottomRight);
            p.drawLine(r, t, r, b);
            p.drawLine(l, b, r, b);
        }
        rect.adjust(1, 1, -1, -1);
    }
}

void bevel(QPainter& p, QRect& rect, Bevel b, int width) {
    if (b == Bevel::None || width <= 0) return;
    if (b == Bevel::Raised)
        frame3d(p, rect, buttonHighlight(), buttonShadow(), width);
    else
        frame3d(p, rect, buttonShadow(), buttonHighlight(), width);
}

}  // namespace

// ---------------------------------------------------------------- Panel

Panel::Panel(QWidget* parent, const QString& name, double scale)
    : QWidget(parent), scale_(scale), colour_(buttonFace()) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void Panel::setAlignment(Qt::Alignment horizontal) {
    alignment_ = horizontal & Qt::AlignHorizontal_Mask;
    update();
}

void Panel::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void Panel::setPanelStyle(const PanelStyle& style) {
    style_ = style;
    update();
}

void Panel::setFontSpec(const FontSpec& spec) {
    setFont(ui::font(spec, scale_));
    fontColour_ = qcolor(spec.colour);
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    const int bevelW = std::max(1, scaled(style_.bevelWidth, scale_));
    bevel(p, r, style_.outer, bevelW);
    const int border = scaled(style_.borderWidth, scale_);
    p.fillRect(r, colour_);
    r.adjust(border, border, -border, -border);
    bevel(p, r, style_.inner, bevelW);
    if (caption_.isEmpty()) return;
    // One line, vertically centred, clipped at the panel's inner edges: a
    // right-aligned caption longer than the panel loses its start on the left.
    p.setClipRect(r);
    p.setFont(font());
    p.setPen(fontColour_);
    p.drawText(r, static_cast<int>(alignment_ | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip), caption_);
}

// ---------------------------------------------------------------- BitBtn

BitBtn::BitBtn(QWidget* parent, const QString& name, double scale) : QPushButton(parent), scale_(scale) {
    setObjectName(name);
    setAutoDefault(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BitBtn::setCaption(const QString& caption) {
    caption_ = caption;
    if (spoken_) {
        // QAbstractButton::setText would announce a name that is not the one
        // read; the caption is drawn from caption_ alone.
        update();
        return;
    }
    QString escaped = caption;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    setText(escaped);
}

void BitBtn::setSpokenName(const QString& name) {
    spoken_ = true;
    // QWidget::setAccessibleName announces every call, even an unchanged name.
    if (accessibleName() != name) setAccessibleName(name);
}

void BitBtn::setStrong(bool strong) {
    QFont f = font();
    if (f.bold() == strong) return;
    f.setBold(strong);
    setFont(f);
    update();
}

void BitBtn::setFontSpec(const FontSpec& spec) {
    setFont(ui::font(spec, scale_));
    setFontColour(spec.colour);
}

void BitBtn::setFontColour(Colour colour) {
    fontColour_ = colour;
    update();
}

void BitBtn::setGlyph(const Picture& glyph) {
    glyph_ = glyph;
    update();
}

void BitBtn::setSpacing(int designPixels) {
    spacing_ = designPixels;
    update();
}

void BitBtn::setButtonStyle(ButtonStyle style) {
    style_ = style;
    update();
}

void BitBtn::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    const bool down = isDown() || isChecked();
    p.fillRect(r, buttonFace());

    if (style_ == ButtonStyle::Win31) {
        // Black outline with its corners left out, then a two-pixel bevel.
        p.setPen(Qt::black);
        p.drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
        p.drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
        p.drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 1);
        p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 1);
        r.adjust(1, 1, -1, -1);
        if (isDefault() || hasFocus()) {
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            r.adjust(1, 1, -1, -1);
        }
        if (down)
            frame3d(p, r, buttonShadow(), buttonFace(), 1);
        else
            frame3d(p, r, buttonHighlight(), buttonShadow(), 2);
    } else {
        if (isDefault() || hasFocus()) {
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            r.adjust(1, 1, -1, -1);
        }
        if (down) {
            frame3d(p, r, buttonShadow(), buttonShadow(), 1);
        } else {
            frame3d(p, r, buttonHighlight(), Qt::black, 1);
            frame3d(p, r, buttonFace().lighter(110), buttonShadow(), 1);
        }
    }

    if (marksFocus_ && hasFocus()) {
        const int w = std::max(2, scaled(3, scale_));
        const QRect ring = r.adjusted(1, 1, -1, -1);
        p.fillRect(ring.left(), ring.top(), ring.width(), w, Qt::black);
        p.fillRect(ring.left(), ring.bottom() + 1 - w, ring.width(), w, Qt::black);
        p.fillRect(ring.left(), ring.top(), w, ring.height(), Qt::black);
        p.fillRect(ring.right() + 1 - w, ring.top(), w, ring.height(), Qt::black);
    }

    // Picture left of the caption, the pair centred; pressed moves it by one.
    const QString& caption = caption_;
    const QSize glyphSize = glyph_.isNull() ? QSize() : glyph_.designSize() * scale_;
    const int gap = glyph_.isNull() || caption.isEmpty() ? 0 : scaled(spacing_ < 0 ? 4 : spacing_, scale_);
    const QFont textFont = captionFont(captionSpace(r.width()));
    const QFontMetrics fm(textFont);
    const int textWidth = caption.isEmpty() ? 0 : fm.horizontalAdvance(caption);
    const int contentWidth = glyphSize.width() + gap + textWidth;
    QPoint origin((width() - contentWidth) / 2, 0);
    if (down) origin += QPoint(1, 1);
    p.setClipRect(r);
    if (!glyph_.isNull()) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF target(origin.x(), origin.y() + (height() - glyphSize.height()) / 2.0, glyphSize.width(),
                            glyphSize.height());
        glyph_.paint(p, target);
    }
    if (!caption.isEmpty()) {
        const QRect textRect(origin.x() + glyphSize.width() + gap, origin.y(), textWidth, height());
        p.setFont(textFont);
        p.setPen(qcolor(fontColour_));
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
        if (hasFocus()) {
            const int inset = std::max(0, (height() - fm.height()) / 2 - 1);
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(textRect.adjusted(-2, inset, 1, -inset - 1).intersected(r.adjusted(1, 1, -2, -2)));
        }
    }
}

int BitBtn::captionSpace(int inner) const {
    const int glyphWidth = glyph_.isNull() ? 0 : scaled(glyph_.designSize().width(), scale_);
    const int gap = glyph_.isNull() || caption_.isEmpty() ? 0 : scaled(spacing_ < 0 ? 4 : spacing_, scale_);
    return inner - 2 * layouts::kCaptionGap - glyphWidth - gap;
}

int BitBtn::drawnCaptionWidth() const {
    const int space = captionSpace(width() - 2 * layouts::kCaptionFrame);
    return caption_.isEmpty() ? 0 : QFontMetrics(captionFont(space)).horizontalAdvance(caption_);
}

int BitBtn::fittingPixelSize(const QString& text) const {
    const int space = captionSpace(width() - 2 * layouts::kCaptionFrame);
    QFont f = font();
    int size = f.pixelSize();
    if (size <= 0) return size;
    for (; size > kMinCaptionPixels; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(text) <= space) break;
    }
    return size;
}

void BitBtn::setPixelSize(int pixels) {
    QFont f = font();
    if (pixels <= 0 || f.pixelSize() == pixels) return;
    f.setPixelSize(pixels);
    setFont(f);
}

void BitBtn::setMarksFocus(bool marks) {
    marksFocus_ = marks;
    update();
}

QString widestNumber(const QFont& font, int digits) {
    const QFontMetrics fm(font);
    QChar widest = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QLatin1Char(d)) > fm.horizontalAdvance(widest)) widest = QLatin1Char(d);
    return QString(std::max(digits, 1), widest);
}

QFont BitBtn::captionFont(int available) const {
    // A caption wider than its button is drawn smaller until it fits, so that
    // "8100" fits a multiplication cell and a long entry stays readable.
    QFont f = font();
    if (caption_.isEmpty() || available <= 0) return f;
    int size = f.pixelSize();
    if (size <= 0) return f;
    while (size > kMinCaptionPixels && QFontMetrics(f).horizontalAdvance(caption_) > available) {
        size = std::max(kMinCaptionPixels, size * 9 / 10);
        f.setPixelSize(size);
    }
    return f;
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent, const QString& name, double scale) : QLabel(parent), scale_(scale) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
}

void Label::setFontSpec(const FontSpec& spec) {
    setFont(ui::font(spec, scale_));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, qcolor(spec.colour));
    setPalette(pal);
}

void Label::setBackground(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    setAutoFillBackground(true);
}

// ---------------------------------------------------------------- Image

Image::Image(QWidget* parent, const QString& name, double scale) : QWidget(parent), scale_(scale) {
    setObjectName(name);
}

void Image::setPicture(const Picture& picture) {
    picture_ = picture;
    if (!picture.isNull()) resize(picture.designSize() * scale_);
    update();
}

void Image::setBackground(const QColor& colour) {
    background_ = colour;
    setAttribute(Qt::WA_OpaquePaintEvent, colour.isValid());
    update();
}

void Image::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background_.isValid()) p.fillRect(rect(), background_);
    if (picture_.isNull()) return;
    const QSizeF size = QSizeF(picture_.designSize()) * scale_;
    const QRectF target(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), size);
    // Each picture is drawn once at the device's size and copied after: an
    // animation that swaps pictures costs a copy, not an SVG rendering.
    const qreal dpr = devicePixelRatioF();
    const QSize device = (size * dpr).toSize();
    const QString key = picture_.resource() + QLatin1Char('@') + QString::number(device.width()) + QLatin1Char('x') +
                        QString::number(device.height());
    auto it = rendered_.find(key);
    if (it == rendered_.end()) {
        QPixmap pm(device);
        pm.fill(Qt::transparent);
        {
            QPainter pp(&pm);
            pp.setRenderHint(QPainter::Antialiasing);
            picture_.paint(pp, QRectF(QPointF(0, 0), QSizeF(device)));
        }
        pm.setDevicePixelRatio(dpr);
        it = rendered_.insert(key, pm);
    }
    p.drawPixmap(target.topLeft(), *it);
}

// ---------------------------------------------------------------- Timer

Timer::Timer(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
    timer_.setTimerType(Qt::CoarseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
}

void Timer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    if (milliseconds <= 0)
        timer_.stop();
    else
        timer_.start(milliseconds);
}

void Timer::fire() {
    if (handler_) guarded(handler_);
}

}  // namespace ui
