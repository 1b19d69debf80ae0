"""An invented lakeside circuit at sunset."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from shading import blend, bump, noise, rgb, smoothstep

SUN_AZIMUTH, SUN_ELEVATION = 0.36, 0.075
ROAD_HALF_WIDTH = 5.5
RAIL = 8.6  # from the middle of the road
HAZE = 0xB8788A
SKY = [(0, 0xFFB062), (0.06, 0xFA9468), (0.13, 0xD8707E), (0.22, 0x8C5894), (0.34, 0x444684), (0.55, 0x1E2C5E),
       (1.6, 0x2A3C70)]
RIDGES = [(0.125, 4.0, 0xA86C8C), (0.085, 6.0, 0x7C5482), (0.045, 9.0, 0x4E3F6C)]  # height, roughness, colour


def road_middle(z):
    return -0.0011 * np.square(np.maximum(z, 0))


def road_heading(z):
    return float(np.arctan(-0.0022 * max(z, 0)))


def _backdrop(azimuth, elevation):
    """Sky, clouds, sun and mountains."""
    stops = [height for height, _ in SKY]
    channels = np.array([rgb(code) for _, code in SKY]).T ** (1 / 2.2)
    light = np.stack([np.interp(elevation, stops, channel) for channel in channels], -1).astype(np.float32) ** 2.2
    light *= (0.5 + 0.5 * bump(azimuth, SUN_AZIMUTH, 1.1))[..., None]

    clouds = smoothstep(0.52, 0.78, noise(azimuth * 3 + 40, (elevation + 0.03 * azimuth) * 34, 5))
    lit = blend(rgb(0xB0709A), rgb(0xFFC08A), bump(azimuth, SUN_AZIMUTH, 0.6) * bump(elevation, 0.1, 0.2))
    light = blend(light, lit, 0.75 * clouds * bump(elevation, 0.19, 0.14))

    from_sun = np.hypot(azimuth - SUN_AZIMUTH, elevation - SUN_ELEVATION)
    light += rgb(0xFFE6B0) * (4 * smoothstep(0.027, 0.024, from_sun))[..., None]
    for index, (height, roughness, code) in enumerate(RIDGES):
        crest = height * 1.5 * noise(azimuth * roughness + 60, np.float32(9 * index + 3), 6)
        crest *= 1 - 0.62 * bump(azimuth, SUN_AZIMUTH, 0.24)
        rock = blend(rgb(code), rgb(HAZE), 0.4 * smoothstep(1, 0, elevation / crest))
        light = blend(light, rock, elevation < crest)
    return light + rgb(0xFF9A48) * (0.85 * np.exp(-from_sun * 11))[..., None]


def _angles(rays):
    return np.arctan2(rays[..., 0], rays[..., 2]), np.arcsin(np.clip(rays[..., 1], -1, 1))


def _surroundings(rays):
    azimuth, elevation = _angles(rays)
    return blend(_backdrop(azimuth, np.abs(elevation)) * 1.5, rgb(0x2C2834), smoothstep(0.01, -0.03, elevation))


def _land(across, along, distance):
    streaks = noise(across * 9, along * 0.12, 3)
    colour = blend(rgb(0x1C3028), rgb(0x3C4C2C), 0.7 * noise(across * 0.8, along * 0.2, 4) + 0.3 * (along % 16 < 8))
    asphalt = rgb(0x3C3C4A) * (0.72 + 0.56 * streaks)[..., None]
    asphalt *= (1 - 0.35 * bump(np.abs(across - 0.6 * np.sin(along / 25)), 0.8, 0.3))[..., None]
    side = np.abs(across)
    colour = blend(colour, asphalt, side < ROAD_HALF_WIDTH)
    kerb = blend(rgb(0xC42C34), rgb(0xD8CCD0), smoothstep(-0.15, 0.15, np.sin(along * 1.6)))
    colour = blend(colour, kerb, (side >= ROAD_HALF_WIDTH) & (side < ROAD_HALF_WIDTH + 1))
    colour = blend(colour, rgb(0xCCC4CC), np.abs(side - ROAD_HALF_WIDTH + 0.3) < 0.07)
    return blend(colour, rgb(HAZE), 0.6 * (1 - np.exp(-distance / 520)))


def _ground(origin, rays, cars):
    azimuth, elevation = _angles(rays)
    distance = np.minimum(origin[1] / -rays[..., 1], 3000)
    points = origin + rays * distance[..., None]
    x, z = points[..., 0], points[..., 2]
    across = x - road_middle(z)

    land = _land(across, z, distance)
    sheen = bump(azimuth, SUN_AZIMUTH, 0.36) * np.exp(elevation * 6) * (0.6 + 0.8 * noise(across * 6, z * 0.15, 2))
    land += rgb(0xFF9C60) * (sheen * np.where(np.abs(across) < ROAD_HALF_WIDTH + 1, 0.3, 0.07))[..., None]
    for car in cars:
        land *= 1 - car.shadow(points)[..., None]

    ripples = noise(azimuth * 46, np.log(distance) * 34, 3) - 0.5
    water = 0.72 * _backdrop(azimuth + 0.03 * ripples, np.abs(0.035 - elevation * 1.2 + 0.11 * ripples))
    return blend(land, water + 0.4 * rgb(0x243C64), across > RAIL + 2 + 2 * noise(z * 0.1, np.float32(1), 3))


class _Props:
    """Flat shapes in the world, painted from far to near."""

    def __init__(self, camera):
        self.camera = camera
        self.shapes = []

    def polygon(self, corners, code, haze=520):
        depth = min(self.camera.depth(corner) for corner in corners)
        if depth > 0.5:
            colour = blend(rgb(code), rgb(HAZE), 0.6 * (1 - np.exp(-depth / haze))) ** (1 / 2.2)
            self.shapes.append((depth, [self.camera.project(corner) for corner in corners], colour))

    def rod(self, start, end, thickness, code, haze=520):
        start, end = np.array(start, float), np.array(end, float)
        side = np.cross(end - start, start - self.camera.position)
        side *= thickness / 2 / np.linalg.norm(side)
        self.polygon([start - side, start + side, end + side, end - side], code, haze)

    def paint(self, picture):
        layer = Image.new("RGBA", self.camera.size)
        draw = ImageDraw.Draw(layer)
        for _, corners, colour in sorted(self.shapes, key=lambda shape: -shape[0]):
            draw.polygon(corners, tuple(int(255 * channel) for channel in colour) + (255,))
        pixels = np.asarray(layer, np.float32) / 255
        return blend(picture, pixels[..., :3] ** 2.2, pixels[..., 3])


def _add_bridge(props):
    """Its cables are the fine edges that the previews' magnifiers start on."""
    x, z, deck, top = -101, 260, 17, 101
    for step in range(1, 13):
        for side in (-1, 1):
            props.rod((x, top - 38 + 2.9 * step, z), (x + side * 8.2 * step, deck, z), 0.3, 0xF6DCCC, 4000)
    for side in (-1, 1):
        props.rod((x + side * 7, 0, z - 1), (x + side * 0.4, top - 36, z - 1), 2.3, 0x2A2446, 4000)
    props.rod((x, top - 38, z - 1), (x, top, z - 1), 2.8, 0x2A2446, 4000)
    props.rod((x + 1.2, top - 38, z - 2), (x + 1.2, top, z - 2), 0.6, 0xFFB488, 4000)
    props.rod((x, top, z), (x, top + 6, z), 0.4, 0x2A2446, 4000)
    for start in range(-400, 0, 20):
        props.rod((start, deck, z - 1), (start + 20.5, deck, z - 1), 2, 0x2A2446, 1500)
    props.polygon([(-24, 0, z - 3), (-9, 15, z - 3), (-2, 19.5, z - 3), (6, 18, z - 3), (13, 11, z - 3),
                   (22, 8, z - 3), (30, 2.5, z - 3), (44, 0, z - 3)], 0x2A2446, 1500)


