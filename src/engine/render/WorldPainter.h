#pragma once

#include <list>

#include "engine/render/DrawList.h"

namespace Engine {

/// Turns a draw list into pixels: the shadow map, then meshes and sprites with multisampled edges.
class WorldPainter {
public:
    /// Textures are read from their top row, while a window's first row is its bottom one.
    enum class FirstRow { Top, Bottom };

    WorldPainter();
    ~WorldPainter();

    /// Replaces the whole of a framebuffer that has the list's size, and leaves it bound.
    void Paint(DrawList& list, Colour background, unsigned framebuffer, FirstRow firstRow);
    /// Puts the window's last painting of that size into a framebuffer again, and leaves it bound. False if there is
    /// none.
    bool ShowAgain(glm::ivec2 pixels, unsigned framebuffer);

private:
    struct Workspace;

    Workspace& WorkspaceFor(const DrawList& list, bool isScreen);
    void PaintShadows(const DrawList& list, Workspace& workspace);
    void PaintMeshes(DrawList& list, const Mat4& toClip, bool isFlipped);
    void PaintQuads(DrawList& list, const Mat4& toClip);

    Gl::Program shadowProgram, meshProgram, batchProgram, quadProgram;
    Gl::Triangles batch, quads;
    /// The most recently used comes first.
    std::list<Workspace> workspaces;
};

} // namespace Engine
