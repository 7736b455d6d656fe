/*
 * Keeps one site's sieve and pebble tables, derives the sediment shares and the pebble shape means
 * from them, and writes and reads a site's binary stream. A sieve's full weight is -1 until it is
 * weighed. SetFullWeight, both InitSieves and MatchDefSieves end with RecalcPercentages, so
 * Percent and CumPercent follow the weights. Each stream writer has a reader that takes the same
 * fields in the same order, and each StreamBytes counts exactly those bytes. The site readers read
 * the whole stream into locals and only then swap them into the site, so a read that throws leaves
 * the site as it was.
 */
#include "bedloadmodel/Qb_Objects.h"

#include "bedloadmodel/QbAConst.h"
#include "platform/BinStream.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <cmath>

namespace {

// Row sizes in the site stream.
constexpr qint64 SieveRowBytes = 20;
// A pebble row is three 4-byte singles, 12 bytes. The sieve row above is one int32 and four
// singles, 5 x 4 = 20 bytes.
constexpr qint64 ZingRowBytes = 12;
// Five int32 and three singles, as WriteRock writes them: 8 x 4 = 32 bytes.
constexpr qint64 RockRowBytes = 32;

// The single nearest 1/3, the exponent of the sphericity.
constexpr Extended OneThird = 0.33333334f;
// Values below this count as zero.
constexpr Extended Tiny = 1e-4L;

template <typename Row> bool InTable(const std::vector<Row> &table, int index)
{
    return index >= 0 && static_cast<size_t>(index) < table.size();
}

template <typename Row> Row RowOr(const std::vector<Row> &table, int index, const Row &outside)
{
    return InTable(table, index) ? table[static_cast<size_t>(index)] : outside;
}

// Replaces row index, appends one row for any index past the end, ignores a
// negative index.
template <typename Row> void SetOrAppend(std::vector<Row> &table, int index, const Row &row)
{
    if (index < 0)
        return;
    if (InTable(table, index))
        table[static_cast<size_t>(index)] = row;
    else
        table.push_back(row);
}

template <typename Row> void RemoveRow(std::vector<Row> &table, int index)
{
    if (InTable(table, index))
        table.erase(table.begin() + index);
}

// Average of the values a pebble's measure gives over the pebbles that count
// in the means, rounding the running sum to single after every row; with no
// pebble left the mean is -1.
template <typename Measure> float MeanOfPebbles(const TZingArray &zings, Measure measure)
{
    float sum = 0;
    int count = 0;
    // Measures 2, 3 and 7 give a sum of 12 over 3 rows and a mean of 4. A pebble that fails
    // PebbleCountsInMeans adds to neither the sum nor the count.
    for (const TZingRec &zing : zings) {
        if (!PebbleCountsInMeans(zing))
            continue;
        sum = Single(Extended(sum) + measure(zing));
        ++count;
    }
    return count == 0 ? -1.0f : Single(Extended(sum) / count);
}

bool MeasurableAxis(float axis)
{
    // A NaN fails isfinite. A negative axis, or one of about zero, fails the lower bound.
    return std::isfinite(axis) && axis >= Tiny;
}

template <typename Row> int32_t PanLabelPhiOf(const std::vector<Row> &rows)
{
    if (rows.empty())
        return 0;
    // For a stack of phi -4 to 5 the pan is the phi 5 row, and the label takes 4 from the row
    // above it. A single row of phi 3 gives 2.
    return rows.size() == 1 ? rows.back().Phi - 1 : rows[rows.size() - 2].Phi;
}

void WriteSieve(BinWriter &writer, const TSieveRec &sieve)
{
    writer.writeInt32(sieve.Phi);
    writer.writeSingle(sieve.EmptyWeight);
    writer.writeSingle(sieve.FullWeight);
    writer.writeSingle(sieve.Percent);
    writer.writeSingle(sieve.CumPercent);
}

// Percent and CumPercent are read as stored; loading a site does not recompute them.
TSieveRec ReadSieve(BinReader &reader)
{
    TSieveRec sieve;
    sieve.Phi = reader.readInt32();
    sieve.EmptyWeight = reader.readSingle();
    sieve.FullWeight = reader.readSingle();
    sieve.Percent = reader.readSingle();
    sieve.CumPercent = reader.readSingle();
    return sieve;
}

void WriteZing(BinWriter &writer, const TZingRec &zing)
{
    writer.writeSingle(zing.A);
    writer.writeSingle(zing.B);
    writer.writeSingle(zing.C);
}

TZingRec ReadZing(BinReader &reader)
{
    TZingRec zing;
    zing.A = reader.readSingle();
    zing.B = reader.readSingle();
    zing.C = reader.readSingle();
    return zing;
}

void WriteRock(BinWriter &writer, const TRockInfo &rock)
{
    writer.writeInt32(rock.Model);
    writer.writeInt32(rock.Texture);
    writer.writeSingle(rock.ScaleX);
    writer.writeSingle(rock.ScaleY);
    writer.writeSingle(rock.ScaleZ);
    writer.writeInt32(rock.AxisA);
    writer.writeInt32(rock.AxisB);
    writer.writeInt32(rock.AxisC);
}

TRockInfo ReadRock(BinReader &reader)
{
    TRockInfo rock;
    rock.Model = reader.readInt32();
    rock.Texture = reader.readInt32();
    rock.ScaleX = reader.readSingle();
    rock.ScaleY = reader.readSingle();
    rock.ScaleZ = reader.readSingle();
    rock.AxisA = reader.readInt32();
    rock.AxisB = reader.readInt32();
    rock.AxisC = reader.readInt32();
    return rock;
}

template <typename Row, typename WriteRow>
void WriteTable(BinWriter &writer, const std::vector<Row> &table, WriteRow writeRow)
{
    // The count is written as an int32 ahead of the rows; ReadTable reads it back with readCount.
    writer.writeInt32(static_cast<int32_t>(table.size()));
    for (const Row &row : table)
        writeRow(writer, row);
}

// The count is checked against the bytes left before the table is sized, so a
// damaged count can neither allocate beyond the input nor leave rows unread.
template <typename ReadRow> auto ReadTable(BinReader &reader, qint64 rowBytes, ReadRow readRow)
{
    const qint64 count = reader.readCount(rowBytes);
    std::vector<decltype(readRow(reader))> table;
    table.reserve(static_cast<size_t>(count));
    for (qint64 i = 0; i < count; ++i)
        table.push_back(readRow(reader));
    return table;
}

TSieveRec UnweighedSieve(int32_t phi, float emptyWeight)
{
    TSieveRec sieve;
    sieve.Phi = phi;
    sieve.EmptyWeight = emptyWeight;
    // -1 is the not-weighed mark that Weighed tests. Percent and CumPercent stay 0.
    sieve.FullWeight = -1;
    return sieve;
}

bool Weighed(const TSieveRec &sieve)
{
    return sieve.FullWeight >= 0;
}

} // namespace

