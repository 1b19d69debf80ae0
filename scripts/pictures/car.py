"""An invented coupé, ray-marched from a distance field. In its own space x is across, y up and z forward."""
import numpy as np

from shading import blend, bump, rgb, smoothstep, unit

AXLE = 1.36
WHEEL_RADIUS = 0.345
BOUNDS = np.float32([[-1.15, 0, -2.4], [1.15, 1.35, 2.4]])


def _smooth_max(a, b, radius):
    return np.maximum(a, b) + np.square(np.maximum(radius - np.abs(a - b), 0)) / (4 * radius)


def _box(x, y, z, half, rounding):
    outside = [np.maximum(np.abs(axis) - extent, 0) for axis, extent in zip((x, y, z), half)]
    return np.sqrt(sum(np.square(axis) for axis in outside)) - rounding


def _from_axle(y, z):
    return np.hypot(y - WHEEL_RADIUS, np.abs(z) - AXLE)


def _cabin(x, y, z):
    length = 1.62 - 0.3 * np.tanh(2 * (z + 0.25))
    section = np.cbrt((x / 0.76) ** 3 + np.abs((y - 0.55) / 0.66) ** 3)
    return 0.55 * (np.hypot(section, (z + 0.25) / length) - 1)


def _shell(x, y, z):
    haunches = bump(np.abs(z), AXLE, 0.6)
    top = 0.84 - 0.3 * smoothstep(0.5, 2.7, z) - 0.06 * x * x + 0.09 * haunches * smoothstep(0.3, 0.85, x)
    side = 0.89 + 0.09 * haunches - 0.12 * (z / 2.2) ** 4 - 0.42 * np.square(y - 0.48)
    ends = np.abs(z) - 2.2 + 0.26 * x**3 + 0.5 * np.square(y - 0.55)
    body = _smooth_max(_smooth_max(y - top, x - side, 0.17), ends, 0.12)
    body = -_smooth_max(-body, -_cabin(x, y, z), 0.07)
    arches = np.minimum(0.385 - _from_axle(y, z), x - 0.55)
    return _smooth_max(np.maximum(body, 0.14 - y), arches, 0.02)


def _wheels(x, y, z):
    return _smooth_max(_from_axle(y, z) - WHEEL_RADIUS, np.abs(x - 0.8) - 0.16, 0.06)


def _trim(x, y, z):
    wing = _box(x, y - 1.09, z + 2.0, (0.82, 0.004, 0.13), 0.013)
    plates = _box(x - 0.84, y - 1.09, z + 2.0, (0, 0.04, 0.15), 0.009)
    stays = _box(x - 0.42, y - 0.95, z + 1.95, (0, 0.13, 0.04), 0.012)
    mirrors = _box(x - 0.88, y - 0.93, z - 0.5, (0.05, 0.008, 0), 0.04)
    return np.minimum(np.minimum(wing, plates), np.minimum(stays, mirrors))


def _distance(points):
    x, y, z = np.abs(points[:, 0]), points[:, 1], points[:, 2]
    return np.minimum(np.minimum(_shell(x, y, z), _wheels(x, y, z)), _trim(x, y, z))


def _march(origin, rays):
    """The indexes of the rays that hit the car, and where."""
    with np.errstate(divide="ignore"):
        low, high = (BOUNDS[0] - origin) / rays, (BOUNDS[1] - origin) / rays
    travelled, limit = np.minimum(low, high).max(1), np.maximum(low, high).min(1)
    inside = live = np.flatnonzero((travelled < limit) & (limit > 0))
    for _ in range(120):
        step = _distance(origin + rays[live] * travelled[live, None])
        travelled[live] += 0.8 * step
        live = live[(step > 0.0006) & (travelled[live] < limit[live])]
    hits = inside[travelled[inside] < limit[inside]]
    return hits, origin + rays[hits] * travelled[hits, None]


