#pragma once
// Site records of the bedload programs: one site's sieve table (weights and
// the sediment shares computed from them) and pebble table (a, b and c axes
// with the shape indices), and the site streams of the project files.
#include "platform/SitePhoto.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

class BinReader;
class BinWriter;

// One sieve of a stack, coarsest first; the last row is the pan.
struct TSieveRec {
    int32_t Phi = 0;       // opening 2^(-Phi) mm
    float EmptyWeight = 0; // g
    float FullWeight = 0;  // g; negative: not weighed yet
    float Percent = 0;     // share of the site's sediment, %
    float CumPercent = 0;  // running sum of Percent down to this row, %
};

// One pebble: long, intermediate and short axis, mm.
struct TZingRec {
    float A = 0;
    float B = 0;
    float C = 0;
};

// The simulated rock on which one of Gravelon's pebble rows was measured.
struct TRockInfo {
    int32_t Model = 0; // 3-D rock model 0..16
    int32_t Texture = 0;
    float ScaleX = 1;
    float ScaleY = 1;
    float ScaleZ = 1;
    int32_t AxisA = 0; // model axis (0 x, 1 y, 2 z) measured as a, b, c
    int32_t AxisB = 1;
    int32_t AxisC = 2;
};

// One entry of the default sieve set.
struct TDefSieveRec {
    int32_t Phi = 0;
    float EmptyWeight = 0;
};

using TSieveArray = std::vector<TSieveRec>;
using TZingArray = std::vector<TZingRec>;
using TRockInfoArray = std::vector<TRockInfo>;
using TDefSieveArray = std::vector<TDefSieveRec>;

// Shape indices of one pebble; -1 when the pebble has none (an axis of about
// zero, or axes whose product is negative).
float SphericityIndex(const TZingRec &zing);
float FlatnessIndex(const TZingRec &zing);
// Whether a pebble enters its site's means: every axis a finite size of at
// least 1e-4 mm. The programs refuse anything else at entry, but a file from
// elsewhere may hold such a pebble; it is kept and shown as stored and left
// out of all three means alike, so that they describe the same pebbles.
bool PebbleCountsInMeans(const TZingRec &zing);

// The phi a sieve stack's pan is labelled with ("> phi"): the finest sieve
// above it, or the pan's own phi - 1 when it stands alone; 0 without rows.
// A set that lost its finest sieve labels its pan by the one left.
int32_t PanLabelPhi(const TDefSieveArray &set);

class TQbBaseSite {
public:
    virtual ~TQbBaseSite() = default;

    int SieveCount() const { return static_cast<int>(FSieves.size()); }
    TSieveRec GetSieve(int index) const;         // zeros outside the table
    float GetEmptyWeight(int index) const;       // 0 outside the table
    void SetFullWeight(int index, float weight); // recomputes the percentages
    float TotalSediment() const;
    void RecalcPercentages();

    int ZingCount() const { return static_cast<int>(FZings.size()); }
    TZingRec GetZing(int index) const; // zeros outside the table
    // A negative index is ignored; an index past the end appends one row.
    void SetZing(int index, const TZingRec &zing);
    void AddZing(const TZingRec &zing);
    bool ZingExists(const TZingRec &zing) const;
    virtual void DeleteZing(int index);

    // Pebble means over the pebbles that count (PebbleCountsInMeans); -1
    // when there is nothing to average.
    float MeanSize() const;
    float MeanSphericity() const;
    float MeanFlatness() const;
    // The pebbles the means leave out.
    int PebblesLeftOut() const;
    // The phi the pan's label names, as PanLabelPhi of the site's sieves.
    int32_t PanLabelPhi() const;

    // Distance downstream in km, for the previews and graphs of both programs;
    // a site that records none gives 0.
    virtual float Distance() const { return 0; }

    // Copies the tables of source; nullptr changes nothing.
    virtual void Assign(const TQbBaseSite *source);