float SphericityIndex(const TZingRec &zing)
{
    if (zing.A < Tiny)
        return -1;
    // r = b x c / a². With a 4, b 2 and c 2, r = 4/16 = 0.25 and the index is about 0.63. The cube
    // root is taken as exp(log r / 3), which needs r > 0, so r = 0 returns 0 directly.
    const float r = Single(Extended(zing.B) * zing.C / (Extended(zing.A) * zing.A));
    // A negative product of the axes has no real cube root; it marks a pebble
    // typed with a sign, which has no index rather than a NaN.
    if (r < 0)
        return -1;
    if (r == 0)
        return 0;
    return Single(std::exp(OneThird * std::log(Extended(r))));
}

float FlatnessIndex(const TZingRec &zing)
{
    if (zing.C < Tiny)
        return -1;
    // (a + b) x 50 / c is the mean of a and b over c, in percent: a 4, b 2 and c 1 give 300.
    return Single((Extended(zing.A) + zing.B) * 50 / zing.C);
}

bool PebbleCountsInMeans(const TZingRec &zing)
{
    return MeasurableAxis(zing.A) && MeasurableAxis(zing.B) && MeasurableAxis(zing.C);
}

int32_t PanLabelPhi(const TDefSieveArray &set)
{
    return PanLabelPhiOf(set);
}

