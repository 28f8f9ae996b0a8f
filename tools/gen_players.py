#!/usr/bin/env python3
"""Generates the built-in player content: four invented clubs with their player definitions,
card kinds, level rows, batter and pitcher stats, pitch repertoires, skills (the five skill tables
and their texts), positions, abilities, costumes and parts and the ready-made club lineups (the
pitch definitions come from gen_pitch_content.py).

Ratings are drawn from a seeded generator around archetypes (stars, regulars, weak hitters;
power and contact bats; fast and slow runners; aces, mid-rotation arms and relievers), so the
spread reads like a real league's. Each player's three best and three weakest traits are its
abilities, whose texts it writes into the string table (only its own id range). Run from
anywhere: writes under content/TBL/KQ/ and content/TBL/Machanism/.
"""
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "TBL")
KQ = os.path.join(ROOT, "KQ")
SEED = 20240611

CLUBS = [
    (1, "Harbor Gulls"),
    (2, "Ridge Foxes"),
    (3, "Valley Comets"),
    (4, "Delta Herons"),
]
FIRST = ["Aaron", "Bram", "Caleb", "Dario", "Emil", "Felix", "Gus", "Hugo", "Ivo", "Jonas", "Kai", "Leon",
         "Milo", "Nico", "Otto", "Pavel", "Quinn", "Rafe", "Silas", "Tomas", "Udo", "Viktor", "Wes", "Yuri",
         "Zane", "Arlo", "Bas", "Cyrus", "Dane", "Ezra", "Finn", "Gideon", "Hale", "Ira", "Jude", "Knox"]
LAST = ["Marlow", "Petrak", "Osei", "Lindqvist", "Tavares", "Brannock", "Kovac", "Achterberg", "Rusk",
        "Halloran", "Mbeki", "Sorensen", "Vance", "Okafor", "Draycott", "Ferreira", "Quill", "Nakagawa",
        "Stroud", "Iversen", "Caldera", "Wexley", "Balogun", "Thorne", "Yilmaz", "Ashby", "Corwin", "Dunmore",
        "Esposito", "Falk", "Granger", "Hollis", "Ibarra", "Jessup", "Kerrigan", "Lowell"]

# PlayerPosition values.
P, C, B1, B2, B3, SS, LF, CF, RF, SUBP, SUBB = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
FIELD = [C, B1, B2, B3, SS, LF, CF, RF]
POS_LABEL = {P: "P", C: "C", B1: "1B", B2: "2B", B3: "3B", SS: "SS", LF: "LF", CF: "CF", RF: "RF",
             SUBP: "SP", SUBB: "SB"}
# The player info popup's line: what he plays, by position or pitcher role.
POS_NAME = {C: "catcher", B1: "first baseman", B2: "second baseman", B3: "third baseman", SS: "shortstop",
            LF: "left fielder", CF: "center fielder", RF: "right fielder", SUBB: "bench bat"}
ROLE_NAME = {"ace": "ace", "starter": "starting pitcher", "back": "starting pitcher", "closer": "closer",
             "setup": "set-up man", "relief": "reliever"}

# Batter archetypes: contact, power, eye, speed, steal sense, defence, arm (means; spread below).
BATTER_KINDS = {
    "star_power":   (72, 88, 70, 55, 45, 60, 65),
    "star_contact": (88, 62, 80, 75, 70, 70, 65),
    "power":        (58, 76, 55, 42, 30, 52, 62),
    "contact":      (70, 45, 64, 66, 60, 62, 58),
    "speed":        (62, 38, 58, 84, 80, 68, 60),
    "glove":        (50, 40, 50, 60, 48, 80, 75),
    "regular":      (60, 56, 57, 56, 50, 60, 60),
    "weak":         (46, 38, 44, 50, 40, 58, 56),
}
# One club's batters: (position, archetype); the first eight start, the rest is the bench.
BATTER_PLAN = [
    (CF, "speed"), (SS, "glove"), (RF, "star_power"), (B1, "power"), (LF, "star_contact"),
    (B3, "regular"), (C, "weak"), (B2, "contact"),
    (SUBB, "regular"), (SUBB, "weak"), (SUBB, "speed"), (SUBB, "glove"),
]
# Per-club variation of who the stars are, so the clubs differ in shape.
CLUB_TWEAKS = {1: {}, 2: {2: "power", 4: "contact", 0: "star_contact"},
               3: {5: "star_power", 2: "regular"}, 4: {1: "star_contact", 4: "regular", 6: "regular"}}

