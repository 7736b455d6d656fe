#pragma once
// The pictures of one program, each with the file name the program opens it by.
#include <QImage>
#include <QString>

#include <vector>

struct NamedPicture {
    QString fileName;
    QImage image;
};

using SceneSet = std::vector<NamedPicture>;

SceneSet EddyworksScenes();
SceneSet GravelonScenes();
