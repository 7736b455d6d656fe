#pragma once
// Pictures read from files (the pages' images, river photographs, maps,
// textures, a site's photograph): only a regular file is read, never more
// than a limit, and a damaged header cannot claim a huge allocation.
// Failures raise EFileFormat with the file name, "\r" and the reason.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

// Larger than any photograph a camera of today writes.
constexpr int64_t PictureFileLimit = int64_t(64) << 20;

// The file's bytes as they stand, for a picture kept undecoded.
QByteArray ReadPictureBytes(const QString &fileName);

// The file's picture; a file that does not decode raises the decoder's reason.
QImage ReadPictureFile(const QString &fileName);

// The same, with a null image for a file that is missing, refused or damaged,
// for pictures whose absence the caller shows by leaving them out.
QImage PictureOrNull(const QString &fileName);

// A content picture: the file that name denotes under folder, as
// ContentPaths::openable admits it. ReadContentPicture raises EFileFormat
// for a picture that is missing, refused or damaged; ContentPictureOrNull
// gives a null image.
QImage ReadContentPicture(const QString &folder, const QString &name);
QImage ContentPictureOrNull(const QString &folder, const QString &name);
