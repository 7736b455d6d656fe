/*
 * Reads a chosen picture file and returns either its bytes with the decoded image or an error
 * message. It stops at the first failure: a read error, bytes SitePhoto cannot store, or bytes it
 * cannot decode.
 */
#include "common/notes/PhotoFile.h"

#include "platform/BinStream.h"
#include "platform/PictureFile.h"

PhotoFile ReadPhotoFile(const QString &fileName)
{
    PhotoFile file;
    QByteArray bytes;
    try {
        bytes = ReadPictureBytes(fileName);
    } catch (const EFileFormat &error) {
        file.error = error.message();
        return file;
    }
    const SitePhoto photo = SitePhoto::fromBytes(bytes);
    if (!photo.isStored()) {
        // Each message gives the file name, then a carriage return, then the reason.
        file.error = fileName + QStringLiteral("\rThis is not a JPEG or bitmap picture");
        return file;
    }
    QString reason;
    const QImage picture = photo.decode(&reason);
    if (picture.isNull()) {
        file.error = fileName + QLatin1Char('\r') + reason;
        return file;
    }
    file.photo = photo;
    file.picture = picture;
    return file;
}
