#!/usr/bin/env python3
"""Writes the game's SVG sprites to assets/sprites: the title backdrop, the event icons, the class icons, the combat
effects and the talent quality plates.

Every icon is a gold-rimmed stone medallion with a flat symbol on it, drawn from a few shapes, so they read as one
set. Only shapes and gradients are used, no text or filters, so that any SVG rasteriser draws them the same.

usage: tools/make_sprites.py [OUTPUT_FOLDER]
"""

import math
import os
import sys

# The palette of the game.
BG_DARK = "#1B120B"
BG_PANEL = "#3E2B19"
BG_SOFT = "#291F17"
GOLD = "#D8A540"
GOLD_SOFT = "#916828"
BONE = "#ECE0CF"
DIM = "#B19F85"
GREEN = "#54D35E"
RED = "#E6563D"
BLUE = "#599CF0"
PURPLE = "#A050FF"
ORANGE = "#FFA500"
WOOD = "#7A4E2A"
STEEL = "#9AA4AE"


def paint(attribute, color):
    """An SVG paint attribute. A colour with a fourth byte becomes a colour and an opacity, which every
    rasteriser understands."""
    if isinstance(color, str) and color.startswith("#") and len(color) == 9:
        opacity = int(color[7:], 16) / 255
        return f'{attribute}="{color[:7]}" {attribute}-opacity="{opacity:.2f}"'
    return f'{attribute}="{color}"'


def circle(cx, cy, r, fill, stroke="none", width=0):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" {paint("fill", fill)} {paint("stroke", stroke)} stroke-width="{width}"/>'


def ellipse(cx, cy, rx, ry, fill, stroke="none", width=0):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {paint("fill", fill)} {paint("stroke", stroke)} stroke-width="{width}"/>'


def rect(x, y, w, h, fill, rx=0, stroke="none", width=0):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" {paint("fill", fill)} {paint("stroke", stroke)} '
            f'stroke-width="{width}"/>')


def path(d, fill, stroke="none", width=0, join="round"):
    return (f'<path d="{d}" {paint("fill", fill)} {paint("stroke", stroke)} stroke-width="{width}" stroke-linejoin="{join}" '
            f'stroke-linecap="round"/>')


def polygon(points, fill, stroke="none", width=0):
    listed = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{listed}" {paint("fill", fill)} {paint("stroke", stroke)} stroke-width="{width}" stroke-linejoin="round"/>'


def line(x1, y1, x2, y2, stroke, width):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" {paint("stroke", stroke)} stroke-width="{width}" '
            f'stroke-linecap="round"/>')


def star(cx, cy, outer, inner, points=5, fill=GOLD, turn=-90):
    corners = []
    for index in range(points * 2):
        radius = outer if index % 2 == 0 else inner
        angle = math.radians(turn + 180 * index / points)
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return polygon(corners, fill)


def sparkle(cx, cy, size, fill=BONE):
    return star(cx, cy, size, size * 0.28, points=4, fill=fill)


def sword(x, y, length, angle, blade=BONE, hilt=GOLD):
    """A sword whose point is at (x, y), lying along `angle` degrees from the point to the hilt."""
    radians = math.radians(angle)
    ux, uy = math.cos(radians), math.sin(radians)
    px, py = -uy, ux
    width = length * 0.07

    def at(along, across):
        return (x + ux * along + px * across, y + uy * along + py * across)

    blade_length = length * 0.7
    parts = [polygon([at(0, 0), at(width * 1.6, width), at(blade_length, width), at(blade_length, -width),
                      at(width * 1.6, -width)], blade),
             polygon([at(blade_length, width * 3), at(blade_length + width * 1.2, width * 3),
                      at(blade_length + width * 1.2, -width * 3), at(blade_length, -width * 3)], hilt),
             polygon([at(blade_length + width * 1.2, width * 0.7), at(length - width, width * 0.7),
                      at(length - width, -width * 0.7), at(blade_length + width * 1.2, -width * 0.7)], WOOD)]
    cx, cy = at(length - width * 0.4, 0)
    parts.append(circle(f"{cx:.1f}", f"{cy:.1f}", f"{width * 1.1:.1f}", hilt))
    return "".join(parts)


def flame(cx, base, height, outer=ORANGE, inner="#FFE08A"):
    w = height * 0.42
    outer_d = (f"M{cx} {base} C{cx - w} {base} {cx - w * 1.1} {base - height * 0.45} {cx - w * 0.35} "
               f"{base - height * 0.7} C{cx - w * 0.3} {base - height * 0.45} {cx - w * 0.05} {base - height * 0.5} "
               f"{cx} {base - height} C{cx + w * 0.5} {base - height * 0.6} {cx + w * 1.15} {base - height * 0.4} "
               f"{cx + w} {base - height * 0.15} C{cx + w * 0.9} {base} {cx + w * 0.3} {base} {cx} {base}Z")
    h2, w2 = height * 0.55, w * 0.5
    inner_d = (f"M{cx} {base} C{cx - w2} {base} {cx - w2 * 1.1} {base - h2 * 0.5} {cx} {base - h2} "
               f"C{cx + w2 * 1.1} {base - h2 * 0.5} {cx + w2} {base} {cx} {base}Z")
    return path(outer_d, outer) + path(inner_d, inner)