TSieveRec TQbBaseSite::GetSieve(int index) const
{
    return RowOr(FSieves, index, TSieveRec{});
}

float TQbBaseSite::GetEmptyWeight(int index) const
{
    return GetSieve(index).EmptyWeight;
}

void TQbBaseSite::SetFullWeight(int index, float weight)
{
    if (!InTable(FSieves, index))
        return;
    FSieves[static_cast<size_t>(index)].FullWeight = weight;
    RecalcPercentages();
}

// Sieves not weighed yet hold no known sediment and add nothing.
float TQbBaseSite::TotalSediment() const
{
    // Sieves of 400 g empty and 430 g full, and of 300 g empty and 310 g full, give 30 + 10 = 40
    // g.
    float sum = 0;
    for (const TSieveRec &sieve : FSieves) {
        if (Weighed(sieve))
            sum = Single(Extended(sum) + sieve.FullWeight - sieve.EmptyWeight);
    }
    return sum;
}

// An unweighed sieve gets no share; its cumulative value is the running sum
// of the rows above it.
void TQbBaseSite::RecalcPercentages()
{
    const float total = TotalSediment();
    float running = 0;
    for (TSieveRec &sieve : FSieves) {
        // A total of about zero would leave nothing to divide by, so every row gets 0 and 0. With
        // the 30 g and 10 g of a 40 g total, the rows get 75% and 25%, cumulative 75 and 100.
        if (total <= Tiny) {
            sieve.Percent = 0;
            sieve.CumPercent = 0;
            continue;
        }
        sieve.Percent = Weighed(sieve) ? Single((Extended(sieve.FullWeight) - sieve.EmptyWeight) * 100 / total) : 0.0f;
        running = Single(Extended(running) + sieve.Percent);
        sieve.CumPercent = running;
    }
}

TZingRec TQbBaseSite::GetZing(int index) const
{
    return RowOr(FZings, index, TZingRec{});
}

void TQbBaseSite::SetZing(int index, const TZingRec &zing)
{
    SetOrAppend(FZings, index, zing);
}

void TQbBaseSite::AddZing(const TZingRec &zing)
{
    FZings.push_back(zing);
}

bool TQbBaseSite::ZingExists(const TZingRec &zing) const
{
    for (const TZingRec &row : FZings) {
        // A row matches when each of its three axes is within 1e-4 of the pebble's axis; the first
        // match ends the search.
        if (std::fabs(Extended(row.A) - zing.A) < Tiny && std::fabs(Extended(row.B) - zing.B) < Tiny
            && std::fabs(Extended(row.C) - zing.C) < Tiny)
            return true;
    }
    return false;
}

void TQbBaseSite::DeleteZing(int index)
{
    RemoveRow(FZings, index);
}

float TQbBaseSite::MeanSize() const
{
    // Each pebble's size is the plain mean of its a, b and c axes.
    return MeanOfPebbles(FZings, [](const TZingRec &zing) { return (Extended(zing.A) + zing.B + zing.C) / 3; });
}

float TQbBaseSite::MeanSphericity() const
{
    return MeanOfPebbles(FZings, SphericityIndex);
}

float TQbBaseSite::MeanFlatness() const
{
    return MeanOfPebbles(FZings, FlatnessIndex);
}

int TQbBaseSite::PebblesLeftOut() const
{
    // This count plus the pebbles the means use is ZingCount.
    return static_cast<int>(
        std::count_if(FZings.begin(), FZings.end(), [](const TZingRec &zing) { return !PebbleCountsInMeans(zing); }));
}

int32_t TQbBaseSite::PanLabelPhi() const
{
    return PanLabelPhiOf(FSieves);
}

