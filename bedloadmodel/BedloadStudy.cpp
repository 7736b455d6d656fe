/*
 * Turns each program's study into its project file's bytes and back. Reading parses the whole file
 * before anything changes, then hands back a step that, once called, replaces the styles and sites
 * and answers the site count.
 */
#include "bedloadmodel/BedloadStudy.h"

#include "bedloadmodel/QbaProject.h"
#include "bedloadmodel/QbsProject.h"

template <> QByteArray GravelonStudy::projectBytes() const
{
    QbsProject project;
    project.sites.reserve(static_cast<size_t>(Sites.count()));
    for (int i = 0; i < Sites.count(); ++i)
        project.sites.push_back(Sites.site(i));
    // Gravelon's block holds four style records, with the summary line's record last.
    return writeQbsProject(project, Styles.TakeRecords(BedloadProgram::Gravelon));
}

// An older file brings no styles and the current ones stay.
template <> std::function<int()> GravelonStudy::readProject(const QByteArray &bytes, const QString &fileName)
{
    // Held in a shared pointer so that the returned lambda stays copyable, as std::function
    // requires.
    auto project = std::make_shared<QbsProject>(readQbsProject(bytes, fileName));
    return [this, project] {
        if (!project->styles.empty())
            Styles.ApplyGraphStyles(project->styles, BedloadProgram::Gravelon);
        // Cleared first so that appendSite names the read sites Site 1 to Site n by their place in
        // the list.
        Sites.clear();
        for (TQbSimSite &site : project->sites)
            appendSite(std::make_unique<TQbSimSite>(std::move(site)));
        return Sites.count();
    };
}

template <> QByteArray SiftwellStudy::projectBytes() const
{
    QbaProject project;
    project.DefSieves = DefSieves;
    for (uint8_t kind : {StyleKindBars, StyleKindLine, StyleKindPoints})
        project.Styles.push_back(Styles.TakeRecord(kind));
    for (int i = 0; i < Sites.count(); ++i)
        project.Sites.push_back(Sites.site(i));
    return writeQbaProject(project);
}

template <> std::function<int()> SiftwellStudy::readProject(const QByteArray &bytes, const QString &fileName)
{
    auto project = std::make_shared<QbaProject>(readQbaProject(bytes, fileName));
    return [this, project] {
        DefSieves = project->DefSieves;
        // Unlike Gravelon, the styles are applied without a check; an empty list leaves every
        // series as it was, because the loop in ApplyGraphStyles does nothing.
        Styles.ApplyGraphStyles(project->Styles, BedloadProgram::Siftwell);
        Sites.clear();
        for (const TQbSite &site : project->Sites)
            appendSite(std::make_unique<TQbSite>(site));
        return Sites.count();
    };
}
