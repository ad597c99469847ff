/*
 * Shows a panel with labels, a button and an image that alternates between two pictures while the
 * window is open. buildControls makes the controls and must run before FormShow and FormClose,
 * which use Timer1. Showing sets the timer's interval to 150 and closing sets it to 0. Each tick
 * copies a picture from one of two unseen images into the visible one, and app::imagealt, kept
 * outside the class, remembers which comes next.
 */
#include "about/window/copyright.h"

#include <utility>

#include "app/logic/shared.h"
#include "layout/windows.h"

namespace about {

Tcopyright::Tcopyright() : ui::Form(layouts::about().form) {}

void Tcopyright::buildControls() {
    const auto& layout = layouts::about();
    const double s = scale();

    Panel1 = makePanel(client(), layout.panel);

    Image3 = new ui::Image(Panel1, QStringLiteral("Image3"), s);
    Image3->move(px(layout.image3.left), px(layout.image3.top));
    Image3->setPicture(ui::Picture(layout.open));
    Image3->setBackground(Panel1->colour());

    // The order must match layout.labels, since the pointer at index i receives the label built
    // from spec i.
    std::array<ui::Label**, 4> labels{&ProductName, &Label1, &Version, &Label2};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& spec = layout.labels[i];
        auto* label = new ui::Label(Panel1, QString::fromUtf8(spec.name), s);
        label->setFontSpec(spec.font);
        label->setText(QString::fromUtf8(spec.caption));
        if (spec.greyBackground) label->setBackground(ui::qcolor(layouts::Colour::clGray));
        label->move(px(spec.left), px(spec.top));
        label->adjustSize();
        *labels[i] = label;
    }
    // A typeface standing in for the layout's may draw a name wider than the
    // layout left it: its value then moves right, clear of it.
    for (const auto& [name, value] : {std::pair{ProductName, Label1}, std::pair{Version, Label2}}) {
        // QRect's right() is the last pixel inside, hence the + 1: a name at x 10, 80 wide, ends
        // at 89, so with px(4) equal to 4 the value starts at 94 or later.
        const int clear = name->geometry().right() + 1 + px(4);
        if (value->x() < clear) value->move(clear, value->y());
    }

    BitBtn1 = makeButton(Panel1, layout.ok);
    setDefaultButton(BitBtn1);
    onClick(BitBtn1, [this] { BitBtn1Click(); });
    BitBtn1->setFocus(Qt::OtherFocusReason);

    // The two frames lie outside the client area and are never seen.
    Image1 = new ui::Image(client(), QStringLiteral("Image1"), s);
    Image1->move(px(layout.image1.left), px(layout.image1.top));
    Image1->setPicture(ui::Picture(layout.open));
    Image2 = new ui::Image(client(), QStringLiteral("Image2"), s);
    Image2->move(px(layout.image2.left), px(layout.image2.top));
    Image2->setPicture(ui::Picture(layout.closed));
    ui::keepUnseen(Image1);
    ui::keepUnseen(Image2);

    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"));
    Timer1->onTimer([this] { Timer1Timer(); });
}

void Tcopyright::FormShow() { Timer1->setInterval(150); }

void Tcopyright::FormClose() { Timer1->setInterval(0); }

void Tcopyright::Timer1Timer() {
    // Any value other than 1 takes the else branch, so the pictures alternate whatever imagealt
    // held before the first tick.
    if (app::imagealt == 1) {
        Image3->setPicture(Image2->picture());
        app::imagealt = 0;
    } else {
        Image3->setPicture(Image1->picture());
        app::imagealt = 1;
    }
}

void Tcopyright::BitBtn1Click() { Close(); }

}  // namespace about
