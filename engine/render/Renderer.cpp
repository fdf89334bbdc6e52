/*
 * Draws a world's cameras into the window or into their render textures, with sun shadows, local
 * lights and a sky. Render records the frame's pose corrections, orders the cameras, draws the
 * shadow map and then runs RenderCamera for each one. RenderCamera culls meshes into an opaque and
 * a blended list, draws opaque, sky and blended in that order, and puts the window back as target.
 * A camera drawn outside Render takes the same path and refreshes stale corrections itself. The
 * lists, shadow data and current program are members reused from pass to pass, so passes must not
 * overlap.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/render/PoseInterpolator.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine {
namespace {
// The renderer created last. Each constructor saves the value it replaces and the destructor puts
// it back, so nested renderers have to go in reverse order of creation.
Renderer* g_current = nullptr;

// Built on first use and kept for the whole run, so a pointer to it, such as the one in
// Environment, stays valid.
const RenderSettings& DefaultSettings() {
    static const RenderSettings defaults;
    return defaults;
}

glm::vec3 Rgb(const glm::vec4& c) {
    return glm::vec3(c);
}

// The six planes of a view volume (OpenGL clip space), pointing inwards.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // glm indexes columns first, so each of these gathers one row. In clip space a point is inside
    // when -w <= x <= w, and likewise for y and z; moving everything to one side gives the sums
    // and differences of rows below.
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    std::array<glm::vec4, 6> p = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // With a normal of length one, dot(normal, point) + w is a distance in world units, which
    // SphereVisible can compare with a radius.
    for (auto& plane : p) plane /= glm::length(glm::vec3(plane));
    return p;
}

// Rejects a sphere only when it lies wholly behind one plane, so one near a corner may pass though
// it is out of sight. With radius 2, a centre 1.5 behind a plane passes and one 2.5 behind it
// fails.
bool SphereVisible(const std::array<glm::vec4, 6>& planes, const glm::vec3& c, float r) {
    for (const auto& p : planes)
        if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
    return true;
}

// The lists of enabled components are reached through static calls, not through a world, so the
// loops over them filter with this.
bool InWorld(const Component& c, const World& w) {
    return &c.gameObject().world() == &w;
}

// The texture unit of the shadow map (the material's texture is on 0).
constexpr int kShadowUnit = 1;

// A flat mesh lying on the ground (a road, a marking, the grass) casts no shadow worth drawing.
bool FlatOnGround(const Mesh& mesh, const glm::mat4& model) {
    const glm::vec3 lo = glm::vec3(model * glm::vec4(mesh.boundsMin(), 1.0f));
    const glm::vec3 hi = glm::vec3(model * glm::vec4(mesh.boundsMax(), 1.0f));
    // A marking 0.02 thick at height 0.1 counts as flat; an awning just as thin at height 3 does
    // not, and still casts.
    return std::abs(hi.y - lo.y) < 0.05f && std::max(hi.y, lo.y) < 0.4f;
}

// The patch drawn under cars and trees stands in for their shadow; with a shadow map it goes.
bool IsShadowPatch(const Mesh& mesh) {
    return mesh.name == "shadow";
}
}  // namespace

Renderer* Renderer::Current() {
    return g_current;
}

// ok_ turns true only on the last line, so an early return leaves a renderer that is registered as
// current but draws nothing, with the reason in error_.
Renderer::Renderer(Window& window, World& world) : window_(window), world_(world) {
    previous_ = g_current;
    g_current = this;
    if (!window.isOpen() || !GpuContext::Alive()) {
        error_ = "the renderer needs an open window";
        return;
    }
    for (int v = 0; v < static_cast<int>(standard_.size()); ++v)
        if (!BuildStandard(v)) return;
    // Both skies share one fragment source and differ by the define put in front of it. They are
    // still two programs, so each needs its own set of uniform locations.
    const auto buildSky = [this](Shader& sky, SkyUniforms& u, const std::string& defines) {
        if (!sky.Build("sky", BuiltinShaders::SkyVertex(), defines + BuiltinShaders::SkyFragment())) {
            error_ = sky.error();
            Log::Error("{}", error_);
            return false;
        }
        u.inverseViewProjection = sky.Location("uInverseViewProjection");
        u.eyePosition = sky.Location("uEyePosition");
        u.top = sky.Location("uSkyTop");
        u.horizon = sky.Location("uSkyHorizon");
        u.ground = sky.Location("uSkyGround");
        u.sunDirection = sky.Location("uSunDirection");
        u.sunColor = sky.Location("uSunColor");
        u.params = sky.Location("uSkyParams");
        u.cloudColor = sky.Location("uCloudColor");
        return true;
    };
    if (!buildSky(sky_, s_, "") || !buildSky(starrySky_, starryS_, "#define USE_STARS\n")) return;
    if (!shadow_.Build("shadow", BuiltinShaders::ShadowVertex(), BuiltinShaders::ShadowFragment())) {
        // Shadows are a nicety: draw without them.
        Log::Error("{}; the sun casts no shadows", shadow_.error());
    } else {
        sh_.model = shadow_.Location("uModel");
        sh_.lightViewProjection = shadow_.Location("uLightViewProjection");
    }
    // Core-profile GL does not draw without a vertex array bound, so the sky, which has no vertex
    // data, binds this empty one.
    glGenVertexArrays(1, &emptyVao_);
    ok_ = true;
}

// The variant is a set of flag bits and at the same time the index into standard_; DrawItems
// combines the same flags to find the program again. The defines go in front of both stages, so
// vertex and fragment shader agree on what passes between them.
bool Renderer::BuildStandard(int variant) {
    std::string defines;
    if (variant & kShadowVariant) defines += "#define USE_SHADOWS\n";
    if (variant & kLightsVariant) defines += "#define USE_LIGHTS\n";
    StandardProgram& p = standard_[static_cast<std::size_t>(variant)];
    Shader& sh = p.shader;
    if (!sh.Build("standard", defines + BuiltinShaders::StandardVertex(), defines + BuiltinShaders::StandardFragment())) {
        error_ = sh.error();
        Log::Error("{}", error_);
        return false;
    }
    // A location means something only in the program it was asked from, so these are kept per
    // variant.
    auto& u = p.u;
    u.model = sh.Location("uModel");
    u.normalMatrix = sh.Location("uNormalMatrix");
    u.viewProjection = sh.Location("uViewProjection");
    u.baseColor = sh.Location("uBaseColor");
    u.emission = sh.Location("uEmission");
    u.smoothness = sh.Location("uSmoothness");
    u.mainTexture = sh.Location("uMainTexture");
    u.textureScaleOffset = sh.Location("uTextureScaleOffset");
    u.lightDirection = sh.Location("uLightDirection");
    u.lightColor = sh.Location("uLightColor");
    u.ambientSky = sh.Location("uAmbientSky");
    u.ambientGround = sh.Location("uAmbientGround");
    u.cameraPosition = sh.Location("uCameraPosition");
    u.fogColor = sh.Location("uFogColor");
    u.fogParams = sh.Location("uFogParams");
    u.lightCount = sh.Location("uLightCount");
    u.lightPositionRange = sh.Location("uLightPositionRange");
    u.lightColorCone = sh.Location("uLightColorCone");
    u.lightDirectionCone = sh.Location("uLightDirectionCone");
    u.shadowMatrix = sh.Location("uShadowMatrix");
    u.shadowNormalOffset = sh.Location("uShadowNormalOffset");
    u.shadowMap = sh.Location("uShadowMap");
    u.shadowParams = sh.Location("uShadowParams");
    return true;
}

Renderer::~Renderer() {
    // A dead context took its objects with it, and without one no GL call may be made.
    if (emptyVao_ && GpuContext::Alive()) glDeleteVertexArrays(1, &emptyVao_);
    // If a newer renderer has taken over since, the global is left to it.
    if (g_current == this) g_current = previous_;
}

// Has the interpolators with autoRecord store their present pose; PrepareFrame later asks them for
// a pose blended by alpha. The others are not recorded here.
void Renderer::FixedStep(float /*dt*/) {
    for (PoseInterpolator* p : PoseInterpolator::enabledInterpolators().items())
        if (p->autoRecord && InWorld(*p, world_)) p->RecordTransform();
}

