#pragma once
// Shader: one linked GL program built from a vertex and a fragment body. The "#version" line
// is chosen for the live context (GLSL 3.30 core or GLSL ES 3.00), so the bodies must keep to
// what both dialects accept.

#include <cstdint>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

namespace engine {

class Shader {
public:
    Shader() = default;
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Compiles and links for the live context. False with error() holding the driver's log.
    bool Build(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody);
    // Same, with an explicit dialect (tests compile both on one context).
    bool Build(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody,
               bool gles);
    bool valid() const { return program_ != 0; }
    const std::string& error() const { return error_; }
    const std::string& name() const { return name_; }

    void Use() const;
    // -1 when the program has no such active uniform (the value is then ignored, as in GL).
    int Location(const char* uniform);
    void Set(int location, float v) const;
    void Set(int location, int v) const;
    void Set(int location, const glm::vec2& v) const;
    void Set(int location, const glm::vec3& v) const;
    void Set(int location, const glm::vec4& v) const;
    void Set(int location, const glm::mat3& v) const;
    void Set(int location, const glm::mat4& v) const;
    // A uniform array of `count` elements.
    void Set(int location, const glm::vec4* v, int count) const;

private:
    unsigned Compile(unsigned stage, const std::string& source);
    void Release();
    std::string name_;
    std::string error_;
    unsigned program_ = 0;
    std::uint32_t epoch_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
