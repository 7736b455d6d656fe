#pragma once
// A rectangle the Windows way: left and top lie inside, right and bottom lie
// just outside. Qt's QRect has inclusive right()/bottom(), so the two convert
// only here.
#include <QRect>

struct WinRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr WinRect() = default;
    constexpr WinRect(int left, int top, int right, int bottom) : Left(left), Top(top), Right(right), Bottom(bottom) {}

    constexpr int width() const { return Right - Left; }
    constexpr int height() const { return Bottom - Top; }
    constexpr bool isEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }

    QRect toQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static WinRect fromQRect(const QRect &r) { return WinRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height()); }

    friend constexpr bool operator==(const WinRect &a, const WinRect &b)
    {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
    friend constexpr bool operator!=(const WinRect &a, const WinRect &b) { return !(a == b); }
};
