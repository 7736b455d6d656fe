/*
 * Serialises one PebbleMesh into 3DS bytes by building chunks from the inside out. Each helper
 * builds a body, and Chunk puts an id and a length in front of it, so a parent's length already
 * counts its nested children. Pebble3ds first checks the 16-bit limits. It then joins the vertex,
 * texture-coordinate and face chunks, in that order, under a triangle-mesh chunk, puts the
 * null-terminated object name in front, and wraps the result in object, editor and main chunks.
 */
#include "tools/pebbleart/lib/Pebble3ds.h"

#include "platform/BinStream.h"

#include <initializer_list>
#include <stdexcept>

namespace {

enum ChunkId : uint16_t {
    kMain = 0x4D4D,
    kEditor = 0x3D3D,
    kObject = 0x4000,
    kTriangleMesh = 0x4100,
    kVertices = 0x4110,
    kFaces = 0x4120,
    kTextureCoordinates = 0x4140,
    kSmoothingGroups = 0x4150,
};

// Low byte first: 0x4110 goes out as 0x10, then 0x41.
void WriteUInt16(BinWriter &out, uint16_t value)
{
    out.writeByte(static_cast<uint8_t>(value & 0xFF));
    out.writeByte(static_cast<uint8_t>(value >> 8));
}

// A chunk is its id, its whole length including this 6-byte header, and its body.
QByteArray Chunk(ChunkId id, const QByteArray &body)
{
    BinWriter out;
    WriteUInt16(out, id);
    // The length counts the header too, so an empty body gives 6.
    out.writeUInt32(static_cast<uint32_t>(6 + body.size()));
    out.writeBlock(body);
    return out.data();
}

// A per-vertex list of singles (positions or texture coordinates) after a 16-bit count.
QByteArray VertexList(ChunkId id, const PebbleMesh &mesh, std::initializer_list<float PebbleVertex::*> fields)
{
    BinWriter out;
    // The cast keeps only 16 bits, so Pebble3ds rejects larger meshes before this point.
    WriteUInt16(out, static_cast<uint16_t>(mesh.vertices.size()));
    for (const PebbleVertex &v : mesh.vertices)
        for (float PebbleVertex::*field : fields)
            out.writeSingle(v.*field);
    return Chunk(id, out.data());
}

QByteArray Faces(const PebbleMesh &mesh)
{
    BinWriter smoothing;
    for (const PebbleFace &f : mesh.faces)
        smoothing.writeUInt32(f.smoothing);

    BinWriter out;
    WriteUInt16(out, static_cast<uint16_t>(mesh.faces.size()));
    for (const PebbleFace &f : mesh.faces) {
        WriteUInt16(out, f.a);
        WriteUInt16(out, f.b);
        WriteUInt16(out, f.c);
        WriteUInt16(out, 0); // edge-visibility flags: none needed
    }
    // The smoothing chunk sits inside the faces chunk, after the 8-byte face records. It holds one
    // value per face, in the same order as the faces.
    out.writeBlock(Chunk(kSmoothingGroups, smoothing.data()));
    return Chunk(kFaces, out.data());
}

} // namespace

QByteArray Pebble3ds(const PebbleMesh &mesh, const QByteArray &objectName)
{
    // 65535 itself is allowed, because the check rejects only larger counts.
    if (mesh.vertices.size() > 0xFFFF || mesh.faces.size() > 0xFFFF)
        throw std::length_error("a 3DS mesh holds at most 65535 vertices and faces");
    const QByteArray triangleMesh = Chunk(
        kTriangleMesh,
        VertexList(kVertices, mesh, {&PebbleVertex::x, &PebbleVertex::y, &PebbleVertex::z})
            + VertexList(kTextureCoordinates, mesh, {&PebbleVertex::u, &PebbleVertex::v}) + Faces(mesh));
    // The name comes first and ends at the null byte, and the triangle-mesh chunk follows it
    // directly.
    QByteArray object = objectName;
    object.append('\0');
    object.append(triangleMesh);
    return Chunk(kMain, Chunk(kEditor, Chunk(kObject, object)));
}
