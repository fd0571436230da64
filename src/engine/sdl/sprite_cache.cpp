/*
 * Turns sprite files into SDL textures and keeps the most recently used ones. `Texture` first asks
 * `NaturalSize`, which loads a file once to measure it and leaves a raster image's full-opacity
 * texture in the cache. It then looks the key up, and only a miss goes through `Load` and
 * `Remember`. The list runs from latest to oldest use and the index points into it, so the two
 * must change together.
 */
#include "engine/sdl/sprite_cache.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "base/log.h"
#include "engine/asset_library.h"

namespace zuvazoved::engine {

namespace {

/// Enough for every sprite of a few screens at the sizes they are shown at.
constexpr std::size_t MostTextures = 256;

bool IsVector(const std::filesystem::path& file) {
    return file.extension() == ".svg";
}

/// Scales every pixel's alpha as the renderer's own modulation would, so the picture is the one it would draw.
SDL_Surface* WithOpacity(SDL_Surface* surface, Uint8 opacity) {
    // ARGB8888 keeps alpha in the top eight bits of each 32-bit value, which the shifts below rely
    // on. The given surface is used up even when the conversion fails.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!converted || SDL_LockSurface(converted) != 0) {
        return converted;
    }
    for (int row = 0; row < converted->h; ++row) {
        auto* pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(converted->pixels) + row * converted->pitch);
        for (int column = 0; column < converted->w; ++column, ++pixel) {
            // Rounds down: alpha 200 at opacity 128 becomes 25600 / 255 = 100.
            const Uint32 alpha = (*pixel >> 24) * opacity / 255;
            *pixel = (*pixel & 0x00FFFFFFu) | (alpha << 24);
        }
    }
    SDL_UnlockSurface(converted);
    return converted;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* targetRenderer) : renderer(targetRenderer) {}

// The cache must go before its renderer, because SDL frees a renderer's textures along with it.
SpriteCache::~SpriteCache() {
    for (const Entry& entry : textures) {
        SDL_DestroyTexture(entry.texture);
    }
}

// The caller owns the surface. Zero sizes ask for the file's own size, and a file that failed once
// is not tried again.
SDL_Surface* SpriteCache::Load(const std::filesystem::path& file, int width, int height) {
    if (unreadable.contains(file)) {
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    if (IsVector(file) && width > 0 && height > 0) {
        if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(source, width, height);
            SDL_RWclose(source);
        }
    } else {
        surface = IMG_Load(file.c_str());
    }
    if (!surface) {
        LogWarning("The sprite {} cannot be read: {}", file.string(), IMG_GetError());
        unreadable.insert(file);
    }
    return surface;
}

Vec2 SpriteCache::NaturalSize(const Sprite& sprite) {
    if (const auto found = naturalSizes.find(sprite.file); found != naturalSizes.end()) {
        return found->second;
    }
    Vec2 size;
    if (SDL_Surface* surface = Load(sprite.file, 0, 0)) {
        size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        if (!IsVector(sprite.file)) {
            // `Remember` frees the surface, so the size is read first. The key is the one
            // `Texture` builds for an opaque raster sprite, which therefore finds this texture at
            // once.
            Remember(sprite.file.string(), surface, 255);
        } else {
            SDL_FreeSurface(surface);
        }
    }
    return naturalSizes[sprite.file] = size;
}

SDL_Texture* SpriteCache::Texture(const Sprite& sprite, int width, int height, Uint8 opacity) {
    // A zero size stands for a file that could not be read.
    if (NaturalSize(sprite) == Vec2{}) {
        return nullptr;
    }
    const bool vector = IsVector(sprite.file);
    // `a.svg` at 40 by 30 with opacity 128 gets the key `a.svg@40x30%128`; an opaque `a.png` gets
    // `a.png` at whatever size it is shown.
    std::string key = vector ? fmt::format("{}@{}x{}", sprite.file.string(), width, height) : sprite.file.string();
    if (opacity < 255) {
        key += fmt::format("%{}", opacity);
    }
    if (const auto found = index.find(key); found != index.end()) {
        // Splicing moves the node to the front without invalidating the iterator that the index
        // holds.
        textures.splice(textures.begin(), textures, found->second);
        return found->second->texture;
    }
    SDL_Surface* surface = Load(sprite.file, vector ? width : 0, vector ? height : 0);
    return surface ? Remember(std::move(key), surface, opacity) : nullptr;
}

// Takes the surface over and frees it on every path. The key must not be in the cache yet, or the
// older node would lose its place in the index.
SDL_Texture* SpriteCache::Remember(std::string key, SDL_Surface* surface, Uint8 opacity) {
    if (opacity < 255 && !(surface = WithOpacity(surface, opacity))) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures.push_front({key, texture});
    index[std::move(key)] = textures.begin();
    // The new texture is at the front and stays. One handed out earlier may be destroyed here, so
    // callers must not keep a texture across later calls.
    while (textures.size() > MostTextures) {
        SDL_DestroyTexture(textures.back().texture);
        index.erase(textures.back().key);
        textures.pop_back();
    }
    return texture;
}

}  // namespace zuvazoved::engine
