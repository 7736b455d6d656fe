#pragma once
// A Siftwell study as its .qba file holds it: the default sieve set, the
// styles of the three site graphs in file order and the sites in list order.
// Site names are not stored; the sites are named "Site 1" .. "Site n" when a
// study is opened.
//
// The reader takes the whole file and either returns the complete study or
// raises: nothing is handed on half read, so the window changes its default
// set, styles and sites only once the file is known to be sound.
#include "bedloadmodel/GraphStyles.h"
#include "bedloadmodel/Qb_Objects.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

constexpr int32_t QbaMagic = 0xA3011; // bytes 11 30 0A 00

struct QbaProject {
    TDefSieveArray DefSieves;
    std::vector<TGraphStyleRec> Styles; // three, in file order
    std::vector<TQbSite> Sites;
    qint64 TrailingBytes = 0; // after the last site, as read; never written
};

// Data shorter than four bytes or with another magic number raises EBadFile
// (file name, "\r", "This is not a valid river project file"); any other
// fault, an empty default set and a site without sieves included, raises
// EFileFormat with the file name, "\r" and "The file is incomplete or
// damaged". Bytes after the last site are ignored.
QbaProject readQbaProject(const QByteArray &bytes, const QString &fileName);
QByteArray writeQbaProject(const QbaProject &project);