// Stamps the corrections with the frame number, by which RenderCamera tells whether they are
// current. The map is keyed by Transform address and refilled from empty, so no entry of a removed
// object is carried into the next frame.
void Renderer::PrepareFrame(float alpha) {
    alpha_ = alpha;
    preparedFrame_ = world_.frameCount();
    corrections_.clear();
    for (PoseInterpolator* p : PoseInterpolator::enabledInterpolators().items()) {
        if (!InWorld(*p, world_) || !p->isActiveAndEnabled()) continue;
        glm::vec3 pos;
        glm::quat rot;
        p->PoseAt(alpha, pos, rot);
        const Transform& t = p->transform();
        // Rigid correction taking the object from where physics left it to where it is drawn.
        const glm::mat4 drawn = glm::translate(glm::mat4(1.0f), pos) * glm::mat4_cast(rot);
        const glm::mat4 actual = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
        // An object that physics left at x = 10 and that is drawn at x = 9.5, with the same
        // rotation, gets a shift of -0.5. Scale is in neither matrix, so it stays with
        // localToWorldMatrix alone.
        corrections_[&t] = drawn * glm::inverse(actual);
    }
}

// Walks up the parents, starting at the transform itself, and takes the first correction found.
// Corrections work in world space, so one entry serves a whole subtree; a further one higher up is
// not added. The pointer leads into corrections_ and holds until the next PrepareFrame, and null
// means the plain pose is the drawn one.
const glm::mat4* Renderer::CorrectionFor(const Transform& t) const {
    if (corrections_.empty()) return nullptr;
    for (const Transform* p = &t; p; p = p->parent()) {
        auto it = corrections_.find(p);
        if (it != corrections_.end()) return &it->second;
    }
    return nullptr;
}

glm::mat4 Renderer::RenderMatrix(const Transform& t) const {
    const glm::mat4 m = t.localToWorldMatrix();
    const glm::mat4* c = CorrectionFor(t);
    // The correction acts on world positions, so it multiplies from the left, after local to
    // world.
    return c ? *c * m : m;
}

