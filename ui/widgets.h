// The controls the windows are built from: panels, bitmap buttons, labels,
// images and timers, over Qt widgets. Positions, sizes and font heights are
// given in design pixels and scaled by the owning window's factor.
#pragma once

#include <QColor>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "layout/windows.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/vocabulary.h"

namespace ui {

QColor qcolor(Colour c);
// The desktop's button face and its 3-D edge colours.
QColor buttonFace();
QColor buttonHighlight();
QColor buttonShadow();

// Keeps a control its window never shows (it lies outside the client area)
// out of the accessibility tree: it becomes a window of its own, never shown,
// still owned by its parent.
void keepUnseen(QWidget* control);

// A panel's caption is drawn only: its accessible name is whatever
// setAccessibleName gave it, so a caption that changes often (the ticker)
// tells nothing to the accessibility bus.
class Panel : public QWidget {
public:
    Panel(QWidget* parent, const QString& name, double scale);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setAlignment(Qt::Alignment horizontal);
    Qt::Alignment alignment() const { return alignment_; }
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    void setPanelStyle(const PanelStyle& style);
    const PanelStyle& panelStyle() const { return style_; }
    void setFontSpec(const FontSpec& spec);
    QColor fontColour() const { return fontColour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scale_;
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
    QColor colour_;
    QColor fontColour_ = Qt::black;
    PanelStyle style_;
};

class BitBtn : public QPushButton {
public:
    BitBtn(QWidget* parent, const QString& name, double scale);

    // The caption exactly as set; "&" is shown as typed, never as a mnemonic.
    // Until setSpokenName is called, the caption is also the accessible name.
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    // An accessible name of its own, for a cell whose caption alone says
    // nothing. Its change is announced once; the caption then no longer is.
    void setSpokenName(const QString& name);
    // Draws the caption bold, over the font's own weight.
    void setStrong(bool strong);
    bool strong() const { return font().bold(); }
    void setFontSpec(const FontSpec& spec);
    void setFontColour(Colour colour);
    Colour fontColour() const { return fontColour_; }
    void setGlyph(const Picture& glyph);
    const Picture& glyph() const { return glyph_; }
    // Pixels between picture and caption; -1 is the desktop's default.
    void setSpacing(int designPixels);
    void setButtonStyle(ButtonStyle style);
    ButtonStyle buttonStyle() const { return style_; }

    // The font the caption is drawn with in a width: the button's font, made
    // smaller as far as needed (never below kMinCaptionPixels) to fit.
    QFont captionFont(int available) const;
    static constexpr int kMinCaptionPixels = layouts::kMinCaptionPixels;
    // The width the caption takes on screen.
    int drawnCaptionWidth() const;
    // The largest pixel size, up to the font's own, at which a text fits the
    // caption's room without shrinking (kMinCaptionPixels at the least).
    int fittingPixelSize(const QString& text) const;
    // Sets the font's pixel size, keeping its face.
    void setPixelSize(int pixels);
    // Draws a thick frame inside the bevel while the button has the focus,
    // seen on any caption colour (the dotted ring alone is lost on a small
    // or empty caption).
    void setMarksFocus(bool marks);
    bool marksFocus() const { return marksFocus_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int captionSpace(int inner) const;

    double scale_;
    QString caption_;
    Colour fontColour_ = Colour::clBlack;
    Picture glyph_;
    bool spoken_ = false;
    int spacing_ = -1;
    ButtonStyle style_ = ButtonStyle::New;
    bool marksFocus_ = false;
};

// The widest text of so many digits in a font: its widest digit repeated.
QString widestNumber(const QFont& font, int digits);

class Label : public QLabel {
public:
    Label(QWidget* parent, const QString& name, double scale);
    void setFontSpec(const FontSpec& spec);
    void setBackground(const QColor& colour);

private:
    double scale_;
};

class Image : public QWidget {
public:
    Image(QWidget* parent, const QString& name, double scale);
    // Copies a picture in; the image takes the picture's size.
    void setPicture(const Picture& picture);
    const Picture& picture() const { return picture_; }
    // A solid colour under the picture, the colour of what the image lies
    // on. With one the image paints all its pixels, so a new picture
    // repaints the image alone, not its parent beneath it.
    void setBackground(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scale_;
    Picture picture_;
    QColor background_;
    QHash<QString, QPixmap> rendered_;  // by resource and device size
};

// A timer whose interval 0 stops it. Its handler runs under the error report.
class Timer : public QObject {
public:
    Timer(QObject* parent, const QString& name);
    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    bool running() const { return timer_.isActive(); }
    void onTimer(std::function<void()> handler) { handler_ = std::move(handler); }
    // One tick, as the timer delivers it.
    void fire();

private:
    QTimer timer_;
    int interval_ = 0;
    std::function<void()> handler_;
};

// Design pixels to device-independent pixels.
int scaled(int designPixels, double scale);
QRect scaledRect(int left, int top, int width, int height, double scale);

}  // namespace ui
