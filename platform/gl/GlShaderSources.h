/*
 * Holds the GLSL for the device's four programs. Three of them share one vertex stage, which
 * poses, places and tints a vertex; their fragment stages then light it, ink it as a rim or fade
 * it as a disc. The interface has its own pair, working in pixels. Attribute locations and uniform
 * names tie these strings to GlRenderDevice, and the C++ compiler checks neither: a uniform
 * renamed on one side only gets location -1, and its writes are silently dropped.
 */
#pragma once

// Shader bodies without the version line (GlProgram adds it). They use only what
// GLSL 3.30 core and GLSL ES 3.00 share: explicit attribute locations, in/out, texture().
namespace wg::GlShaderSources {

// A pose amount of 0 skips Pose. At walk phase 0.25 swing is 1, so parts 3 and 4 pitch -25 and 25
// degrees and parts 5 and 6 pitch 30 and -30. A flinch replaces the walk: at age 0.15 flinch and k
// are both 1, walk is 0, and with pose amount 1 part 1 shrinks to 0.88 in height. Clip space is 2
// units wide, so a 2 pixel rim on a 1000 pixel viewport moves x by 0.004; multiplying by w cancels
// the later perspective divide.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmissive;
// Merged models: the vertex's own colour and tint share, its part's pivot and rig part.
// Plain meshes leave them at white, fully tinted, and the root.
layout(location = 9) in vec4 aPaint;
layout(location = 10) in vec4 aRig;
// walk phase, pose amount, flinch age, unused (InstancePose).
layout(location = 11) in vec4 iPose;
uniform mat4 uViewProjection;
// The rim pass: pixels to push each vertex out along its normal on screen (0: none),
// and the drawable's size in pixels.
uniform float uOutline;
uniform vec2 uViewport;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vEmissive;

const float kTau = 6.2831853;
const float kDegree = 0.01745329;
const float kFlinchLength = 0.3;
const float kFlinchBlendIn = 0.05;
const float kFlinchBlendOut = 0.1;

mat3 RotateX(float a) {
    float c = cos(a), s = sin(a);
    return mat3(1.0, 0.0, 0.0, 0.0, c, s, 0.0, -s, c);
}
mat3 RotateZ(float a) {
    float c = cos(a), s = sin(a);
    return mat3(c, s, 0.0, -s, c, 0.0, 0.0, 0.0, 1.0);
}

// The walk and the flinch of a primitive-built creature, as offsets from its built
// pose: each limb turns about its own pivot, then the whole model sways and bobs.
void Pose(inout vec3 p, inout vec3 n) {
    float swing = sin(iPose.x * kTau);
    float age = iPose.z;
    float flinch = clamp(age / kFlinchBlendIn, 0.0, 1.0) *
                   (1.0 - clamp((age - kFlinchLength) / kFlinchBlendOut, 0.0, 1.0));
    float k = sin(clamp(age / kFlinchLength, 0.0, 1.0) * 3.1415927);
    float walk = (1.0 - flinch) * iPose.y;
    float hit = flinch * k * iPose.y;

    int part = int(aRig.w + 0.5);
    float pitch = 0.0;
    vec3 squash = vec3(1.0);
    if (part == 1) {
        pitch = 5.0 * walk;
        squash = vec3(1.0 + 0.12 * hit, 1.0 - 0.12 * hit, 1.0 + 0.12 * hit);
    } else if (part == 3 || part == 4) {
        pitch = (part == 3 ? -25.0 : 25.0) * swing * walk;
    } else if (part == 5 || part == 6) {
        pitch = (part == 5 ? 30.0 : -30.0) * swing * walk;
    }
    mat3 limb = RotateX(pitch * kDegree);
    p = aRig.xyz + limb * ((p - aRig.xyz) * squash);
    n = limb * (n / squash);

    mat3 root = RotateX(-15.0 * hit * kDegree) * RotateZ(3.0 * swing * walk * kDegree);
    p = root * p + vec3(0.0, 0.06 * abs(cos(iPose.x * kTau)) * walk, -0.15 * hit);
    n = root * n;
}

void main() {
    vec3 position = aPosition;
    vec3 normal = aNormal;
    if (iPose.y > 0.0) Pose(position, normal);
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(position, 1.0);
    // For rotation x scale matrices, M * S^-2 n equals the inverse transpose times n.
    vec3 s2 = vec3(dot(iModel0.xyz, iModel0.xyz), dot(iModel1.xyz, iModel1.xyz), dot(iModel2.xyz, iModel2.xyz));
    vNormal = mat3(model) * (normal / max(s2, vec3(1e-8)));
    vWorld = world.xyz;
    vUv = aUv;
    vColor = vec4(aPaint.rgb * mix(vec3(1.0), iColor.rgb, aPaint.a), iColor.a);
    vEmissive = iEmissive;
    gl_Position = uViewProjection * world;
    if (uOutline > 0.0) {
        vec2 across = (uViewProjection * vec4(vNormal, 0.0)).xy;
        float len = length(across);
        if (len > 1e-6) gl_Position.xy += across / len * (2.0 * uOutline / uViewport) * gl_Position.w;
    }
}
)";

