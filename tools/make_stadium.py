#!/usr/bin/env python3
"""Writes content/Stadium/Regulation.json: the colliders of the regulation park the match plays in,
and content/Stadium/StrikeZone3D.json: the strike zone standing over home plate, whose four areas
light up where a pitch went and where the batter swung.

Field frame: home plate at the origin, y up, +z toward centre field, headings atan2(x, z) in
degrees. The outfield fence runs 100 m down the lines to 122 m in centre, 3.5 m high: a padded
fence face topped by a cement cap, with the home-run checker standing on the cap's back edge and
the stands behind. Foul-side walls and the backstop close the field; nets rise behind home.
"""
import json
import math
import os

FENCE_SEGMENTS = 48
PAD_TOP = 3.2       # top of the padded fence face
CAP_TOP = 3.5       # top of the cement cap
CAP_DEPTH = 0.45    # the cap's depth; the home-run checker stands on its back edge
CHECKER_TOP = 60.0
FOUL_WALL_HEIGHT = 1.5
BACKSTOP_RADIUS = 18.0
NET_TOP = 12.0


def fence_distance(heading):
    """Centre 122 m, lines 100 m, alleys about 116 m."""
    return 100.0 + 22.0 * math.cos(math.radians(2.0 * heading))


def point(heading, distance, y):
    h = math.radians(heading)
    return [distance * math.sin(h), y, distance * math.cos(h)]


# Casts meet a triangle's front only; every face looks toward this point above the infield.
FACING = (0.0, 100.0, 40.0)


def faces_field(a, b, c):
    u = [b[i] - a[i] for i in range(3)]
    v = [c[i] - a[i] for i in range(3)]
    n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
    centre = [(a[i] + b[i] + c[i]) / 3 for i in range(3)]
    return sum(n[i] * (FACING[i] - centre[i]) for i in range(3)) > 0


class Mesh:
    def __init__(self):
        self.vertices, self.indices = [], []

    def quad(self, a, b, c, d):
        self.triangle(a, b, c)
        self.triangle(a, c, d)

    def triangle(self, a, b, c):
        if not faces_field(a, b, c):
            b, c = c, b
        base = len(self.vertices) // 3
        for v in (a, b, c):
            self.vertices.extend(round(x, 4) for x in v)
        self.indices.extend([base, base + 1, base + 2])


def entry(name, layer, attribute, shape, **extra):
    e = {"name": name, "layer": layer, **extra, **shape}
    if attribute:
        e["properties"] = {"attribute": attribute, "targetID": 0}
    return e


def mesh_shape(mesh):
    return {"mesh": {"vertices": mesh.vertices, "indices": mesh.indices}}


def outfield_strips(y0, y1, offset0, offset1=None):
    """A strip along the fence line between two heights, from offset0 to offset1 beyond the line."""
    offset1 = offset0 if offset1 is None else offset1
    mesh = Mesh()
    for i in range(FENCE_SEGMENTS):
        h0 = -45.0 + 90.0 * i / FENCE_SEGMENTS
        h1 = -45.0 + 90.0 * (i + 1) / FENCE_SEGMENTS
        r0, r1 = fence_distance(h0), fence_distance(h1)
        mesh.quad(point(h0, r0 + offset0, y0), point(h1, r1 + offset0, y0),
                  point(h1, r1 + offset1, y1), point(h0, r0 + offset1, y1))
    return mesh


def mound():
    """18 ft across and 10 in high around the rubber, 18.44 m from home."""
    centre, rings, slices = (0.0, 18.44), [(0.0, 0.254), (0.6, 0.254), (2.74, 0.0)], 24
    mesh = Mesh()
    for s in range(slices):
        a0, a1 = 2 * math.pi * s / slices, 2 * math.pi * (s + 1) / slices
        for (ri, yi), (ro, yo) in zip(rings, rings[1:]):
            p = lambda r, a, y: [centre[0] + r * math.sin(a), y, centre[1] + r * math.cos(a)]
            if ri == 0.0:
                mesh.triangle(p(0, 0, yi), p(ro, a0, yo), p(ro, a1, yo))
            else:
                mesh.quad(p(ri, a0, yi), p(ro, a0, yo), p(ro, a1, yo), p(ri, a1, yi))
    return mesh


