#pragma once
// One bedload study as the twin bedload programs hold it: the sites in list
// order, the default sieve set new Siftwell sites start from, the styles of
// the graphs' series and the edit buffer of an open site edit, read from and
// written to the program's project file.
//
// The document's name, its changed state and the edit state belong to the
// window's frame, as for the flow study; the commands that change the study
// mark the document.
//
// BedloadStudy is what the shared site page works on without knowing the
// program's site type; BedloadStudyOf holds the sites of one program.
#include "bedloadmodel/GraphStyles.h"
#include "bedloadmodel/Qb_Objects.h"
#include "platform/SiteListOf.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BedloadStudy {
public:
    virtual ~BedloadStudy() = default;

    // Siftwell's default sieve set, kept in its project file; Gravelon's
    // stack comes from its simulation and leaves this empty.
    TDefSieveArray DefSieves;
    SeriesStyles Styles;

    // The site list as the site page sees it; index is 0-based.
    virtual int siteCount() const = 0;
    virtual QStringList siteNames() const = 0;
    virtual const TQbBaseSite &baseSite(int index) const = 0;
    virtual void swapSites(int a, int b) = 0;
    virtual void removeSite(int index) = 0;
    // Names the sites "Site 1" .. "Site n" in list order.
    virtual void renumberSites() = 0;
    // The edit buffer takes a copy of the site whose edit begins; Cancel
    // puts it back.
    virtual void keepForCancel(int index) = 0;
    virtual void restoreKept(int index) = 0;

    // The project file's bytes for the study as it is.
    virtual QByteArray projectBytes() const = 0;
    // Reads and checks a whole file and raises with nothing changed; the
    // answer puts what was read in place of the study and answers its number
    // of sites.
    virtual std::function<int()> readProject(const QByteArray &bytes, const QString &fileName) = 0;
};

template <class Site> class BedloadStudyOf : public BedloadStudy {
public:
    SiteListOf<Site> Sites;
    // The selected site as it was when its edit began; Cancel puts it back.
    std::unique_ptr<Site> EditBuffer;

    // Appends site as "Site n", n its place in the list.
    Site &appendSite(std::unique_ptr<Site> site)
    {
        return Sites.append(QStringLiteral("Site %1").arg(Sites.count() + 1), std::move(site));
    }

    int siteCount() const override { return Sites.count(); }
    QStringList siteNames() const override { return Sites.names(); }
    const TQbBaseSite &baseSite(int index) const override { return Sites.site(index); }
    void swapSites(int a, int b) override { Sites.swap(a, b); }
    void removeSite(int index) override { Sites.remove(index); }
    void renumberSites() override { Sites.renumber(); }
    void keepForCancel(int index) override { EditBuffer->Assign(&Sites.site(index)); }
    void restoreKept(int index) override { Sites.site(index).Assign(EditBuffer.get()); }

    QByteArray projectBytes() const override;
    std::function<int()> readProject(const QByteArray &bytes, const QString &fileName) override;
};

// Gravelon's study (.qbs) and Siftwell's (.qba).
using GravelonStudy = BedloadStudyOf<TQbSimSite>;
using SiftwellStudy = BedloadStudyOf<TQbSite>;

template <> QByteArray GravelonStudy::projectBytes() const;
template <> std::function<int()> GravelonStudy::readProject(const QByteArray &bytes, const QString &fileName);
template <> QByteArray SiftwellStudy::projectBytes() const;
template <> std::function<int()> SiftwellStudy::readProject(const QByteArray &bytes, const QString &fileName);
