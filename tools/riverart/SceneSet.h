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

// Eddyworks and Gravelon: the river maps, the photographs and the splash
// picture; Gaugeline and Siftwell, whose studies are of real rivers: the
// splash picture alone. The three whose pages use figures get them too.
SceneSet EddyworksScenes();
SceneSet GravelonScenes();
SceneSet GaugelineScenes();
SceneSet SiftwellScenes();

// The information pages' figures: "Section.png", "FloatRun.png" and
// "Scatter.png" for the flow studies, "Axes.png", "Zingg.png" and "Sieves.png"
// for the bedload studies.
SceneSet FlowFigures();
SceneSet BedloadFigures();

// "Splash.png": the program's name over a river winding through fields.
NamedPicture SplashScene(const QString &programName);
