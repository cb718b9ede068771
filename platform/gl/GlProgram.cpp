/*
 * Builds a GL program from two shader bodies and owns it until destruction. Build puts the version
 * header before each body, compiles both, then links. A failure at any step frees what that call
 * made, returns false and, when error is not null, stores the driver's log there.
 */
#include "platform/gl/GlProgram.h"

#include <vector>

namespace wg {

namespace {

GLuint Compile(GLenum type, const std::string& source, std::string* error) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length counts the terminator and is 0 without a log. One zeroed char at
        // least keeps data() a valid, empty string.
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        if (error)
            *error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (_program) glDeleteProgram(_program);
}

bool GlProgram::Build(std::string_view vertexBody, std::string_view fragmentBody, bool gles,
                      std::string* error) {
    // GLSL wants #version before anything else, and GLES fragment shaders have no default float
    // precision.
    const std::string header = gles
                                   ? "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n"
                                   : "#version 330 core\n";
    GLuint vs = Compile(GL_VERTEX_SHADER, header + std::string(vertexBody), error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + std::string(fragmentBody), error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // Attached shaders are only marked here; GL frees them once the program goes, so no ids need
    // keeping.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetProgramInfoLog(_program, length, nullptr, log.data());
        if (error) *error = std::string("link: ") + log.data();
        glDeleteProgram(_program);
        _program = 0;
        return false;
    }
    return true;
}

}  // namespace wg
