#!/usr/bin/env python3
"""Designs the generated levels of content/levels with `leveltool generate`.

Usage: design_levels.py LEVELTOOL CONTENT_DIR [LEVEL...]

Each generated level has a target difficulty from the curve below, a number
of stages and of traps a stage (upright bars that turn over the hole their
screw just left when pulled from below first), and a seed; the seed is the
level number, and where no board meets the target from it the next seeds
1000 apart are tried in turn, so the same tool gives the same files. Levels
51 to 200 follow the curve; the levels named in REPLACED take the place of
authored boards whose planks could fall either way (or spin on a screw at
their middle), at the difficulty they had, and those in LESSONS are set up
for the booster that arrives there; both keep their rewards and their place
in the random draw. Without LEVEL arguments every generated level is
written; database.json is rewritten to list levels 1 to 200.
"""
import json
import math
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

LAST = 200
FIRST_NEW = 51
# Authored boards replaced: level -> difficulty.
REPLACED = {15: 27, 19: 18, 20: 20, 21: 31, 27: 42, 33: 38, 34: 19, 36: 30, 37: 30, 42: 23, 49: 29}
# The levels where the extra hole and the remove-screw boosters arrive:
# level -> difficulty, one stage with one trap and a single free hole, so
# that a wrong first move leaves a stuck board the new booster frees (a new
# hole, or the screw of the bar lying over the hole pulled out).
LESSONS = {3: 5, 6: 7}
BOOSTERS = ["Timer", "AddExtraHole", "RemoveScrew", "DestroyPlank"]
TRIES = 6
# The most a stage is asked for: the generator finds boards of up to about
# fifteen quickly.
STAGE_DIFFICULTY = 14.5
# From this level on a stage spreads its planks over four layers (before,
# the generator picks two or three by the stage's difficulty).
FOUR_LAYERS_FROM = 151
# Runs of the level tool side by side: the machine is shared.
WORKERS = 6


def curve(level):
    """The target difficulty of a new level: blocks of ten, each a little
    harder than the one before, rising within the block, its last level a
    peak and the next block's first a breather."""
    block, place = divmod(level - FIRST_NEW, 10)
    base = 24 + round(2.3 * block)
    if place == 0:
        return base - 6
    if place == 9:
        return base + 9
    return base - 4 + place


def traps(stage_target):
    """Traps a stage: a harder stage hides more of them, so more of its
    moves lead to a dead end."""
    for traps, below in ((1, 9.5), (2, 11.5), (3, 13)):
        if stage_target < below:
            return traps
    return 4


def plan(level):
    """Difficulty, stages and traps a stage: harder levels take more stages
    of up to STAGE_DIFFICULTY, each with more traps. The replaced authored
    levels keep their place on the early curve, without traps."""
    if level in LESSONS:
        return LESSONS[level], 1, 1
    if level in REPLACED:
        target = REPLACED[level]
        return target, min(5, max(1, math.ceil(target / 10))), 0
    target = curve(level)
    stages = min(5, max(2, math.ceil(target / STAGE_DIFFICULTY)))
    return target, stages, traps(target / stages)


def tolerance(stages):
    """How near the target a level must come: within 1.5, and for levels of
    three stages or more within one per stage, where the finer share of each
    stage would leave few boards to choose from."""
    return 1.5 if stages <= 2 else float(stages)


def top_fields(level, old):
    """The level's own fields ahead of its stages, as text."""
    fields = {}
    if old is not None:
        for key in ("useInRandomizer", "overrideLevelReward", "powerUpsReward"):
            if key in old:
                fields[key] = old[key]
    elif level % 10 == 0:
        fields["powerUpsReward"] = [{"powerUpType": BOOSTERS[(level // 10) % 4], "amount": 1}]
    return "".join("  %s: %s,\n" % (json.dumps(k), json.dumps(v)) for k, v in fields.items())


def design(tool, folder, level):
    target, stages, trap_count = plan(level)
    path = os.path.join(folder, "level_%03d.json" % level)
    old = None
    if (level in REPLACED or level in LESSONS) and os.path.exists(path):
        with open(path) as f:
            old = json.load(f)
    # Where no seed gives a board with that many traps, one trap fewer.
    for traps_tried in (trap_count, trap_count - 1) if trap_count > 1 else (trap_count,):
        for attempt in range(TRIES):
            seed = level + 1000 * attempt
            layers = ["--layers", "4"] if level >= FOUR_LAYERS_FROM else []
            run = subprocess.run([tool, "generate", "--seed", str(seed), "--difficulty", str(target),
                                  "--stages", str(stages), "--tolerance", str(tolerance(stages)),
                                  "--traps", str(traps_tried)] + layers,
                                 capture_output=True, text=True)
            if run.returncode == 0:
                text = run.stdout
                assert text.startswith("{\n")
                with open(path, "w") as f:
                    f.write("{\n" + top_fields(level, old) + text[2:])
                return "level %d: difficulty %g over %d stages, %d traps a stage, seed %d" % (
                    level, target, stages, traps_tried, seed)
    return "level %d: FAILED: no board for difficulty %g over %d stages, %d traps a stage" % (
        level, target, stages, trap_count)

def main():
    tool, content = sys.argv[1], sys.argv[2]
    folder = os.path.join(content, "levels")
    levels = [int(a) for a in sys.argv[3:]] or sorted(set(REPLACED) | set(LESSONS)) + list(range(FIRST_NEW, LAST + 1))
    with ThreadPoolExecutor(max_workers=WORKERS) as pool:
        lines = list(pool.map(lambda n: design(tool, folder, n), levels))
    print("\n".join(lines))
    with open(os.path.join(folder, "database.json"), "w") as f:
        names = ",\n".join('    "level_%03d.json"' % n for n in range(1, LAST + 1))
        f.write('{\n  "levels": [\n%s\n  ]\n}\n' % names)
    return 1 if any("FAILED" in line for line in lines) else 0


if __name__ == "__main__":
    sys.exit(main())