def drop(cx, top, height, fill):
    w = height * 0.36
    return path(f"M{cx} {top} C{cx + w * 0.4} {top + height * 0.3} {cx + w * 1.3} {top + height * 0.55} "
                f"{cx + w} {top + height * 0.8} C{cx + w * 0.7} {top + height * 1.02} {cx - w * 0.7} "
                f"{top + height * 1.02} {cx - w} {top + height * 0.8} C{cx - w * 1.3} {top + height * 0.55} "
                f"{cx - w * 0.4} {top + height * 0.3} {cx} {top}Z", fill)


def coin(cx, cy, r):
    return circle(cx, cy, r, GOLD, GOLD_SOFT, r * 0.18) + circle(cx, cy, r * 0.45, "none", GOLD_SOFT, r * 0.12)


def heart(cx, cy, size, fill=RED):
    s = size
    return path(f"M{cx} {cy + s * 0.9} C{cx - s * 1.4} {cy} {cx - s * 0.9} {cy - s * 1.0} {cx} {cy - s * 0.35} "
                f"C{cx + s * 0.9} {cy - s * 1.0} {cx + s * 1.4} {cy} {cx} {cy + s * 0.9}Z", fill)


def skull(cx, cy, size, fill=BONE, eyes=BG_DARK):
    s = size
    return (path(f"M{cx - s} {cy} C{cx - s} {cy - s * 1.3} {cx + s} {cy - s * 1.3} {cx + s} {cy} "
                 f"C{cx + s} {cy + s * 0.4} {cx + s * 0.6} {cy + s * 0.5} {cx + s * 0.55} {cy + s * 0.8} "
                 f"L{cx - s * 0.55} {cy + s * 0.8} C{cx - s * 0.6} {cy + s * 0.5} {cx - s} {cy + s * 0.4} "
                 f"{cx - s} {cy}Z", fill)
            + ellipse(cx - s * 0.42, cy - s * 0.05, s * 0.26, s * 0.3, eyes)
            + ellipse(cx + s * 0.42, cy - s * 0.05, s * 0.26, s * 0.3, eyes)
            + polygon([(cx, cy + s * 0.25), (cx - s * 0.13, cy + s * 0.48), (cx + s * 0.13, cy + s * 0.48)], eyes)
            + rect(cx - s * 0.5, cy + s * 0.8, s, s * 0.28, fill, rx=s * 0.08)
            + line(cx - s * 0.17, cy + s * 0.82, cx - s * 0.17, cy + s * 1.06, eyes, s * 0.06)
            + line(cx + s * 0.17, cy + s * 0.82, cx + s * 0.17, cy + s * 1.06, eyes, s * 0.06))


def crown(cx, cy, width, fill=GOLD):
    w, h = width / 2, width * 0.55
    return (polygon([(cx - w, cy + h * 0.5), (cx - w, cy - h * 0.5), (cx - w * 0.5, cy), (cx, cy - h * 0.7),
                     (cx + w * 0.5, cy), (cx + w, cy - h * 0.5), (cx + w, cy + h * 0.5)], fill, GOLD_SOFT, 3)
            + circle(cx, cy - h * 0.7, width * 0.06, RED) + circle(cx - w, cy - h * 0.5, width * 0.05, BLUE)
            + circle(cx + w, cy - h * 0.5, width * 0.05, BLUE))


def gem(cx, cy, size, fill, shine=BONE):
    s = size
    return (polygon([(cx - s, cy - s * 0.3), (cx - s * 0.5, cy - s * 0.8), (cx + s * 0.5, cy - s * 0.8),
                     (cx + s, cy - s * 0.3), (cx, cy + s)], fill, BG_DARK, s * 0.06)
            + polygon([(cx - s, cy - s * 0.3), (cx + s, cy - s * 0.3), (cx, cy + s)], fill + "B0")
            + polygon([(cx - s * 0.45, cy - s * 0.62), (cx - s * 0.1, cy - s * 0.62), (cx - s * 0.35, cy - s * 0.35)],
                      shine + "C0"))


