/*
 * Finds five fixed fonts through fontconfig and serves each by its index for shaping, coverage and
 * drawing. The constructor locates all the files, then builds the HarfBuzz objects and a set of
 * covered code points for each face. FontFor picks an index from those sets, and the same index
 * goes to ShapingFont, UnitsPerEm and Rasterize. Rasterize opens a FreeType face when a font is
 * first drawn and keeps it for later calls. The faces share one FreeType library and one stroker,
 * which must outlive them.
 */
#include "engine/text/font_set.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <hb-ot.h>
#include <hb.h>

#include "engine/asset_error.h"
#include "engine/text/glyph_scaling.h"

namespace zuvazoved::engine {

namespace {

struct FontRequest {
    std::string_view family;
    bool bold;
    bool color;
    std::string_view package;
};

// The order of fallback. The bold faces stand behind the regular ones so that a font's index names its file.
constexpr std::array<FontRequest, 5> Requests{{
    {"Noto Sans CJK SC", false, false, "fonts-noto-cjk"},
    {"DejaVu Sans", false, false, "fonts-dejavu-core"},
    {"Noto Color Emoji", false, true, "fonts-noto-color-emoji"},
    {"Noto Sans CJK SC", true, false, "fonts-noto-cjk"},
    {"DejaVu Sans", true, false, "fonts-dejavu-core"},
}};
// Both are positions in Requests: index 2 is the colour font, and adding 3 to a regular text font,
// 0 or 1, gives its bold face, 3 or 4. Reordering the table means changing these too.
constexpr int EmojiFont = 2;
constexpr int BoldOffset = 3;

// The index selects one face within the file, since a collection file holds several.
struct FoundFont {
    std::filesystem::path file;
    int index = 0;
};

// A font may carry several family names, for instance in different languages, so each is compared
// until fontconfig reports no more.
bool HasFamily(FcPattern* pattern, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<const char*>(name)) {
            return true;
        }
    }
    return false;
}

// FcFontMatch returns the nearest font it has, even one of another family. The family check turns
// such a substitute into the same AssetError as no match at all. The weight is not checked, so a
// family without a bold face passes with its nearest weight.
FoundFont Locate(FcConfig* config, const FontRequest& request) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(request.family).c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // FcFontMatch expects a pattern that has been through both substitutions, the configured rules
    // first and then the defaults.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    FoundFont found;
    FcChar8* file = nullptr;
    if (match && HasFamily(match, request.family) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // The string belongs to the pattern, so the path is copied before the match is destroyed
        // below.
        found.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    }
    if (match) {
        FcPatternDestroy(match);
    }
    if (found.file.empty()) {
        throw AssetError(
            fmt::format("The font {} is missing; install the package {}.", request.family, request.package));
    }
    return found;
}

/// A configuration of our own, so that nothing of fontconfig stays behind once the fonts are found.
std::vector<FoundFont> LocateAll() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        throw AssetError("fontconfig could not start.");
    }
    std::vector<FoundFont> found;
    try {
        for (const FontRequest& request : Requests) {
            found.push_back(Locate(config, request));
        }
    } catch (...) {
        // Locate throws on a missing font, and the configuration has to be released on that way
        // out as well.
        FcConfigDestroy(config);
        throw;
    }
    FcConfigDestroy(config);
    return found;
}

}  // namespace

struct FontSet::FreeTypeLibrary {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;

    FreeTypeLibrary() {
        if (FT_Init_FreeType(&library) != 0 || FT_Stroker_New(library, &stroker) != 0) {
            throw AssetError("FreeType could not start.");
        }
    }
    ~FreeTypeLibrary() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

// Holds what one font needs for shaping and drawing. The HarfBuzz destroy functions accept null,
// so a face abandoned halfway through construction is released by the same destructor.
struct FontSet::Face {
    FoundFont found;
    bool color = false;
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    hb_set_t* coverage = nullptr;
    float unitsPerEm = 1000;
    /// Opened when the first glyph is drawn.
    FT_Face pixels = nullptr;

