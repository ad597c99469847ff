/*
 * Cuts a menu bar down to what one edge shows, working on its own copy.
 */
#include "layout/menus.h"

#include <algorithm>

namespace layouts {

MenuBar shownOn(MenuBar bar, Edge edge) {
    const Shown other = edge == Edge::Desktop ? Shown::PageOnly : Shown::DesktopOnly;
    for (Menu& menu : bar.menus)
        std::erase_if(menu.items, [other](const MenuItem& item) { return item.shown == other; });
    // Must follow the item pass, which can leave menus empty.
    std::erase_if(bar.menus, [](const Menu& menu) { return menu.items.empty(); });
    return bar;
}

}  // namespace layouts