void TQbBaseSite::Assign(const TQbBaseSite *source)
{
    if (!source)
        return;
    // The tables are copied as whole vectors; the source keeps its own tables.
    FSieves = source->FSieves;
    FZings = source->FZings;
}

void TQbBaseSite::SaveToStream(BinWriter &writer) const
{
    WriteBaseTables(writer);
}

void TQbBaseSite::LoadFromStream(BinReader &reader)
{
    TakeBaseTables(ReadBaseTables(reader));
}

TQbBaseSite::BaseTables TQbBaseSite::ReadBaseTables(BinReader &reader)
{
    BaseTables tables;
    // Sieves are read before pebbles, the order WriteBaseTables writes them in.
    tables.Sieves = ReadTable(reader, SieveRowBytes, ReadSieve);
    tables.Zings = ReadTable(reader, ZingRowBytes, ReadZing);
    return tables;
}

void TQbBaseSite::WriteBaseTables(BinWriter &writer) const
{
    WriteTable(writer, FSieves, WriteSieve);
    WriteTable(writer, FZings, WriteZing);
}

qint64 TQbBaseSite::BaseTableBytes() const
{
    // A 4-byte count plus the rows, for each table: 3 sieves and 2 pebbles give 4 + 60 + 4 + 24 =
    // 92 bytes.
    return 4 + qint64(FSieves.size()) * SieveRowBytes + 4 + qint64(FZings.size()) * ZingRowBytes;
}

void TQbBaseSite::TakeBaseTables(BaseTables &&tables)
{
    // The swap leaves the old tables in the temporary, which drops them when it goes.
    FSieves.swap(tables.Sieves);
    FZings.swap(tables.Zings);
}

void TQbSimSite::InitSieves(int32_t firstPhi, int32_t lastPhi)
{
    FSieves.clear();
    // A 64-bit counter lets lastPhi = INT32_MAX end the loop without overflow. When firstPhi >
    // lastPhi the stack is left empty.
    for (int64_t phi = firstPhi; phi <= lastPhi; ++phi)
        FSieves.push_back(UnweighedSieve(static_cast<int32_t>(phi), EmptySieveWeight(static_cast<int32_t>(phi))));
    RecalcPercentages();
}

void TQbSimSite::AddRockInfo(const TRockInfo &rock)
{
    FRocks.push_back(rock);
}

TRockInfo TQbSimSite::GetRockInfo(int index) const
{
    return RowOr(FRocks, index, TRockInfo{});
}

void TQbSimSite::SetRockInfo(int index, const TRockInfo &rock)
{
    SetOrAppend(FRocks, index, rock);
}

void TQbSimSite::DeleteZing(int index)
{
    // The rock row goes first, at the same index. RemoveRow ignores an index past the rock table,
    // so a pebble without a rock row is still removed by the base.
    RemoveRow(FRocks, index);
    TQbBaseSite::DeleteZing(index);
}

void TQbSimSite::Assign(const TQbBaseSite *source)
{
    // Distance and rocks come only from another TQbSimSite. From any other site the base copies
    // just the tables, and these fields keep their values.
    if (const auto *sim = dynamic_cast<const TQbSimSite *>(source)) {
        FDistance = sim->FDistance;
        FRocks = sim->FRocks;
    }
    TQbBaseSite::Assign(source);
}

void TQbSimSite::SaveToStream(BinWriter &writer) const
{
    WriteBaseTables(writer);
    // Base tables, then distance, then the rock table: LoadFromStream reads them in this order.
    writer.writeSingle(FDistance);
    WriteTable(writer, FRocks, WriteRock);
}

qint64 TQbSimSite::StreamBytes() const
{
    // 4 bytes for the distance and 4 for the rock count.
    return BaseTableBytes() + 4 + 4 + qint64(FRocks.size()) * RockRowBytes;
}

void TQbSimSite::LoadFromStream(BinReader &reader)
{
    BaseTables tables = ReadBaseTables(reader);
    const float distance = reader.readSingle();
    TRockInfoArray rocks = ReadTable(reader, RockRowBytes, ReadRock);
    TakeBaseTables(std::move(tables));
    FDistance = distance;
    FRocks.swap(rocks);
}

