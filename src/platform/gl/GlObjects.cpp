/*
 * Wraps shader programs and streamed triangles of OpenGL ES 3. A `GlProgram` compiles and links in
 * its constructor, and has to be in use before its uniforms are set. A `GlStream` records its
 * vertex layout once, after which `Fill` replaces the contents and `Draw` reads a stretch of them.
 * The context must be current from construction to destruction.
 */
#include "platform/gl/GlObjects.h"

#include "engine/core/Error.h"

#include <GLES3/gl3.h>

#include <array>

namespace tuskhold {
namespace {

// A failed compilation is not noticed here, but it makes the linking fail, which the constructor
// checks. Deleting an attached shader only marks it, and it goes when the program does.
void Attach(GLuint program, GLenum stage, const char* source) {
    // GLSL wants the version line before all else, so it is put in front here.
    const std::array lines{"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, lines.size(), lines.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// GL takes an offset into a buffer in the guise of a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 256> complaint{};
        glGetProgramInfoLog(name, complaint.size(), nullptr, complaint.data());
        // The destructor does not run when a constructor throws, so the program is freed by hand.
        glDeleteProgram(name);
        const std::string_view text = complaint.data();
        // Keeps the first line of the log, or the whole of it when there is no line break.
        throw Error("the graphics driver rejects a shader: {}", text.substr(0, text.find('\n')));
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(name);
}

void GlProgram::Use() const {
    glUseProgram(name);
}

void GlProgram::Set(const char* uniform, const Vec2& value) const {
    glUniform2f(glGetUniformLocation(name, uniform), value.x, value.y);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    // The matrix goes over as sixteen floats in a row, column by column, so it needs no
    // transposing.
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0].x);
}

GlStream::GlStream(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : layout(glGenVertexArrays, glDeleteVertexArrays), vertexBuffer(glGenBuffers, glDeleteBuffers),
      indexBuffer(glGenBuffers, glDeleteBuffers) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    // Locations follow the order of the list from 0, and must match those written in the vertex
    // shader.
    for (const auto& [count, offset, isBytes] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, isBytes ? GL_TRUE : GL_FALSE,
                              static_cast<GLsizei>(vertexSize), BufferOffset(offset));
    }
}

void GlStream::Fill(std::span<const std::byte> vertices, std::span<const std::byte> indices) const {
    glBindVertexArray(layout);
    // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so only the
    // vertex buffer is bound again.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices), indices.data(), GL_STREAM_DRAW);
}

void GlStream::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(layout);
    // The offset is in bytes: starting at index 6 means 6 * 4 = 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(GLuint)));
}

} // namespace tuskhold