def _surface(points, paint):
    """Colour, gloss and own light of each point."""
    x, y, z = np.abs(points[:, 0]), points[:, 1], points[:, 2]
    colour = np.tile(paint, (len(x), 1))
    gloss = np.ones_like(x)
    light = np.zeros_like(colour)

    def cover(where, code, shine):
        colour[where], gloss[where] = rgb(code), shine

    rear, radius = z < -1.8, _from_axle(y, z)
    cover((np.abs(x - 0.13) < 0.075) & (y > 0.76), 0xF2EEE6, 1)
    pillar = np.abs(x - 0.5 - 0.05 * z) < 0.045
    roof = (z > -0.72) & (z < 0.12) & (x < 0.52)
    cover((_cabin(x, y, z) < 0.008) & (y > 0.915) & ~pillar & ~roof, 0x070A12, 1.7)
    cover((x > 0.7) & (y < 0.84) & ((np.abs(z + 0.55 + 0.25 * y) < 0.006) | (np.abs(z - 0.75) < 0.006)), 0x140608, 0)
    cover((y < 0.22) | (rear & (y < 0.43 - 0.2 * x**4)) | (radius < 0.384), 0x15161B, 0.15)
    cover(rear & (y < 0.3) & (x < 0.7) & (np.abs(x % 0.2 - 0.1) < 0.008), 0x4A4C55, 0.3)
    cover(rear & (np.abs(np.hypot(np.abs(x - 0.52) - 0.06, y - 0.345) - 0.04) < 0.008), 0xD0D4DC, 1)
    cover(rear & (np.abs(y - 0.69) < 0.062) & (x < 0.8), 0x0C080A, 0.6)
    cover(rear & (np.abs(y - 0.52) < 0.045) & (x < 0.2), 0xD8DCE0, 0.2)
    light[rear & (np.abs(y - 0.715) < 0.009) & (x < 0.78)] = (5, 0.16, 0.08)
    light[rear & (np.abs(y - 0.675) < 0.016) & (np.abs(x - 0.6) < 0.17)] = (7, 0.3, 0.1)
    cover(_trim(x, y, z) < 0.002, 0x121318, 0.6)

    wheel = _wheels(x, y, z) < 0.002
    spokes = np.cos(10 * np.arctan2(y - WHEEL_RADIUS, np.abs(z) - AXLE)) > 0.6
    cover(wheel, 0x17181C, 0.08)
    cover(wheel & (x > 0.9) & (radius < 0.265) & (spokes | (radius > 0.245) | (radius < 0.06)), 0xD8D2C8, 0.8)
    return colour, gloss, light


class Car:
    def __init__(self, x, z, heading, paint):
        self.position = np.float32([x, 0, z])
        cos, sin = np.cos(heading), np.sin(heading)
        self.axes = np.float32([[cos, 0, -sin], [0, 1, 0], [sin, 0, cos]])
        self.paint = rgb(paint)

    def shadow(self, points):
        """How much light the car takes from these points of the ground."""
        local = (points - self.position) @ self.axes.T
        beneath = _box(local[..., 0], 0, local[..., 2], (0.7, 0, 1.85), 0)
        behind = _box(local[..., 0] + 0.2, 0, local[..., 2] + 1.6, (0.4, 0, 1.8), 0)
        return np.maximum(0.95 * smoothstep(0.62, 0.15, beneath), 0.55 * smoothstep(1.1, 0.1, behind))

    def draw(self, picture, origin, rays, surroundings):
        """`surroundings` gives the light that comes from each of an array of directions."""
        rays = rays.reshape(-1, 3)
        hits, points = _march((origin - self.position) @ self.axes.T, rays @ self.axes.T)
        slopes = [_distance(points + step) - _distance(points - step) for step in np.eye(3, dtype=np.float32) * 0.003]
        normals = unit(np.stack(slopes, 1) + 1e-9) @ self.axes
        colour, gloss, light = _surface(points, self.paint)

        facing = np.clip(-(rays[hits] * normals).sum(1), 0, 1)
        mirrored = surroundings(unit(rays[hits] + 2 * facing[:, None] * normals))
        ambient = blend(rgb(0x4A3E48), rgb(0xD8CCE0), smoothstep(-0.6, 0.9, normals[:, 1]))
        ambient += rgb(0xFFB884) * np.clip(normals @ np.float32([0.75, 0.35, -0.25]), 0, 1)[:, None] * 0.7
        ambient *= (0.35 + 0.65 * smoothstep(0.05, 0.6, points[:, 1]))[:, None]
        reflectance = np.minimum(gloss * (0.09 + 0.75 * (1 - facing) ** 4), 0.9)
        picture.reshape(-1, 3)[hits] = blend(colour * (ambient + 0.6 * mirrored), mirrored, reflectance) + light
