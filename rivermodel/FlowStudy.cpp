/*
 * Keeps the selected index in step with the site list and turns each kind of change into its
 * signals. Only announceSiteChanged also emits modified; select and announceSitesReplaced do not.
 */
#include "rivermodel/FlowStudy.h"

FlowStudy::FlowStudy(const TCalcOptions &options, QObject *parent) : QObject(parent), Options(options) {}

TRiverSite *FlowStudy::selectedSite()
{
    return selected_ >= 0 ? &Sites.site(selected_) : nullptr;
}

const TRiverSite *FlowStudy::selectedSite() const
{
    return selected_ >= 0 ? &Sites.site(selected_) : nullptr;
}

void FlowStudy::select(int index)
{
    // An index of 5 in a list of 3 selects none.
    const int chosen = index >= 0 && index < Sites.count() ? index : -1;
    if (chosen == selected_)
        return;
    selected_ = chosen;
    emit selectionChanged(selected_);
}

void FlowStudy::announceSitesReplaced()
{
    // An index past the shortened list drops to -1 without a selectionChanged signal.
    if (selected_ >= Sites.count())
        selected_ = -1;
    emit sitesReplaced();
}

void FlowStudy::announceSiteChanged(int index)
{
    emit siteChanged(index);
    emit modified();
}