def _add_pine(props, x, z, height, random):
    tiers = np.linspace(0.08, 0.97, 15)
    outline = [[], []]
    for side, edge in zip((-1, 1), outline):
        for tier in tiers:
            reach = side * height * 0.23 * (1 - tier) * random.uniform(0.8, 1.2)
            edge += [(x + reach, tier * height, z), (x + 0.5 * reach, (tier + 0.06) * height, z)]
    props.polygon(outline[0] + [(x, 1.06 * height, z)] + outline[1][::-1], 0x0E1A20, 900)
    props.rod((x, 0, z), (x, 0.2 * height, z), 0.04 * height, 0x12121A, 900)


def _add_trackside(props):
    for z in range(-8, 300):
        for side in (-1, 1):
            near, far = road_middle(z) + side * RAIL, road_middle(z + 1) + side * RAIL
            for low, high, code in ((0.4, 0.72, 0x4C4860), (0.72, 0.78, 0xD8A490), (0.54, 0.58, 0x2C2A3C)):
                props.polygon([(near, low, z), (near, high, z), (far, high, z + 1), (far, low, z + 1)], code)
            if z % 3 == 0:
                props.rod((near, 0, z), (near, 0.7, z), 0.1, 0x22202E)
    random = np.random.default_rng(3)
    for z in random.uniform(14, 240, 230):
        _add_pine(props, road_middle(z) - RAIL - random.uniform(4, 34), z, random.uniform(4.5, 8.5), random)


def _to_screen(light):
    """Adds a glow around what is brighter than white, and leaves linear light."""
    def image(values):
        return Image.fromarray((np.clip(values, 0, 1) * 255 + 0.5).astype(np.uint8))

    bright = image((light - 1) / 4)
    for radius, gain in ((0.005, 1.1), (0.022, 1.5)):
        glow = bright.filter(ImageFilter.GaussianBlur(radius * len(light)))
        light = light + gain * np.asarray(glow, np.float32) / 255
    return image(np.maximum(light, 0) ** (1 / 2.2))


def render(camera, cars):
    rays = camera.rays()
    horizon = int(np.count_nonzero(rays[:, 0, 1] >= 0))
    light = np.concatenate([_backdrop(*_angles(rays[:horizon])), _ground(camera.position, rays[horizon:], cars)])

    props = _Props(camera)
    _add_bridge(props)
    _add_trackside(props)
    light = np.ascontiguousarray(props.paint(light), np.float32)
    for car in sorted(cars, key=lambda car: -camera.depth(car.position)):
        car.draw(light, camera.position, rays, _surroundings)
    return _to_screen(light)
