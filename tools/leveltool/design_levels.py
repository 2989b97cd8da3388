#!/usr/bin/env python3
"""Designs the generated levels of content/levels with `leveltool generate`.

Usage: design_levels.py LEVELTOOL CONTENT_DIR [LEVEL...]

Each generated level has a target difficulty from the curve below and a
seed; the seed is the level number, and where no board meets the target
from it the next seeds 1000 apart are tried in turn, so the same tool gives
the same files. Levels 51 to 200 follow the curve; the levels named in
REPLACED take the place of authored boards whose planks could fall either
way, at the difficulty they had, keeping their rewards and
their place in the random draw. Without LEVEL arguments every generated
level is written; database.json is rewritten to list levels 1 to 200.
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
REPLACED = {6: 7, 15: 27, 19: 18, 21: 31, 27: 42, 33: 38, 34: 19, 36: 30, 37: 30, 49: 29}
BOOSTERS = ["Timer", "AddExtraHole", "RemoveScrew", "DestroyPlank"]
TRIES = 6
# Seeds whose board the autoplayer found stuck on the live board (the
# physics and the solver's model parted): skipped.
SKIPPED_SEEDS = {106: [106], 134: [134], 168: [168]}
STAGE_DIFFICULTY = 10


def curve(level):
    """The target difficulty of a new level: blocks of ten, each a little
    harder than the one before, rising within the block, its last level a
    peak and the next block's first a breather."""
    block, place = divmod(level - FIRST_NEW, 10)
    base = 22 + round(1.4 * block)
    if place == 0:
        return base - 6
    if place == 9:
        return base + 8
    return base - 4 + place


def plan(level):
    """Difficulty and stages: the generator finds boards of up to about ten
    quickly, so harder levels take more stages of that size."""
    target = REPLACED.get(level) or curve(level)
    return target, min(5, max(1, math.ceil(target / STAGE_DIFFICULTY)))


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
    target, stages = plan(level)
    path = os.path.join(folder, "level_%03d.json" % level)
    old = None
    if level in REPLACED and os.path.exists(path):
        with open(path) as f:
            old = json.load(f)
    for attempt in range(TRIES):
        seed = level + 1000 * attempt
        if seed in SKIPPED_SEEDS.get(level, []):
            continue
        run = subprocess.run([tool, "generate", "--seed", str(seed), "--difficulty", str(target),
                              "--stages", str(stages), "--tolerance", str(tolerance(stages))],
                             capture_output=True, text=True)
        if run.returncode == 0:
            text = run.stdout
            assert text.startswith("{\n")
            with open(path, "w") as f:
                f.write("{\n" + top_fields(level, old) + text[2:])
            return "level %d: difficulty %g over %d stages, seed %d" % (level, target, stages, seed)
    return "level %d: FAILED: no board for difficulty %g over %d stages" % (level, target, stages)


def main():
    tool, content = sys.argv[1], sys.argv[2]
    folder = os.path.join(content, "levels")
    levels = [int(a) for a in sys.argv[3:]] or sorted(REPLACED) + list(range(FIRST_NEW, LAST + 1))
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        lines = list(pool.map(lambda n: design(tool, folder, n), levels))
    print("\n".join(lines))
    with open(os.path.join(folder, "database.json"), "w") as f:
        names = ",\n".join('    "level_%03d.json"' % n for n in range(1, LAST + 1))
        f.write('{\n  "levels": [\n%s\n  ]\n}\n' % names)
    return 1 if any("FAILED" in line for line in lines) else 0


if __name__ == "__main__":
    sys.exit(main())
