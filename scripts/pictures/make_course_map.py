#!/usr/bin/python3
"""Writes the sample install's course map, an invented circuit round a lake, with Debian's python3-pil."""
import base64
import io
import json
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from packages import need_packages

need_packages("python3-pil")

from PIL import Image, ImageDraw

TARGET = Path(__file__).resolve().parents[2] / "tests" / "support" / "sample" / "course_map.json"
WIDTH, HEIGHT = 420, 300
POINTS = 96
OVER = 4  # drawn this much larger, then reduced


def course_line():
    for step in range(POINTS):
        angle = 2 * math.pi * step / POINTS
        reach = 1 + 0.2 * math.cos(3 * angle + 0.6) + 0.08 * math.sin(2 * angle) + 0.06 * math.sin(5 * angle)
        yield round(205 + 140 * reach * math.cos(angle), 1), round(150 + 98 * reach * math.sin(angle), 1)


def course_art(line):
    art = Image.new("RGB", (WIDTH * OVER, HEIGHT * OVER), "#27452f")
    draw = ImageDraw.Draw(art)
    draw.ellipse([edge * OVER for edge in (135, 112, 262, 186)], "#2c5f86")
    loop = [(x * OVER, y * OVER) for x, y in line + line[:2]]
    for width, colour in ((15, "#d8dce2"), (11, "#4a505a")):
        draw.line(loop, colour, width * OVER, joint="curve")
    jpeg = io.BytesIO()
    art.resize((WIDTH, HEIGHT), Image.Resampling.LANCZOS).save(jpeg, "JPEG", quality=75)
    return "data:image/jpeg;base64," + base64.b64encode(jpeg.getvalue()).decode()


def main():
    line = list(course_line())
    course = {"w": WIDTH, "h": HEIGHT, "line": line, "image": course_art(line)}
    TARGET.write_text(json.dumps(course, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
