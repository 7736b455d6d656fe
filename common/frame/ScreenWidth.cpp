/*
 * Answers the primary screen's width, or the installed replacement reading whenever one is set.
 */
#include "common/frame/ScreenWidth.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

std::function<int()> &widthSource()
{
    static std::function<int()> source;
    return source;
}

} // namespace

int PrimaryScreenWidth()
{
    if (widthSource())
        return widthSource()();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Zero when no primary screen exists.
    return screen ? screen->geometry().width() : 0;
}

void SetScreenWidthSource(std::function<int()> source)
{
    widthSource() = std::move(source);
}
