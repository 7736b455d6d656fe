#pragma once
// What the notes editor and the photograph buttons need of a site record:
// its notes bytes and its photograph. Each field program adapts its own site.
#include "platform/SitePhoto.h"

#include <QByteArray>

class INotesPhotoSite {
public:
    virtual ~INotesPhotoSite() = default;
    virtual QByteArray notes() const = 0;
    virtual void setNotes(const QByteArray &notes) = 0;
    virtual const SitePhoto &photo() const = 0;
    // nullptr removes the photograph.
    virtual void setPhoto(const SitePhoto *photo) = 0;
};
