#pragma once

#include "engine/core/Math.h"

#include <initializer_list>
#include <span>
#include <utility>

namespace tuskhold {

/// Owns the name of one GL object.
class GlName {
public:
    using Make = void (*)(int count, unsigned* names);
    using Free = void (*)(int count, const unsigned* names);

    GlName(Make make, Free release) : free(release) { make(1, &name); }
    ~GlName() { free(1, &name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator unsigned() const { return name; }

private:
    unsigned name = 0;
    Free free;
};

/// A linked pair of shaders.
class GlProgram {
public:
    /// The sources come without their version line. Throws an `Error` with the compiler's complaint.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;

    // Of the program in use.
    void Set(const char* uniform, const Vec2& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    unsigned name;
};

/// Indexed triangles that are sent anew for each frame.
class GlStream {
public:
    /// One input of the vertex shader: floats, or else bytes that stand for 0 to 1.
    struct Attribute {
        int count = 0;
        std::size_t offset = 0;
        bool isBytes = false;
    };

    GlStream(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    void Fill(std::span<const std::byte> vertices, std::span<const std::byte> indices) const;
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    GlName layout;
    GlName vertexBuffer;
    GlName indexBuffer;
};

} // namespace tuskhold
