#pragma once
// A photograph file chosen for a site: its bytes as they are, and the picture
// decoded from them. Only JPEG and bitmap pictures can be stored with a site.
#include "platform/SitePhoto.h"

#include <QImage>
#include <QString>

struct PhotoFile {
    SitePhoto photo;
    QImage picture;
    QString error; // the message to show when the file is refused; then nothing else is set
};

PhotoFile ReadPhotoFile(const QString &fileName);
