#pragma once
// The rows that `ew` and `gn` print for a flow project file: the header as
// field/value rows and the sites with their hydraulics. The two files differ
// in the three slots of Eddyworks' river, which Gaugeline leaves unused.
#include "platform/BinStream.h"
#include "rivermodel/FlowProjectHeader.h"
#include "rivermodel/RiverSections.h"

#include <QStringList>

// The names under which the season, verticals and seed slots are printed.
struct FlowHeaderSlotNames {
    const char *season;
    const char *intervals;
    const char *seed;
};

void PrintFlowHeader(const FlowProjectHeader &header, int sites, const FlowHeaderSlotNames &names);
QStringList FlowSiteHeadings();
// One site's cells under FlowSiteHeadings, by the file's calculation options.
QStringList FlowSiteCells(int number, const TRiverSite &site, const TCalcOptions &options);

// "[--sites] FILE": answers whether --sites was given, and the file.
bool ParseFlowProjectArgs(const QStringList &args, QString &file);
// A refused file: the program's message, lines on their own, as an InputError.
[[noreturn]] void RefuseFlowProject(const EFileFormat &error);
