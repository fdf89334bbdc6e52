#include "engine/render/GpuContext.h"

namespace engine {
namespace {
std::uint32_t g_epoch = 0;
std::uint32_t g_lastEpoch = 0;
bool g_gles = false;
}  // namespace

std::uint32_t GpuContext::Epoch() {
    return g_epoch;
}

void GpuContext::Begin(bool gles) {
    g_epoch = ++g_lastEpoch;
    g_gles = gles;
}

void GpuContext::End() {
    g_epoch = 0;
}

bool GpuContext::IsGles() {
    return g_gles;
}

const char* GpuContext::GlslHeader() {
    return GlslHeader(g_gles);
}

const char* GpuContext::GlslHeader(bool gles) {
    // The shader bodies keep to the subset both dialects share: layout-located inputs and
    // outputs, texture(), no implicit int/float conversions, explicit precision on ES.
    return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

}  // namespace engine
