#!/usr/bin/python3
"""Draws the pictures in resources/embedded, with Debian's python3-numpy, python3-pil and fonts-open-sans."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from packages import need_packages

need_packages("python3-numpy", "python3-pil", "fonts-open-sans")

from PIL import Image

from car import Car
from overlays import with_hud, with_menu, with_title
from scene import render, road_heading, road_middle
from shading import Camera

EMBEDDED = Path(__file__).resolve().parents[2] / "resources" / "embedded"
PREVIEW_SIZE = (640, 448)
HUD_SIZE = (1280, 720)
RED = 0xD01C28


def car_on_road(across, along, paint):
    return Car(road_middle(along) + across, along, road_heading(along), paint)


def race_scene():
    camera = Camera((0.25, 1.85, -7.2), yaw=0, zoom=1.1, horizon=0.5, aspect=16 / 9, size=(2560, 1440))
    return render(camera, [car_on_road(0, 0, RED), car_on_road(3.1, 9, 0x28A8B0), car_on_road(-1.9, 21, 0xF0B838)])


def title_scene():
    # The banner shows it with square pixels and the previews at 16:9, so its shape lies between the two.
    camera = Camera((-0.4, 1.15, -8.6), yaw=0.11, zoom=1.1, horizon=0.43, aspect=1.55, size=(1920, 1344))
    return render(camera, [Car(2.7, -0.9, -0.3, RED)])


def main():
    race = race_scene()
    race.resize(PREVIEW_SIZE, Image.Resampling.LANCZOS).save(EMBEDDED / "101-preview_race.png", optimize=True)
    race = race.resize(HUD_SIZE, Image.Resampling.LANCZOS)
    race.save(EMBEDDED / "110-race.jpg", quality=92, subsampling=0)
    with_hud(race).save(EMBEDDED / "111-race_with_hud.jpg", quality=92, subsampling=0)

    title = title_scene().resize(PREVIEW_SIZE, Image.Resampling.LANCZOS)
    with_menu(title).save(EMBEDDED / "102-preview_menu.png", optimize=True)
    with_title(title).save(EMBEDDED / "103-preview_title.png", optimize=True)


if __name__ == "__main__":
    main()