void Renderer::Render(float alpha) {
    // Counters start over here, so a camera drawn on demand between two frames adds to the totals
    // of the earlier one.
    stats_ = {};
    if (!ok_) return;
    PrepareFrame(alpha);
    cameras_.clear();
    for (Camera* c : Camera::enabledCameras().items())
        if (!c->renderOnDemand && c->isActiveAndEnabled() && !c->IsBeingDestroyed() && InWorld(*c, world_))
            cameras_.push_back(c);
    // Cameras that fill textures first (the screen may show them), then by depth.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        // The sort is stable: cameras of equal depth keep their list order, so which one ends up
        // on top does not change from frame to frame by chance.
        const bool ta = a->targetTexture() != nullptr, tb = b->targetTexture() != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    // One shadow map a frame, fitted to the main camera (the last drawn to the screen that has a
    // perspective), shared by every camera: a mirror sees the car's surroundings, which it covers.
    shadowValid_ = false;
    if (shadowQuality_ != ShadowQuality::Off) {
        // A perspective camera on the screen replaces any earlier choice, while one with a target
        // texture is taken only if nothing was chosen yet. Texture cameras come first in the list,
        // so one stays chosen only when no perspective camera draws to the screen.
        const Camera* main = nullptr;
        for (const Camera* c : cameras_)
            if (!c->orthographic && (!main || !c->targetTexture())) main = c;
        if (main) shadowValid_ = RenderShadowMap(*main);
    }
    shadowFrame_ = world_.frameCount();
    bool screenDrawn = false;
    scaledScreenDrawn_ = false;
    // While this is set, RenderCamera leaves the scaled view alone, so several screen cameras
    // share the single copy made after the loop.
    inRender_ = true;
    for (Camera* c : cameras_)
        if (RenderCamera(*c) && !c->targetTexture()) screenDrawn = true;
    inRender_ = false;
    PresentScaledScreen();
    if (!screenDrawn) {
        // Nothing looks at the scene: show the sky colour rather than stale pixels.
        const RenderSettings* rs = RenderSettings::active();
        const glm::vec4 sky = (rs ? *rs : DefaultSettings()).skyHorizonColor;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const glm::ivec2 size = window_.drawableSize();
        glViewport(0, 0, size.x, size.y);
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // One error is read each frame and only the first is ever logged, so a fault that repeats does
    // not flood the log.
    if (const GLenum e = glGetError(); e != GL_NO_ERROR && !reportedGlError_) {
        Log::Error("OpenGL reported error 0x{:x} while drawing the frame", e);
        reportedGlError_ = true;
    }
}

// Keeps the scale within 0.25 to 1, so 0.1 becomes 0.25 and 3 becomes 1; NaN and infinity give 1.
// At full size the intermediate target is freed, as BindScreenTarget then draws straight to the
// window.
void Renderer::SetRenderScale(float scale) {
    renderScale_ = std::isfinite(scale) ? std::clamp(scale, 0.25f, 1.0f) : 1.0f;
    if (renderScale_ >= 1.0f) scaledScreen_.reset();
}

// A software rasteriser pays for each pixel on the CPU; half the width and half the height leave a
// quarter of them.
float Renderer::DefaultRenderScale(const Window& window) { return window.softwareRenderer() ? 0.5f : 1.0f; }

// Binds the window or the scaled target and reports the size of whichever it was. The caller has
// to work out its viewport from that size, not from the window's.
bool Renderer::BindScreenTarget(glm::ivec2& size) {
    const glm::ivec2 screen = window_.drawableSize();
    // A scaled view is copied up with a blit, which a multisampled window cannot take.
    if (renderScale_ >= 1.0f || window_.msaaSamples() > 0 || screen.x <= 0 || screen.y <= 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        size = screen;
        return true;
    }
    // Adding a half before the cut to integers rounds to nearest: a width of 1367 at scale 0.5
    // becomes 683.5 + 0.5, so 684. The lower bound keeps a tiny window from giving a side of zero.
    const glm::ivec2 scaled = glm::max(glm::ivec2(glm::vec2(screen) * renderScale_ + 0.5f), glm::ivec2(1));
    if (!scaledScreen_) scaledScreen_ = std::make_unique<RenderTexture>(scaled.x, scaled.y);
    if (scaledScreen_->width() != scaled.x || scaledScreen_->height() != scaled.y) scaledScreen_->Resize(scaled.x, scaled.y);
    if (!scaledScreen_->BindAsTarget()) {
        // The driver refused the target (logged by it): draw at full size from now on.
        SetRenderScale(1.0f);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        size = screen;
        return true;
    }
    scaledScreenDrawn_ = true;
    size = scaled;
    return true;
}

void Renderer::PresentScaledScreen() {
    if (!scaledScreenDrawn_ || !scaledScreen_ || !scaledScreen_->BindAsTarget()) return;
    const glm::ivec2 screen = window_.drawableSize();
    // BindAsTarget bound the scaled view for both reading and drawing. Only the drawing half moves
    // to the window here, which leaves the view as the source of the blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, scaledScreen_->width(), scaledScreen_->height(), 0, 0, screen.x, screen.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    scaledScreenDrawn_ = false;
}

// Returns false when nothing was drawn: a foreign world, no context, a refused target or an empty
// rectangle. A direct call uses the shadow map of the last Render, as only Render draws one.
bool Renderer::RenderCamera(Camera& camera) {
    if (!ok_ || !GpuContext::Alive() || !InWorld(camera, world_)) return false;
    // The alpha passed below is the time since the last fixed step as a share of one step: 0.005
    // seconds into a step of 0.02 gives 0.25.
    if (preparedFrame_ != world_.frameCount()) {
        // Called outside the render step (a mirror refreshed from a script): blend as this
        // frame will be drawn.
        PrepareFrame(static_cast<float>((world_.time() - world_.fixedTime()) / world_.fixedDeltaTime()));
    }

    // Target and viewport.
    glm::ivec2 targetSize;
    if (const auto& rt = camera.targetTexture()) {
        if (!rt->BindAsTarget()) return false;
        targetSize = {rt->width(), rt->height()};
    } else if (!BindScreenTarget(targetSize)) {
        return false;
    }
    // The rectangle holds x, y, width and height as fractions of the target. NaN has no useful
    // clamp and no defined result from lround, so a rectangle containing one is replaced by the
    // full target.
    const glm::vec4 r = glm::any(glm::isnan(camera.rect))
                            ? glm::vec4(0, 0, 1, 1)
                            : glm::clamp(camera.rect, glm::vec4(0.0f), glm::vec4(1.0f));
    const glm::ivec2 origin(static_cast<int>(std::lround(r.x * static_cast<float>(targetSize.x))),
                            static_cast<int>(std::lround(r.y * static_cast<float>(targetSize.y))));
    // Origin and size are rounded separately, so the size is cut at the target's edge. On 101
    // pixels, x = 0.5 and width 0.5 both round to 51, which would end one pixel outside; the width
    // becomes 50.
    const glm::ivec2 extent(std::min(static_cast<int>(std::lround(r.z * static_cast<float>(targetSize.x))),
                                     targetSize.x - origin.x),
                            std::min(static_cast<int>(std::lround(r.w * static_cast<float>(targetSize.y))),
                                     targetSize.y - origin.y));
    // The target is already bound by now, so this exit has to put the window back.
    if (extent.x <= 0 || extent.y <= 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    if (!camera.targetTexture() && targetSize != window_.drawableSize()) {
        // Drawn into the scaled view: the camera's pixels are still the window's, so that
        // screen-space maths (WorldToScreenPoint, UI over the scene) does not see the scale.
        const glm::ivec2 screen = window_.drawableSize();
        camera.NoteRendered({std::lround(r.z * static_cast<float>(screen.x)), std::lround(r.w * static_cast<float>(screen.y))});
    } else {
        camera.NoteRendered(extent);
    }
    ++stats_.cameras;
    glViewport(origin.x, origin.y, extent.x, extent.y);
    // glClear ignores the viewport; only the scissor keeps it inside the camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, extent.x, extent.y);

    glm::vec3 eye;
    glm::mat4 viewProjection;
    CameraPose(camera, eye, viewProjection);
    const Environment environment = CurrentEnvironment();
    const RenderSettings& env = *environment.settings;
    const glm::vec3 sunDirection = environment.sunDirection, sunColor = environment.sunColor;

    // Clear. Whatever drew last (the UI) may have left blending or masks on.
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Clears obey the write masks: with depth writes still off, the depth clear below would do
    // nothing.
    glDepthMask(GL_TRUE);
    switch (camera.effectiveClearFlags()) {
        case CameraClearFlags::SolidColor: {
            const glm::vec4& bg = camera.backgroundColor;
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
        case CameraClearFlags::Skybox:
        default:
            glClear(GL_DEPTH_BUFFER_BIT);  // the sky fills the rest after the opaque pass
            break;
    }

    // Gather what the camera sees.
    const auto planes = FrustumPlanes(viewProjection);
    // RenderShadowMap tests the strength too, but a direct call can come after the setting has
    // changed.
    const bool shadowsOn = shadowValid_ && env.shadowStrength > 0.0f;
    shadowStrength_ = env.shadowStrength;
    // Has to run before the mesh loop, where AssignLights picks from the list filled here.
    GatherLights(planes, eye, env.lampsLit);
    opaque_.clear();
    blended_.clear();
    for (MeshRenderer* mr : MeshRenderer::enabledRenderers().items()) {
        if (mr->IsBeingDestroyed() || !mr->isActiveAndEnabled() || !InWorld(*mr, world_)) continue;
        const int layer = mr->gameObject().layer();
        // One bit per layer: layer 3 is drawn when bit 3 of the mask, value 8, is set.
        if (((camera.cullingMask >> layer) & 1) == 0) continue;
        const auto& mesh = mr->sharedMesh();
        if (!mesh || mesh->triangleCount() == 0) continue;
        const glm::mat4 model = RenderMatrix(mr->transform());
        const glm::vec3 localCentre = (mesh->boundsMin() + mesh->boundsMax()) * 0.5f;
        // The longest column is the largest axis scale, so the sphere still encloses a mesh
        // stretched unevenly. Bounds of 2 x 2 x 2 scaled by (1, 3, 1) give half the diagonal,
        // 1.73, times 3: a radius of 5.2.
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        const float radius = glm::length(mesh->boundsMax() - mesh->boundsMin()) * 0.5f * scale;
        const glm::vec3 centre = glm::vec3(model * glm::vec4(localCentre, 1.0f));
        if (!SphereVisible(planes, centre, radius)) {
            ++stats_.culled;
            continue;
        }
        Material* material = mr->drawMaterial().get();
        // Where the scenery does not cast, the patches are still its only shadow and stay in.
        if (shadowsOn && shadowSettings_.sceneryCasts && material->transparent() && IsShadowPatch(*mesh)) continue;
        DrawItem item{material, mesh.get(), model, glm::length(centre - eye)};
        if (!viewLights_.empty()) {
            // Works out the world-aligned box around the turned mesh: each world axis adds up the
            // absolute shares of the three local axes. Half extents of 2 and 1 on the ground,
            // turned by 45 degrees, give (2 + 1) x 0.707 = 2.12 along both axes.
            const glm::vec3 localHalf = (mesh->boundsMax() - mesh->boundsMin()) * 0.5f;
            const glm::mat3 m3(model);
            const glm::vec3 halfExtent = glm::abs(glm::vec3(m3[0])) * localHalf.x + glm::abs(glm::vec3(m3[1])) * localHalf.y +
                                         glm::abs(glm::vec3(m3[2])) * localHalf.z;
            AssignLights(item, centre, halfExtent);
        }
        (material->transparent() ? blended_ : opaque_).push_back(item);
    }
    // Near to far: on a software rasteriser shading is what costs, and what is hidden behind
    // nearer surfaces then fails the depth test before it is shaded. Equal distances keep
    // material and mesh together. The lit draws (local lights, another shader variant) go first
    // as one group: switching programs draw by draw costs a software driver more than the
    // little overdraw two near-to-far groups leave.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        if ((a.lightCount > 0) != (b.lightCount > 0)) return a.lightCount > 0;
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.material->id() != b.material->id()) return a.material->id() < b.material->id();
        return a.mesh < b.mesh;
    });
    // Far to near, since blending mixes a surface with what is already drawn behind it. The
    // distance is that of the bounding centre, one value for a whole mesh.
    std::sort(blended_.begin(), blended_.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

    // Per-camera uniforms, in every variant of the standard shader.
    const float ambient = std::max(env.ambientIntensity, 0.0f);
    // Uniforms stay with their program, so DrawItems can switch between variants later without
    // sending these again.
    for (StandardProgram& p : standard_) {
        Shader& sh = p.shader;
        const auto& u = p.u;
        sh.Use();
        sh.Set(u.viewProjection, viewProjection);
        sh.Set(u.cameraPosition, eye);
        sh.Set(u.lightDirection, sunDirection);
        sh.Set(u.lightColor, sunColor);
        sh.Set(u.ambientSky, Rgb(env.ambientSkyColor) * ambient);
        sh.Set(u.ambientGround, Rgb(env.ambientGroundColor) * ambient);
        sh.Set(u.fogColor, Rgb(env.fogColor));
        sh.Set(u.fogParams, glm::vec3(env.fogStart, env.fogEnd, env.fog ? 1.0f : 0.0f));
        sh.Set(u.mainTexture, 0);
        if (shadowsOn) SetShadowUniforms(p);
    }
    if (shadowsOn) {
        shadowMap_.BindTexture(kShadowUnit);
    } else {
        // Nothing samples it, but the unit holds no stale texture either.
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
    }
    // DrawItems reads these three. The loop above left its last variant in use, so the null makes
    // DrawItems choose and bind a program afresh.
    shadowsOn_ = shadowsOn;
    lampsLit_ = env.lampsLit;
    program_ = nullptr;

    // The engine's axes make fronts wind clockwise on screen (see Mesh.h).
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    DrawItems(opaque_);
    // The sky comes after the opaque draws, so that it shades only the pixels they left open, and
    // before the blended ones, which need it behind them.
    if (camera.effectiveClearFlags() == CameraClearFlags::Skybox) {
        if (env.starBrightness > 0.0f)
            DrawSky(starrySky_, starryS_, env, viewProjection, eye, sunDirection, sunColor);
        else
            DrawSky(sky_, s_, env, viewProjection, eye, sunDirection, sunColor);
        // DrawSky put its own program in use, so the cached one no longer holds.
        program_ = nullptr;
    }
    if (!blended_.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still tested against the opaque depth but do not write their own,
        // so one cannot cut away another drawn after it.
        glDepthMask(GL_FALSE);
        DrawItems(blended_);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // Leave the screen bound and whole for whatever draws next.
    glBindVertexArray(0);
    // A blit obeys the scissor test, so this has to be off before PresentScaledScreen; otherwise
    // only the last camera's rectangle would be copied.
    glDisable(GL_SCISSOR_TEST);
    if (!inRender_) PresentScaledScreen();  // an on-demand draw of a screen camera shows at once
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const glm::ivec2 screen = window_.drawableSize();
    glViewport(0, 0, screen.x, screen.y);
    return true;
}

void Renderer::CameraPose(const Camera& camera, glm::vec3& eye, glm::mat4& viewProjection) const {
    // As drawn: a camera on an interpolated car moves with it.
    const Transform& ct = camera.transform();
    eye = ct.position();
    glm::quat look = ct.rotation();
    if (const glm::mat4* c = CorrectionFor(ct)) {
        eye = glm::vec3(*c * glm::vec4(eye, 1.0f));
        // The correction is rigid, so its upper 3x3 part is a pure rotation and can be turned into
        // a quaternion.
        look = glm::quat_cast(glm::mat3(*c)) * look;
    }
    // The view matrix is the inverse of the camera's pose: move the eye to the origin, then undo
    // the rotation, for which a unit quaternion's conjugate is enough. The camera's scale plays no
    // part.
    const glm::mat4 view = glm::mat4_cast(glm::conjugate(look)) * glm::translate(glm::mat4(1.0f), -eye);
    viewProjection = camera.projectionMatrix() * view;
}

// Settings and sun fall back separately, each when the active one is absent or belongs to another
// world. A world with settings but no sun takes the default sun from its own settings.
Renderer::Environment Renderer::CurrentEnvironment() const {
    const RenderSettings* active = RenderSettings::active();
    Environment e{active && InWorld(*active, world_) ? active : &DefaultSettings(), {}, {}};
    if (DirectionalLight* sun = DirectionalLight::active(); sun && InWorld(*sun, world_)) {
        e.sunDirection = glm::normalize(sun->transform().forward());
        e.sunColor = Rgb(sun->color) * sun->intensity;
    } else {
        // The angles turn the +z axis. sunDirection is the way the light travels, not the way to
        // the sun, so a sun overhead has a negative y; the horizon test in RenderShadowMap relies
        // on that sign.
        e.sunDirection = glm::normalize(EulerToQuat(e.settings->defaultSunAngles) * glm::vec3(0, 0, 1));
        e.sunColor = Rgb(e.settings->defaultSunColor);
    }
    return e;
}

// Draws the depth of the casters as the sun sees them and stores the matrix, texel size and
// settings that SetShadowUniforms hands on. False leaves shadowValid_ off, and the frame is then
// drawn without shadows.
bool Renderer::RenderShadowMap(const Camera& camera) {
    if (!shadow_.valid()) return false;
    const Environment environment = CurrentEnvironment();
    // A sun below the horizon or too faint to see (a night with a dim moon) casts nothing.
    if (environment.settings->shadowStrength <= 0.0f || environment.sunDirection.y > -0.05f ||
        glm::dot(environment.sunColor, glm::vec3(1.0f)) < 0.05f)
        return false;
    shadowSettings_ = SettingsFor(shadowQuality_);
    if (shadowSettings_.mapSize <= 0) return false;
    glm::vec3 eye;
    glm::mat4 viewProjection;
    CameraPose(camera, eye, viewProjection);
    const glm::vec3 forward = glm::normalize(camera.transform().forward());
    // Nothing is visible past the far plane; ending the fitted stretch there keeps the map's
    // texels for what can be seen.
    const float distance = std::min(shadowSettings_.distance, camera.farClipPlane);
    const glm::mat4 lightViewProjection = ShadowMap::FitToView(glm::inverse(viewProjection), eye, forward, distance,
                                                               environment.sunDirection, shadowSettings_.mapSize);
    if (!shadowMap_.BindAsTarget(shadowSettings_.mapSize)) return false;
    // For the texel size below, clip space runs from -1 to 1, so the x row's length is 2 over the
    // map's width. A length of 0.02 means 100 metres, and a map of 2048 then has texels of about
    // 0.049. The floor of 1e-6 prevents a division by zero.
    shadowMatrix_ = ShadowMap::ClipToMap() * lightViewProjection;
    // The map spans 2 / |x scale| metres.
    shadowTexel_ = 2.0f / std::max(glm::length(glm::vec3(lightViewProjection[0][0], lightViewProjection[1][0],
                                                         lightViewProjection[2][0])),
                                   1e-6f) /
                   static_cast<float>(shadowMap_.size());

    // Casters: opaque meshes the sun's view box holds, grouped by mesh.
    const auto planes = FrustumPlanes(lightViewProjection);
    // The planes are those of the sun's box, not of the camera: a mesh behind the viewer can still
    // throw its shadow into view.
    casters_.clear();
    for (MeshRenderer* mr : MeshRenderer::enabledRenderers().items()) {
        if (mr->IsBeingDestroyed() || !mr->isActiveAndEnabled() || !InWorld(*mr, world_)) continue;
        // The fitted camera's mask decides what casts, also for the other cameras that share the
        // map.
        if (((camera.cullingMask >> mr->gameObject().layer()) & 1) == 0) continue;
        const auto& mesh = mr->sharedMesh();
        if (!mesh || mesh->triangleCount() == 0) continue;
        if (mr->drawMaterial()->transparent()) continue;
        // Low: only what moves (drawn with an interpolated pose: the cars) casts; the scenery
        // keeps its soft patches. High: everything.
        if (!shadowSettings_.sceneryCasts && !CorrectionFor(mr->transform())) continue;
        const glm::mat4 model = RenderMatrix(mr->transform());
        if (FlatOnGround(*mesh, model)) continue;
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        const float radius = glm::length(mesh->boundsMax() - mesh->boundsMin()) * 0.5f * scale;
        const glm::vec3 centre = glm::vec3(model * glm::vec4((mesh->boundsMin() + mesh->boundsMax()) * 0.5f, 1.0f));
        if (!SphereVisible(planes, centre, radius)) continue;
        // Only depth is drawn, so a caster needs no material, and its distance is never used.
        casters_.push_back(DrawItem{nullptr, mesh.get(), model, 0.0f});
    }
    // The nearest depth wins in whatever order casters are drawn; grouping only saves mesh binds.
    std::sort(casters_.begin(), casters_.end(), [](const DrawItem& a, const DrawItem& b) { return a.mesh < b.mesh; });

    // The state may be left over from other drawing: a scissor would limit the clear to a part of
    // the map, and a closed depth mask would stop it altogether.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both faces: single-sided pieces (awnings, signs) shade the ground from either side.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, by twice the slope plus four of the smallest
    // depth steps, so that a lit surface does not shade itself. The normal offset in
    // SetShadowUniforms serves the same end.
    glPolygonOffset(2.0f, 4.0f);
    shadow_.Use();
    shadow_.Set(sh_.lightViewProjection, lightViewProjection);
    Mesh* bound = nullptr;
    bool meshOk = false;
    for (const DrawItem& it : casters_) {
        // The result of Bind is kept along with the mesh, so the other items of a mesh that failed
        // are skipped without a new attempt.
        if (it.mesh != bound) {
            meshOk = it.mesh->Bind();
            bound = it.mesh;
        }
        if (!meshOk) continue;
        shadow_.Set(sh_.model, it.model);
        it.mesh->Draw();
        ++stats_.drawCalls;
        ++stats_.shadowCasters;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// Expects the variant's shader to be in use already, as it is in RenderCamera's loop, and a map
// drawn by RenderShadowMap.
void Renderer::SetShadowUniforms(StandardProgram& p) {
    p.shader.Set(p.u.shadowMap, kShadowUnit);
    p.shader.Set(p.u.shadowMatrix, shadowMatrix_);
    // Tied to the texel size, so a coarser map gets a larger offset: texels of 0.049 give about
    // 0.073.
    p.shader.Set(p.u.shadowNormalOffset, shadowTexel_ * 1.5f);
    // Packs four values: the strength capped at 1, one texel as a fraction of the map, a switch
    // for soft edges, and the shadow distance.
    p.shader.Set(p.u.shadowParams, glm::vec4(std::min(shadowStrength_, 1.0f), 1.0f / static_cast<float>(shadowMap_.size()),
                                             shadowSettings_.softEdges ? 1.0f : 0.0f, shadowSettings_.distance));
}

// Fills viewLights_ for one camera. Draw items refer to lights by their position in this list, so
// it must not change between AssignLights and the last DrawItems of the same camera.
void Renderer::GatherLights(const std::array<glm::vec4, 6>& planes, const glm::vec3& eye, bool lampsLit) {
    viewLights_.clear();
    for (PointLight* l : PointLight::enabledLights().items()) {
        if (l->onlyWhenLampsLit && !lampsLit) continue;
        if (l->IsBeingDestroyed() || !l->isActiveAndEnabled() || !InWorld(*l, world_)) continue;
        const float range = l->range;
        // Written as negated comparisons so that NaN is turned away together with zero and
        // negative values.
        if (!(range > 0.0f) || !(l->intensity > 0.0f)) continue;
        const glm::mat4 m = RenderMatrix(l->transform());
        const glm::vec3 position = glm::vec3(m[3]);
        const float distance = glm::length(position - eye);
        // This test and the fade below measure to the near edge of the light's reach, not to its
        // centre. With that edge at 0.9 of kLightDistance the fade is 0.1 / 0.25 = 0.4; at 0.75 or
        // nearer it is 1.
        if (distance - range > kLightDistance || !SphereVisible(planes, position, range)) continue;
        // Fade over the last quarter of the distance, so a light leaving the list is already dark.
        const float fade = std::clamp((kLightDistance - (distance - range)) / (0.25f * kLightDistance), 0.0f, 1.0f);
        ViewLight v{};
        v.positionRange = glm::vec4(position, range);
        // No cosine is as low as -2, so it marks a light without a cone; AssignLights recognises
        // it by its test against -1.5.
        float cosOuter = -2.0f, cosInner = -2.0f;
        if (l->spotAngle > 0.0f) {
            // spotAngle is the full opening in degrees: 60 gives a half angle of 30 and a cosOuter
            // of 0.866. With softness 0.5 the inner edge lies at 15 degrees, a cosInner of 0.966.
            // The clamp keeps the half angle below 90 degrees.
            const float half = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f);
            cosOuter = std::cos(half);
            cosInner = std::cos(half * (1.0f - std::clamp(l->spotSoftness, 0.0f, 1.0f)));
            v.sinHalfAngle = std::sin(half);
            // Softness 0 makes both cosines equal; the small step keeps the inner one larger, so
            // the band between them never has zero width.
            if (cosInner <= cosOuter) cosInner = cosOuter + 1e-4f;
        }
        v.colorCone = glm::vec4(Rgb(l->color) * (l->intensity * fade), cosOuter);
        // The third column is the light's own z axis in world space, and normalising takes out any
        // scale.
        v.directionCone = glm::vec4(glm::normalize(glm::vec3(m[2])), cosInner);
        v.distance = distance;
        viewLights_.push_back(v);
    }
    // Nearest first: a draw takes the first lights that reach it.
    std::sort(viewLights_.begin(), viewLights_.end(),
              [](const ViewLight& a, const ViewLight& b) { return a.distance < b.distance; });
    // The list is sorted by now, so the farthest lights are dropped. AssignLights stores positions
    // in a byte, so kMaxViewLights must not go above 256.
    if (viewLights_.size() > static_cast<std::size_t>(kMaxViewLights)) viewLights_.resize(kMaxViewLights);
}

// The list is ordered by distance from the eye, so when more lights reach the box than a draw can
// hold, those nearest the viewer win, not those nearest the object.
void Renderer::AssignLights(DrawItem& item, const glm::vec3& centre, const glm::vec3& halfExtent) const {
    item.lightCount = 0;
    const float radius = glm::length(halfExtent);
    for (std::size_t i = 0; i < viewLights_.size() && item.lightCount < kMaxLightsPerDraw; ++i) {
        const ViewLight& l = viewLights_[i];
        const glm::vec3 position(l.positionRange);
        const float range = l.positionRange.w;
        // The box's nearest point: a long road piece is lit only by the lamps along it.
        const glm::vec3 nearest = glm::clamp(position, centre - halfExtent, centre + halfExtent);
        // Compares squares to save a root. For a road piece with half extents 20 x 0 x 4 and a
        // lamp 15 along it and 6 up, the nearest point is 6 away while the centre is 16 away, so a
        // range of 10 still lights it.
        if (glm::dot(nearest - position, nearest - position) >= range * range) continue;
        if (l.colorCone.w > -1.5f) {
            // A cone misses a sphere that lies wholly behind it or outside its edge.
            const glm::vec3 d = centre - position;
            // Splits the way to the box's centre into a part along the cone's axis and one at
            // right angles to it. The max below catches a slightly negative remainder from
            // rounding, which would make the root NaN.
            const float along = glm::dot(d, glm::vec3(l.directionCone));
            if (along < -radius) continue;
            const float across = std::sqrt(std::max(glm::dot(d, d) - along * along, 0.0f));
            // The left side is the centre's distance from the cone's edge, positive outside. At a
            // half angle of 30 degrees, with along 10 and across 8, it is 8 x 0.866 - 10 x 0.5 =
            // 1.93: a radius of 1 is skipped, a radius of 2 stays lit.
            if (across * l.colorCone.w - along * l.sinHalfAngle > radius) continue;
        }
        item.lights[item.lightCount++] = static_cast<std::uint8_t>(i);
    }
}

// Draws a single triangle without vertex data and leaves its own program in use, so the caller has
// to reset program_. Depth writes and culling are switched back on at the end for the draws that
// follow.
void Renderer::DrawSky(Shader& sky, const SkyUniforms& u, const RenderSettings& env, const glm::mat4& viewProjection,
                       const glm::vec3& eye, const glm::vec3& sunDirection, const glm::vec3& sunColor) {
    sky.Use();
    sky.Set(u.top, Rgb(env.skyTopColor));
    sky.Set(u.horizon, Rgb(env.skyHorizonColor));
    sky.Set(u.ground, Rgb(env.skyGroundColor));
    // The time wraps every 3600 seconds, with the remainder taken in double, because a float that
    // kept growing would lose the fine steps between frames.
    sky.Set(u.params, glm::vec3(std::clamp(env.cloudCover, 0.0f, 1.0f), static_cast<float>(std::fmod(world_.time(), 3600.0)),
                                std::clamp(env.starBrightness, 0.0f, 1.0f)));
    sky.Set(u.cloudColor, Rgb(env.cloudColor));
    sky.Set(u.inverseViewProjection, glm::inverse(viewProjection));
    sky.Set(u.eyePosition, eye);
    sky.Set(u.sunDirection, sunDirection);
    sky.Set(u.sunColor, sunColor);
    // On the far plane, behind everything drawn: only the pixels left open pass the depth test.
    glEnable(GL_DEPTH_TEST);
    // Open pixels still hold the cleared far depth, the same as the sky's; a strict less-than
    // would reject it there.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    ++stats_.drawCalls;
}

// Draws the items in the order given and sends GL only what differs from the item before. The
// material, mesh and lights are remembered for one call, but program_ outlives it, so whoever
// binds another program between two calls has to set it to null.
void Renderer::DrawItems(const std::vector<DrawItem>& items) {
    const Material* boundMaterial = nullptr;
    Mesh* boundMesh = nullptr;
    bool meshOk = false;
    std::array<std::uint8_t, kMaxLightsPerDraw> boundLights{};
    int boundLightCount = -1;
    // Matches the clockwise front that RenderCamera sets beforehand; the last line restores it, so
    // the next call can start from the same assumption.
    bool frontClockwise = true;
    for (const DrawItem& it : items) {
        // The cheapest variant that draws this item: no light loop without lights.
        const int variant = (shadowsOn_ ? kShadowVariant : 0) | (it.lightCount > 0 ? kLightsVariant : 0);
        StandardProgram& p = standard_[static_cast<std::size_t>(variant)];
        if (&p != program_) {
            program_ = &p;
            p.shader.Use();
            boundMaterial = nullptr;  // material and lights are per program
            boundLightCount = -1;
        }
        const auto& u = p.u;
        Shader& sh = p.shader;
        // A mirroring scale turns the winding around.
        const bool clockwise = glm::determinant(glm::mat3(it.model)) >= 0.0f;
        // A scale of (-1, 1, 1) has determinant -1 and needs counter-clockwise fronts; mirroring
        // two axes gives +1 and leaves the winding as it was.
        if (clockwise != frontClockwise) {
            glFrontFace(clockwise ? GL_CW : GL_CCW);
            frontClockwise = clockwise;
        }
        if (it.material != boundMaterial) {
            const Material& m = *it.material;
            sh.Set(u.baseColor, m.color());
            sh.Set(u.emission, lampsLit_ ? m.emission() + Rgb(m.lampEmission()) : m.emission());
            sh.Set(u.smoothness, m.smoothness());
            sh.Set(u.textureScaleOffset, m.textureScaleOffset());
            // An untextured material gets the white texture, so the unit does not keep the one of
            // the material before.
            const auto& tex = m.mainTexture();
            (tex ? tex : Texture::White())->Bind(0);
            boundMaterial = it.material;
        }
        // The mesh binding is not part of a program, so a change of variant does not reset it as
        // it does the material and the lights.
        if (it.mesh != boundMesh) {
            meshOk = it.mesh->Bind();
            boundMesh = it.mesh;
        }
        if (!meshOk) continue;
        if (it.lightCount > 0) {
            // Neighbouring items often have the same lights; the same list in the same order needs
            // no new upload.
            if (it.lightCount != boundLightCount || it.lights != boundLights) {
                // The arrays are sent at full length, with zeros after the first lightCount
                // entries.
                std::array<glm::vec4, kMaxLightsPerDraw> pr{}, cc{}, dc{};
                for (int i = 0; i < it.lightCount; ++i) {
                    const ViewLight& l = viewLights_[it.lights[static_cast<std::size_t>(i)]];
                    pr[static_cast<std::size_t>(i)] = l.positionRange;
                    cc[static_cast<std::size_t>(i)] = l.colorCone;
                    dc[static_cast<std::size_t>(i)] = l.directionCone;
                }
                sh.Set(u.lightCount, static_cast<int>(it.lightCount));
                sh.Set(u.lightPositionRange, pr.data(), kMaxLightsPerDraw);
                sh.Set(u.lightColorCone, cc.data(), kMaxLightsPerDraw);
                sh.Set(u.lightDirectionCone, dc.data(), kMaxLightsPerDraw);
                boundLightCount = it.lightCount;
                boundLights = it.lights;
            }
            ++stats_.litDraws;
        }
        sh.Set(u.model, it.model);
        // The inverse transpose keeps normals at right angles to their surface when the scale is
        // uneven; under a scale of (2, 1, 1) the plain matrix would tilt those of slanted faces.
        sh.Set(u.normalMatrix, glm::transpose(glm::inverse(glm::mat3(it.model))));
        it.mesh->Draw();
        ++stats_.drawCalls;
        stats_.triangles += it.mesh->triangleCount();
    }
    if (!frontClockwise) glFrontFace(GL_CW);
}

}  // namespace engine
