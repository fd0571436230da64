#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "engine/geometry.h"

namespace zuvazoved::engine {

struct Sprite;

/// The textures of sprites. A vector sprite is drawn anew for each size it is shown at, so it stays sharp.
class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();

    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The sprite's own size in pixels; zero when it cannot be read, which is warned about once.
    Vec2 NaturalSize(const Sprite& sprite);

    /// Null when it cannot be read. `width` and `height` matter only for a vector sprite. An `opacity` below 255 is
    /// multiplied into the texture's own alpha: the software renderer blends such a texture many times faster than
    /// one whose alpha it must modulate while drawing.
    SDL_Texture* Texture(const Sprite& sprite, int width, int height, Uint8 opacity = 255);

private:
    struct Entry {
        std::string key;
        SDL_Texture* texture = nullptr;
    };

    SDL_Surface* Load(const std::filesystem::path& file, int width, int height);
    SDL_Texture* Remember(std::string key, SDL_Surface* surface, Uint8 opacity);

    SDL_Renderer* renderer;
    std::map<std::filesystem::path, Vec2> naturalSizes;
    std::list<Entry> textures;
    std::unordered_map<std::string, std::list<Entry>::iterator> index;
    std::set<std::filesystem::path> unreadable;
};

}  // namespace zuvazoved::engine
