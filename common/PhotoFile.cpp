/*
 * Reads a site photo file into a PhotoFile: the whole file up to a size cap, checked as a stored
 * picture, then decoded. Each failure returns with only error set, either the read error's own
 * message or the file name, a carriage return and the reason. Success sets photo and picture.
 */
#include "PhotoFile.h"

#include "BinStream.h"
#include "WholeFile.h"

namespace {

// Far beyond any school photograph, and well inside a study file.
constexpr int64_t PhotoFileLimit = int64_t(64) << 20;

} // namespace

PhotoFile ReadPhotoFile(const QString &fileName)
{
    PhotoFile file;
    QByteArray bytes;
    try {
        bytes = ReadWholeFile(fileName, PhotoFileLimit);
    } catch (const EFileFormat &error) {
        file.error = error.message();
        return file;
    }
    const SitePhoto photo = SitePhoto::fromBytes(bytes);
    if (!photo.isStored()) {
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
