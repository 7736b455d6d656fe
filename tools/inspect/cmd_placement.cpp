#include "platform/WindowPlacement.h"
#include "tools/inspect/Inspect.h"

namespace {

void printOne(const QStringList &args, int first)
{
    const WinRect workArea(ArgInt(args, first + 2), ArgInt(args, first + 3), ArgInt(args, first + 4),
                           ArgInt(args, first + 5));
    const WindowPlacement placement = placeWindow(ArgInt(args, first), ArgInt(args, first + 1), workArea);
    if (placement.maximise) {
        PrintRow({"maximise", "", "", "", ""});
        return;
    }
    const WinRect &b = placement.bounds;
    PrintRow({"bounds", QString::number(b.Left), QString::number(b.Top), QString::number(b.Right),
              QString::number(b.Bottom)});
}

// placement W H L T R B [...]: where a main window opens on a screen of W x H
// pixels whose work area is (L, T, R, B), when no stored position applies; a
// row per screen given.
void printPlacement(const QStringList &args)
{
    if (args.isEmpty() || args.size() % 6 != 0)
        throw UsageError();
    PrintRow({"placement", "left", "top", "right", "bottom"});
    for (int first = 0; first < args.size(); first += 6)
        printOne(args, first);
}

const InspectRegistration registration("placement", "placement W H L T R B [W H L T R B ...]", printPlacement);

} // namespace
