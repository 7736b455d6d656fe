#pragma once
// Gravelon's project file (".qbs"): the magic number, in the current layout
// the four graph-style records, then the number of sites and each site's
// stream. The whole file is read and checked before anything uses it, so a
// damaged file changes nothing in the open study.
#include "bedloadmodel/GraphStyles.h"
#include "bedloadmodel/Qb_Objects.h"

#include <QByteArray>
#include <QString>

#include <vector>

constexpr int32_t QbsMagic = 667684;      // with the style block; always written
constexpr int32_t QbsOlderMagic = 667683; // without it; read only

struct QbsProject {
    int32_t magic = QbsMagic;
    std::vector<TGraphStyleRec> styles; // four in the current layout, none in the older
    std::vector<TQbSimSite> sites;      // in list order; site k is named "Site k"
};

// Throws EBadFile: with the project-file line when the file is shorter than
// the magic or has another one, with the damaged-file line for anything else.
QbsProject readQbsProject(const QByteArray &bytes, const QString &fileName);
// Always in the current layout, with the given style records.
QByteArray writeQbsProject(const QbsProject &project, const std::vector<TGraphStyleRec> &styleRecords);