def figure(cx, cy, size, fill, hood=True):
    s = size
    body = path(f"M{cx - s * 0.9} {cy + s * 1.4} C{cx - s * 0.8} {cy + s * 0.2} {cx - s * 0.5} {cy - s * 0.1} "
                f"{cx} {cy - s * 0.1} C{cx + s * 0.5} {cy - s * 0.1} {cx + s * 0.8} {cy + s * 0.2} {cx + s * 0.9} "
                f"{cy + s * 1.4}Z", fill)
    head = (path(f"M{cx - s * 0.5} {cy - s * 0.1} C{cx - s * 0.6} {cy - s * 0.9} {cx} {cy - s * 1.2} "
                 f"{cx + s * 0.1} {cy - s * 1.3} C{cx + s * 0.3} {cy - s * 0.9} {cx + s * 0.6} {cy - s * 0.7} "
                 f"{cx + s * 0.5} {cy - s * 0.1}Z", fill)
            + ellipse(cx, cy - s * 0.45, s * 0.26, s * 0.28, BG_DARK)) if hood else circle(cx, cy - s * 0.5, s * 0.38,
                                                                                              fill)
    return body + head


# ---------------------------------------------------------------------------------------------------------------
# The medallion that every icon stands on.

def medallion(symbol, accent=GOLD):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="256" height="256">
<defs>
<radialGradient id="stone" cx="0.5" cy="0.38" r="0.62">
<stop offset="0" stop-color="{BG_PANEL}"/><stop offset="1" stop-color="{BG_DARK}"/>
</radialGradient>
<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#F2CF7A"/><stop offset="0.5" stop-color="{accent}"/><stop offset="1" stop-color="{GOLD_SOFT}"/>
</linearGradient>
</defs>
<circle cx="128" cy="128" r="118" fill="url(#stone)" stroke="url(#rim)" stroke-width="12"/>
<circle cx="128" cy="128" r="101" fill="none" stroke="{GOLD_SOFT}" stroke-width="3" stroke-opacity="0.7"/>
{symbol}
</svg>
"""


def altar(top_symbol):
    return (rect(70, 150, 116, 28, BG_SOFT, rx=6, stroke=DIM, width=4) + rect(84, 176, 88, 34, DIM, rx=4)
            + rect(62, 206, 132, 14, BONE, rx=5) + top_symbol)


EVENT_ICONS = {
    "chest": ("神秘宝箱",
              rect(60, 120, 136, 80, WOOD, rx=8, stroke=BG_DARK, width=4)
              + path("M60 124 C60 80 196 80 196 124Z", "#8E5C33", BG_DARK, 4)
              + rect(60, 118, 136, 12, GOLD) + rect(90, 96, 12, 104, GOLD_SOFT) + rect(154, 96, 12, 104, GOLD_SOFT)
              + rect(114, 118, 28, 34, GOLD, rx=5) + circle(128, 130, 5, BG_DARK) + rect(126, 132, 4, 12, BG_DARK)
              + sparkle(196, 78, 14) + sparkle(62, 88, 9)),
    "wandering_merchant": ("流浪商人",
                           path("M128 70 C100 70 84 96 80 120 C74 160 86 200 128 200 C170 200 182 160 176 120 "
                                "C172 96 156 70 128 70Z", "#A9764A", BG_DARK, 4)
                           + path("M104 82 L152 82 L140 98 L116 98Z", "#8E5C33", BG_DARK, 3)
                           + line(108, 96, 148, 96, GOLD, 6) + coin(128, 150, 26) + coin(178, 188, 16)),
    "blacksmith": ("铁匠铺",
                   path("M62 132 L180 132 C180 150 160 156 150 158 L150 176 L172 198 L84 198 L106 176 L106 158 "
                        "C84 156 66 148 62 132Z", STEEL, BG_DARK, 4)
                   + path("M180 132 L206 128 L182 144Z", STEEL, BG_DARK, 3)
                   + rect(118, 58, 56, 30, "#5C646C", rx=4, stroke=BG_DARK, width=3)
                   + polygon([(142, 88), (150, 88), (118, 128), (110, 124)], WOOD)
                   + sparkle(98, 110, 12, ORANGE) + sparkle(80, 96, 7, "#FFE08A")),
    "mystic_altar": ("神秘祭坛",
                     altar(circle(128, 118, 28, BLUE + "60") + circle(128, 118, 18, BLUE) + circle(121, 111, 6, BONE)
                           + sparkle(88, 88, 10, BLUE) + sparkle(170, 82, 12, BONE))),
    "healing_spring": ("治愈泉水",
                       drop(128, 58, 120, BLUE) + rect(118, 110, 20, 56, BONE, rx=3) + rect(100, 128, 56, 20, BONE,
                                                                                         rx=3)
                       + ellipse(128, 198, 70, 12, BLUE + "70")),
    "hidden_trap": ("隐藏陷阱",
                    rect(56, 176, 144, 20, "#5C646C", rx=4)
                    + "".join(polygon([(x, 176), (x + 12, 112 + (x % 3) * 8), (x + 24, 176)], STEEL, BG_DARK, 2)
                              for x in range(60, 190, 26))
                    + path("M70 100 L92 78 L114 100Z", RED) + rect(89, 84, 6, 12, BG_DARK)
                    + circle(92, 99, 3, BG_DARK)),
    "lost_adventurer": ("迷路的冒险者",
                        rect(122, 80, 12, 130, WOOD)
                        + polygon([(72, 88), (166, 88), (186, 104), (166, 120), (72, 120)], "#A9764A", BG_DARK, 3)
                        + polygon([(184, 132), (90, 132), (70, 148), (90, 164), (184, 164)], "#8E5C33", BG_DARK, 3)
                        + path("M112 58 C112 44 144 44 144 58 C144 68 130 68 130 76", "none", BONE, 8)
                        + circle(130, 86, 0.1, BONE)),
    "gambler": ("赌徒",
                polygon([(70, 110), (120, 92), (146, 138), (96, 158)], BONE, BG_DARK, 4)
                + circle(92, 120, 7, RED) + circle(124, 138, 7, RED) + circle(108, 112, 7, RED)
                + rect(130, 128, 62, 62, BONE, rx=10, stroke=BG_DARK, width=4)
                + "".join(circle(x, y, 7, BG_DARK) for x, y in [(146, 144), (176, 144), (161, 159), (146, 174),
                                                                 (176, 174)])),
    "cursed_relic": ("诅咒遗物",
                     path("M128 56 L128 84", "none", GOLD, 5) + circle(128, 66, 12, "none", GOLD, 5)
                     + polygon([(128, 84), (178, 130), (128, 204), (78, 130)], PURPLE, BG_DARK, 4)
                     + skull(128, 132, 26, BONE, PURPLE) + sparkle(186, 84, 10, PURPLE)),
    "training_ground": ("修炼场",
                        circle(128, 128, 66, BONE, BG_DARK, 4) + circle(128, 128, 48, RED) + circle(128, 128, 30, BONE)
                        + circle(128, 128, 13, RED) + sword(132, 124, 110, -40)),
    "sacrifice_altar": ("献祭祭坛",
                        altar(flame(128, 152, 78, RED, ORANGE) + drop(92, 96, 30, RED) + drop(166, 104, 24, RED))),
    "mystic_traveler": ("神秘旅者",
                        figure(120, 120, 44, "#4A3F7A") + line(172, 70, 160, 208, WOOD, 8)
                        + circle(172, 68, 12, BLUE) + sparkle(186, 56, 8)),
    "treasure_room": ("藏宝室",
                      coin(96, 176, 24) + coin(132, 182, 24) + coin(166, 172, 24) + coin(114, 150, 22)
                      + coin(150, 146, 22) + gem(132, 104, 30, RED) + sparkle(80, 96, 10) + sparkle(186, 110, 8)),
    "campfire": ("篝火营地",
                 polygon([(70, 200), (80, 186), (186, 166), (176, 180)], WOOD, BG_DARK, 3)
                 + polygon([(186, 200), (176, 186), (70, 166), (80, 180)], "#8E5C33", BG_DARK, 3)
                 + flame(128, 178, 110)),
    "ancient_library": ("古代图书馆",
                        path("M128 92 C104 78 78 78 58 84 L58 186 C78 180 104 180 128 194Z", BONE, BG_DARK, 4)
                        + path("M128 92 C152 78 178 78 198 84 L198 186 C178 180 152 180 128 194Z", "#D9CBB5",
                               BG_DARK, 4)
                        + "".join(line(72, y, 116, y + 6, DIM, 4) + line(140, y + 6, 184, y, DIM, 4)
                                  for y in (106, 126, 146))
                        + path("M120 190 L120 214 L128 206 L136 214 L136 192", RED)),
    "fate_mirror": ("命运之镜",
                    ellipse(128, 112, 46, 60, BLUE + "90", GOLD, 10) + path("M104 92 C110 78 120 72 130 70", "none",
                                                                             BONE, 6)
                    + rect(122, 172, 12, 26, GOLD) + rect(98, 196, 60, 12, GOLD, rx=5) + sparkle(146, 132, 10)),
    "captive_hero": ("被囚的勇者",
                     figure(128, 130, 40, STEEL, hood=False)
                     + "".join(rect(x, 66, 9, 140, "#5C646C") for x in range(76, 190, 24))
                     + rect(66, 62, 124, 12, DIM, rx=4) + rect(66, 198, 124, 12, DIM, rx=4)),
    "alchemist": ("炼金术士",
                  path("M112 64 L144 64 L144 104 L184 184 C190 198 180 206 168 206 L88 206 C76 206 66 198 72 184 "
                       "L112 104Z", BONE + "50", BONE, 6)
                  + path("M92 156 L164 156 L180 188 C184 196 178 200 170 200 L86 200 C78 200 72 196 76 188Z", GREEN)
                  + circle(116, 178, 7, BONE + "B0") + circle(140, 168, 5, BONE + "B0")
                  + rect(106, 58, 44, 10, WOOD, rx=3)),
    "fate_casino": ("命运赌场",
                    circle(128, 128, 70, RED, GOLD, 6) + circle(128, 128, 50, BG_DARK)
                    + "".join(polygon([(128, 128), (128 + 50 * math.cos(math.radians(a)),
                                                    128 + 50 * math.sin(math.radians(a))),
                                       (128 + 50 * math.cos(math.radians(a + 30)),
                                        128 + 50 * math.sin(math.radians(a + 30)))], RED if a % 60 else GREEN)
                              for a in range(0, 360, 60))
                    + circle(128, 128, 16, GOLD) + circle(150, 88, 7, BONE)),
    "wishing_well": ("许愿池",
                     polygon([(70, 92), (128, 58), (186, 92)], RED, BG_DARK, 4) + rect(84, 90, 8, 70, WOOD)
                     + rect(164, 90, 8, 70, WOOD) + rect(70, 150, 116, 54, DIM, rx=8, stroke=BG_DARK, width=4)
                     + ellipse(128, 152, 56, 12, BLUE) + coin(128, 118, 13) + line(128, 92, 128, 104, BONE, 3)),
    "field_hospital": ("战地医馆",
                       polygon([(58, 196), (128, 76), (198, 196)], BONE, BG_DARK, 4)
                       + polygon([(114, 196), (128, 150), (142, 196)], BG_DARK)
                       + rect(118, 104, 20, 50, RED, rx=3) + rect(103, 119, 50, 20, RED, rx=3)),
    "bounty_board": ("悬赏公告",
                     rect(62, 66, 132, 112, WOOD, rx=6, stroke=BG_DARK, width=4) + rect(78, 188, 12, 26, WOOD)
                     + rect(166, 188, 12, 26, WOOD) + polygon([(92, 80), (166, 84), (160, 166), (96, 162)], BONE)
                     + skull(128, 116, 18, BG_DARK, BONE) + circle(128, 84, 6, RED)
                     + line(108, 148, 148, 150, DIM, 5)),
    "enchanter": ("附魔师",
                  line(84, 196, 160, 100, WOOD, 12) + line(150, 112, 168, 90, GOLD, 12) + star(172, 82, 26, 11,
                                                                                                fill=GOLD)
                  + sparkle(110, 92, 12, PURPLE) + sparkle(190, 138, 10, BLUE) + sparkle(140, 60, 8)),
    "rune_smith": ("符文工匠",
                   path("M86 74 L168 66 L186 186 L78 196Z", "#6D6A66", BG_DARK, 5)
                   + path("M112 102 L146 98 L128 128 L150 160 L112 164", "none", BLUE, 9)
                   + line(128, 128, 112, 128, BLUE, 9) + sparkle(184, 66, 10, BLUE)),
    "quality_master": ("品质提升师",
                       gem(110, 138, 40, PURPLE) + polygon([(172, 62), (200, 100), (184, 100), (184, 150), (160, 150),
                                                            (160, 100), (144, 100)], GREEN, BG_DARK, 3)),
    "arcane_merchant": ("秘法商人",
                        path("M72 88 C72 76 80 72 88 72 L176 72 L176 176 C176 188 168 192 160 192 L72 192Z",
                             BONE, BG_DARK, 4)
                        + ellipse(88, 192, 16, 10, "#D9CBB5", BG_DARK, 3) + star(124, 128, 34, 14, fill=PURPLE)
                        + coin(174, 186, 18)),
    "soul_forge": ("灵魂熔炉",
                   path("M74 208 L74 112 C74 80 182 80 182 112 L182 208Z", "#5C646C", BG_DARK, 5)
                   + path("M98 208 L98 144 C98 124 158 124 158 144 L158 208Z", BG_DARK)
                   + flame(128, 204, 70, BLUE, "#CFE6FF") + rect(62, 200, 132, 12, DIM, rx=4)),
    "underground_arena": ("地下武斗场",
                          path("M128 60 L190 84 C190 150 166 184 128 206 C90 184 66 150 66 84Z", RED, GOLD, 6)
                          + sword(74, 70, 150, 45) + sword(182, 70, 150, 135)),
    "fountain_of_life": ("生命之泉",
                         ellipse(128, 196, 72, 14, DIM) + rect(118, 120, 20, 76, DIM)
                         + ellipse(128, 122, 50, 12, DIM) + path("M128 84 C110 100 96 110 84 124", "none", GREEN, 6)
                         + path("M128 84 C146 100 160 110 172 124", "none", GREEN, 6)
                         + ellipse(128, 190, 60, 9, GREEN) + heart(128, 78, 20, GREEN)),
    "encounter": ("遭遇战", sword(78, 78, 150, 45)),
    "elite_encounter": ("精英遭遇",
                        sword(74, 74, 150, 45, hilt=PURPLE) + sword(182, 74, 150, 135, hilt=PURPLE)
                        + star(128, 74, 24, 10, fill=PURPLE)),
    "boss": ("Boss", skull(128, 138, 50, BONE, RED) + crown(128, 78, 76)),
    "tavern": ("佣兵酒馆",
               rect(76, 86, 84, 116, GOLD, rx=10, stroke=BG_DARK, width=5)
               + path("M160 110 C196 110 196 170 160 170", "none", GOLD, 14)
               + path("M72 92 C72 62 164 62 164 92Z", BONE, BG_DARK, 4) + circle(92, 80, 14, BONE)
               + circle(146, 78, 16, BONE) + line(100, 112, 100, 184, GOLD_SOFT, 6)
               + line(136, 112, 136, 184, GOLD_SOFT, 6)),
    "peddler": ("行商",
                line(128, 60, 128, 200, GOLD, 8) + line(70, 92, 186, 92, GOLD, 8) + rect(98, 196, 60, 12, GOLD, rx=5)
                + line(70, 92, 56, 144, GOLD_SOFT, 3) + line(70, 92, 84, 144, GOLD_SOFT, 3)
                + line(186, 92, 172, 144, GOLD_SOFT, 3) + line(186, 92, 200, 144, GOLD_SOFT, 3)
                + path("M50 144 L90 144 C90 164 50 164 50 144Z", GOLD) + path("M166 144 L206 144 C206 164 166 164 "
                                                                             "166 144Z", GOLD)
                + coin(70, 134, 11) + gem(186, 132, 12, BLUE)),
    "default": ("", path("M96 100 C96 62 160 62 160 100 C160 126 128 128 128 152", "none", BONE, 18)
                + circle(128, 186, 12, BONE) + sparkle(184, 80, 10) + sparkle(74, 168, 8)),
}

CLASS_ICONS = {
    "warrior": sword(70, 70, 160, 45) + path("M128 176 L176 156 C176 196 150 212 128 220 C106 212 80 196 80 156Z",
                                               RED, GOLD, 5),
    "mage": line(96, 206, 150, 70, WOOD, 12) + circle(154, 64, 20, BLUE) + circle(148, 58, 7, BONE)
    + sparkle(98, 92, 14, BLUE) + sparkle(186, 122, 10) + sparkle(120, 140, 8, PURPLE),
    "ranger": path("M92 60 C180 80 180 176 92 196", "none", WOOD, 10) + line(92, 60, 92, 196, BONE, 3)
    + line(80, 128, 196, 128, BONE, 5) + polygon([(196, 128), (176, 116), (176, 140)], STEEL)
    + polygon([(80, 128), (66, 116), (72, 128), (66, 140)], GREEN),
    "priest": rect(118, 58, 20, 140, GOLD, rx=4) + rect(84, 92, 88, 20, GOLD, rx=4) + circle(128, 102, 18, BONE)
    + sparkle(80, 160, 12) + sparkle(178, 164, 10),
    "assassin": polygon([(82, 190), (160, 84), (176, 96), (98, 202)], STEEL, BG_DARK, 3)
    + polygon([(160, 84), (190, 62), (176, 96)], BONE) + rect(66, 186, 40, 14, GOLD, rx=5)
    + drop(174, 132, 40, GREEN) + skull(106, 96, 20, BONE, GREEN),
    "vampire": path("M62 116 C90 80 112 104 128 84 C144 104 166 80 194 116 C170 112 160 130 150 150 C140 136 116 136 "
                    "106 150 C96 130 86 112 62 116Z", "#5A1020", RED, 4)
    + drop(128, 140, 56, RED) + polygon([(116, 118), (122, 138), (128, 118)], BONE)
    + polygon([(128, 118), (134, 138), (140, 118)], BONE),
}

CLASS_ACCENTS = {"warrior": GOLD, "mage": BLUE, "ranger": GREEN, "priest": "#F2CF7A", "assassin": PURPLE,
                 "vampire": RED}

# ---------------------------------------------------------------------------------------------------------------
# Combat effects: bold shapes on a transparent ground with a soft glow of their colour, so that they read over any
# card in a fraction of a second.

def glow_effect(color, symbol):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="256" height="256">
<defs>
<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="{color}" stop-opacity="0.55"/><stop offset="1" stop-color="{color}" stop-opacity="0"/>
</radialGradient>
</defs>
<circle cx="128" cy="128" r="124" fill="url(#glow)"/>
{symbol}
</svg>
"""


