#pragma once
// A minimal 3DS writer for one textured mesh: the main chunk, the editor
// chunk, one named object with its triangle mesh (vertices, texture
// coordinates, faces with their smoothing groups), and nothing else. No local
// matrix, keyframer or material is written, so the coordinates a reader gets
// are the model coordinates.
#include "tools/pebbleart/lib/PebbleMesh.h"

#include <QByteArray>

// The mesh must have fewer than 65,536 vertices and faces (16-bit counts).
QByteArray Pebble3ds(const PebbleMesh &mesh, const QByteArray &objectName);
