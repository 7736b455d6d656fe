#pragma once
// The two image lists of the four programs, compiled in as resources: the
// 24-pixel pictures of every toolbar, tab and dialog button, and the 16-pixel
// pictures of the menus and of Gravelon's pebble-entry buttons. An item names
// its picture by index; an index outside a list gives a null icon.
#include <QIcon>

struct TDataMod {
    static constexpr int Buttons24Count = 62;
    static constexpr int Buttons16Count = 8;

    static QIcon icon24(int index);
    static QIcon icon16(int index);

    // Decodes every picture of both lists on a thread of its own, so that the
    // window being built finds its toolbar and menu pictures ready (a file
    // per picture otherwise, decoded as each icon is made). Once, early in a
    // program's start-up.
    static void decodeAhead();
};
