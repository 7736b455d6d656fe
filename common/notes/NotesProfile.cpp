/*
 * Builds each fixed profile once, as a function-local static on first call, and returns it by
 * reference; the fields follow NotesProfile's declaration order.
 */
#include "common/notes/NotesProfile.h"

const NotesProfile &NotesProfile::gaugeline()
{
    static const NotesProfile profile{
        true, Qt::SmoothTransformation, QString(), 0, {QStringLiteral("American.adm"), QStringLiteral("british.adm")}};
    return profile;
}

const NotesProfile &NotesProfile::siftwell()
{
    // "Arial" is Liberation Sans here.
    static const NotesProfile profile{
        false, Qt::FastTransformation, QStringLiteral("Arial"), 13, {QStringLiteral("british.adm")}};
    return profile;
}
