#pragma once
// What a document of information text is answered when it asks for a page's
// picture. A picture that is missing or refused is answered with the
// missing-picture mark, never with nothing: given nothing, Qt's text layout
// reads the file the page names by itself, from anywhere and relative to the
// working folder, and a pipe there would hold the program up.
#include <QImage>

// The mark shown in place of a picture that cannot be shown.
QImage MissingPictureMark();
// The picture, or the mark when it is null.
QImage PictureOrMark(const QImage &picture);
bool IsMissingPictureMark(const QImage &image);
