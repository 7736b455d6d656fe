#pragma once
// Siftwell sites for the printout tests: a weighed sieve set of any length
// ending at any phi, pebbles, a photograph from the fixtures and notes.
#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/Qb_Objects.h"

#include <QFile>

#include <memory>

inline QByteArray PhotoFixture(const char *name)
{
    QFile file(QStringLiteral(TIDEMARK_SOURCE_DIR "/tests/fixtures/photos/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline const QByteArray SomeNotes = "{\\rtf1\\ansi The riffle below the bridge, sampled at low water.\\par}";

// A site with sieves of phi lastPhi - rows + 1 to lastPhi, each holding 10 g
// of sediment.
inline std::unique_ptr<TQbSite> SieveSite(int rows, int lastPhi = 5)
{
    TDefSieveArray sieves;
    for (int phi = lastPhi - rows + 1; phi <= lastPhi; ++phi)
        sieves.push_back({phi, 300});
    auto site = std::make_unique<TQbSite>();
    site->InitSieves(sieves);
    for (int i = 0; i < rows; ++i)
        site->SetFullWeight(i, 310);
    return site;
}

inline void AddPebbles(TQbSite &site, int count)
{
    for (int i = 0; i < count; ++i)
        site.AddZing({60, 40, 20});
}

inline void AddPhoto(TQbSite &site, const char *fixture = "site-12x16.jpg")
{
    const SitePhoto photo = SitePhoto::fromBytes(PhotoFixture(fixture));
    site.SetPhoto(&photo);
}

// Sediment on the default set of phi -4 to 5, a portrait photograph, notes
// and pebbles.
inline std::unique_ptr<TQbSite> FullSite(int pebbles)
{
    auto site = SieveSite(10);
    AddPhoto(*site);
    site->FNotes = SomeNotes;
    AddPebbles(*site, pebbles);
    return site;
}
