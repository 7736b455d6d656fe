#pragma once
// What both bedload programs' print previews have in common: the preview
// window with the page's zoom on the mouse buttons, and a hidden copy of the
// programs' own graphs that draws each page's charts, so that the paper shows
// them as the screen does.
#include "bedloadmodel/widgets/BedloadGraphs.h"
#include "common/print/DataPreviewFrame.h"

#include <functional>

class SeriesStyles;
struct BedloadPolicy;

class BedloadPreview : public DataPreviewFrame {
    Q_OBJECT
public:
    // The host's pan answers the residue phis of the site being drawn, for
    // the bottom axis labels of the sieve graphs; no site is ever selected.
    BedloadPreview(const PreviewProfile &profile, const BedloadPolicy &policy, SeriesStyles &styles,
                   BedloadGraphs::Host host, QWidget *parent);
    ~BedloadPreview() override;

    // The graphs drawn into the pages (hidden; each printed graph is laid out for its square on paper).
    BedloadGraphs *HiddenGraphs() const { return graphs_; }

    static const char *const PageHint;

    // The room a title takes, measured as the paper will have it.
    static int MeasuredTitleReserve(const PrinterMetrics &m);

protected:
    // Draws the chart as it is filled now into the square, laid out for the
    // paper.
    static void DrawChart(WinCanvas &c, const WinRect &square, const ChartPanel &chart);

    bool eventFilter(QObject *watched, QEvent *event) override;

    const BedloadPolicy &policy_;

private:
    QWidget *chartHolder_ = nullptr;
    BedloadGraphs *graphs_ = nullptr;
};

// Shows a preview modally, or hands it to the runner a test installed.
template <class Preview> class ModalPreview {
public:
    using Runner = std::function<void(Preview &preview)>;
    static void install(Runner runner) { runner_() = std::move(runner); }
    static void show(Preview &preview)
    {
        if (runner_())
            runner_()(preview);
        else
            preview.exec();
    }

private:
    static Runner &runner_()
    {
        static Runner runner;
        return runner;
    }
};
