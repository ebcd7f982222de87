#!/usr/bin/env python3
"""Draws the advertising pictures the service ships: one banner per card game of the advertising
document, a fan of cards on a felt with the game's name. Deterministic, so that a rebuild gives
the same files.

usage: make_adv.py OUTPUT_DIR
"""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

WIDTH, HEIGHT = 240, 180
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

# file name, title, subtitle, felt colours (top, bottom), the cards of the fan
GAMES = [
    ("adv-falbrin.jpg", "Falbrin", "Trumps, melds and a double pack",
     ((22, 96, 52), (8, 46, 24)), ["7♥", "Q♠", "K♥", "A♦", "10♣"]),
    ("adv-aisleriot.jpg", "AisleRiot", "Eighty solitaire games",
     ((30, 110, 70), (10, 60, 36)), ["K♠", "Q♥", "J♣", "10♦"]),
    ("adv-kpat.jpg", "KPatience", "Patience for the KDE desktop",
     ((32, 70, 130), (12, 30, 70)), ["A♠", "2♥", "3♣", "4♦"]),
    ("adv-pysol.jpg", "PySolFC", "A thousand solitaires",
     ((120, 32, 40), (60, 12, 18)), ["9♣", "9♦", "9♥", "9♠"]),
    ("adv-lskat.jpg", "LSkat", "Skat for two at the KDE desktop",
     ((92, 60, 130), (40, 22, 66)), ["J♣", "J♠", "J♥", "J♦"]),
    ("adv-pokerth.jpg", "PokerTH", "Texas hold'em against the world",
     ((24, 96, 110), (8, 44, 54)), ["A♠", "A♥", "K♣", "K♦", "Q♠"]),
]


def font(name, size):
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def felt(top, bottom):
    image = Image.new("RGB", (WIDTH, HEIGHT))
    draw = ImageDraw.Draw(image)
    for y in range(HEIGHT):
        t = y / (HEIGHT - 1)
        draw.line([(0, y), (WIDTH, y)],
                  fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return image


def card(label):
    w, h = 54, 76
    face = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(face)
    draw.rounded_rectangle([0, 0, w - 1, h - 1], radius=6, fill=(252, 250, 244),
                           outline=(90, 90, 90), width=1)
    red = label[-1] in "♥♦"
    ink = (196, 20, 32) if red else (24, 24, 24)
    draw.text((5, 3), label[:-1], font=font("DejaVuSans-Bold.ttf", 14), fill=ink)
    draw.text((5, 18), label[-1], font=font("DejaVuSans.ttf", 13), fill=ink)
    draw.text((w // 2, h // 2 + 6), label[-1], font=font("DejaVuSans.ttf", 30), fill=ink,
              anchor="mm")
    return face


def banner(path, title, subtitle, colours, cards):
    image = felt(*colours).convert("RGBA")
    count = len(cards)
    for i, label in enumerate(cards):
        angle = (i - (count - 1) / 2) * 12
        face = card(label).rotate(-angle, resample=Image.BICUBIC, expand=True)
        shadow = Image.new("RGBA", face.size, (0, 0, 0, 0))
        shadow.putalpha(face.getchannel("A").point(lambda a: a * 90 // 255))
        shadow = shadow.filter(ImageFilter.GaussianBlur(2))
        x = WIDTH // 2 + round(math.sin(math.radians(angle)) * 70) - face.width // 2
        y = 34 + round((1 - math.cos(math.radians(angle))) * 70)
        image.alpha_composite(shadow, (x + 3, y + 3))
        image.alpha_composite(face, (x, y))
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, HEIGHT - 52, WIDTH, HEIGHT], fill=(0, 0, 0, 120))
    title_font = font("DejaVuSerif-Bold.ttf", 22)
    draw.text((WIDTH // 2 + 1, HEIGHT - 34), title, font=title_font, fill=(0, 0, 0), anchor="mm")
    draw.text((WIDTH // 2, HEIGHT - 35), title, font=title_font, fill=(255, 224, 120),
              anchor="mm")
    draw.text((WIDTH // 2, HEIGHT - 12), subtitle, font=font("DejaVuSans.ttf", 11),
              fill=(236, 236, 236), anchor="mm")
    image.convert("RGB").save(path, "JPEG", quality=88)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, title, subtitle, colours, cards in GAMES:
        banner(os.path.join(out, name), title, subtitle, colours, cards)


if __name__ == "__main__":
    main()