int32_t TQbSite::LastPhi() const
{
    return FSieves.empty() ? 0 : FSieves.back().Phi;
}

void TQbSite::InitSieves(const TDefSieveArray &defaults)
{
    FSieves.clear();
    for (const TDefSieveRec &entry : defaults)
        FSieves.push_back(UnweighedSieve(entry.Phi, entry.EmptyWeight));
    RecalcPercentages();
}

void TQbSite::MatchDefSieves(const TDefSieveArray &defaults)
{
    TSieveArray sieves;
    for (const TDefSieveRec &entry : defaults) {
        TSieveRec sieve;
        sieve.Phi = entry.Phi;
        sieve.EmptyWeight = entry.EmptyWeight;
        // A size new to the set starts weighed with no sediment (full = empty), not at -1.
        sieve.FullWeight = entry.EmptyWeight;
        // Example: an old sieve of 400 g empty and 450 g full, with a new empty weight of 390 g,
        // gives 440 g. An old full weight of -1 or 0 leaves full = empty. Only the first old row
        // of a phi is used. Sizes the new set lacks drop out along with their sediment.
        for (const TSieveRec &old : FSieves) {
            if (old.Phi != entry.Phi)
                continue;
            // The sediment weighed on the old sieve now sits on the new one.
            if (old.FullWeight > 0)
                sieve.FullWeight = Single(Extended(sieve.EmptyWeight) + old.FullWeight - old.EmptyWeight);
            break;
        }
        sieves.push_back(sieve);
    }
    FSieves.swap(sieves);
    RecalcPercentages();
}

bool TQbSite::HasSediment() const
{
    float sum = 0;
    for (const TSieveRec &sieve : FSieves)
        sum = Single(Extended(sum) + sieve.FullWeight - sieve.EmptyWeight);
    return std::fabs(sum) > Tiny;
}

void TQbSite::SetPhoto(const SitePhoto *photo)
{
    if (!photo)
        FPhoto = SitePhoto();
    else if (!photo->isEmpty())
        FPhoto = *photo;
}

void TQbSite::Assign(const TQbBaseSite *source)
{
    // Only another TQbSite gives its distance, grid reference, notes and photograph; from any
    // other site only the tables are copied.
    if (const auto *site = dynamic_cast<const TQbSite *>(source)) {
        FDistance = site->FDistance;
        FGridRef = site->FGridRef;
        FNotes = site->FNotes;
        FPhoto = site->FPhoto;
    }
    TQbBaseSite::Assign(source);
}

void TQbSite::SaveToStream(BinWriter &writer) const
{
    WriteBaseTables(writer);
    // Photograph, distance, grid reference, then notes: LoadFromStream reads them back in this
    // order.
    FPhoto.writeBlock(writer);
    writer.writeSingle(FDistance);
    writer.writeRawString(FGridRef);
    writer.writeRawString(FNotes);
}

qint64 TQbSite::StreamBytes() const
{
    // Each raw string is counted as a 4-byte length plus its bytes.
    return BaseTableBytes() + FPhoto.blockBytes() + 4 + 4 + FGridRef.size() + 4 + FNotes.size();
}

void TQbSite::LoadFromStream(BinReader &reader)
{
    BaseTables tables = ReadBaseTables(reader);
    // The program never writes a site without sieves: every site takes its
    // rows from the default set, which is never empty.
    if (tables.Sieves.empty())
        throw EFileFormat(
            QStringLiteral("The file is damaged: a site at byte %1 has no sieves.").arg(reader.position()));
    // The photograph block is read only once the sieve check has passed; it still lands in a
    // local.
    SitePhoto photo = SitePhoto::readBlock(reader);
    const float distance = reader.readSingle();
    QByteArray gridRef = reader.readRawString();
    QByteArray notes = reader.readRawString();
    TakeBaseTables(std::move(tables));
    FPhoto = std::move(photo);
    FDistance = distance;
    FGridRef.swap(gridRef);
    FNotes.swap(notes);
}