# Pitcher roles: command, stability, stamina base, velocity, control, ball power, movement.
PITCHER_KINDS = {
    "ace":      (80, 78, 90, 88, 80, 84, 74),
    "starter":  (64, 62, 80, 80, 64, 66, 62),
    "back":     (54, 52, 75, 76, 56, 58, 56),
    "closer":   (74, 72, 45, 90, 70, 86, 70),
    "setup":    (64, 62, 42, 84, 62, 72, 64),
    "relief":   (54, 54, 40, 78, 54, 60, 56),
}
# Trait names in the order of the archetype tuples; they name the ability icons and strings.
BATTER_TRAITS = ["Contact", "Power", "Eye", "Speed", "Steal", "Defense", "Arm"]
PITCHER_TRAITS = ["Command", "Stability", "Stamina", "Velocity", "Control", "BallPower", "Movement"]
# Ability description ids: the batters' or the pitchers' base + 10 per trait + 1 strength / 2
# weakness. The batters' lie apart, clear of the menu box's labels at 940001-940003.
BATTER_ABILITY_BASE = 944700
PITCHER_ABILITY_BASE = 940100
PITCHER_PLAN = ["ace", "starter", "starter", "back", "closer", "setup", "relief", "relief"]

# Pitch kinds (KindType values) and which a pitcher mixes in.
K_4FB, K_2FB, K_SNK, K_CUT, K_SLD, K_CHG, K_CRV, K_FRK, K_SLV, K_KCRV, K_SCRV, K_SPL, K_SCR, K_CCH = range(1, 15)
SECONDARY = [K_SLD, K_CHG, K_CRV, K_CUT, K_SPL, K_2FB, K_SNK, K_FRK, K_SLV, K_KCRV, K_CCH]
# (kind id, Max_Level, gold exchange, colour) of the card kinds.
CARD_KINDS = [(1, "Regular", 5, 100, (0.62, 0.62, 0.66)), (2, "Rare", 7, 300, (0.25, 0.52, 0.95)),
              (3, "Star", 10, 1000, (0.96, 0.74, 0.18))]
# Parts item ids are model names, not items; costume numbers: 1 basic, 2 the stars' bought one.
GLOVE_OF = {C: 303, B1: 304, B2: 301, B3: 301, SS: 301, LF: 302, CF: 302, RF: 302, SUBB: 301}


def clamp(v, lo=20, hi=99):
    return max(lo, min(hi, int(round(v))))


def pitch_id(hand, motion, kind):
    return hand * 1000 + motion * 100 + kind


class Writer:
    def __init__(self):
        self.files = {}

    def row(self, name, *cells):
        self.files.setdefault(name, []).append(",".join(str(c) for c in cells))

    def save(self):
        for name, rows in self.files.items():
            folder = os.path.join(ROOT, "Machanism") if name == "DefaultCommon" else KQ
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, name + ".txt"), "w", newline="\n") as f:
                f.write("\n".join(rows) + "\n")


def write_static(w):
    for kind, memo, max_level, gold, (r, g, b) in CARD_KINDS:
        w.row("PlayerKind", kind, memo, 901000 + kind, max_level, f"CARD_S_{kind:02}", f"CARD_L_{kind:02}",
              f"CARD_BAR_{kind:02}", f"LEVEL_ICON_{kind:02}", "FX_CARD_GLOW" if kind == 3 else "", gold, r, g, b)
    for pos in range(1, 12):
        w.row("PlayerDefinePosition", pos, POS_LABEL[pos], 900040 + pos, 900060 + pos)
    # Which parts show on the lobby screens and for each field role.
    for role in range(1, 10):
        w.row("InGameRolePartsActive", role, 101)
        w.row("InGameRolePartsActive", role, 401 if role == P else GLOVE_OF[role])
    w.row("InGameRolePartsActive", 10, 101)
    w.row("InGameRolePartsActive", 10, 201)
    for role in (11, 12, 13):
        w.row("InGameRolePartsActive", role, 101)
    stats = [100, 1, 17.3, 0.45, 0.62, 0.48, -1.6, -1.0, -0.3, 0.3, 1.0, 1.6,
             30, 60, 90, 120, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.4]
    for value in stats:
        w.row("DefaultCommon", value)


