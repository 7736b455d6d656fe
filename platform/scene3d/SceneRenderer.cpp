/*
 * Each frame, render resets the GL state and loads the camera's projection and view. It then
 * enables the lights found anywhere in the tree and draws the nodes depth first. Each node is
 * drawn inside a pushed matrix and pushed attributes, so its transform and material reach its
 * children but not its siblings. ImmediateGL forwards build-list commands to OpenGL. GPU textures
 * are cached per material address, remade when the material's texture version changes, and kept
 * until release.
 */
#include "platform/scene3d/SceneRenderer.h"

#include "platform/scene3d/SceneCamera.h"
#include "platform/scene3d/SceneGL.h"
#include "platform/scene3d/SceneMaterials.h"
#include "platform/scene3d/SceneMesh.h"
#include "platform/scene3d/SceneNode.h"

#include <QOpenGLTexture>

#include <GL/gl.h>

namespace {

// Fixed-function OpenGL guarantees eight lights; lights beyond these are not used.
constexpr int kMaxLights = 8;

// The build-list commands as OpenGL calls.
class ImmediateGL : public SceneGL {
public:
    void begin(ScenePrimitive primitive) override { glBegin(modeOf(primitive)); }
    void end() override { glEnd(); }
    void normal(float x, float y, float z) override { glNormal3f(x, y, z); }
    void vertex(float x, float y, float z) override { glVertex3f(x, y, z); }
    void pushAllAttributes() override { glPushAttrib(GL_ALL_ATTRIB_BITS); }
    void popAttributes() override { glPopAttrib(); }
    void enableColourMaterial() override
    {
        glColorMaterial(GL_FRONT, GL_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
    }
    void frontDiffuse(const QVector4D &c) override
    {
        const GLfloat v[4] = {c.x(), c.y(), c.z(), c.w()};
        glMaterialfv(GL_FRONT, GL_DIFFUSE, v);
    }
    void colour(const QVector4D &c) override { glColor4f(c.x(), c.y(), c.z(), c.w()); }
    void mesh(const SceneMesh &mesh) override
    {
        if (mesh.empty())
            return;
        // All three client arrays are read through the one index list, so positions, normals and
        // uvs must be equally long. They are disabled afterwards so that later immediate calls do
        // not read them.
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(3, GL_FLOAT, sizeof(QVector3D), mesh.positions.data());
        glNormalPointer(GL_FLOAT, sizeof(QVector3D), mesh.normals.data());
        glTexCoordPointer(2, GL_FLOAT, sizeof(QVector2D), mesh.uvs.data());
        glDrawElements(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_INT, mesh.indices.data());
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
    }

private:
    static GLenum modeOf(ScenePrimitive primitive)
    {
        switch (primitive) {
        case ScenePrimitive::Lines: return GL_LINES;
        case ScenePrimitive::TriangleFan: return GL_TRIANGLE_FAN;
        case ScenePrimitive::TriangleStrip: return GL_TRIANGLE_STRIP;
        case ScenePrimitive::Quads: return GL_QUADS;
        }
        // Only reached by a value outside the enum.
        return GL_POINTS;
    }
};

void SetColour(GLenum face, GLenum which, const QVector4D &c)
{
    const GLfloat v[4] = {c.x(), c.y(), c.z(), c.w()};
    glMaterialfv(face, which, v);
}

void SetLight(GLenum light, GLenum which, const QVector4D &c)
{
    const GLfloat v[4] = {c.x(), c.y(), c.z(), c.w()};
    glLightfv(light, which, v);
}

QOpenGLTexture::Filter FilterOf(SceneMinFilter filter)
{
    switch (filter) {
    case SceneMinFilter::Linear: return QOpenGLTexture::Linear;
    case SceneMinFilter::LinearMipmapNearest: return QOpenGLTexture::LinearMipMapNearest;
    case SceneMinFilter::LinearMipmapLinear: return QOpenGLTexture::LinearMipMapLinear;
    }
    return QOpenGLTexture::Linear;
}

} // namespace

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::render(SceneNode &root, const SceneCamera &camera, const SceneMaterialLibrary &materials, int width,
                           int height, float horizontalFieldOfView)
{
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_CULL_FACE);
    // Colour material stays off so that material colours, not glColor, set the diffuse colour
    // until a build list enables it.
    glDisable(GL_COLOR_MATERIAL);

    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(camera.projectionMatrix(width, height, horizontalFieldOfView).constData());
    glMatrixMode(GL_MODELVIEW);
    // The view is loaded before setUpLights, so GL_POSITION is transformed by the view alone and
    // the lights stay fixed in the world.
    glLoadMatrixf(camera.viewMatrix().constData());

    // Lights from the previous frame are switched off and numbering starts again at GL_LIGHT0.
    lightCount_ = 0;
    for (int i = 0; i < kMaxLights; ++i)
        glDisable(GL_LIGHT0 + i);
    setUpLights(root);
    drawNode(root, materials);
}