// vEmissive.w picks the mode: 0 is lit, 1 shows the plain base colour, and above 1.5 the surface
// is ground, whose emissive rgb is the second patch colour and not a glow. Light wraps past the
// edge: a face at right angles to it still gets 0.35 / 1.35, about 0.26, and reaches 0 at a dot of
// -0.35. With fog from 50 to 150, a point 100 away has fog 0.5 and takes 0.425 of the fog colour;
// the cap of 0.85 leaves far things a trace of their own.
inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vEmissive;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

// Hash and value noise of a point of the ground (no texture needed, any GLSL 3).
float Hash(vec2 p) {
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x),
               u.y);
}
// Soft patches of the second colour a few metres across, and a fine grain over both.
vec3 GroundColor(vec2 at, vec3 base, vec3 spot) {
    float n = Noise(at * 0.11) * 0.65 + Noise(at * 0.37 + 17.0) * 0.35;
    vec3 color = mix(base, spot, smoothstep(0.42, 0.68, n));
    float grain = Noise(at * 2.3) - 0.5;
    return color * (1.0 + grain * 0.07);
}

void main() {
    vec3 base = vColor.rgb;
    float unlit = vEmissive.w;
    vec3 glow = vEmissive.rgb;
    if (vEmissive.w > 1.5) {
        base = GroundColor(vWorld.xz, vColor.rgb, vEmissive.rgb);
        unlit = 0.0;
        glow = vec3(0.0);
    }
    vec3 n = normalize(vNormal);
    vec3 toLight = -normalize(uLightDirection);
    // Wrapped diffuse with a soft two-tone step reads well on small screens.
    float wrap = clamp((dot(n, toLight) + 0.35) / 1.35, 0.0, 1.0);
    float tone = smoothstep(0.25, 0.6, wrap) * 0.65 + wrap * 0.35;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.22;
    vec3 lit = base * (ambient * 0.75 + uLightColor * tone * 0.8) + vec3(rim);
    vec3 color = mix(lit, base, unlit) + glow;
    float fog = clamp((length(uCameraPosition - vWorld) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog * 0.85), vColor.a);
}
)";

// The rim of an outlined unit: a darker shade of its own colour, fogged like the rest.
inline constexpr const char* kRimFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vEmissive;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec3 ink = vColor.rgb * 0.22 + vec3(0.02, 0.02, 0.05);
    float fog = clamp((length(uCameraPosition - vWorld) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(ink, uFogColor, fog * 0.85), 1.0);
}
)";

// Blob shadows and particles: a soft disc over the mesh's uv square.
inline constexpr const char* kSpriteFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vEmissive;
uniform float uInnerRadius;
out vec4 fragColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float a = vColor.a * (1.0 - smoothstep(uInnerRadius, 1.0, r));
    if (a <= 0.002) discard;
    fragColor = vec4(vColor.rgb + vEmissive.rgb, a);
}
)";

// Positions are pixels from the top left with y down, while clip space has y up, hence the flipped
// sign. On a 1080 x 1920 screen the point (540, 480) lands at x 0, y 0.5. The size must be set
// before drawing, as both axes divide by it.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = vec4(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0, 0.0, 1.0);
}
)";

// vShape.w picks the mode: below 0.5 a tinted image, below 1.5 a rounded box, otherwise a shape
// from a distance field in the atlas alpha. For the box, xy is the half size and z the corner
// radius: with 50 x 20 and radius 8, the point (50, 0) gives q = (8, -12) and d = 0, so the edge
// gets half alpha. In the last mode z lowers the threshold, 0.1 moving it from 0.5 to 0.4, which
// thickens the shape.
inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    vec4 color = vColor;
    if (vShape.w < 0.5) {
        color *= texture(uAtlas, vUv);
    } else if (vShape.w < 1.5) {
        vec2 q = abs(vLocal) - vShape.xy + vec2(vShape.z);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
        color.a *= clamp(0.5 - d, 0.0, 1.0);
    } else {
        float dist = texture(uAtlas, vUv).a;
        float w = max(fwidth(dist) * 0.75, 0.01);
        float edge = 0.5 - vShape.z;
        color.a *= smoothstep(edge - w, edge + w, dist);
    }
    if (color.a <= 0.001) discard;
    fragColor = color;
}
)";

}  // namespace wg::GlShaderSources