def batter_rows(w, rnd, tid, memo, pos, kind, card_kind, max_level):
    """Writes the batter's rows; returns the batting hand and the player's trait ratings."""
    traits = [v + rnd.gauss(0, 4) for v in BATTER_KINDS[kind]]
    con, pwr, eye, spd, steal, dfn, arm = traits
    catcher = pos == C
    hand = rnd.choices([0, 1, 2, 3, 4], weights=[50, 22, 2, 18, 8])[0]
    spread = [rnd.gauss(0, 5) for _ in range(6)]
    decision, balance = rnd.gauss(-2, 3), rnd.gauss(-3, 3)
    for level in range(1, max_level + 1):
        up = (level - 1) * 1.5
        contact = [con + s + up for s in spread]
        row = [clamp(x) for x in contact] + [
            clamp(pwr + up), clamp(eye + up),
            clamp((70 if catcher else 35) + dfn * 0.2 + up), clamp((68 if catcher else 30) + up),
            clamp(spd + up), clamp(steal + up),
            clamp(dfn + up), clamp(dfn + decision + up),
            clamp(arm + up), clamp(arm + balance + up),
            clamp(60 + spd * 0.3 + up)]
        w.row("PlayerBatterStat", tid, level, memo, *row, 5, 3)
    return hand, traits


# Speed of each kind below the pitcher's four-seamer, in km/h, as in a real league's pitch mix.
SPEED_BELOW_FASTBALL = {K_4FB: 0, K_2FB: 3, K_SNK: 4, K_CUT: 6, K_SLD: 14, K_CHG: 15, K_CRV: 24, K_FRK: 12,
                        K_SLV: 20, K_KCRV: 23, K_SCRV: 21, K_SPL: 10, K_SCR: 17, K_CCH: 18}


def pitch_speed_kmh(velocity_rating, kind, level):
    """The pitch's Velocity stat is its speed in km/h: a rating of 76 throws about 146, 90 about 154."""
    fastball = 100 + velocity_rating * 0.6 + (level - 1) * 0.5
    return round(fastball - SPEED_BELOW_FASTBALL[kind])


def pitcher_rows(w, rnd, tid, memo, kind, card_kind, max_level, hand, motion):
    """Writes the pitcher's rows; returns the player's trait ratings."""
    traits = [v + rnd.gauss(0, 4) for v in PITCHER_KINDS[kind]]
    cmd, stab, stam, velo, ctrl, bpow, move = traits
    starter = kind in ("ace", "starter", "back")
    count = rnd.choice([4, 5]) if starter else rnd.choice([2, 3])
    pitches = [K_4FB] + rnd.sample(SECONDARY, count - 1)
    speed = 45 + rnd.gauss(0, 6)
    for level in range(1, max_level + 1):
        up = (level - 1) * 1.5
        w.row("PlayerPitcherStat", tid, level, memo, clamp(speed), clamp(stab + up),
              clamp(stab - 4 + up), clamp(70 + up), clamp(60 + up), clamp(cmd + up), clamp(cmd - 6 + up),
              clamp(stam + up), 4, 10 if starter else 14, 6 if starter else 4, 2, 3, 5)
        for i, k in enumerate(pitches):
            w.row("PlayerPitchInfo", tid, level, memo, pitch_id(hand, motion, k),
                  clamp(ctrl - 3 * i + up), clamp(bpow - 2 * i + up),
                  pitch_speed_kmh(velo, k, level), clamp(move + (0 if k == K_4FB else 8) + up))
    return traits


def write_abilities(w, tid, pitcher, traits):
    """The three best traits of the player as strengths, the three weakest as weaknesses."""
    names = PITCHER_TRAITS if pitcher else BATTER_TRAITS
    ranked = sorted(range(len(traits)), key=lambda i: -traits[i])
    for kind, picks in ((1, ranked[:3]), (2, ranked[:-4:-1])):
        for slot, trait in enumerate(picks, 1):
            w.row("PlayerAbility", tid, kind, slot, ability_icon(kind, names[trait]),
                  ability_string(kind, pitcher, trait))


