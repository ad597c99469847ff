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

    // The controls, built at the window's first show.

    ui::Panel* Panel1 = nullptr;
    ui::Image* Image3 = nullptr;  // the visible animation
    ui::Label* ProductName = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Label* Version = nullptr;
    ui::Label* Label2 = nullptr;
    ui::BitBtn* BitBtn1 = nullptr;
    ui::Image* Image1 = nullptr;  // wings open
    ui::Image* Image2 = nullptr;  // wings closed
    ui::Timer* Timer1 = nullptr;

    void Timer1Timer();
    void BitBtn1Click();

protected:
    void buildControls() override;
    void FormShow() override;
    void FormClose() override;
};

}  // namespace about
