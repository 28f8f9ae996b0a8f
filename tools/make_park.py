#!/usr/bin/env python3
"""Writes content/Stadium/Park.json, the regulation park as it is drawn, and its meshes under
content/Stadium/Mesh/: the grass, the infield dirt and the base paths, the foul lines and the
batter's boxes, the bases and home plate, the mound, the padded fence with its cap, the foul-side
walls, the backstop, the nets and the stands, flat-shaded in vertex colours; and the ball's mesh,
content/Match/Mesh/Ball.json, a sphere one unit across that the ball's model scales. The walls and the
stands are the colliders' own shapes (make_stadium.py), so a ball is seen to hit what it hits.

Field frame as make_stadium.py: home plate at the origin, y up, +z toward centre field."""
import json
import math
import os

import make_stadium as park

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "..", "content", "Stadium")

GRASS = (0.23, 0.52, 0.22)
GRASS_DARK = (0.20, 0.46, 0.19)
DIRT = (0.66, 0.47, 0.31)
CHALK = (0.96, 0.96, 0.94)
PAD = (0.10, 0.30, 0.20)
CEMENT = (0.62, 0.62, 0.60)
STANDS = (0.34, 0.36, 0.44)
SEATS = (0.55, 0.20, 0.22)
NET = (0.15, 0.15, 0.15)
BASE_PATH = 27.43  # 90 ft


class Mesh:
    def __init__(self):
        self.vertices, self.triangles, self.colors = [], [], []

    def triangle(self, a, b, c, colour):
        base = len(self.vertices) // 3
        for v in (a, b, c):
            self.vertices.extend(round(x, 3) for x in v)
            self.colors.extend(colour)
        self.triangles.extend([base, base + 1, base + 2])

    def quad(self, a, b, c, d, colour):
        self.triangle(a, b, c, colour)
        self.triangle(a, c, d, colour)

    def take(self, collider, colour):
        v, i = collider.vertices, collider.indices
        for t in range(0, len(i), 3):
            self.triangle(*[v[k * 3:k * 3 + 3] for k in i[t:t + 3]], colour)

    def json(self):
        return {"vertices": self.vertices, "triangles": self.triangles, "colors": self.colors}


def flat_polygon(mesh, outline, y, colour):
    """A fan over a convex outline."""
    cx = sum(p[0] for p in outline) / len(outline)
    cz = sum(p[1] for p in outline) / len(outline)
    for a, b in zip(outline, outline[1:] + outline[:1]):
        mesh.triangle([cx, y, cz], [a[0], y, a[1]], [b[0], y, b[1]], colour)


def ring(mesh, centre, r0, r1, y, colour, slices=32):
    for s in range(slices):
        a0, a1 = 2 * math.pi * s / slices, 2 * math.pi * (s + 1) / slices
        p = lambda r, a: [centre[0] + r * math.sin(a), y, centre[1] + r * math.cos(a)]
        if r0 == 0:
            mesh.triangle([centre[0], y, centre[1]], p(r1, a0), p(r1, a1), colour)
        else:
            mesh.quad(p(r0, a0), p(r1, a0), p(r1, a1), p(r0, a1), colour)


def grass():
    """Fair and foul grass out to the walls, striped every 8 m."""
    mesh = Mesh()
    for i in range(park.FENCE_SEGMENTS):
        h0 = -45.0 + 90.0 * i / park.FENCE_SEGMENTS
        h1 = -45.0 + 90.0 * (i + 1) / park.FENCE_SEGMENTS
        for k in range(16):
            r0, r1 = k / 16.0, (k + 1) / 16.0
            colour = GRASS if k % 2 == 0 else GRASS_DARK
            mesh.quad(park.point(h0, park.fence_distance(h0) * r0, 0), park.point(h0, park.fence_distance(h0) * r1, 0),
                      park.point(h1, park.fence_distance(h1) * r1, 0), park.point(h1, park.fence_distance(h1) * r0, 0),
                      colour)
    for sign in (1.0, -1.0):
        path = park.foul_side_line(sign)
        for a, b in zip(path, path[1:]):
            mesh.triangle([0, 0, 0], a, b, GRASS_DARK)
    ring(mesh, (0, 0), 0, park.BACKSTOP_RADIUS, -0.002, GRASS_DARK, 24)
    return mesh


