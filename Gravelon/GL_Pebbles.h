#pragma once
// The caliper of the 3-D pebble view: a jaw (TCaliper) and the beam
// (TCaliperSlide) that draw themselves in immediate mode. The scene layer
// places them and sets their material around the build list.
#include "platform/scene3d/SceneNode.h"

// A jaw: a pentagon in the xy plane with a slanted top edge, from x = -SizeX
// (its outer end) to x = 0 (its measuring face), y from 0 up to SizeY,
// extruded SizeZ thick about z = 0. The face at y = 0 rests on the beam and is
// not drawn.
class TCaliper : public SceneNode {
public:
    float SizeX = 2.0f;
    float SizeY = 8.0f;
    float SizeZ = 0.2f;
    void buildList(SceneGL &gl) override;
};

// The beam: SizeX long along x, centred on the node, with a shallow channel
// along both z faces whose grey floor is where a scale would be engraved.
// The end at x = -SizeX / 2 is never seen and not drawn.
class TCaliperSlide : public SceneNode {
public:
    float SizeX = 30.0f;
    float SizeY = 1.6f;
    float SizeZ = 0.3f;
    void buildList(SceneGL &gl) override;
};
