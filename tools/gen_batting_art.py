#!/usr/bin/env python3
"""Makes the batting HUD's art: the gauge textures and the InGameControl atlas (timing grade
words, contact icons, the batting and pitching button titles, the pitch suggestions' backgrounds and the pitch
log's marks). Run from the repository root."""
import json

from png_file import write_png

FONT = {  # 5 x 7, top row first
    'A': ['01110', '10001', '10001', '11111', '10001', '10001', '10001'],
    'C': ['01111', '10000', '10000', '10000', '10000', '10000', '01111'],
    'D': ['11110', '10001', '10001', '10001', '10001', '10001', '11110'],
    'E': ['11111', '10000', '10000', '11110', '10000', '10000', '11111'],
    'F': ['11111', '10000', '10000', '11110', '10000', '10000', '10000'],
    'G': ['01111', '10000', '10000', '10111', '10001', '10001', '01111'],
    'I': ['11111', '00100', '00100', '00100', '00100', '00100', '11111'],
    'L': ['10000', '10000', '10000', '10000', '10000', '10000', '11111'],
    'M': ['10001', '11011', '10101', '10101', '10001', '10001', '10001'],
    'N': ['10001', '11001', '10101', '10011', '10001', '10001', '10001'],
    'O': ['01110', '10001', '10001', '10001', '10001', '10001', '01110'],
    'R': ['11110', '10001', '10001', '11110', '10100', '10010', '10001'],
    'T': ['11111', '00100', '00100', '00100', '00100', '00100', '00100'],
    'X': ['10001', '10001', '01010', '00100', '01010', '10001', '10001'],
    ' ': ['00000'] * 7,
}


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]  # top row first

    def fill(self, x, y, w, h, color):
        for row in range(y, y + h):
            for col in range(x, x + w):
                self.pixels[row][col] = color

    def text(self, x, y, word, scale, color):
        for letter in word:
            for r, bits in enumerate(FONT[letter]):
                for c, bit in enumerate(bits):
                    if bit == '1':
                        self.fill(x + c * scale, y + r * scale, scale, scale, color)
            x += 6 * scale

    def png(self, path):
        write_png(path, self.width, self.height, self.pixels)


def gauge():
    bar = Canvas(40, 300)
    for row in range(300):  # white at the top fading to a dim blue at the bottom
        t = row / 299
        bar.fill(0, row, 40, 1, (int(255 - 150 * t), int(255 - 130 * t), 255, 255))
    bar.png('content/Texture/GamePlay/GaugeBar.png')
    area = Canvas(40, 300)
    area.fill(0, 0, 40, 300, (255, 255, 255, 255))
    area.png('content/Texture/GamePlay/GaugeArea.png')


def atlas():
    sheet = Canvas(512, 256)
    sprites = {}

    def add(name, x, y, w, h):
        # Atlas rectangles run from the lower-left corner.
        sprites[name] = {'rect': [x, sheet.height - y - h, w, h]}

    grades = [('EXCELLENT', (255, 205, 40, 255)), ('GREAT', (90, 210, 100, 255)), ('NICE', (80, 160, 240, 255)),
              ('NORMAL', (200, 200, 210, 255)), ('FAILED', (230, 80, 70, 255))]
    for i, (word, color) in enumerate(grades):
        y = i * 40
        sheet.text(4, y + 5, word, 4, color)
        add('RELEASE_TXT_{0:03}'.format(i + 1), 0, y, 240, 38)
    icons = [(170, 60, 50), (220, 140, 40), (230, 200, 60), (90, 190, 90), (60, 150, 230)]
    for i, (r, g, b) in enumerate(icons):
        x = 256 + i * 44
        sheet.fill(x + 4, 4, 32, 32, (r, g, b, 255))
        sheet.fill(x + 12, 12, 16, 16, (255, 255, 255, 255))
        add('CONTACT_ICON_{0:02}'.format(i + 1), x, 0, 40, 40)
    for i, (name, word) in enumerate([('BATTING_ON', 'ON'), ('BATTING_OFF', 'OFF')]):
        y = 48 + i * 40
        sheet.fill(256, y, 120, 36, (40, 60, 100, 255) if word == 'ON' else (70, 70, 80, 255))
        sheet.text(264, y + 4, word, 4, (255, 255, 255, 255))
        add(name, 256, y, 120, 36)
    # The pitching button's titles, beside the batting button's.
    for i, (name, word) in enumerate([('PITCHING_ON', 'ON'), ('PITCHING_OFF', 'OFF')]):
        y = 48 + i * 40
        sheet.fill(384, y, 120, 36, (100, 50, 40, 255) if word == 'ON' else (70, 70, 80, 255))
        sheet.text(392, y + 4, word, 4, (255, 255, 255, 255))
        add(name, 384, y, 120, 36)
    # The suggestion slots' backgrounds: a ball suggestion's dark, a strike suggestion's light.
    for i, (name, rim, face) in enumerate([('IN_BALL_002', (60, 70, 90, 255), (105, 115, 135, 255)),
                                           ('IN_BALL_003', (170, 180, 205, 255), (235, 240, 255, 255))]):
        x = 256 + i * 64
        sheet.fill(x, 136, 60, 28, rim)
        sheet.fill(x + 3, 139, 54, 22, face)
        add(name, x, 136, 60, 28)
    # The pitch log's marks: a called or swinging strike, a ball, a ball put in play.
    for i, (name, color) in enumerate([('ID_ICON_STRIKE', (240, 180, 40, 255)), ('ID_ICON_BALL', (80, 200, 110, 255)),
                                       ('ID_ICON_HIT', (80, 160, 240, 255))]):
        x = 256 + i * 28
        for row in range(24):  # a disc with a light rim
            for col in range(24):
                d = ((row - 11.5) ** 2 + (col - 11.5) ** 2) ** 0.5
                if d <= 11.5:
                    sheet.pixels[176 + row][x + col] = (255, 255, 255, 255) if d > 9.5 else color
        add(name, x, 176, 24, 24)
    sheet.png('content/UI/Atlas/InGameControl.png')
    with open('content/SpriteAtlas/InGameControl.json', 'w') as f:
        json.dump({'texture': 'UI/Atlas/InGameControl', 'sprites': sprites}, f, indent=1)
        f.write('\n')


if __name__ == '__main__':
    gauge()
    atlas()