void SceneRenderer::setUpLights(SceneNode &node)
{
    // The first eight visible lights in depth-first order are used. The children of a hidden light
    // are still searched.
    if (auto *light = dynamic_cast<SceneLight *>(&node); light && light->visible && lightCount_ < kMaxLights) {
        const GLenum id = GL_LIGHT0 + lightCount_++;
        // An omni light is a point (w 1) at its world position. A parallel light is a direction (w
        // 0) taken from towardsLight as it stands, not turned by the node's rotation.
        const QVector3D p = light->kind == SceneLight::Kind::Omni ? light->absolutePosition() : light->towardsLight;
        const GLfloat position[4] = {p.x(), p.y(), p.z(), light->kind == SceneLight::Kind::Omni ? 1.0f : 0.0f};
        glLightfv(id, GL_POSITION, position);
        SetLight(id, GL_AMBIENT, light->ambient);
        SetLight(id, GL_DIFFUSE, light->diffuse);
        SetLight(id, GL_SPECULAR, light->specular);
        // Only constant attenuation is set, so distance does not dim a light.
        glLightf(id, GL_CONSTANT_ATTENUATION, light->constantAttenuation);
        glLightf(id, GL_LINEAR_ATTENUATION, 0);
        glLightf(id, GL_QUADRATIC_ATTENUATION, 0);
        glEnable(id);
    }
    for (int i = 0; i < node.childCount(); ++i)
        setUpLights(*node.child(i));
}

void SceneRenderer::drawNode(SceneNode &node, const SceneMaterialLibrary &materials)
{
    // A hidden node hides its whole subtree, because its children are drawn inside it.
    if (!node.visible)
        return;
    glPushMatrix();
    // The local matrix is multiplied onto the parent's, so the current matrix becomes view *
    // world.
    glMultMatrixf(node.localMatrix().constData());
    // Material, texture and enable state return to the parent's when the subtree is done.
    glPushAttrib(GL_LIGHTING_BIT | GL_TEXTURE_BIT | GL_ENABLE_BIT);
    // A library index in range wins. An index out of range falls to the node's own material. With
    // neither, the parent's state stays current.
    if (node.libraryMaterial >= 0 && node.libraryMaterial < materials.count())
        applyMaterial(materials.at(node.libraryMaterial));
    else if (node.hasOwnMaterial)
        applyMaterial(node.ownMaterial);
    ImmediateGL gl;
    node.buildList(gl);
    if (node.showAxes)
        drawAxes(node.axesLength());
    for (int i = 0; i < node.childCount(); ++i)
        drawNode(*node.child(i), materials);
    glPopAttrib();
    glPopMatrix();
}

void SceneRenderer::applyMaterial(const SceneMaterial &material)
{
    SetColour(GL_FRONT_AND_BACK, GL_AMBIENT, material.ambient);
    SetColour(GL_FRONT_AND_BACK, GL_DIFFUSE, material.diffuse);
    SetColour(GL_FRONT_AND_BACK, GL_EMISSION, material.emission);
    // Specular is black, so the lights' specular colour has no effect.
    SetColour(GL_FRONT_AND_BACK, GL_SPECULAR, QVector4D(0, 0, 0, 1));
    if (!material.textureEnabled || material.texture().isNull()) {
        // Texturing is switched off explicitly, otherwise a textured parent's texture would carry
        // over.
        glDisable(GL_TEXTURE_2D);
        return;
    }
    // Keyed by address; the library's deque keeps addresses fixed. operator[] makes an empty entry
    // on first use.
    Texture &t = textures_[&material];
    if (!t.texture || t.version != material.textureVersion()) {
        // Mipmaps are generated on upload, as the mipmap minification filters need them.
        t.texture = std::make_unique<QOpenGLTexture>(material.texture(), QOpenGLTexture::GenerateMipMaps);
        t.texture->setMinificationFilter(FilterOf(material.minFilter));
        t.texture->setMagnificationFilter(QOpenGLTexture::Linear);
        t.texture->setWrapMode(QOpenGLTexture::Repeat);
        t.version = material.textureVersion();
    }
    glEnable(GL_TEXTURE_2D);
    t.texture->bind();
    // Modulate multiplies each texel by the lit colour; replace ignores lighting.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, material.modulate ? GL_MODULATE : GL_REPLACE);
}

void SceneRenderer::drawAxes(float length)
{
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    // Lighting and texturing are off, so the x, y and z lines show plain red, green and blue.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glLineWidth(2);
    glBegin(GL_LINES);
    glColor3f(1, 0, 0);
    glVertex3f(-length, 0, 0);
    glVertex3f(length, 0, 0);
    glColor3f(0, 1, 0);
    glVertex3f(0, -length, 0);
    glVertex3f(0, length, 0);
    glColor3f(0, 0, 1);
    glVertex3f(0, 0, -length);
    glVertex3f(0, 0, length);
    glEnd();
    glPopAttrib();
}

void SceneRenderer::release()
{
    // Destroying each QOpenGLTexture frees its GPU object, which needs the context current.
    textures_.clear();
}
