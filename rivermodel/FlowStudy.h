#pragma once
// One flow study as the twin flow programs hold it: the recorded sites in
// list order, the calculation and graph options, the edit buffer of an open
// site edit and the selected site. Whoever changes the study announces it
// through the signals, so the window, its pages and the document state
// follow without calling each other.
//
// The document's name, its changed state and the edit state belong to the
// window's frame; the study says when it was modified and the frame marks the
// document.
#include "rivermodel/CalcOptions.h"
#include "rivermodel/GraphOptions.h"
#include "rivermodel/RiverSections.h"
#include "rivermodel/SiteList.h"

#include <QObject>

#include <cstdint>
#include <memory>

class FlowStudy : public QObject {
    Q_OBJECT
public:
    explicit FlowStudy(const TCalcOptions &options, QObject *parent = nullptr);

    SiteList Sites;
    TCalcOptions Options;
    TGraphOptions GraphOptions;
    // The selected site as it was when its edit began; Cancel puts it back.
    // The program makes it of its own site type.
    std::unique_ptr<TRiverSite> EditBuffer;

    // The selected site, -1 or nullptr when none.
    int selectedIndex() const { return selected_; }
    TRiverSite *selectedSite();
    const TRiverSite *selectedSite() const;
    // Selects a site (-1: none, as is any index outside the list); announces
    // a change of selection.
    void select(int index);

    // The sites were replaced or reordered as a whole (New, Open, Delete,
    // Move); the selection is kept where the list still has it.
    void announceSitesReplaced();
    // A site's values changed (a post); the study is modified.
    void announceSiteChanged(int index);
    // Something of the study changed that the file holds: options, order.
    void announceModified() { emit modified(); }

signals:
    void sitesReplaced();
    void siteChanged(int index);
    void selectionChanged(int index);
    void editStateChanged(uint8_t state);
    void modified();

private:
    int selected_ = -1;
};