def dirt():
    """The infield arc, the base paths' cut-outs, the circles round home and the bases."""
    mesh = Mesh()
    y = 0.004
    mound = (0.0, 18.44)
    arc = [(29.0 * math.sin(math.radians(h)) + mound[0], 29.0 * math.cos(math.radians(h)) + mound[1])
           for h in range(-50, 51, 5)]
    outline = [(-21.0, 21.0)] + arc + [(21.0, 21.0), (1.5, 1.5), (-1.5, 1.5)]
    flat_polygon(mesh, outline, y - 0.001, DIRT)
    ring(mesh, (0, 0), 0, 4.0, y, DIRT)
    return mesh


def infield_grass():
    """The square of grass inside the base paths, the mound's circle cut out as dirt above it."""
    mesh = Mesh()
    s = BASE_PATH / math.sqrt(2)
    inset = 1.0
    outline = [(0, inset * 2.2), (s - inset * 1.6, s), (0, 2 * s - inset * 2.2), (-s + inset * 1.6, s)]
    flat_polygon(mesh, outline, 0.006, GRASS)
    ring(mesh, (0, 18.44), 0, 2.8, 0.008, DIRT)
    return mesh


def chalk():
    """Foul lines to the poles, the batter's boxes and the catcher's box."""
    mesh = Mesh()
    y, w = 0.012, 0.05
    for sign in (1.0, -1.0):
        far = park.fence_distance(45.0)
        d = (sign * math.sin(math.radians(45)), math.cos(math.radians(45)))
        n = (d[1] * w, -d[0] * w)
        a, b = (d[0] * 0.6, d[1] * 0.6), (d[0] * far, d[1] * far)
        mesh.quad([a[0] - n[0], y, a[1] - n[1]], [b[0] - n[0], y, b[1] - n[1]],
                  [b[0] + n[0], y, b[1] + n[1]], [a[0] + n[0], y, a[1] + n[1]], CHALK)
        # The batter's box on this side, 4 ft by 6 ft, 6 in from the plate.
        x0, x1, z0, z1 = sign * 0.37, sign * 1.59, -0.92, 0.92
        for (p, q) in (((x0, z0), (x1, z0)), ((x1, z0), (x1, z1)), ((x1, z1), (x0, z1)), ((x0, z1), (x0, z0))):
            line(mesh, p, q, y, w * 0.8)
    return mesh


def line(mesh, p, q, y, w):
    dx, dz = q[0] - p[0], q[1] - p[1]
    n = math.hypot(dx, dz)
    ox, oz = -dz / n * w, dx / n * w
    mesh.quad([p[0] - ox, y, p[1] - oz], [q[0] - ox, y, q[1] - oz], [q[0] + ox, y, q[1] + oz],
              [p[0] + ox, y, p[1] + oz], CHALK)


def bases():
    """Three bags, home plate and the pitcher's rubber."""
    mesh = Mesh()
    s = BASE_PATH / math.sqrt(2)
    for cx, cz in ((s, s), (0, 2 * s), (-s, s)):
        h, top = 0.19, 0.08
        corners = [(cx - h, cz - h), (cx + h, cz - h), (cx + h, cz + h), (cx - h, cz + h)]
        box(mesh, corners, top, CHALK)
    plate = [(0, -0.02), (0.216, 0.196), (0.216, 0.43), (-0.216, 0.43), (-0.216, 0.196)]
    flat_polygon(mesh, [(x, z - 0.43) for x, z in plate], 0.015, CHALK)
    box(mesh, [(-0.3, 18.36), (0.3, 18.36), (0.3, 18.52), (-0.3, 18.52)], 0.27, CHALK)
    return mesh


def box(mesh, corners, top, colour):
    flat_polygon(mesh, corners, top, colour)
    for (ax, az), (bx, bz) in zip(corners, corners[1:] + corners[:1]):
        mesh.quad([ax, 0, az], [bx, 0, bz], [bx, top, bz], [ax, top, az], colour)


def mound():
    mesh = Mesh()
    mesh.take(park.mound(), DIRT)
    return mesh


