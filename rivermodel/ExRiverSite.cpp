/*
 * Copies, saves and loads a Gaugeline site. Its own fields follow the base record in the order the
 * reader expects, and Assign copies them before handing the flow fields on to the base class.
 */
#include "rivermodel/ExRiverSite.h"

#include "platform/BinStream.h"

void TExRiverSite::Assign(const TRiverSite *source)
{
    if (const auto *ex = dynamic_cast<const TExRiverSite *>(source)) {
        GridRef = ex->GridRef;
        FlowDirection = ex->FlowDirection;
        CameraDirection = ex->CameraDirection;
        Notes = ex->Notes;
        Picture = ex->Picture;
    }
    TRiverSite::Assign(source);
}

void TExRiverSite::SetPicture(const SitePhoto *picture)
{
    if (!picture)
        Picture = SitePhoto();
    else if (!picture->isEmpty())
        Picture = *picture;
}

void TExRiverSite::SaveToStream(BinWriter &writer) const
{
    TRiverSite::SaveToStream(writer);
    Picture.writeBlock(writer);
    for (const QByteArray *text : {&GridRef, &FlowDirection, &CameraDirection, &Notes})
        writer.writeRawString(*text);
}

void TExRiverSite::LoadFromStream(BinReader &reader)
{
    // Everything lands in a temporary site first. Assign copies it in only after every read has
    // returned.
    TExRiverSite read;
    read.TRiverSite::LoadFromStream(reader);
    read.Picture = SitePhoto::readBlock(reader);
    for (QByteArray *text : {&read.GridRef, &read.FlowDirection, &read.CameraDirection, &read.Notes})
        *text = reader.readRawString();
    Assign(&read);
}