def ability_icon(kind, trait):
    return f"ABILITY_{'GOOD' if kind == 1 else 'WEAK'}_{trait.upper()}"


def ability_string(kind, pitcher, trait):
    return (PITCHER_ABILITY_BASE if pitcher else BATTER_ABILITY_BASE) + trait * 10 + kind


def write_player(w, rnd, club, club_name, tid, role, pos, kind, name, name_string=None):
    star = kind.startswith("star") or kind in ("ace", "closer")
    card_kind = 3 if star else (2 if kind in ("power", "contact", "speed", "starter", "setup") else 1)
    max_level = CARD_KINDS[card_kind - 1][2]
    memo = f"{club_name} {POS_LABEL[pos]} {name}"
    pitcher = role == "pitcher"
    if pitcher:
        left = rnd.random() < 0.3
        motion = rnd.choices([1, 2, 3], weights=[75, 20, 5])[0]
        defense_hand = (3 if left else 0) + motion - 1
        attack_hand = 3 if left else 0
        traits = pitcher_rows(w, rnd, tid, memo, kind, card_kind, max_level, 2 if left else 1, motion)
        swing = "Normal"
    else:
        attack_hand, traits = batter_rows(w, rnd, tid, memo, pos, kind, card_kind, max_level)
        defense_hand = 0
        swing = {"star_power": "VeryFast", "power": "Fast", "speed": "Slow", "weak": "VerySlow"}.get(kind, "Normal")
    body = {"power": 4, "star_power": 3, "speed": 1, "glove": 1}.get(kind, 2)
    w.row("Player", tid, memo, card_kind, body, "Pitcher" if pitcher else "Batter", attack_hand, defense_hand,
          name_string or NAME_STRING_BASE + tid, INFO_STRING_BASE + tid, 0, 0, 730000 + tid, 0, 0, 0, 906100 + rnd.randint(1, 6),
          rnd.randint(21, 36), rnd.randint(172, 198), rnd.randint(72, 108), swing)
    need = 10
    for level in range(1, max_level + 1):
        w.row("PlayerLevel", tid, level, memo, need if level < max_level else 0, 0, 500 * level * card_kind,
              801 if level >= 4 else 0, level - 3 if level >= 4 else 0, 0, 0, 0, 0)
        need += 10 * card_kind
        skills = [0] * 10
        if star:
            skills[0] = 5000 + club * 10 + (1 if pitcher else 2)
        if star and level >= 5:
            skills[1] = 5100 + (1 if pitcher else 2)
        for slot, skill in enumerate(RUNNING_SKILLS.get(kind, ()), 2):
            skills[slot] = skill
        w.row("PlayerSkillGroup", tid, "", level, *skills)
        w.row("PlayerPosition", tid, level)
    write_abilities(w, tid, pitcher, traits)
    char = f"P{tid}"
    w.row("PlayerCostume", tid, 1, 940410 + club, 940420 + club, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, char,
          f"{char}_01", "Contents_Default", "Play_Default", f"ICON_{char}_01", club)
    if star:
        w.row("PlayerCostume", tid, 2, 940430 + club, 940440 + club, 1, 0, 1, 2, 100, 7, 2, 500, 1, 2, 2000,
              char, f"{char}_02", "Contents_Default", "Play_Default", f"ICON_{char}_02", 10 + club)
        w.row("PlayerSpecialMotion", tid, f"Star{tid}", "Idle", f"Idle_Star{tid}")
    glove = 401 if pitcher else GLOVE_OF[pos]
    for costume in (1, 2) if star else (1,):
        w.row("PlayerCostumePartsItem", tid, costume, 101, 1, max_level, "Common", f"Hand_{club:02}")
        w.row("PlayerCostumePartsItem", tid, costume, glove, 1, 4, "Glove", f"Glove_{glove}_A")
        w.row("PlayerCostumePartsItem", tid, costume, glove, 5, max_level, "Glove", f"Glove_{glove}_B")
        if not pitcher:
            w.row("PlayerCostumePartsItem", tid, costume, 201, 1, 4, "Bat", f"Bat_{club:02}_A")
            w.row("PlayerCostumePartsItem", tid, costume, 201, 5, max_level, "Bat", f"Bat_{club:02}_B")
    for part in (101, glove) if pitcher else (101, 201, glove):
        w.row("PlayerContentsPartsActive", tid, 101, part)
        w.row("PlayerContentsPartsActive", tid, 201, part)
    PLAYER_NAMES[name_string or NAME_STRING_BASE + tid] = name
    role_name = ROLE_NAME[kind] if pitcher else POS_NAME[pos]
    bats = {1: "left", 3: "left", 4: "both ways", 5: "both ways"}.get(attack_hand, "right")
    throws = "left" if attack_hand in (2, 3, 5) else "right"
    PLAYER_NAMES[INFO_STRING_BASE + tid] = f"The {club_name}' {role_name}: bats {bats} and throws {throws}."
    return memo


