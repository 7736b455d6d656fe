#pragma once
// Where the notes editors of Gaugeline and Siftwell differ.
#include <QString>
#include <QStringList>

#include <Qt>

struct NotesProfile {
    // Browsing: Gaugeline hides the text toolbar, Siftwell disables it.
    bool hidesToolbarWhileBrowsing = false;
    Qt::TransformationMode photoResampling = Qt::FastTransformation;
    // Empty: the window's font.
    QString fontFamily;
    int fontPixelSize = 0;
    // The spell checker's dictionaries; a word is right when any accepts it.
    QStringList dictionaries;

    static const NotesProfile &gaugeline();
    static const NotesProfile &siftwell();
};
