#pragma once
// What the four programs' information-text print commands share in their
// tests: the preview they open, caught instead of shown, and the File menu's
// item, enabled as the Print submenu opens.
#include "common/frame/MainFrame.h"
#include "common/print/uPrintPreview.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>

#include <optional>

struct OpenedPreview {
    int pages = 0;
    QString label;
    WinRect bounds;
    QSize size;
};

class PreviewCatcher {
public:
    PreviewCatcher()
    {
        SetPrintPreviewRunner([this](TPrntPrevFrm &preview) {
            opened = OpenedPreview{preview.PageCount(), preview.CurPageLabel->text(), preview.WindowBounds(),
                                   preview.size()};
            ++count;
        });
    }
    ~PreviewCatcher() { SetPrintPreviewRunner({}); }

    std::optional<OpenedPreview> opened;
    int count = 0;
};

inline QAction *InformationTextItem(const MainFrame &w)
{
    return w.PrintInfoText;
}

// The item's state as the user finds it on opening File > Print.
inline bool EnabledAsMenuOpens(const MainFrame &w)
{
    emit w.Print1->aboutToShow();
    return InformationTextItem(w)->isEnabled();
}

// A preview of the program's home page: a page or more, starting at the first.
inline bool ShowsTheHomePage(const OpenedPreview &preview)
{
    return preview.pages >= 1 && preview.label == QStringLiteral("Page 1 of %1").arg(preview.pages);
}
