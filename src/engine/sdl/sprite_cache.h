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

    /// Null when it cannot be read. `width` and `height` matter only for a vector sprite.
    SDL_Texture* Texture(const Sprite& sprite, int width, int height);

private:
    struct Entry {
        std::string key;
        SDL_Texture* texture = nullptr;
    };

    SDL_Surface* Load(const std::filesystem::path& file, int width, int height);
    SDL_Texture* Remember(std::string key, SDL_Surface* surface);

    SDL_Renderer* renderer;
    std::map<std::filesystem::path, Vec2> naturalSizes;
    std::list<Entry> textures;
    std::unordered_map<std::string, std::list<Entry>::iterator> index;
    std::set<std::filesystem::path> unreadable;
};

}  // namespace zuvazoved::engine
