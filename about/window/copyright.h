// The About window: product name and version beside a butterfly that
// beats its wings.
#pragma once

#include <array>

#include "ui/form.h"
#include "ui/widgets.h"

namespace about {

class Tcopyright : public ui::Form {
public:
    Tcopyright();

    ui::Panel* Panel1;
    ui::Image* Image3;  // the visible animation
    ui::Label* ProductName;
    ui::Label* Label1;
    ui::Label* Version;
    ui::Label* Label2;
    ui::BitBtn* BitBtn1;
    ui::Image* Image1;  // wings open
    ui::Image* Image2;  // wings closed
    ui::Timer* Timer1;

    void Timer1Timer();
    void BitBtn1Click();

protected:
    void FormShow() override;
    void FormClose() override;
};

}  // namespace about
