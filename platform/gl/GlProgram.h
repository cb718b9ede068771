#pragma once

#include <string>
#include <string_view>

#include "platform/gl/GlApi.h"

namespace wg {

// A linked shader program. The sources are written once for both desktop GL 3.3 core and
// GLES 3.0; only the version line and default precision differ.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    bool Build(std::string_view vertexBody, std::string_view fragmentBody, bool gles, std::string* error);
    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }
    GLuint Id() const { return _program; }

private:
    GLuint _program = 0;
};

}  // namespace wg
