#!/usr/bin/env python3
"""Writes the batting, pitching, situation, formation, pitch-zone, camera and directing tables.

Batting numbers are per ten thousand where the tables say so. Launch forces are in batting-speed
units (one unit is about 0.117 m/s of exit speed): 170 is a 45 mph dribbler, 330 an 86 mph liner,
450 a 117 mph rocket. Positions are metres in the field frame: home plate at the origin, +z toward
centre field, +x toward right field.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "TBL")
STAT_TOP = 150          # stats reach 100; release bonuses lift contact past it
STADIUMS = [1, 2, 3]    # every stadium gets every formation group


def write(folder, name, rows):
    path = os.path.join(ROOT, folder, name + ".txt")
    with open(path, "w", newline="\n") as f:
        for row in rows:
            f.write(",".join(fmt(v) for v in row) + "\n")


def fmt(v):
    if isinstance(v, float):
        text = f"{v:.3f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(v)


def lerp(a, b, t):
    return a + (b - a) * t


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


# --- batting ---------------------------------------------------------------------------------

def guess_type(guess, pitch):
    if guess == pitch:
        return 1
    # Areas 1..4 go round the zone: LT, RT, RB, LB. Neighbours share an edge; the opposite corner is far.
    return 2 if (guess - pitch) % 4 in (1, 3) else 3


# Shares of the three vertical ranges of BattingContact (ground, line, fly), per ten thousand, by
# how the batter's guess met the pitch and by the pitch's height. A right guess squares the ball
# up: hard, and mostly on the ground or on a line, the ground the more often, since a hard liner
# finds a gap for a double nearly as often as it falls for a single. A wrong one tops it or gets
# under it: softer, and mostly on the ground or high in the air. The hard, high fly is what clears
# the fence in our park, so it stays rare.
ANGLE_SHARES = {
    1: {"high": (5300, 4300, 400), "low": (6000, 3700, 300)},
    2: {"high": (3500, 600, 5900), "low": (4500, 500, 5000)},
    3: {"high": (3600, 300, 6100), "low": (4600, 300, 5100)},
}


def base_angle_rows():
    rows = []
    for guess in range(1, 5):
        for pitch in range(1, 5):
            kind = guess_type(guess, pitch)
            side = -4.0 if pitch in (1, 4) else 4.0
            edit = 0.0 if kind == 1 else (2.0 if guess in (2, 3) else -2.0) * (kind - 1)
            shares = ANGLE_SHARES[kind]["high" if pitch in (1, 2) else "low"]
            rows.append([guess, pitch, kind, side, edit, *shares])
    return rows


def batting_release_rows():
    # The power multiplier sets the power difference that picks the exit-speed band
    # (batting_speed_rows): a right guess hits with half again the batter's power, a wrong one
    # with about half of it, so the hard balls are the squared-up ones. A swing right on time
    # sends the ball back up the middle and a late or early one toward the lines, so more
    # than a quarter of the balls in play go within 15 degrees of centre field, nearly a real
    # league's third: sent further up the middle they would stay in our deep centre field.
    rows = []
    contact = [12000, 11000, 10000, 8500]
    power = {1: [17000, 16000, 15500, 15000], 2: [6600, 6200, 5900, 5600], 3: [5600, 5200, 5000, 4700]}
    angles = [(-12.0, 8.0), (-18.0, 14.0), (-23.0, 18.0), (-28.0, 22.0)]
    for kind, cf in zip((1, 2, 3), (1.0, 0.9, 0.8)):
        for grade in range(4):
            rows.append([kind, grade + 1, round(contact[grade] * cf), power[kind][grade], *angles[grade]])
    return rows


def batting_contact_rows():
    # Vertical ranges: ground balls up to 10 degrees, line drives 10 to 25, fly balls above; a
    # better contact hitter drives fewer balls into the ground and fewer up for pop-ups. A strike
    # swung at is seldom missed or fouled off even on a wrong guess: the swings at balls already
    # give the strikes and fouls, a strike put in play keeps a plate appearance short, and the
    # strikeouts it saves pay for the fewer balls fouled off with two strikes (batting_eye_rows).
    rows = []
    for stat in range(STAT_TOP + 1):
        t = min(stat, 100) / 100.0
        ground = (lerp(-34.0, -26.0, t), 10.0)
        line = (10.0, 25.0)
        fly = (25.0, lerp(56.0, 48.0, t))
        success = round(clamp(lerp(150, 15, stat / 100.0), 10, 9000))
        near = round(clamp(lerp(225, 55, stat / 100.0), 35, 9500))
        far = round(clamp(lerp(575, 165, stat / 100.0), 100, 9800))
        width = round(clamp(lerp(16.0, 9.0, stat / 100.0), 7.0, 16.0), 2)
        rows.append([stat, *ground, *line, *fly, success, near, far, width])
    return rows


def batting_eye_rows():
    # The computer batter's choice to swing does not tell a ball from a strike, so a swing at a
    # ball is nearly always fouled off: a real league's chases turn into long counts, not outs.
    # Fewer of them fouled off means fewer fouls but, with two strikes, more strikeouts and shorter
    # plate appearances: this is about as few as the league's strikeouts, pitches and runs allow.
    rows = []
    for stat in range(STAT_TOP + 1):
        t = min(stat, 120) / 100.0
        rows.append([stat, round(lerp(9000, 9800, t)), round(lerp(8500, 9600, t)), round(lerp(9750, 9845, t)),
                     round(lerp(9730, 9840, t)), round(lerp(9650, 9830, t))])
    return rows


MPH_PER_UNIT = 0.2615  # exit speed in mph of one batting-speed unit


def batting_speed_rows():
    # Two shapes of exit speed: our park holds a hard fly far less often than a real one, so the
    # hard balls are the squared-up ones (mostly on the ground or a line, see ANGLE_SHARES) and a
    # mishit rarely passes 94 mph.
    rows = [[-9999, -101] + speed_ranges(-100)]
    for low in range(-100, 101, 5):
        rows.append([low, low + 4] + speed_ranges(low + 2))
    rows.append([105, 9999] + speed_ranges(105))
    return rows


def squared_up(diff):
    # A squared-up ball (the power difference of a right guess centres near 0): 85-95, 95-105 and
    # 105-114 mph, harder the more the batter's power beats the pitch's.
    medium = clamp(8 + 0.3 * diff, 4, 25)
    top = clamp(18 - 0.5 * diff, 6, 38)
    return [(85, 95, medium), (95, 105, 100 - medium - top), (105, 114, top)]


def mishit(diff):
    # A mishit (a wrong guess centres near 57): 55-75, 75-90 and 90-94 mph.
    weak = clamp(25 + 0.8 * (diff - 57), 10, 50)
    hard = clamp(10 - 0.5 * (diff - 57), 3, 25)
    return [(55, 75, weak), (75, 90, 100 - weak - hard), (90, 94, hard)]


def speed_ranges(diff):
    # Between the two shapes (differences of 25 to 45) the bands and their shares blend.
    t = clamp((diff - 25) / 20.0, 0.0, 1.0)
    cells, total = [], 0
    for i, (a, b) in enumerate(zip(squared_up(diff), mishit(diff))):
        low, high, share = (lerp(x, y, t) for x, y in zip(a, b))
        chance = round(share * 100) if i < 2 else 10000 - total
        total += chance
        cells += [round(low / MPH_PER_UNIT), round(high / MPH_PER_UNIT) - 1, chance]
    return cells


def swing_speed_rows():
    return [["None", 1.0, 0.045, 0.15], ["VerySlow", 0.85, 0.06, 0.17], ["Slow", 0.92, 0.052, 0.16],
            ["Normal", 1.0, 0.045, 0.15], ["Fast", 1.08, 0.04, 0.14], ["VeryFast", 1.15, 0.035, 0.13]]


def batter_gauge_rows():
    rows = []
    for stat in range(STAT_TOP + 1):
        c = min(stat, 120)
        rows.append([stat, 300 + 4 * c, 900 + 8 * c, 1800 + 12 * c, 3000 + 16 * c])
    return rows


def batter_lead_rows():
    return [[s, round(2.8 + 0.008 * min(s, 120), 3), round(3.3 + 0.012 * min(s, 120), 3)]
            for s in range(STAT_TOP + 1)]


# --- pitching -------------------------------------------------------------------------------

def pitcher_gauge_rows():
    # Better control widens every target area of the pitching gauge.
    rows = []
    for stat in range(STAT_TOP + 1):
        c = min(stat, 120)
        rows.append([stat, 200 + 3 * c, 700 + 7 * c, 1500 + 10 * c, 2800 + 14 * c])
    return rows


def pitcher_control_rows():
    # stat, careless-pitch chance, wild-pitch chance (per ten thousand): a 50 control pitcher
    # leaves one pitch in thirty over the middle, a 75 one in fifty, and bounces one in about
    # twenty-five of the pitches he may throw wild (runners on, fewer than two strikes), most of
    # them getting by the catcher: about one wild pitch in three team-games, as in a real league.
    # A pitch left over the middle is a strike the batter hits no harder than any other, so it
    # helps the pitcher's count: were it to fall off steeply with control, better control would
    # walk more batters.
    return [[s, max(50, 650 - 6 * min(s, 120)), max(150, 600 - 4 * min(s, 120))]
            for s in range(STAT_TOP + 1)]


def pitcher_ballpower_rows():
    # stat, lowest and highest ball power of a pitch: each pitch varies around the pitcher's value,
    # a little more for a harder thrower (a 50 stat throws 46 to 54).
    rows = []
    for stat in range(STAT_TOP + 1):
        spread = 2 + stat // 25
        rows.append([stat, max(0, stat - spread), stat + spread])
    return rows


def pitcher_release_rows():
    # grade (1 Excellent .. 5 Failed), control, ball power and speed multipliers per ten thousand
    return [[1, 11500, 11000, 10300], [2, 10800, 10500, 10150], [3, 10300, 10200, 10050],
            [4, 10000, 10000, 10000], [5, 8000, 8500, 9500]]


# --- situations and formations -----------------------------------------------------------------

def situation_rows():
    # id, mode, runners, outs, strikes, balls, score type, score difference range
    return [
        [1, 0, -1, -1, -1, -1, -1, -99, 99],  # any moment
        [2, 0, 7, -1, -1, -1, -1, -99, 99],   # bases loaded
        [3, 0, -1, 2, 2, 3, -1, -99, 99],     # full count, two out
        [4, 0, -1, -1, -1, -1, 0, 0, 0],      # tie game
        [5, 0, -1, -1, -1, -1, 2, -1, -1],    # batting side one run down
        [6, 0, -1, -1, -1, -1, 2, -3, -1],    # close, batting side behind
        [7, 0, -1, -1, -1, -1, 1, 1, 3],      # close, batting side ahead
        [8, 0, -1, -1, -1, -1, 1, 4, 99],     # comfortable lead
        [9, 0, -1, -1, -1, -1, 2, -99, -4],   # far behind
        [10, 0, 2, -1, -1, -1, -1, -99, 99],  # runner on second
        [11, 0, 6, -1, -1, -1, -1, -99, 99],  # runners on second and third
        [12, 0, 3, -1, -1, -1, -1, -99, 99],  # runner on third
        [13, 0, 0, 2, -1, -1, -1, -99, 99],   # bases empty, two out
        [14, 0, -1, 2, 2, -1, -1, -99, 99],   # two out, two strikes
    ]


ANY = (-99, 99)
WIDE = (0, 999)
FLAGS_RUNNER_ON_FIRST = [0, 1, 0, 0, 1, 1, 0, 1]
FLAGS_RUNNER_ON_THIRD = [0, 0, 0, 1, 0, 1, 1, 1]
FLAGS_EMPTY = [1, 0, 0, 0, 0, 0, 0, 0]
FLAGS_ALL = [1] * 8


def auto_rule(tid, group, flags, score=ANY, inning=(1, 99), outs=(0, 2), strikes=(0, 2), balls=(0, 3),
              hit_type=0, hitter_speed=WIDE, hitter_power=WIDE, icon=1):
    runner_speeds = [*WIDE, *WIDE, *WIDE]
    return [tid, group, *score, *inning, *outs, *strikes, *balls, *flags, *runner_speeds, hit_type,
            *hitter_speed, *hitter_power, icon]


def auto_formation_rows():
    return [
        # Late and close with a runner on third and less than two out: infield in to cut the run off.
        auto_rule(10, 3, FLAGS_RUNNER_ON_THIRD, score=(-2, 2), inning=(7, 99), outs=(0, 1)),
        # A runner on first and less than two out: double-play depth.
        auto_rule(20, 7, FLAGS_RUNNER_ON_FIRST, outs=(0, 1)),
        # Bases empty against a left-handed slugger: shift to the right side.
        auto_rule(30, 4, FLAGS_EMPTY, hit_type=1, hitter_power=(75, 999)),
        # Bases empty against a right-handed slugger: shift to the left side.
        auto_rule(40, 5, FLAGS_EMPTY, hit_type=2, hitter_power=(80, 999)),
        # Protecting a late lead of up to three runs: no doubles.
        auto_rule(50, 6, FLAGS_ALL, score=(1, 3), inning=(9, 99), outs=(2, 2)),
        # A fast batter with the bases empty: corners in against the bunt.
        auto_rule(60, 8, FLAGS_EMPTY, outs=(0, 1), hitter_speed=(85, 999), hitter_power=(0, 60)),
    ]


# Pitcher, catcher, 1B, 2B, 3B, SS, LF, CF, RF as (x, z).
NORMAL = [(0, 18.2), (0, -1.2), (21.0, 25.5), (11.5, 38.5), (-21.0, 25.0), (-12.0, 38.5),
          (-42.0, 80.0), (0, 93.0), (42.0, 80.0)]


def moved(spots, **changes):
    index = {"p": 0, "c": 1, "b1": 2, "b2": 3, "b3": 4, "ss": 5, "lf": 6, "cf": 7, "rf": 8}
    result = list(spots)
    for key, spot in changes.items():
        result[index[key]] = spot
    return result


FORMATIONS = [
    # group, name string id, icon, spots
    (1, 41001, "FORMATION_NORMAL", NORMAL),
    (2, 41002, "FORMATION_HOMERUN", moved(NORMAL, b1=(19.5, 21.0), b2=(6.0, 30.0), b3=(-19.5, 21.0),
                                          ss=(-6.0, 30.0))),
    (3, 41003, "FORMATION_INFIELD_IN", moved(NORMAL, b1=(18.5, 21.5), b2=(8.0, 29.5), b3=(-18.5, 21.5),
                                             ss=(-8.0, 29.5))),
    (4, 41004, "FORMATION_SHIFT_RIGHT", moved(NORMAL, b1=(23.0, 27.0), b2=(16.5, 40.0), b3=(-6.0, 34.0),
                                              ss=(4.0, 40.0), lf=(-28.0, 84.0), cf=(14.0, 94.0),
                                              rf=(48.0, 76.0))),
    (5, 41005, "FORMATION_SHIFT_LEFT", moved(NORMAL, b1=(17.0, 27.0), b2=(-4.0, 40.0), b3=(-23.0, 25.5),
                                             ss=(-17.0, 37.0), lf=(-48.0, 76.0), cf=(-14.0, 94.0),
                                             rf=(28.0, 84.0))),
    (6, 41006, "FORMATION_NO_DOUBLES", moved(NORMAL, b1=(20.0, 23.0), b3=(-20.0, 23.0), lf=(-48.0, 89.0),
                                             cf=(0, 103.0), rf=(48.0, 89.0))),
    (7, 41007, "FORMATION_DOUBLE_PLAY", moved(NORMAL, b2=(9.0, 35.0), ss=(-9.5, 35.0))),
    (8, 41008, "FORMATION_CORNERS_IN", moved(NORMAL, b1=(17.5, 20.0), b3=(-17.5, 20.0))),
]
HOLD_FIRST = (18.3, 20.2)
HOLD_THIRD = (-19.0, 21.0)


def defense_formation_rows():
    rows = []
    tid = 1
    for stadium in STADIUMS:
        for order, (group, name, icon, spots) in enumerate(FORMATIONS, start=1):
            cells = [tid, stadium, group, name, icon]
            for x, z in spots:
                cells += [float(x), float(z)]
            holds_third = 1 if group in (1, 7) else 0
            cells += [order, 1, *HOLD_FIRST, holds_third, *HOLD_THIRD]
            rows.append(cells)
            tid += 1
    return rows


ZONE_HALF_WIDTH = 22.5   # cm, half of DefaultCommon's Szone_Width
ZONE_HALF_HEIGHT = 31.0  # cm, half of DefaultCommon's Szone_Height


def zone_define_rows():
    # A strike fills its quarter of the zone; a ball starts at the zone's edge, so none catches a corner.
    w, h, bw, bh = ZONE_HALF_WIDTH, ZONE_HALF_HEIGHT, 40.0, 50.0
    return [[1, -w, h, -bw, bh], [2, w, h, bw, bh], [3, w, -h, bw, -bh], [4, -w, -h, -bw, -bh]]


# --- cameras and directing ----------------------------------------------------------------------

def hit_impact_camera_rows():
    return [[v] for v in (0.25, 0.4, 1.5, 1.2, -2.5, 35.0, 4.0, 0.1)]


def hit_camera_movement_rows():
    return [[v] for v in (20.0, 130.0, 2.0, 10.0, 3.0, 15.0, -6.0, -20.0, 0.8, 1.0, 0.1, 0.9, 0.8, 0.05,
                          40.0, 55.0, 0.7, 0.8, 0.2)]


def ingame_common_rows():
    # action limit s, long-hit metres to the fence, control state s, gauge centres, ready gauge,
    # pitch movement steps (0..255), velocity colour threshold km/h. The batting gauge's centre sits
    # past the middle so that a tap on it meets the ball at the plate, not two metres before it.
    return [[v] for v in (10, 5, 15, 6000, 5000, 1, 85, 170, 140)]


def direction_info_rows():
    names = ["MatchInfo", "StadiumInfo", "CasterInfo", "WeatherInfo", "PreviousInfo", "DefenseLineupInfo",
             "PitcherAdmission", "AttackLineupInfo", "BatterAdmission", "Homerun", "Score", "ChangeInning",
             "ChangePlayer", "Pause", "GameEnd", "GameExit"]
    times = [(3, 1), (3, 1), (3, 1), (2, 1), (3, 1), (4, 1), (3, 1), (4, 1), (2, 1), (6, 2), (2, 1), (3, 1),
             (3, 1), (1, 0), (5, 2), (3, 1)]
    return [[tid, name, play, skip, 1 if skip else 0]
            for tid, (name, (play, skip)) in enumerate(zip(names, times), start=1)]


BALL = 99
PITCHER, CATCHER, BATTER, AT_POSITION = 11, 12, 13, 14


def step(kind, link, cam, target, time, next_type="-", weight=100, player=0, motion="-", situation=0,
         conditions=(), variants=(0, 0)):
    pairs = list(conditions) + [(0, 0)] * (3 - len(conditions))
    cells = [kind, link, cam, target, time, player, motion, variants[0], variants[1], situation]
    for code, value in pairs:
        cells += [code, value]
    return cells + [next_type, weight]


def direction_condition_rows():
    # Target codes: 11 pitcher, 12 catcher, 13 batter, 14 the player at the request's position,
    # 99 the ball. A motion is a situation of its player's role; the ones the play itself starts
    # (the walk, the pitcher after a strikeout, the catcher's throw around) are not named here.
    rows = [
        step("Wait_01", 1, "CAM_WAIT_PITCHER", PITCHER, 2.0, weight=50),
        step("Wait_01", 2, "CAM_WAIT_BATTER", BATTER, 2.0, weight=30),
        step("Start", 1, "CAM_STADIUM_WIDE", 0, 4.0, "Lineup_Def", 60),
        step("Start", 2, "CAM_STADIUM_AERIAL", 0, 4.0, "Lineup_Def", 40),
        step("Lineup_Def", 1, "CAM_LINEUP_DEF", 0, 3.0, "Lineup_Att"),
        step("Lineup_Att", 1, "CAM_LINEUP_ATT", 0, 3.0),
        step("PitcherView", 1, "CAM_PITCHER_VIEW", PITCHER, 1.5),
        step("BatterView", 1, "CAM_BATTER_VIEW", BATTER, 1.5),
        # The defence camera: mostly the trace from behind the plate, sometimes the high one.
        step("DefenseCamera", 1, "CAM_DEFENSE_LOW", BALL, 3.0, weight=70),
        step("DefenseCamera", 2, "CAM_DEFENSE_HIGH", BALL, 3.0, weight=30),
        step("BehindCatch", 1, "CAM_BEHIND_CATCH", BALL, 2.0),
        step("Wild_Pitch", 1, "CAM_WILD_PITCH", BALL, 2.0),
        step("HitByPitch", 1, "CAM_BATTER_SIDE", BATTER, 2.0),
        step("Balls", 1, "CAM_BATTER_SIDE", BATTER, 1.5),
        step("ThrowEnd_StealHB", 1, "CAM_STEAL_HOME", BALL, 2.0),
        step("ThrowEnd_Steal3B_Att", 1, "CAM_STEAL_3B", BALL, 2.0),
        step("ThrowEnd_Steal3B_Def", 1, "CAM_STEAL_3B", BALL, 2.0),
        step("ThrowEnd_Steal2B_Att", 1, "CAM_STEAL_2B", BALL, 2.0),
        step("ThrowEnd_Steal2B_Def", 1, "CAM_STEAL_2B", BALL, 2.0),
        step("ChangeInning", 1, "CAM_STADIUM_WIDE", 0, 3.0),
        step("ChangePitcher_L", 1, "CAM_CHANGE_PITCHER", PITCHER, 3.0),
        step("ChangePitcher_R", 1, "CAM_CHANGE_PITCHER", PITCHER, 3.0),
        step("ChangeCatcher", 1, "CAM_CHANGE_FIELDER", CATCHER, 3.0),
        step("ChangeDefender", 1, "CAM_CHANGE_FIELDER", AT_POSITION, 3.0),
        step("ChangeBatter_L", 1, "CAM_CHANGE_BATTER", BATTER, 3.0),
        step("ChangeBatter_R", 1, "CAM_CHANGE_BATTER", BATTER, 3.0),
        step("ChangeRunner", 1, "CAM_CHANGE_FIELDER", AT_POSITION, 3.0),
        step("GameEnd", 1, "CAM_STADIUM_WIDE", 0, 5.0, weight=50),
        step("GameEnd", 2, "CAM_HOME_CELEBRATE", 0, 5.0, weight=50),
        # The home run's trot: three looks chained, then the score.
        step("HomeRun_base1", 1, "CAM_TROT_FIRST", BATTER, 2.0, "HomeRun_base2", player=PITCHER, motion="HR"),
        step("HomeRun_base2", 1, "CAM_TROT_SECOND", BATTER, 2.0, "HomeRun_base3", player=CATCHER, motion="HR"),
        step("HomeRun_base3", 1, "CAM_TROT_THIRD", BATTER, 2.0),
        step("Contend_base1", 1, "CAM_CONTEND_1B", AT_POSITION, 1.5),
        step("Contend_home", 1, "CAM_CONTEND_HOME", AT_POSITION, 1.5),
    ]
    for runners in range(1, 5):
        rows.append(step(f"HomeRun_Score{runners}", 1, "CAM_HOME_SCORE", BATTER, 2.0))
    for hand in ("L", "R"):
        rows += [
            step(f"PitcherAdmission_{hand}", 1, "CAM_PITCHER_FRONT", PITCHER, 3.0),
            step(f"BatterAdmission_{hand}", 1, "CAM_BATTER_FRONT", BATTER, 2.0, weight=70),
            step(f"BatterAdmission_{hand}", 2, f"CAM_BATTER_LINK_{hand}", BATTER, 2.0, weight=30),
            # A big fly gets the long trace more often.
            step(f"Homerun_{hand}", -1, "CAM_HIT_FREEZE", BALL, 0.8),
            step(f"Homerun_{hand}", 1, f"CAM_HOMERUN_{hand}_01", BALL, 3.5, f"HomerunTrace_{hand}_01", 50),
            step(f"Homerun_{hand}", 2, f"CAM_HOMERUN_{hand}_02", BALL, 3.5, f"HomerunTrace_{hand}_02", 30),
            step(f"Homerun_{hand}", 3, f"CAM_HOMERUN_{hand}_03", BALL, 4.0, f"HomerunTrace_{hand}_03", 40,
                 conditions=[(1, 135)]),
            step(f"HomerunTrace_{hand}_01", 1, f"CAM_TRACE_{hand}_01", BATTER, 3.0),
            step(f"HomerunTrace_{hand}_02", 1, f"CAM_TRACE_{hand}_02", BATTER, 3.0),
            step(f"HomerunTrace_{hand}_03", 1, f"CAM_TRACE_{hand}_03", BATTER, 3.5),
            step(f"BatterLink_{hand}", 1, f"CAM_BATTER_LINK_{hand}", BATTER, 2.0),
            step(f"StrikeOut_{hand}", 1, f"CAM_PITCHER_{hand}_01", PITCHER, 1.5, player=BATTER, motion="SO"),
            step(f"StrikeOut_{hand}", 2, f"CAM_BATTER_{hand}_01", BATTER, 1.5, situation=3, weight=60,
                 player=BATTER, motion="SO"),
            step(f"Looking_StrikeOut_{hand}", 1, f"CAM_CATCHER_{hand}_01", CATCHER, 1.5, player=BATTER,
                 motion="SO"),
            step(f"StrikeOut_Pitcher_{hand}", 1, f"CAM_PITCHER_{hand}_01", PITCHER, 1.5),
            step(f"StrikeOut_Change_{hand}", 1, f"CAM_PITCHER_{hand}_01", PITCHER, 2.0, player=PITCHER,
                 motion="SO"),
        ]
    return rows


# The match camera's shots: (type, kind, position, rotation, fov, name tags, catcher arm, offset,
# damping). The field: home plate at the origin, the mound 18 m out along +z, the first-base side
# at +x.
def camera_shots():
    shots = [
        ("CAM_STADIUM_WIDE", "None", (0, 25, -45), (20, 0, 0), 50, False, True, (0, 0, 0), 3),
        ("CAM_STADIUM_AERIAL", "None", (0, 70, 45), (90, 0, 0), 60, False, True, (0, 0, 0), 3),
        ("CAM_LINEUP_DEF", "None", (0, 4, 30), (6, 180, 0), 45, True, True, (0, 0, 0), 3),
        ("CAM_LINEUP_ATT", "None", (-14, 2, -3), (0, 75, 0), 45, True, True, (0, 0, 0), 3),
        ("CAM_WAIT_PITCHER", "TraceTarget", (6, 2, 13), (0, 0, 0), 30, True, True, (0, 1.5, 0), 4),
        ("CAM_WAIT_BATTER", "TraceTarget", (-4, 1.6, 3), (0, 0, 0), 35, True, True, (0, 1.2, 0), 4),
        ("CAM_PITCHER_FRONT", "TraceTarget", (1, 1.8, 13), (0, 0, 0), 30, True, True, (0, 1.6, 0), 4),
        ("CAM_BATTER_FRONT", "TraceTarget", (0.5, 1.6, 4), (0, 180, 0), 35, True, True, (0, 1.3, 0), 4),
        ("CAM_PITCHER_VIEW", "PitcherView", (0.8, 2.2, 22.5), (4, 180, 0), 35, True, True, (0, 0, 0), 3),
        ("CAM_BATTER_VIEW", "BatterView", (1.2, 1.7, -3.5), (2, 0, 0), 40, True, False, (0, 0, 0), 3),
        ("CAM_DEFENSE_LOW", "TraceHit", (0, 2.5, -5), (5, 0, 0), 45, False, True, (0, 0, 0), 3),
        ("CAM_DEFENSE_LOW", "TraceHit", (-2, 3, -6), (6, 10, 0), 45, False, True, (0, 0, 0), 3),
        ("CAM_DEFENSE_HIGH", "TraceHit", (0, 12, -14), (25, 0, 0), 50, False, True, (0, 0, 0), 3),
        ("CAM_BEHIND_CATCH", "TraceTarget", (0, 3, 6), (10, 180, 0), 50, False, True, (0, 0, 0), 5),
        ("CAM_WILD_PITCH", "WildPitch", (0, 1, 3), (10, 180, 0), 50, False, True, (0, 0, 0), 5),
        ("CAM_BATTER_SIDE", "TraceTarget", (-3.5, 1.5, 1.5), (0, 110, 0), 35, True, True, (0, 1.2, 0), 4),
        ("CAM_STEAL_HOME", "TraceTarget", (6, 3, -4), (10, -50, 0), 45, False, True, (0, 0, 0), 5),
        ("CAM_STEAL_3B", "TraceTarget", (-8, 4, -6), (15, 30, 0), 45, False, True, (0, 0, 0), 5),
        ("CAM_STEAL_2B", "TraceTarget", (0, 4, -6), (10, 0, 0), 40, False, True, (0, 0, 0), 5),
        ("CAM_CHANGE_PITCHER", "TraceTarget", (3, 2, 12), (0, 0, 0), 30, True, True, (0, 1.6, 0), 4),
        ("CAM_CHANGE_FIELDER", "TraceTarget", (0, 6, -8), (15, 0, 0), 35, True, True, (0, 1.5, 0), 4),
        ("CAM_CHANGE_BATTER", "TraceTarget", (-3, 1.6, 4), (0, 140, 0), 35, True, True, (0, 1.3, 0), 4),
        ("CAM_HOME_CELEBRATE", "None", (0, 2, 8), (0, 180, 0), 40, True, True, (0, 0, 0), 3),
        ("CAM_TROT_FIRST", "TraceTarget", (14, 2, 6), (0, -60, 0), 35, True, True, (0, 1.3, 0), 3),
        ("CAM_TROT_SECOND", "TraceTarget", (8, 3, 30), (5, 200, 0), 35, True, True, (0, 1.3, 0), 3),
        ("CAM_TROT_THIRD", "TraceTarget", (-16, 2, 14), (0, 120, 0), 35, True, True, (0, 1.3, 0), 3),
        ("CAM_HOME_SCORE", "TraceTarget", (0, 1.8, -5), (0, 0, 0), 35, True, True, (0, 1.3, 0), 4),
        ("CAM_CONTEND_1B", "TraceTarget", (22, 2, 12), (0, -120, 0), 30, False, True, (0, 1, 0), 6),
        ("CAM_CONTEND_HOME", "TraceTarget", (-5, 1.5, -3), (0, 60, 0), 30, False, True, (0, 1, 0), 6),
        ("CAM_HIT_FREEZE", "TraceHomerun", (0, 1.2, -3), (0, 0, 0), 40, False, True, (0, 0, 0), 3),
    ]
    for hand, sign in (("L", -1), ("R", 1)):
        shots += [
            (f"CAM_HOMERUN_{hand}_01", "TraceHomerun", (0, 2, -6), (10, 0, 0), 45, False, True, (0, 0, 0), 3),
            (f"CAM_HOMERUN_{hand}_02", "TraceHomerun", (sign * 40, 30, 60), (20, sign * -60, 0), 55, False, True,
             (0, 0, 0), 3),
            (f"CAM_HOMERUN_{hand}_03", "TraceHomerun", (0, 50, 40), (60, 0, 0), 60, False, True, (0, 0, 0), 3),
            (f"CAM_TRACE_{hand}_01", "TraceTarget", (sign * 8, 2, 4), (0, sign * -90, 0), 35, True, True,
             (0, 1.3, 0), 3),
            (f"CAM_TRACE_{hand}_02", "TraceTarget", (0, 3, -10), (5, 0, 0), 35, True, True, (0, 1.3, 0), 3),
            (f"CAM_TRACE_{hand}_03", "TraceTarget", (sign * 20, 6, 20), (10, sign * -120, 0), 40, True, True,
             (0, 1.3, 0), 3),
            (f"CAM_BATTER_LINK_{hand}", "BatterLink", (sign * 4, 1.5, 2), (0, sign * -90, 0), 35, True, True,
             (0, 1.3, 0), 6),
            (f"CAM_PITCHER_{hand}_01", "TraceTarget", (sign * 3, 1.8, 13), (0, 0, 0), 28, True, True, (0, 1.6, 0), 4),
            (f"CAM_BATTER_{hand}_01", "TraceTarget", (sign * -2, 1.5, 3), (0, 180, 0), 30, True, True,
             (0, 1.3, 0), 4),
            (f"CAM_CATCHER_{hand}_01", "TraceTarget", (sign * 2, 1.2, 4), (0, 200, 0), 30, True, False,
             (0, 1.0, 0), 4),
        ]
    return shots


def camera_rows():
    rows = [["Ver.20191206"]]
    for no, (kind_type, action, pos, rot, fov, names, arm, offset, damping) in enumerate(camera_shots(), 1):
        name = kind_type.replace("CAM_", "").title().replace("_", " ")
        rows.append([no, name, action, kind_type, *[float(v) for v in pos], *[float(v) for v in rot], float(fov),
                     0.3, 1000.0, "True" if names else "False", "True" if arm else "False", "-",
                     *[float(v) for v in offset], float(damping)])
    return rows


def camera_dof_rows():
    numbers = {shot[0]: no for no, shot in reversed(list(enumerate(camera_shots(), 1)))}
    return [["Ver.20191206"],
            [numbers["CAM_PITCHER_FRONT"], "CAM_PITCHER_FRONT", "Object", 0, 0, 0, 5.0, 2.8, 85.0],
            [numbers["CAM_BATTER_FRONT"], "CAM_BATTER_FRONT", "Object", 0, 0, 0, 4.0, 2.8, 85.0],
            [numbers["CAM_BATTER_VIEW"], "CAM_BATTER_VIEW", "Position", 0, 1.0, 18.0, 20.0, 4.0, 70.0],
            [numbers["CAM_STADIUM_WIDE"], "CAM_STADIUM_WIDE", "Distance", 0, 0, 0, 60.0, 8.0, 35.0]]


def pitcher_view_camera_rows():
    # move time; start x, y, z; end x, y, z; fov start, end; look x, y, z (behind the mound)
    return [[v] for v in (1.5, 0.8, 2.2, 22.5, 0.6, 2.0, 21.0, 35.0, 28.0, 0.0, 1.0, 0.0)]


def batter_view_camera_rows():
    # the same behind the plate, looking out at the pitcher
    return [[v] for v in (1.5, 1.2, 1.7, -3.5, 0.9, 1.6, -2.8, 40.0, 32.0, 0.0, 1.4, 18.0)]


def pitcher_throw_camera_rows():
    return [[v] for v in (0.6, 22.0)]


def main():
    write("KQ", "BaseAngle", base_angle_rows())
    write("KQ", "BattingRelease", batting_release_rows())
    write("KQ", "BattingContact", batting_contact_rows())
    write("KQ", "BattingEye", batting_eye_rows())
    write("KQ", "BattingSpeed", batting_speed_rows())
    write("KQ", "BatterSwingSpeed", swing_speed_rows())
    write("KQ", "BatterGauge", batter_gauge_rows())
    write("KQ", "BatterLead", batter_lead_rows())
    write("KQ", "PitcherGauge", pitcher_gauge_rows())
    write("KQ", "PitcherControl", pitcher_control_rows())
    write("KQ", "PitcherBallpower", pitcher_ballpower_rows())
    write("KQ", "PitcherRelease", pitcher_release_rows())
    write("Machanism", "AISituation", situation_rows())
    write("Machanism", "AutoDefenseFormation", auto_formation_rows())
    write("KQ", "DefenseFormation", defense_formation_rows())
    write("KQ", "ZoneDefine", zone_define_rows())
    write("KQ", "HitImpactCamera", hit_impact_camera_rows())
    write("KQ", "HitCameraMovement", hit_camera_movement_rows())
    write("Machanism", "IngameCommon", ingame_common_rows())
    write("Machanism", "IngameDirectionInfo", direction_info_rows())
    write("Machanism", "IngameDirectionCondition", direction_condition_rows())
    write("Machanism", "CameraData", camera_rows())
    write("Machanism", "CameraData_DOF", camera_dof_rows())
    write("KQ", "PitcherViewCamera", pitcher_view_camera_rows())
    write("KQ", "BatterViewCamera", batter_view_camera_rows())
    write("KQ", "PitcherThrowCamera", pitcher_throw_camera_rows())


if __name__ == "__main__":
    main()