PLAYER_NAMES = {}  # name string id -> name, filled as the players are written

ABILITY_TEXT = {
    "Contact": ("Puts the bat on the ball", "Swings through hittable pitches"),
    "Power": ("Drives the ball over the fence", "Little carry off the bat"),
    "Eye": ("Lays off pitches out of the zone", "Chases pitches out of the zone"),
    "Speed": ("Fast out of the box", "Slow down the line"),
    "Steal": ("Reads pitchers and steals bases", "Rarely gets a jump on the pitcher"),
    "Defense": ("Sure hands in the field", "Shaky with the glove"),
    "Arm": ("Strong and accurate arm", "Weak throwing arm"),
    "Command": ("Keeps his head with runners on", "Loses focus in big spots"),
    "Stability": ("Steady from pitch to pitch", "Wild streaks come and go"),
    "Stamina": ("Goes deep into games", "Tires early"),
    "Velocity": ("Overpowering fastball", "Below-average velocity"),
    "Control": ("Paints the corners", "Struggles to find the zone"),
    "BallPower": ("Heavy ball that misses barrels", "Hard contact against him"),
    "Movement": ("Sharp late movement", "Straight and flat pitches"),
}


NAME_STRING_BASE = 710000  # a player's name text is NAME_STRING_BASE + his id
INFO_STRING_BASE = 720000  # and his info popup's line INFO_STRING_BASE + his id

# Skills. Game states (the trigger), skill positions, durations, directions, banner colours,
# condition and effect types as the match numbers them.
PITCHER_ADMISSION, BATTER_ADMISSION, READY2HIT, THROW_WAIT, THROW_DIRECTING = 4, 5, 6, 7, 9
S_PITCHER, S_BATTER, S_DEFENDER, S_RUNNER = 1, 2, 3, 4
A_THROW, A_BATTER, A_INNING = 1, 2, 3
D_EFFECT, D_CUTSCENE = 1, 2
FX_BUFF = 1
C_RUNNER_1B, C_RUNNER_2B, C_RUNNER_3B, C_IS_RUNNER, C_IS_2B_OVER_RUNNER = 1, 2, 3, 4, 5
C_SCORE, C_STAMINA, C_PROBABILITY, C_STRIKE_COUNT, C_OUT_COUNT = 7, 8, 16, 31, 33
E_ALL_VELOCITY, E_MENTAL_DANGEROUS, E_FASTBALL, E_POWER, E_BATTINGEYE, E_STEAL = 103, 105, 201, 207, 208, 214
E_DEFENSE_STABLITY = 302
# Skill texts: SKILL_STRING_BASE + 10 per skill in the order below: + 0 name, + 1 description,
# + 2 on the effect lines.
SKILL_STRING_BASE = 941000

# A runner's steal skills by batter archetype: steal second with the bag ahead open, steal third
# with first and third open; the chance per pitch is the skill's last condition.
RUNNING_SKILLS = {"speed": (5201, 5202), "star_contact": (5201, 5202), "contact": (5203,)}