def foul_side_line(sign):
    """The foul-side wall from the pole back to the backstop arc, x mirrored by sign."""
    def line(along, off):
        u = (math.sin(math.radians(45)), math.cos(math.radians(45)))
        w = (u[1], -u[0])
        return [sign * (u[0] * along + w[0] * off), 0.0, u[1] * along + w[1] * off]
    path = [line(100.0, 0.0), line(100.0, 8.0), line(60.0, 14.0), line(30.0, 18.0)]
    end_heading = 120.0
    path.append(point(sign * end_heading, BACKSTOP_RADIUS, 0.0))
    return path


def wall_along(path, top, outward_rise=None, bottom=0.0):
    mesh = Mesh()
    for a, b in zip(path, path[1:]):
        if outward_rise is None:
            mesh.quad([a[0], bottom, a[2]], [b[0], bottom, b[2]], [b[0], top, b[2]], [a[0], top, a[2]])
        else:
            depth, rise = outward_rise
            da, db = outward(a), outward(b)
            mesh.quad([a[0], top, a[2]], [b[0], top, b[2]],
                      [b[0] + db[0] * depth, top + rise, b[2] + db[1] * depth],
                      [a[0] + da[0] * depth, top + rise, a[2] + da[1] * depth])
    return mesh


def outward(p):
    """Away from the field: away from the point (0, 40) in the middle of the infield."""
    dx, dz = p[0], p[2] - 40.0
    n = math.hypot(dx, dz)
    return (dx / n, dz / n)


def backstop_arc(h0, h1, steps):
    return [point(h0 + (h1 - h0) * i / steps, BACKSTOP_RADIUS, 0.0) for i in range(steps + 1)]


def stadium():
    objects = [
        entry("Field", "Floor", "NN_Normal", {"plane": {"center": [0, 0, 60], "size": [400, 400]}}),
        entry("Mound", "Floor", "MD_Mound", mesh_shape(mound())),
        entry("OutfieldFence", "VisCollision", "FS_Fence", mesh_shape(outfield_strips(0.0, PAD_TOP, 0.0))),
        entry("OutfieldCapFront", "VisCollision", "HD_Cement", mesh_shape(outfield_strips(PAD_TOP, CAP_TOP, 0.0))),
        entry("OutfieldCapTop", "VisCollision", "HD_Cement",
              mesh_shape(outfield_strips(CAP_TOP, CAP_TOP, 0.0, CAP_DEPTH))),
        entry("HomeRunChecker", "InvCollision", "HR_HomerunChecker",
              mesh_shape(outfield_strips(CAP_TOP, CHECKER_TOP, CAP_DEPTH))),
        entry("OutfieldStands", "VisCollision", "HD_Stand",
              mesh_shape(outfield_strips(CAP_TOP, 22.0, CAP_DEPTH + 0.05, 40.0))),
    ]
    for side, sign in (("Right", 1.0), ("Left", -1.0)):
        pole = point(sign * 45.0, fence_distance(45.0), 0.0)
        objects.append(entry(f"FoulPole{side}", "InvCollision", "HR_HomerunChecker",
                             {"box": {"center": [0, (CAP_TOP + 30.0) / 2, 0], "size": [0.3, 30.0 - CAP_TOP, 0.3]}},
                             position=[pole[0], 0, pole[2]], rotation=[0, sign * 45.0, 0]))
        path = foul_side_line(sign)
        objects.append(entry(f"FoulWall{side}", "VisCollision", "FS_Fence",
                             mesh_shape(wall_along(path[:2], CAP_TOP))))
        objects.append(entry(f"FoulSideWall{side}", "VisCollision", "FS_Fence",
                             mesh_shape(wall_along(path[1:], FOUL_WALL_HEIGHT))))
        objects.append(entry(f"FoulStands{side}", "VisCollision", "HD_Stand",
                             mesh_shape(wall_along(path[1:], FOUL_WALL_HEIGHT, (25.0, 14.0)))))
        arc = backstop_arc(sign * 120.0, sign * 150.0, 4)
        objects.append(entry(f"BackstopWall{side}", "VisCollision", "FS_Fence",
                             mesh_shape(wall_along(arc, FOUL_WALL_HEIGHT))))
        objects.append(entry(f"InfieldNet{side}", "VisCollision", "WB_Web",
                             mesh_shape(wall_along(arc, NET_TOP, bottom=FOUL_WALL_HEIGHT))))
    behind = backstop_arc(150.0, 210.0, 8)
    objects.append(entry("Backstop", "VisCollision", "FS_Fence", mesh_shape(wall_along(behind, 2.0))))
    objects.append(entry("BackstopNet", "VisCollision", "WB_Web", mesh_shape(wall_along(behind, NET_TOP, bottom=2.0))))
    return {"name": "Stadium", "objects": objects}


