#pragma once
// Finding what a page wrote on a RecordingCanvas.
#include "platform/WinCanvas.h"

// The first TextOut of exactly text, or null.
inline const RecordingCanvas::Call *FindText(const RecordingCanvas &canvas, const QString &text)
{
    for (const RecordingCanvas::Call &call : canvas.calls())
        if (call.op == RecordingCanvas::Op::TextOut && call.text == text)
            return &call;
    return nullptr;
}