    ~Face() {
        if (pixels) {
            FT_Done_Face(pixels);
        }
        hb_set_destroy(coverage);
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
};

FontSet::FontSet() : freeType(std::make_unique<FreeTypeLibrary>()) {
    const std::vector<FoundFont> found = LocateAll();
    // The position in Requests becomes the font's public index, so faces must be appended in that
    // order.
    for (std::size_t i = 0; i < Requests.size(); ++i) {
        auto face = std::make_unique<Face>();
        face->found = found[i];
        const FontRequest& request = Requests[i];
        face->color = request.color;
        face->blob = hb_blob_create_from_file_or_fail(face->found.file.c_str());
        if (!face->blob) {
            throw AssetError(fmt::format("The font file {} cannot be read.", face->found.file.string()));
        }
        face->face = hb_face_create(face->blob, static_cast<unsigned>(face->found.index));
        face->unitsPerEm = static_cast<float>(hb_face_get_upem(face->face));
        face->font = hb_font_create(face->face);
        // With the scale equal to the units per em, HarfBuzz gives positions in the font's own
        // units; at 1000 units per em an advance of 500 is half an em.
        const int scale = static_cast<int>(face->unitsPerEm);
        hb_font_set_scale(face->font, scale, scale);
        face->coverage = hb_set_create();
        hb_face_collect_unicodes(face->face, face->coverage);
        faces.push_back(std::move(face));
    }
}

FontSet::~FontSet() {
    // Members are destroyed in reverse order of declaration, which would end the FreeType library
    // before the faces. Clearing them here lets FT_Done_Face run while the library still exists.
    faces.clear();
}

int FontSet::Count() const {
    return static_cast<int>(faces.size());
}

hb_font_t* FontSet::ShapingFont(int font) const {
    return faces[font]->font;
}

float FontSet::UnitsPerEm(int font) const {
    return faces[font]->unitsPerEm;
}

bool FontSet::IsColor(int font) const {
    return faces[font]->color;
}

bool FontSet::Covers(int font, char32_t codePoint) const {
    return hb_set_has(faces[font]->coverage, codePoint);
}

// Bold text tries fonts 3 and 4, regular text 0 and 1, then both try 2. If none covers the code
// point the result is the first font tried, so the index is valid for every input.
int FontSet::FontFor(char32_t codePoint, bool emojiPresentation, bool bold) const {
    if (emojiPresentation && Covers(EmojiFont, codePoint)) {
        return EmojiFont;
    }
    const int first = bold ? BoldOffset : 0;
    for (int font = first; font < first + 2; ++font) {
        if (Covers(font, codePoint)) {
            return font;
        }
    }
    return Covers(EmojiFont, codePoint) ? EmojiFont : first;
}

namespace {

// Copies the bitmap out of FreeType's memory, one byte a pixel. Source rows lie `pitch` bytes
// apart, which may be more than the width; the copy has no padding.
GlyphBitmap CopyCoverage(const FT_Bitmap& bitmap, int left, int top) {
    GlyphBitmap glyph{
        .width = static_cast<int>(bitmap.width), .height = static_cast<int>(bitmap.rows), .left = left, .top = top};
    glyph.pixels.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + glyph.width, glyph.pixels.begin() + static_cast<std::ptrdiff_t>(y) * glyph.width);
    }
    return glyph;
}

}  // namespace

// Colour fonts are scaled from a stored bitmap and ignore the stroke; the others are drawn from
// their outline. A glyph that cannot be loaded or drawn gives an empty bitmap, while a file that
// cannot be opened throws.
GlyphBitmap FontSet::Rasterize(int font, std::uint32_t glyphIndex, float pixelSize, float strokePixels) {
    Face& face = *faces[font];
    if (!face.pixels) {
        if (FT_New_Face(freeType->library, face.found.file.c_str(), face.found.index, &face.pixels) != 0) {
            throw AssetError(fmt::format("The font file {} cannot be read.", face.found.file.string()));
        }
        // A font of stored bitmaps has only fixed sizes, so the first is selected once and each
        // request is scaled from it.
        if (face.color && face.pixels->num_fixed_sizes > 0) {
            FT_Select_Size(face.pixels, 0);
        }
    }
    FT_Face pixels = face.pixels;
    if (face.color) {
        if (FT_Load_Glyph(pixels, glyphIndex, FT_LOAD_COLOR) != 0 ||
            pixels->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
            return {};
        }
        // The scale is relative to the selected size: a stored size of 100 drawn at 25 pixels
        // gives 0.25.
        const float strikeSize = static_cast<float>(pixels->size->metrics.y_ppem);
        const FT_Bitmap& bitmap = pixels->glyph->bitmap;
        return ScaleColorBitmap({bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                                 bitmap.pitch, pixels->glyph->bitmap_left, pixels->glyph->bitmap_top},
                                pixelSize / strikeSize);
    }
    // FreeType takes the size in 64ths of a point, and at 72 dpi a point is a pixel: 20.5 pixels
    // become 1312. It is set on each call because one face serves all sizes.
    FT_Set_Char_Size(pixels, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72);
    // Light hinting sharpens the horizontal strokes and leaves the advances that the shaping used.
    if (FT_Load_Glyph(pixels, glyphIndex, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    if (strokePixels <= 0) {
        if (FT_Render_Glyph(pixels->glyph, FT_RENDER_MODE_LIGHT) != 0) {
            return {};
        }
        return CopyCoverage(pixels->glyph->bitmap, pixels->glyph->bitmap_left, pixels->glyph->bitmap_top);
    }
    FT_Glyph outline = nullptr;
    // This takes a copy out of the glyph slot, which has to be freed here.
    if (FT_Get_Glyph(pixels->glyph, &outline) != 0) {
        return {};
    }
    // The radius is in 64ths of a pixel as well, so a stroke of 2 pixels passes 128 and moves the
    // edge out by 2 pixels on each side.
    FT_Stroker_Set(freeType->stroker, static_cast<FT_Fixed>(std::lround(strokePixels * 64)), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    GlyphBitmap glyph;
    // Only the outside border is kept, so the result is the filled, thickened shape and not a
    // ring. Each call replaces `outline` and frees the old glyph on success, or leaves it alone on
    // failure, so the single FT_Done_Glyph below suits both cases.
    if (FT_Glyph_StrokeBorder(&outline, freeType->stroker, false, true) == 0 &&
        FT_Glyph_To_Bitmap(&outline, FT_RENDER_MODE_LIGHT, nullptr, true) == 0) {
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(outline);
        glyph = CopyCoverage(bitmap->bitmap, bitmap->left, bitmap->top);
    }
    FT_Done_Glyph(outline);
    return glyph;
}

}  // namespace zuvazoved::engine