def rays(count, inner, outer, width, color, turn=0):
    parts = []
    for index in range(count):
        angle = math.radians(turn + 360 * index / count)
        parts.append(line(f"{128 + inner * math.cos(angle):.1f}", f"{128 + inner * math.sin(angle):.1f}",
                          f"{128 + outer * math.cos(angle):.1f}", f"{128 + outer * math.sin(angle):.1f}", color,
                          width))
    return "".join(parts)


def snowflake(color):
    parts = [rays(6, 0, 96, 12, color, 90)]
    for index in range(6):
        angle = math.radians(90 + 60 * index)
        cx, cy = 128 + 60 * math.cos(angle), 128 + 60 * math.sin(angle)
        for side in (-1, 1):
            branch = angle + side * math.radians(45)
            parts.append(line(f"{cx:.1f}", f"{cy:.1f}", f"{cx + 26 * math.cos(branch):.1f}",
                              f"{cy + 26 * math.sin(branch):.1f}", color, 8))
    return "".join(parts) + circle(128, 128, 14, BONE)


EFFECTS = {
    "slash": ("#FFFFFF", path("M36 214 Q96 110 222 36 Q128 132 36 214Z", BONE, "#FFFFFF", 4)
              + path("M70 226 Q140 150 226 92", "none", "#FFE08A", 8) + path("M28 168 Q80 92 160 40", "none",
                                                                            BONE + "A0", 6)),
    "arrow": (GREEN, line(36, 220, 196, 60, BONE, 10) + polygon([(214, 42), (170, 58), (198, 86)], STEEL)
              + polygon([(36, 220), (30, 186), (48, 204)], GREEN) + polygon([(36, 220), (70, 226), (52, 208)], GREEN)
              + line(60, 232, 20, 196, BONE + "80", 4)),
    "pierce": ("#FFE08A", polygon([(24, 128), (176, 112), (236, 128), (176, 144)], BONE)
               + line(30, 92, 150, 104, "#FFE08A", 6) + line(30, 164, 150, 152, "#FFE08A", 6)
               + circle(236, 128, 12, "#FFFFFF")),
    "impact": (ORANGE, star(128, 128, 112, 46, points=10, fill=ORANGE) + star(128, 128, 70, 30, points=10,
                                                                            fill="#FFE08A", turn=-72)
               + circle(128, 128, 22, "#FFFFFF")),
    "magic": (PURPLE, circle(128, 128, 84, "none", PURPLE, 8) + circle(128, 128, 60, "none", BLUE, 4)
              + star(128, 128, 58, 24, points=5, fill=PURPLE) + sparkle(60, 60, 18, BLUE) + sparkle(200, 84, 14)
              + sparkle(184, 204, 16, BLUE)),
    "fire": (RED, flame(128, 228, 210, RED, ORANGE) + flame(128, 228, 120, ORANGE, "#FFE08A")),
    "poison": (GREEN, drop(128, 40, 130, GREEN) + circle(70, 190, 20, GREEN + "C0") + circle(186, 176, 26,
                                                                                          GREEN + "A0")
               + circle(150, 216, 14, GREEN) + skull(128, 112, 24, BG_DARK + "C0", GREEN)),
    "frost": (BLUE, snowflake("#CFE6FF")),
    "lightning": ("#FFE08A", polygon([(148, 20), (74, 140), (122, 140), (96, 236), (184, 100), (134, 100),
                                      (168, 20)], "#FFE08A", "#FFFFFF", 5)),
    "holy": ("#FFE08A", rays(12, 40, 116, 10, "#FFE08A") + circle(128, 128, 42, "#FFF3D6")
             + rect(120, 96, 16, 64, GOLD, rx=4) + rect(104, 112, 48, 16, GOLD, rx=4)),
    "shadow": (PURPLE, path("M128 28 C200 40 232 120 184 176 C150 214 84 208 70 160 C58 118 110 96 132 124 "
                            "C146 142 126 164 108 152", "none", "#4A2A7A", 22)
               + circle(128, 128, 30, "#1A0F2A") + circle(116, 122, 6, RED) + circle(142, 122, 6, RED)),
    "blood": (RED, drop(128, 36, 110, RED) + drop(64, 120, 54, RED) + drop(192, 110, 62, RED)
              + circle(90, 212, 14, RED) + circle(170, 206, 10, RED) + circle(128, 230, 8, RED)),
    "shield": (BLUE, path("M128 26 L210 58 C210 150 176 206 128 232 C80 206 46 150 46 58Z", BLUE + "70", "#CFE6FF",
                          10)
               + path("M128 60 L176 80 C176 140 156 176 128 194Z", "#CFE6FF80")),
    "buff": (GREEN, polygon([(128, 24), (196, 104), (156, 104), (156, 164), (100, 164), (100, 104), (60, 104)],
                            GREEN, "#CFFFD2", 5)
             + polygon([(128, 150), (176, 204), (148, 204), (148, 236), (108, 236), (108, 204), (80, 204)],
                       GREEN + "B0")),
    "stun": ("#FFE08A", ellipse(128, 128, 96, 40, "none", "#FFE08A", 6) + star(40, 128, 26, 11, fill="#FFE08A")
             + star(190, 100, 22, 9, fill=BONE) + star(170, 160, 18, 8, fill="#FFE08A")
             + star(86, 92, 16, 7, fill=BONE)),
}


