// Reads any bytes as a Gravelon site stream into a site that already holds
// rows. The load must either refuse the bytes with EFileFormat and leave the
// site as it was, or accept them and write back exactly the bytes it consumed.
// The derived values are then computed so the sanitizers see the arithmetic.
#include "bedloadmodel/QbAConst.h"
#include "bedloadmodel/Qb_Objects.h"
#include "platform/BinStream.h"

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray Bytes(const TQbBaseSite &site)
{
    BinWriter writer;
    site.SaveToStream(writer);
    return writer.data();
}

TQbSimSite PrefilledSite()
{
    TQbSimSite site;
    site.InitSieves(-1, 1);
    site.SetFullWeight(0, 450);
    site.AddZing({30, 20, 10});
    site.AddRockInfo({});
    site.SetDistance(2);
    return site;
}

void ComputeDerived(const TQbSimSite &site)
{
    volatile float sink = site.TotalSediment() + site.MeanSize() + site.MeanSphericity() + site.MeanFlatness();
    TQbSimSite copy;
    copy.Assign(&site);
    copy.RecalcPercentages();
    for (int i = 0; i < copy.SieveCount(); ++i)
        sink = copy.GetSieve(i).CumPercent + PhiToMm(copy.GetSieve(i).Phi);
    (void)sink;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TQbSimSite site = PrefilledSite();
    const QByteArray before = Bytes(site);
    BinReader reader(input);
    try {
        site.LoadFromStream(reader);
    } catch (const EFileFormat &) {
        if (Bytes(site) != before)
            std::abort(); // a refused stream changed the site
        return 0;
    }
    if (Bytes(site) != input.left(reader.position()))
        std::abort(); // what was read does not write back as it was
    ComputeDerived(site);
    return 0;
}
