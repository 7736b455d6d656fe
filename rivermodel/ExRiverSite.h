#pragma once
// The site of Gaugeline: a flow site that also carries a photograph and the
// texts typed in the field (grid reference, direction of flow, camera
// direction) and the notes.
//
// The texts are kept as their bytes: the notes are RTF bytes that are never
// decoded here, and the other three are Windows-1252, converted only where a
// window shows or reads them.
#include "platform/SitePhoto.h"
#include "rivermodel/RiverSections.h"

#include <QByteArray>

#include <cstdint>

class TExRiverSite : public TRiverSite {
public:
    SitePhoto Picture; // empty when the site has no photograph
    QByteArray GridRef;
    QByteArray FlowDirection;
    QByteArray CameraDirection;
    QByteArray Notes;

    // 0 no photograph stored, 1 a bitmap, 2 a JPEG image.
    uint8_t PictureKind() const { return Picture.kind(); }

    // Everything of a Gaugeline source, sharing nothing; the flow fields
    // alone of any other site; null changes nothing.
    void Assign(const TRiverSite *source) override;
    // Null removes the photograph; an empty picture keeps it; any other
    // picture replaces it, its kind read from its bytes.
    void SetPicture(const SitePhoto *picture);

    // The base record, then the photo block and the four texts (length, then
    // the bytes). Reading is bounded and all or nothing: a damaged record
    // raises EFileFormat and leaves the site as it was.
    void SaveToStream(BinWriter &writer) const override;
    void LoadFromStream(BinReader &reader) override;
};