def zone_size():
    """The zone's width, height and bottom: keys 3, 4 and 5 of the match's common constants."""
    path = os.path.join(os.path.dirname(__file__), "..", "content", "TBL", "Machanism", "DefaultCommon.txt")
    with open(path) as f:
        values = [float(line) for line in f.read().split()]
    return values[3], values[4], values[5]


def pulse(name, scale):
    """A short swell of the object's scale and back, played by the zone's code."""
    return {"type": "TweenAnimation", "id": name, "animationType": "Scale", "endValue": [round(s * 1.1, 4) for s in scale],
            "duration": 0.12, "loops": 2, "loopType": "Yoyo", "autoPlay": False}


# A unit square facing the batter (make_park.py writes it); each area scales it to its size.
QUAD = {"type": "MeshFilter", "mesh": "Stadium/Mesh/Quad"}


def strike_zone():
    width, height, bottom = zone_size()
    # The areas in the pitch zones' order, each quarter at the sign of its zone row's offsets.
    quarters = [(-1, 1), (1, 1), (1, -1), (-1, -1)]
    areas = []
    for i, (sx, sy) in enumerate(quarters):
        scale = [width / 2, height / 2, 1]
        # Numbered: the park indexes every object under it by name.
        fx = [{"name": f"Fx{state}{i}", "active": False,
               "components": [QUAD, {"type": "MeshRenderer", "material": f"FX_Zone{state}", "color": colour}]}
              for state, colour in (("Batting", [1.0, 0.55, 0.1, 0.55]), ("Pitch", [0.2, 0.6, 1.0, 0.55]),
                                    ("Right", [0.3, 1.0, 0.4, 0.55]))]
        areas.append({"name": f"Area{i}", "active": False,
                      "transform": {"position": [sx * width / 4, sy * height / 4, 0], "scale": scale},
                      "components": [QUAD, {"type": "MeshRenderer", "material": "ZonePitch", "color": [1, 1, 1, 0.2]},
                                     {"type": "StrikeZone3DFx",
                                      "goFx": [{"object": f"Zone/Area{i}/{n['name']}"} for n in fx]},
                                     pulse("setLoc", scale)],
                      "children": fx})
    frame = {"name": "Frame", "transform": {"scale": [width, height, 1]},
             "components": [QUAD, {"type": "MeshRenderer", "material": "ZoneFrame", "color": [1, 1, 1, 0.12]}]}
    zone = {"name": "Zone", "active": False, "transform": {"position": [0, bottom + height / 2, 0]},
            "components": [pulse("initZone", [1, 1, 1])], "children": [frame] + areas}
    return {"name": "StrikeZone3D",
            "components": [{"type": "StrikeZone3D", "goZone": "Zone",
                            "meshLocations": [{"object": f"Zone/Area{i}"} for i in range(4)],
                            "fx": [{"object": f"Zone/Area{i}"} for i in range(4)]}],
            "children": [zone]}


def main():
    folder = os.path.join(os.path.dirname(__file__), "..", "content", "Stadium")
    with open(os.path.join(folder, "Regulation.json"), "w") as f:
        json.dump(stadium(), f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(folder, "StrikeZone3D.json"), "w") as f:
        json.dump(strike_zone(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
