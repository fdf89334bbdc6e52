/*
 * Keeps pixels, or the function that will paint them, on the CPU side and makes the GL texture
 * only when a bind or a GL name is asked for. Bind and glName both go through Upload, which does
 * nothing while the texture already has a name from the current GpuContext epoch. A new epoch
 * makes that name stale, and the next use uploads again from the kept image. Load shares its
 * results by path through one cache.
 */
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <filesystem>
#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/GpuContext.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<Texture>>& Cache() {
    static std::map<std::string, std::shared_ptr<Texture>> cache;
    return cache;
}

// Content names images relative to its root; anything that climbs out of it is refused.
bool SafeContentPath(const std::string& path) {
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute()) return false;
    // Checked part by part: "a..b.png" passes, while "signs/../x.png" is refused even though it
    // would end up inside the root again.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

Texture::~Texture() {
    Release();
}

std::shared_ptr<Texture> Texture::FromImage(Image image, bool repeat) {
    auto t = std::make_shared<Texture>();
    // The size is read before the move takes the pixels out of image.
    t->width_ = image.width();
    t->height_ = image.height();
    t->image_ = std::move(image);
    t->repeat_ = repeat;
    return t;
}

std::shared_ptr<Texture> Texture::Painted(int width, int height, std::function<Image()> paint, bool repeat) {
    auto t = std::make_shared<Texture>();
    // The size is fixed now, so width() and height() answer before anything is painted; Upload
    // holds the picture to it.
    t->width_ = width > 0 ? width : 1;
    t->height_ = height > 0 ? height : 1;
    t->paint_ = std::move(paint);
    t->repeat_ = repeat;
    return t;
}

std::shared_ptr<Texture> Texture::Load(const std::string& contentPath) {
    auto& cache = Cache();
    if (auto it = cache.find(contentPath); it != cache.end()) return it->second;
    std::shared_ptr<Texture> t;
    if (!SafeContentPath(contentPath)) {
        Log::Error("Texture '{}' refused: give a path inside the content folder (no '..', not absolute)",
                   contentPath);
    } else {
        const std::string& root = AssetDatabase::ContentRoot();
        Image img = Image::Load(root.empty() ? contentPath : root + "/" + contentPath);
        if (!img.empty()) t = FromImage(std::move(img));
    }
    cache[contentPath] = t;  // a missing file is reported once, not every frame
    return t;
}

std::shared_ptr<Texture> Texture::White() {
    static std::shared_ptr<Texture> white = [] {
        Image img(1, 1);
        img.Set(0, 0, {255, 255, 255, 255});
        return FromImage(std::move(img));
    }();
    return white;
}

// Forgets failed paths too, so the next Load tries them again. Textures still held elsewhere live
// on, and loading their path again makes a second one.
void Texture::ClearCache() {
    Cache().clear();
}

void Texture::AllocateTarget(int width, int height) {
    // With the name back at 0, the next Upload creates storage of the new size instead of
    // returning early.
    Release();
    image_ = Image();
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    repeat_ = false;
    target_ = true;
}

void Texture::Release() {
    // A name from an earlier epoch went with its context, and the same number may now belong to
    // another texture, so it is forgotten without a delete.
    if (name_ && epoch_ == GpuContext::Epoch()) glDeleteTextures(1, &name_);
    name_ = 0;
    epoch_ = 0;
}

void Texture::Upload() {
    if (!GpuContext::Alive()) return;
    if (name_ && epoch_ == GpuContext::Epoch()) return;
    if (paint_) {
        Image painted = paint_();
        // The painter runs once; from here image_ holds the pixels for later epochs.
        paint_ = nullptr;
        if (painted.width() == width_ && painted.height() == height_ && !painted.empty()) {
            image_ = std::move(painted);
        } else {
            Log::Error("A painted texture of {}x{} got a {}x{} picture; it stays white", width_, height_,
                       painted.width(), painted.height());
            image_ = Image(width_, height_);
            for (int y = 0; y < height_; ++y)
                for (int x = 0; x < width_; ++x) image_.Set(x, y, {255, 255, 255, 255});
        }
    }
    name_ = 0;
    glGenTextures(1, &name_);
    epoch_ = GpuContext::Epoch();
    glBindTexture(GL_TEXTURE_2D, name_);
    const GLint wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (target_) {
        // GL's default minifying filter needs mipmaps, and a target has none, so it would be
        // incomplete without this.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        return;
    }
    // Images are stored top row first; GL's first row is the bottom one, so the upload is
    // flipped once here and UV (0,0) is the bottom-left of the picture as authored.
    Image flipped = image_;
    // Only the copy is flipped: flipping image_ itself would turn the picture over on each new
    // upload.
    flipped.FlipVertically();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void Texture::Bind(int unit) {
    Upload();
    // Upload may have returned early or bound on another unit, so the unit is chosen and the
    // texture bound after it.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_);
}

unsigned Texture::glName() {
    Upload();
    return name_;
}

}  // namespace engine