def skill_defs():
    """(id, name, description, direction, position, trigger, duration, conditions, effects, steps)
    with conditions as (type, value) in test order and effects as (type, value, line)."""
    defs = []
    for club, mascot in zip((c for c, _ in CLUBS), ("Gull", "Fox", "Comet", "Heron")):
        defs.append((5000 + club * 10 + 1, f"{mascot} Poise",
                     "Sharper command with runners in scoring position", D_EFFECT, S_PITCHER, READY2HIT,
                     A_THROW, [(C_IS_2B_OVER_RUNNER, 1)], [(E_MENTAL_DANGEROUS, 6, "Command in a jam +6")], []))
        defs.append((5000 + club * 10 + 2, f"{mascot} Rally",
                     "More power when behind with runners on", D_EFFECT, S_BATTER, BATTER_ADMISSION, A_BATTER,
                     [(C_SCORE, -1), (C_IS_RUNNER, 1)], [(E_POWER, 5, "Power +5")], []))
    defs += [
        (5101, "Full Windup", "Reaches back for a little extra on a fresh arm", D_CUTSCENE, S_PITCHER,
         THROW_DIRECTING, A_THROW, [(C_STAMINA, 5000), (C_PROBABILITY, 2000)],
         [(E_ALL_VELOCITY, 3, "Velocity +3")],
         [("CAM_PITCHER_FRONT", 1.0, 1), ("CAM_PITCHER_R_01", 1.0, 0), ("None", 1.0, 0)]),
        (5102, "Two-Strike Approach", "Shortens up and protects the plate with two strikes", D_EFFECT, S_BATTER,
         READY2HIT, A_THROW, [(C_STRIKE_COUNT, 2)],
         [(E_BATTINGEYE, 6, "Batting eye +6"), (E_FASTBALL, 3, "Fastball contact +3")], []),
        (5201, "Green Light", "Runs on his own when second base is open", D_EFFECT, S_RUNNER, THROW_WAIT, A_THROW,
         [(C_RUNNER_2B, 0), (C_PROBABILITY, 1800)], [(E_STEAL, 1, "Steal")], []),
        (5202, "Take Third", "Steals third when first and third are open", D_EFFECT, S_RUNNER, THROW_WAIT,
         A_THROW, [(C_RUNNER_1B, 0), (C_RUNNER_3B, 0), (C_OUT_COUNT, 0), (C_PROBABILITY, 300)],
         [(E_STEAL, 1, "Steal")], []),
        (5203, "Good Jump", "Picks his spots to steal second", D_EFFECT, S_RUNNER, THROW_WAIT, A_THROW,
         [(C_RUNNER_2B, 0), (C_PROBABILITY, 700)], [(E_STEAL, 1, "Steal")], []),
        (5301, "Sure Hands", "Steadier glove at the start of an inning", D_EFFECT, S_DEFENDER, BATTER_ADMISSION,
         A_INNING, [(C_OUT_COUNT, 0)], [(E_DEFENSE_STABLITY, 3, "Defense +3")], []),
    ]
    return defs


def write_skills(w):
    """The five skill tables; returns the skill texts by string id."""
    texts = {}
    for n, (sid, name, desc, direction, position, trigger, duration, conditions, effects, steps) in \
            enumerate(skill_defs()):
        base = SKILL_STRING_BASE + 10 * n
        texts[base], texts[base + 1] = name, desc
        w.row("SkillList", sid, base, base, direction, position, trigger, duration, f"SKILL_{sid}", base + 1,
              FX_BUFF)
        for order, (kind, value) in enumerate(conditions, 1):
            w.row("SkillCondition", sid, "", order, kind, value, 0)
        for line, (kind, value, text) in enumerate(effects):
            texts[base + 2 + line] = text
            w.row("SkillEffect", sid, "", kind, value, base + 2 + line)
        for side in (1, 2):
            if steps:
                for order in range(len(steps)):
                    w.row("SkillFX", sid, side, order, 3, f"FX_SKILL_{sid}_{order}")
            else:
                w.row("SkillFX", sid, side, 0, 1, "FX_SKILL_BUFF" if side == 1 else "FX_SKILL_RIVAL")
        for order, (camera, seconds, title) in enumerate(steps):
            w.row("SkillDirection", sid, order, camera, seconds, title, "")
    return texts