def walls():
    mesh = Mesh()
    mesh.take(park.outfield_strips(0.0, park.PAD_TOP, 0.0), PAD)
    mesh.take(park.outfield_strips(park.PAD_TOP, park.CAP_TOP, 0.0), CEMENT)
    mesh.take(park.outfield_strips(park.CAP_TOP, park.CAP_TOP, 0.0, park.CAP_DEPTH), CEMENT)
    for sign in (1.0, -1.0):
        path = park.foul_side_line(sign)
        mesh.take(park.wall_along(path[:2], park.CAP_TOP), PAD)
        mesh.take(park.wall_along(path[1:], park.FOUL_WALL_HEIGHT), PAD)
        mesh.take(park.wall_along(park.backstop_arc(sign * 120.0, sign * 150.0, 4), park.FOUL_WALL_HEIGHT), PAD)
        pole = park.point(sign * 45.0, park.fence_distance(45.0), 0.0)
        h = 0.15
        box(mesh, [(pole[0] - h, pole[2] - h), (pole[0] + h, pole[2] - h), (pole[0] + h, pole[2] + h),
                   (pole[0] - h, pole[2] + h)], 30.0, (0.95, 0.85, 0.15))
    mesh.take(park.wall_along(park.backstop_arc(150.0, 210.0, 8), 2.0), PAD)
    return mesh


def stands():
    mesh = Mesh()
    mesh.take(park.outfield_strips(park.CAP_TOP, 22.0, park.CAP_DEPTH + 0.05, 40.0), STANDS)
    for sign in (1.0, -1.0):
        mesh.take(park.wall_along(park.foul_side_line(sign)[1:], park.FOUL_WALL_HEIGHT, (25.0, 14.0)), SEATS)
    return mesh


def nets():
    mesh = Mesh()
    for sign in (1.0, -1.0):
        arc = park.backstop_arc(sign * 120.0, sign * 150.0, 4)
        mesh.take(park.wall_along(arc, park.NET_TOP, bottom=park.FOUL_WALL_HEIGHT), NET)
    mesh.take(park.wall_along(park.backstop_arc(150.0, 210.0, 8), park.NET_TOP, bottom=2.0), NET)
    return mesh


def quad():
    mesh = Mesh()
    mesh.quad([-0.5, -0.5, 0], [0.5, -0.5, 0], [0.5, 0.5, 0], [-0.5, 0.5, 0], (1, 1, 1))
    return mesh


def ball(rings=8, slices=12):
    mesh = Mesh()
    p = lambda i, j: [0.5 * math.sin(math.pi * i / rings) * math.sin(2 * math.pi * j / slices),
                      0.5 * math.cos(math.pi * i / rings),
                      0.5 * math.sin(math.pi * i / rings) * math.cos(2 * math.pi * j / slices)]
    for i in range(rings):
        for j in range(slices):
            colour = (0.85, 0.15, 0.15) if i == rings // 2 and j % 3 == 0 else (0.97, 0.97, 0.95)
            mesh.quad(p(i, j), p(i + 1, j), p(i + 1, j + 1), p(i, j + 1), colour)
    return mesh


# Each part: its mesh and, for the see-through ones, its material colour. The park finds every
# object under it by name: none may share a collider's.
PARTS = [("Grass", grass, None), ("Dirt", dirt, None), ("InfieldGrass", infield_grass, None),
         ("Chalk", chalk, None), ("Bases", bases, None), ("MoundDirt", mound, None), ("Walls", walls, None),
         ("Stands", stands, None), ("Nets", nets, [1, 1, 1, 0.45])]


def main():
    os.makedirs(os.path.join(FOLDER, "Mesh"), exist_ok=True)
    children = []
    for name, make, colour in PARTS:
        with open(os.path.join(FOLDER, "Mesh", name + ".json"), "w") as f:
            json.dump(make().json(), f, separators=(",", ":"))
            f.write("\n")
        renderer = {"type": "MeshRenderer", "material": f"Park{name}"}
        if colour:
            renderer["color"] = colour
        children.append({"name": name, "components": [{"type": "MeshFilter", "mesh": f"Stadium/Mesh/{name}"},
                                                       renderer]})
    with open(os.path.join(FOLDER, "Mesh", "Quad.json"), "w") as f:
        json.dump(quad().json(), f, separators=(",", ":"))
        f.write("\n")
    os.makedirs(os.path.join(HERE, "..", "content", "Match", "Mesh"), exist_ok=True)
    with open(os.path.join(HERE, "..", "content", "Match", "Mesh", "Ball.json"), "w") as f:
        json.dump(ball().json(), f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(FOLDER, "Park.json"), "w") as f:
        json.dump({"name": "Park", "children": children}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
