#!/usr/bin/python3
"""Writes the JPEG files that the Race HUD page's tests cut short: an invented race screen, saved as a camera, as
ImageMagick and as a print shop would save it, with Debian's python3-pil and imagemagick."""
import io
import math
import random
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True

from packages import need_packages

need_packages("python3-pil", "imagemagick")

from PIL import Image, ImageDraw

TARGET = Path(__file__).resolve().parents[2] / "tests" / "pages" / "hud" / "pictures"
SIZE = (480, 270)


def race_screen():
    width, height = SIZE
    picture = Image.new("RGB", SIZE)
    draw = ImageDraw.Draw(picture)
    horizon = height * 0.42
    for y in range(height):
        if y < horizon:
            shade = y / horizon
            draw.line([(0, y), (width, y)], (int(70 + 90 * shade), int(120 + 80 * shade), int(190 + 40 * shade)))
        else:
            shade = (y - horizon) / (height - horizon)
            draw.line([(0, y), (width, y)], (int(60 + 30 * shade), int(110 + 40 * shade), int(50 + 20 * shade)))
    for hill in range(5):
        left = hill * width / 4 - 60
        draw.ellipse([left, horizon - 40 - 12 * (hill % 2), left + 200, horizon + 30], (64, 98, 70))
    road = [(width * 0.47, horizon), (width * 0.53, horizon), (width * 0.95, height), (width * 0.05, height)]
    draw.polygon(road, (74, 76, 82))
    for stripe in range(8):
        near = (stripe + 1) / 8
        y = horizon + (height - horizon) * near ** 1.6
        draw.line([(width / 2, y), (width / 2, y + 6 * near)], (236, 236, 228), max(1, int(5 * near)))
    for x, y, scale, colour in ((0.46, 0.62, 0.5, (208, 28, 40)), (0.57, 0.53, 0.3, (40, 168, 176)),
                                (0.5, 0.83, 1.0, (240, 184, 56))):
        car = [width * x - 60 * scale, height * y - 26 * scale, width * x + 60 * scale, height * y + 26 * scale]
        draw.rounded_rectangle(car, radius=12 * scale, fill=colour, outline=(20, 20, 24), width=2)
    # Grain, as a camera's sensor gives it, so that the image data is most of the file.
    noise = random.Random(7)
    pixels = picture.load()
    for y in range(height):
        for x in range(width):
            grain = noise.randint(-9, 9) + int(4 * math.sin(x * 0.7 + y * 0.3))
            pixels[x, y] = tuple(min(255, max(0, channel + grain)) for channel in pixels[x, y])
    return picture


def exif_with_thumbnail(picture):
    """A camera's Exif block: its make and model, and a thumbnail of its own, as most cameras write them."""
    thumbnail = io.BytesIO()
    picture.resize((320, 180)).save(thumbnail, "JPEG", quality=92)
    thumbnail = thumbnail.getvalue()
    make, model = b"Larkspur\0", b"LK-20 Pocket\0"

    def entry(tag, kind, count, value):
        return struct.pack(">HHII", tag, kind, count, value)

    first = 8
    second = first + 2 + 2 * 12 + 4
    texts = second + 2 + 2 * 12 + 4
    thumb = texts + len(make) + len(model)
    tiff = b"MM\0\x2a" + struct.pack(">I", first)
    tiff += struct.pack(">H", 2) + entry(0x010F, 2, len(make), texts) + entry(0x0110, 2, len(model), texts + len(make))
    tiff += struct.pack(">I", second)
    tiff += struct.pack(">H", 2) + entry(0x0201, 4, 1, thumb) + entry(0x0202, 4, 1, len(thumbnail))
    tiff += struct.pack(">I", 0) + make + model + thumbnail
    return b"Exif\0\0" + tiff


def main():
    TARGET.mkdir(parents=True, exist_ok=True)
    picture = race_screen()
    picture.save(TARGET / "camera.jpg", "JPEG", quality=90, subsampling=2, exif=exif_with_thumbnail(picture))
    with tempfile.TemporaryDirectory() as folder:
        drawn = Path(folder) / "drawn.png"
        picture.save(drawn)
        subprocess.run(["convert", drawn, "-strip", "-quality", "85", "-sampling-factor", "2x2",
                        TARGET / "plain.jpg"], check=True)
        subprocess.run(["convert", drawn, "-strip", "-colorspace", "CMYK", "-quality", "85",
                        TARGET / "cmyk.jpg"], check=True)


if __name__ == "__main__":
    main()