# The plates behind talent rows, by quality: 普通, 稀有, 史诗, 传说, 神级, 超神级.
QUALITY_COLORS = ["#B4B4B4", "#1EC850", "#A050FF", "#FFA500", "#FF3232", "#FFD700"]


def quality_plate(color, level):
    glow = "" if level < 5 else f'<rect x="6" y="6" width="588" height="148" rx="26" fill="none" stroke="{color}" ' \
                                f'stroke-width="3" stroke-opacity="0.55"/>'
    gems = "".join(star(560 - 26 * index, 26, 10, 4, fill=color) for index in range(level))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 160" width="600" height="160">
<defs>
<linearGradient id="plate" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="{color}" stop-opacity="0.38"/><stop offset="0.35" stop-color="{BG_SOFT}"/>
<stop offset="1" stop-color="{BG_DARK}"/>
</linearGradient>
</defs>
<rect x="2" y="2" width="596" height="156" rx="28" fill="url(#plate)" stroke="{color}" stroke-width="4"/>
<rect x="2" y="2" width="16" height="156" rx="8" fill="{color}"/>
{glow}{gems}
</svg>
"""


# The title sits in the upper third, above the tower.
TOWER_FLOORS = 8


def title_backdrop():
    """A night sky over a tall tower of stone and gold, for the title page (1080 x 2340)."""
    stars = []
    for index in range(70):
        x = (index * 397) % 1080
        y = (index * 211) % 1300
        stars.append(circle(x, y, 1.5 + (index % 4) * 0.8, BONE if index % 5 else GOLD))
    floors = []
    for floor in range(TOWER_FLOORS):
        y = 2010 - floor * 140
        width = 440 - floor * 26
        x = 540 - width / 2
        floors.append(rect(x, y - 140, width, 140, BG_PANEL if floor % 2 else "#34251A", rx=6, stroke=BG_DARK,
                           width=6))
        floors.append(rect(x - 10, y - 16, width + 20, 20, GOLD_SOFT, rx=6))
        for column in range(3):
            wx = x + width * (0.22 + 0.28 * column) - 18
            floors.append(path(f"M{wx} {y - 40} L{wx} {y - 92} C{wx} {y - 118} {wx + 36} {y - 118} {wx + 36} "
                               f"{y - 92} L{wx + 36} {y - 40}Z", "#FFCE6B" if (floor + column) % 3 else BG_DARK))
    top = 2010 - TOWER_FLOORS * 140
    spire = polygon([(540 - 150, top), (540, top - 240), (540 + 150, top)], "#34251A", BG_DARK, 6)
    beacon = circle(540, top - 250, 36, "#FFE08A") + circle(540, top - 250, 90, "#FFE08A30")
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1080 2340" width="1080" height="2340">
<defs>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#0B0A14"/><stop offset="0.55" stop-color="#2A1A22"/><stop offset="1" stop-color="{BG_DARK}"/>
</linearGradient>
<radialGradient id="moon" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#FFF3D6"/><stop offset="0.6" stop-color="#F2CF7A"/><stop offset="1" stop-color="#F2CF7A" stop-opacity="0"/>
</radialGradient>
</defs>
<rect width="1080" height="2340" fill="url(#sky)"/>
{''.join(stars)}
<circle cx="860" cy="980" r="130" fill="url(#moon)"/>
<path d="M0 2000 C200 1880 360 1960 540 1900 C720 1840 880 1930 1080 1860 L1080 2340 L0 2340Z" fill="#21170F"/>
{''.join(floors)}{spire}{beacon}
<path d="M0 2120 C240 2040 420 2100 600 2060 C780 2020 920 2080 1080 2040 L1080 2340 L0 2340Z" fill="{BG_DARK}"/>
</svg>
"""


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets",
                                                                  "sprites")
    written = 0

    def write(relative, text):
        nonlocal written
        target = os.path.join(folder, relative)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as handle:
            handle.write(text)
        written += 1

    for name, (_, symbol) in EVENT_ICONS.items():
        write(f"events/{name}.svg", medallion(symbol))
    for name, symbol in CLASS_ICONS.items():
        write(f"classes/{name}.svg", medallion(symbol, CLASS_ACCENTS[name]))
    for name, (color, symbol) in EFFECTS.items():
        write(f"effects/{name}.svg", glow_effect(color, symbol))
    for index, color in enumerate(QUALITY_COLORS, start=1):
        write(f"talents/quality_{index}.svg", quality_plate(color, index))
    write("title/backdrop.svg", title_backdrop())
    print("wrote", written, "sprites to", os.path.normpath(folder))


if __name__ == "__main__":
    main()