def write_strings(player_names, skill_texts):
    """Rewrites the ability description ids, the player name ids and the skill texts of the string
    table in place, appending the new ones at the end and keeping every other row where it stands
    (the texts hold no commas: the table has no quoting)."""
    path = os.path.join(ROOT, "Machanism", "String.txt")
    with open(path, encoding="utf-8") as f:
        lines = [line for line in f.read().splitlines() if line]
    ours = {}
    for sid, name in player_names.items():
        assert "," not in name, name
        ours[sid] = name
    for pitcher, names in ((False, BATTER_TRAITS), (True, PITCHER_TRAITS)):
        for trait, name in enumerate(names):
            for kind, text in enumerate(ABILITY_TEXT[name], 1):
                ours[ability_string(kind, pitcher, trait)] = text
    ours.update(skill_texts)
    for text in ours.values():
        assert "," not in text, text

    def generated(sid):
        return (PITCHER_ABILITY_BASE <= sid < PITCHER_ABILITY_BASE + 100 or
                BATTER_ABILITY_BASE <= sid < BATTER_ABILITY_BASE + 70 or
                NAME_STRING_BASE <= sid < NAME_STRING_BASE + 10000 or
                INFO_STRING_BASE <= sid < INFO_STRING_BASE + 10000 or
                TUTORIAL_NAME_BASE <= sid < TUTORIAL_NAME_BASE + len(TUTORIAL_CARDS) or
                SKILL_STRING_BASE <= sid < SKILL_STRING_BASE + 200)

    def line_of(sid):
        text = ours[sid]
        return ",".join([str(sid), text, text, "", text, text])

    out, written = [], set()
    for line in lines:
        sid = int(line.split(",", 1)[0])
        if not generated(sid):
            out.append(line)
        elif sid in ours:
            out.append(line_of(sid))
            written.add(sid)
    out += [line_of(sid) for sid in sorted(ours) if sid not in written]
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def write_club(w, rnd, names, club, club_name):
    base = club * 100
    lineup = []
    plan = list(BATTER_PLAN)
    for slot, kind in CLUB_TWEAKS[club].items():
        plan[slot] = (plan[slot][0], kind)
    for i, (pos, kind) in enumerate(plan):
        tid = base + 1 + i
        write_player(w, rnd, club, club_name, tid, "batter", pos, kind, names.pop())
        if i < 9:
            lineup.append((tid, pos, i + 1))
    for i, kind in enumerate(PITCHER_PLAN):
        tid = base + 51 + i
        write_player(w, rnd, club, club_name, tid, "pitcher", P if i < 4 else SUBP, kind, names.pop())
        if i == 0:
            lineup.append((tid, P, 1))
        if i == 4:
            lineup.append((tid, SUBP, 2))
    for tid, pos, order in lineup:
        w.row("BasicsTeam", club, club_name, tid, pos, order)


# The cards the lobby tutorials hand to a new account, under the ids their scripts name: a pitcher
# who takes the starter's slot and is then levelled up, and the batter who replaces the bench
# batter the account starts with. Drawn from their own generator after the clubs, so the clubs'
# ratings do not move. (id, role, position, archetype)
TUTORIAL_CARDS = [(111003, "pitcher", SUBP, "starter"), (121001, "batter", SUBB, "regular"),
                  (122001, "batter", SUBB, "contact")]
TUTORIAL_NAME_BASE = 943000  # their name texts, in order


def write_tutorial_cards(w, names):
    rnd = random.Random(SEED + 1)
    club, club_name = CLUBS[0]
    for n, (tid, role, pos, kind) in enumerate(TUTORIAL_CARDS):
        write_player(w, rnd, club, club_name, tid, role, pos, kind, names.pop(), TUTORIAL_NAME_BASE + n)


def unique_names(names):
    """The names with each repeat given the next free initial, so that a box score never names two
    players alike; draws nothing, so the ratings drawn after the names stay as they were."""
    initials = sorted({f[0] for f in FIRST})
    seen, out = set(), []
    for name in names:
        initial, last = name.split(". ", 1)
        step = initials.index(initial)
        while f"{initial}. {last}" in seen:
            step = (step + 1) % len(initials)
            initial = initials[step]
        seen.add(f"{initial}. {last}")
        out.append(f"{initial}. {last}")
    return out


def main():
    rnd = random.Random(SEED)
    names = [f"{f[0]}. {l}" for f, l in zip(rnd.sample(FIRST, len(FIRST)) * 3, rnd.sample(LAST * 3, len(LAST) * 3))]
    rnd.shuffle(names)
    names = unique_names(names)
    w = Writer()
    write_static(w)
    for club, club_name in CLUBS:
        write_club(w, rnd, names, club, club_name)
    write_tutorial_cards(w, names)
    skill_texts = write_skills(w)
    w.save()
    write_strings(PLAYER_NAMES, skill_texts)


if __name__ == "__main__":
    main()
