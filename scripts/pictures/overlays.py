"""What lies over the scene: the race HUD, the menu and the title's lettering."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONTS = "/usr/share/fonts/truetype/open-sans/OpenSans-%s.ttf"
WHITE, GREY, AMBER, RED, TEAL = "#f4f6fa", "#c4cad8", "#ffc45c", "#ec4046", "#38c8be"
GLASS = (8, 12, 24, 150)

# The rectangles of the built-in picture's layout file, as fractions of the picture.
HUD_PARTS = {
    "position": (0.03401, 0.04260, 0.08679, 0.13561),
    "lap": (0.13995, 0.04260, 0.06099, 0.11718),
    "clock": (0.42856, 0.18659, 0.14103, 0.05000),
    "besttimes": (0.83112, 0.04260, 0.10086, 0.19092),
    "map": (0.03987, 0.19902, 0.21110, 0.37542),
    "fuel": (0.04222, 0.82891, 0.02580, 0.13771),
    "warnings": (0.13722, 0.88101, 0.10086, 0.08561),
    "gbar": (0.37412, 0.91648, 0.25088, 0.05014),
    "gearspeed": (0.76935, 0.87472, 0.18765, 0.09190),
}


class Sheet:
    """A clear layer that is drawn larger than it is used. Coordinates are pixels of the final size."""
    OVER = 4

    def __init__(self, width, height):
        self.size = self.width, self.height = width, height
        self.layer = Image.new("RGBA", (width * self.OVER, height * self.OVER))
        self.draw = ImageDraw.Draw(self.layer)

    def box(self, x, y, width, height, colour, radius=0):
        left, top, right, bottom = (round(edge * self.OVER) for edge in (x, y, x + width, y + height))
        self.draw.rounded_rectangle((left, top, right - 1, bottom - 1), radius * self.OVER, colour)

    def dot(self, x, y, radius, colour):
        self.draw.ellipse([edge * self.OVER for edge in (x - radius, y - radius, x + radius, y + radius)], colour)

    def path(self, points, thickness, colour):
        for x, y in points:
            self.dot(x, y, thickness / 2, colour)

    def text(self, x, baseline, words, size, colour=WHITE, style="Bold", align="l"):
        font = ImageFont.truetype(FONTS % style, size * self.OVER)
        self.draw.text((x * self.OVER, baseline * self.OVER), words, colour, font, align + "s")

    def lay_over(self, picture, x=0, y=0):
        layer = self.layer.resize(self.size, Image.Resampling.BOX)
        picture.paste(layer, (x, y), layer)


def _position(sheet):
    sheet.text(10, 20, "POSITION", 13, GREY)
    sheet.text(10, 84, "3", 68, WHITE, "ExtraBoldItalic")
    sheet.text(60, 84, "/6", 30, GREY, "BoldItalic")


def _lap(sheet):
    sheet.text(10, 20, "LAP", 13, GREY)
    sheet.text(9, 70, "2", 48, WHITE, "ExtraBoldItalic")
    sheet.text(43, 70, "/5", 22, GREY, "BoldItalic")


def _clock(sheet):
    sheet.text(sheet.width / 2, 27, "2:07.415", 27, WHITE, "BoldItalic", "m")


def _best_times(sheet):
    for row, (label, time) in enumerate((("THIS LAP", "0:38.902"), ("LAST LAP", "1:28.513"), ("BEST LAP", "1:27.960"))):
        sheet.text(sheet.width - 10, 18 + 43 * row, label, 11, GREY, align="r")
        sheet.text(sheet.width - 10, 39 + 43 * row, time, 21, AMBER if row == 2 else WHITE, "BoldItalic", "r")


def _map(sheet):
    turn = np.linspace(0, 2 * np.pi, 1500)
    reach = 1 + 0.27 * np.sin(2 * turn + 0.9) + 0.24 * np.cos(3 * turn) + 0.09 * np.sin(5 * turn)
    points = np.stack([reach * np.cos(turn), reach * np.sin(turn)], 1)
    points = 16 + (points - points.min(0)) / np.ptp(points, axis=0) * (np.array(sheet.size) - 32)
    sheet.path(points, 10, GLASS)
    sheet.path(points, 4, WHITE)
    for place, colour in ((60, GREY), (130, GREY), (175, GREY), (290, TEAL), (345, AMBER), (240, RED)):
        sheet.dot(*points[place], 8, "#101420")
        sheet.dot(*points[place], 6, colour)


def _fuel(sheet):
    for cell in range(8):
        sheet.box(7, 7 + 9 * cell, sheet.width - 14, 7, WHITE if cell > 1 else "#4a5064", 1)
    sheet.text(sheet.width / 2, sheet.height - 7, "FUEL", 10, GREY, align="m")


def _warnings(sheet):
    for index, (label, colour) in enumerate((("ABS", "#4a5064"), ("TCS", AMBER), ("OIL", "#4a5064"))):
        x = sheet.width * (0.2 + 0.3 * index)
        sheet.dot(x, 22, 9, colour)
        sheet.text(x, 50, label, 12, GREY, align="m")


def _g_bar(sheet):
    middle = sheet.width / 2
    for cell in range(-14, 15):
        colour = WHITE if cell == 0 else TEAL if 0 < cell < 6 else "#4a5064"
        sheet.box(middle + 10.4 * cell - 3.5, 6 if cell == 0 else 11, 7, 24 if cell == 0 else 14, colour, 1)


def _gear_and_speed(sheet):
    sheet.box(7, 7, 52, sheet.height - 14, RED, 5)
    sheet.text(32, 50, "4", 46, WHITE, "ExtraBoldItalic", "m")
    sheet.text(178, 53, "187", 54, WHITE, "ExtraBoldItalic", "r")
    sheet.text(186, 53, "km/h", 17, GREY, "BoldItalic")


def with_hud(race):
    """Each part has a sheet of its own, so nothing is drawn outside its rectangle."""
    painters = {"position": _position, "lap": _lap, "clock": _clock, "besttimes": _best_times, "map": _map,
                "fuel": _fuel, "warnings": _warnings, "gbar": _g_bar, "gearspeed": _gear_and_speed}
    picture = race.copy()
    for name, fractions in HUD_PARTS.items():
        x, y, width, height = (round(value * whole) for value, whole in zip(fractions, race.size * 2))
        sheet = Sheet(width - 2, height - 2)
        if name != "map":
            sheet.box(0, 0, *sheet.size, GLASS, 7)
        painters[name](sheet)
        sheet.lay_over(picture, x + 1, y + 1)
    return picture


def with_menu(scene):
    picture = Image.blend(scene.filter(ImageFilter.GaussianBlur(9)), Image.new("RGB", scene.size, "#0b1020"), 0.62)
    sheet = Sheet(*scene.size)
    sheet.text(48, 62, "Choose an event", 26, WHITE, "BoldItalic")
    sheet.text(592, 62, "Day 84", 13, GREY, "Semibold", "r")
    sheet.box(48, 76, 544, 1, WHITE)
    events = (("Lakeside Sprint", "3 laps", "4.2 km"), ("Harbour Lights", "5 laps", "3.1 km"),
              ("Pine Ridge Climb", "1 run", "7.8 km"), ("Sunset Trophy", "5 laps", "4.2 km"),
              ("Old Airfield", "8 laps", "2.6 km"), ("Two Bridges", "4 laps", "5.5 km"),
              ("Midnight Endurance", "40 laps", "6.0 km"))
    for row, (name, laps, length) in enumerate(events):
        top = 98 + 40 * row
        if row == 3:
            sheet.box(48, top, 344, 39, (215, 38, 46, 235))
        sheet.text(62, top + 25, name, 15, WHITE, "Semibold")
        sheet.text(304, top + 25, laps, 12, WHITE, "Regular", "r")
        sheet.text(378, top + 25, length, 12, WHITE, "Regular", "r")
        sheet.box(48, top + 39, 344, 1, GREY)
    sheet.box(415, 97, 178, 126, WHITE)
    facts = (("Cars", "6"), ("Tyres", "Sport"), ("Record", "1:27.960"), ("Prize", "12,000"))
    for row, (label, value) in enumerate(facts):
        sheet.text(416, 262 + 30 * row, label, 12, GREY, "Regular")
        sheet.text(592, 262 + 30 * row, value, 13, WHITE, "Semibold", "r")
        sheet.box(416, 271 + 30 * row, 176, 1, "#606880")
    sheet.text(48, 414, "Five laps of the lake as the light goes.", 12, GREY, "Italic")
    sheet.lay_over(picture)
    picture.paste(scene.resize((176, 124), Image.Resampling.LANCZOS), (416, 98))
    return picture


def with_title(scene):
    """The name stays above the band of the picture that the Play page shows as its banner."""
    picture = scene.copy()
    sheet = Sheet(*scene.size)
    sheet.text(320, 84, "ZORVANE", 58, WHITE, "ExtraBoldItalic", "m")
    sheet.box(180, 96, 280, 2, RED)
    sheet.text(288, 212, "Lakeside, 7.40 pm", 10, WHITE, "SemiboldItalic", "m")
    sheet.box(246, 217, 84, 1, GREY)
    sheet.lay_over(picture)
    return picture
