#pragma once
// Keys pressed into a data grid as a pupil presses them: each character goes
// to the cell being typed in when there is one, else to the grid, which
// opens the cell; named keys ("Tab", "Enter", ...) likewise.
#include "platform/widgets/DataGrid.h"

#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <utility>

// The cell being typed in, or nullptr.
inline QLineEdit *OpenCellEditor(DataGrid &grid)
{
    for (QLineEdit *editor : grid.viewport()->findChildren<QLineEdit *>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// One key of a script: "Del", "Bksp", "Tab", "Backtab", "Enter", an arrow
// ("Up", "Down", "Left", "Right"), or text typed character by character.
inline void PressKey(DataGrid &grid, const QString &key)
{
    static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> named = {
        {"Del", {Qt::Key_Delete, Qt::NoModifier}},   {"Bksp", {Qt::Key_Backspace, Qt::NoModifier}},
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},      {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Enter", {Qt::Key_Return, Qt::NoModifier}}, {"Up", {Qt::Key_Up, Qt::NoModifier}},
        {"Down", {Qt::Key_Down, Qt::NoModifier}},    {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},
    };
    const auto target = [&grid]() -> QWidget * {
        QLineEdit *editor = OpenCellEditor(grid);
        return editor ? static_cast<QWidget *>(editor) : &grid;
    };
    const auto found = named.constFind(key);
    if (found != named.constEnd()) {
        QTest::keyClick(target(), found->first, found->second);
    } else {
        for (const QChar character : key)
            QTest::keyClicks(target(), QString(character));
    }
    QCoreApplication::processEvents(); // the delegate closes a cell on Enter by a queued call
}

inline void PressKeys(DataGrid &grid, const QStringList &keys)
{
    for (const QString &key : keys)
        PressKey(grid, key);
}
