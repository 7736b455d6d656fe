#pragma once
// An Eddyworks study as its .ew file holds it: the flow project header and the
// recorded sites in list order. Site names, the selection and the views are
// not stored; the sites are named "Site 1" .. "Site n" when a study is opened.
//
// The reader takes the whole file and either returns the complete study or
// raises: nothing is handed on half read, so a window applies a study only
// once it is known to be sound.
#include "rivermodel/FlowProjectHeader.h"
#include "rivermodel/RiverSections.h"
#include "rivermodel/SiteList.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

constexpr uint32_t EwMagic = 0xCA50A; // bytes 0A A5 0C 00

struct EwProject {
    FlowProjectHeader Header; // SiteCount is ignored when writing
    std::vector<TRiverSite> Sites;

    EwProject() { Header.Magic = EwMagic; }
};

// Data shorter than four bytes or with another magic number raises EBadFile
// (file name, "\r", "This is not a valid river project file"); any other
// fault raises EFileFormat with the file name, "\r" and "The file is
// incomplete or damaged". Bytes after the last site are ignored.
EwProject readEwProject(const QByteArray &bytes, const QString &fileName);
QByteArray writeEwProject(const EwProject &project);
// The same bytes straight from a study's site list, without a copy of it.
QByteArray writeEwProject(const FlowProjectHeader &header, const SiteList &sites);
