#pragma once
// Reading and writing a file whole, the way a study, a page, a picture or the
// programs' own files must be handled: only regular files are read, never
// more than a limit, and a write either replaces the file completely or
// leaves the old one as it was. Every failure raises EFileFormat with the
// file name, "\r" and the reason, which the programs show as it stands.
#include <QByteArray>
#include <QString>

#include <cstdint>

// The largest study file the programs open.
constexpr int64_t StudyFileLimit = int64_t(256) << 20;

// The second line of the message for a path that names a device, a pipe or a
// folder.
QString NotRegularFileLine();
// The second line for a file over the limit.
QString FileTooLargeLine();

// True when the path, after following links, names a regular file. A missing
// path answers false.
bool IsRegularFile(const QString &fileName);
// False when the path, after following links, names something other than a
// regular file: nothing may be written in its place.
bool MayHoldRegularFile(const QString &fileName);

// Reads a whole regular file of at most limit bytes. A pipe never blocks the
// call: it is refused before anything is read.
QByteArray ReadWholeFile(const QString &fileName, int64_t limit = StudyFileLimit);

// Writes bytes beside the file under a short temporary name, checks every
// write and the sync to disk, and only then renames it over the
// file (through a link, over the file the link names). A failure leaves the
// old file untouched and removes the temporary one. A new file gets the
// permissions the user's umask gives; a replaced one keeps its own.
void WriteWholeFile(const QString &fileName, const QByteArray &bytes);