    virtual void SaveToStream(BinWriter &writer) const;
    // All or nothing: a short or damaged stream throws EFileFormat and leaves
    // the site as it was.
    virtual void LoadFromStream(BinReader &reader);

protected:
    // The base part of a site stream, read into fresh tables so that a derived
    // site can read its own part before anything changes.
    struct BaseTables {
        TSieveArray Sieves;
        TZingArray Zings;
    };
    static BaseTables ReadBaseTables(BinReader &reader);
    void WriteBaseTables(BinWriter &writer) const;
    qint64 BaseTableBytes() const; // the bytes WriteBaseTables writes
    void TakeBaseTables(BaseTables &&tables);

    TSieveArray FSieves;
    TZingArray FZings;
};

// A site of Gravelon: distance downstream and, per pebble row, the rock it was
// measured on (Gravelon keeps one rock row per pebble row).
class TQbSimSite : public TQbBaseSite {
public:
    float Distance() const override { return FDistance; }
    void SetDistance(float km) { FDistance = km; }

    // Gravelon's stack from firstPhi to lastPhi, none weighed yet.
    void InitSieves(int32_t firstPhi, int32_t lastPhi);

    int RockCount() const { return static_cast<int>(FRocks.size()); }
    void AddRockInfo(const TRockInfo &rock);
    TRockInfo GetRockInfo(int index) const;             // a neutral rock outside the table
    void SetRockInfo(int index, const TRockInfo &rock); // same rule as SetZing
    // Removes the pebble row and its rock row together; a pebble that a file
    // from elsewhere gave no rock row goes alone.
    void DeleteZing(int index) override;

    void Assign(const TQbBaseSite *source) override;
    void SaveToStream(BinWriter &writer) const override;
    // The number of bytes SaveToStream writes.
    qint64 StreamBytes() const;
    void LoadFromStream(BinReader &reader) override;

private:
    float FDistance = 0;
    TRockInfoArray FRocks;
};

// A site of Siftwell's field study: besides the tables, the distance
// downstream, a grid reference, notes and one photograph. The grid reference
// (Windows-1252) and the notes (RTF) are kept as the bytes the file holds;
// the window converts them where it shows or reads them.
class TQbSite : public TQbBaseSite {
public:
    QByteArray FNotes;   // RTF; empty = no notes
    QByteArray FGridRef; // Windows-1252, as typed
    float FDistance = 0; // km

    float Distance() const override { return FDistance; }

    // The phi of the last sieve row, the residue (pan) row. Read from the
    // table, so it can never fall out of step with it; 0 without rows (a
    // site has them from InitSieves on).
    int32_t LastPhi() const;

    // The sieves of a default set, none weighed yet.
    void InitSieves(const TDefSieveArray &defaults);
    // The sieves of a changed default set, keeping the sediment weighed on
    // every size the new set still has.
    void MatchDefSieves(const TDefSieveArray &defaults);
    // Whether the sieve table adds up to any sediment. A sieve never weighed
    // (full weight -1) counts with -1 - its empty weight, so a fresh site has
    // sediment; a site posted with every full weight empty has none.
    bool HasSediment() const;

    const SitePhoto &Photo() const { return FPhoto; }
    uint8_t PhotoKind() const { return FPhoto.kind(); }
    // nullptr removes the photograph; a picture without bytes changes nothing;
    // any other picture is copied (one of another format than BMP or JPEG is
    // shown but not written).
    void SetPhoto(const SitePhoto *photo);

    // From a TQbSite: distance, grid reference, notes and photograph, then the
    // tables; from another site the tables only; nullptr changes nothing.
    void Assign(const TQbBaseSite *source) override;
    void SaveToStream(BinWriter &writer) const override;
    // The number of bytes SaveToStream writes.
    qint64 StreamBytes() const;
    // All or nothing, like the base: a short or damaged stream, a site with no
    // sieves or a photograph that does not decode throws EFileFormat.
    void LoadFromStream(BinReader &reader) override;

private:
    SitePhoto FPhoto;
};
