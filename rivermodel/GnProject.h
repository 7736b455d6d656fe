#pragma once
// A Gaugeline study as its .gn file holds it: the flow project header and the
// sites in list order, each with its photograph and texts. The header's
// season, verticals and seed belong to Eddyworks' river: Gaugeline writes
// them as 0, 10 and 0 and ignores them on reading. Site names are not stored.
//
// The reader takes the whole file and either returns the complete study or
// raises, so a window applies a study only once it is known to be sound.
#include "rivermodel/ExRiverSite.h"
#include "rivermodel/FlowProjectHeader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

constexpr uint32_t GnMagic = 0x204C; // bytes 4C 20 00 00

struct GnProject {
    TCalcOptions Options = TCalcOptions::gaugelineDefaults();
    TGraphOptions GraphOptions;
    std::vector<TExRiverSite> Sites;
};

// Data shorter than four bytes or with another magic number raises EBadFile
// (file name, "\r", "This is not a valid river data file"); any other fault,
// a photograph that does not decode included, raises EFileFormat with the
// file name, "\r" and "The file is incomplete or damaged". Bytes after the
// last site are ignored.
GnProject readGnProject(const QByteArray &bytes, const QString &fileName);
QByteArray writeGnProject(const GnProject &project);
