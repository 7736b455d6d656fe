#pragma once
// Sites that several record and chart tests share.
#include "bedloadmodel/Qb_Objects.h"
#include "platform/BinStream.h"

#include <initializer_list>

// A site's stream as the project files hold it.
inline QByteArray SiteBytes(const TQbBaseSite &site)
{
    BinWriter writer;
    site.SaveToStream(writer);
    return writer.data();
}

// Gravelon's stack phi -5..5 weighed at 5 km downstream.
inline const float FullWeights5km[] = {480.00f, 476.53f, 557.32f, 893.00f, 787.31f, 505.20f,
                                       365.62f, 310.65f, 297.59f, 287.50f, 268.50f};

inline TQbSimSite Stack5km()
{
    TQbSimSite site;
    site.InitSieves(-5, 5);
    for (int i = 0; i < 11; ++i)
        site.SetFullWeight(i, FullWeights5km[i]);
    return site;
}

inline const TZingRec Pebble604020{60, 40, 20};
inline const TZingRec Pebble30246{30, 24, 6};
inline const TZingRec Pebble404040{40, 40, 40};

inline TQbSimSite PebbleSite(float km, std::initializer_list<TZingRec> pebbles)
{
    TQbSimSite site;
    site.SetDistance(km);
    for (const TZingRec &zing : pebbles)
        site.AddZing(zing);
    return site;
}

// count pebbles of 60/40/20 mm at km.
inline TQbSimSite SamePebbles(int count, float km = 1)
{
    TQbSimSite site;
    site.SetDistance(km);
    for (int i = 0; i < count; ++i)
        site.AddZing(Pebble604020);
    return site;
}
