"""A pinhole camera and the array helpers that the scene and the car share. Metres; y is up, z is down the road."""
import numpy as np


def rgb(code):
    """A screen colour such as 0xFF8040 in linear light."""
    return (np.array([code >> 16, code >> 8 & 255, code & 255], np.float32) / 255) ** 2.2


def smoothstep(low, high, x):
    t = np.clip((x - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def bump(x, centre, width):
    return np.exp(-np.square((x - centre) / width))


def blend(under, over, share):
    return under + (over - under) * np.asarray(share, np.float32)[..., None]


def unit(vectors):
    return vectors / np.linalg.norm(vectors, axis=-1, keepdims=True)


_LATTICE = np.random.default_rng(7).random((256, 256), np.float32)


def noise(x, y, octaves=1):
    """Smooth value noise between 0 and 1."""
    x, y = np.broadcast_arrays(x, y)
    total = 0
    for octave in range(octaves):
        u, v = x * 2**octave + 17 * octave, y * 2**octave
        i, j = np.floor(u).astype(np.int32), np.floor(v).astype(np.int32)
        s, t = smoothstep(0, 1, u % 1), smoothstep(0, 1, v % 1)
        low = _LATTICE[i & 255, j & 255] * (1 - s) + _LATTICE[i + 1 & 255, j & 255] * s
        high = _LATTICE[i & 255, j + 1 & 255] * (1 - s) + _LATTICE[i + 1 & 255, j + 1 & 255] * s
        total = total + (low * (1 - t) + high * t) / 2**octave
    return total / (2 - 2 ** (1 - octaves))


class Camera:
    """Level, turned right by `yaw`; `horizon` is where the horizon lies, as a fraction of the height."""

    def __init__(self, position, yaw, zoom, horizon, aspect, size):
        self.position = np.array(position, np.float32)
        self.forward = np.array([np.sin(yaw), 0, np.cos(yaw)], np.float32)
        self.right = np.array([np.cos(yaw), 0, -np.sin(yaw)], np.float32)
        self.size = size
        self.focal = (zoom * size[0] / aspect, zoom * size[1])
        self.centre = (size[0] / 2, horizon * size[1])

    def rays(self):
        across = (np.arange(self.size[0], dtype=np.float32) + 0.5 - self.centre[0]) / self.focal[0]
        up = (self.centre[1] - np.arange(self.size[1], dtype=np.float32) - 0.5) / self.focal[1]
        return unit(self.forward + across[None, :, None] * self.right + up[:, None, None] * np.float32([0, 1, 0]))

    def depth(self, point):
        return float((np.array(point) - self.position) @ self.forward)

    def project(self, point):
        offset = np.array(point) - self.position
        depth = max(offset @ self.forward, 0.2)
        return (self.centre[0] + self.focal[0] * (offset @ self.right) / depth,
                self.centre[1] - self.focal[1] * offset[1] / depth)
