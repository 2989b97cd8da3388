#!/usr/bin/env python3
"""Exec to first frame: the game started headless for one frame, beside the
bare SDL floor program (bench/startup/floor.cpp), run in turns so that the
machine's noise falls on all alike.

  bench/startup/measure.py --floor build/bench/startup_floor build/screwboard [OTHER_GAME ...]

Each game runs as `GAME --headless --frames 1 --data-dir DIR`, with its
default content. "usual start": a data folder the game has started in
before (its save and whatever it keeps there exist), as when a player opens
the game again; "first start": a new, empty data folder each run. Processor
time is the process's own (user + system, every thread, from wait4); wall
time runs from the spawn to the exit, so both include loading the shared
libraries. Medians, and each game's ratio to the floor.
"""
import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time


def run(argv):
    """(processor ms, wall ms) of one run; exits when the run fails."""
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[
            (os.POSIX_SPAWN_DUP2, null.fileno(), 1), (os.POSIX_SPAWN_DUP2, null.fileno(), 2)])
        _, status, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("measure.py: %s ended with status %d" % (" ".join(argv), os.waitstatus_to_exitcode(status)))
    return (usage.ru_utime + usage.ru_stime) * 1e3, wall * 1e3


def game_argv(game, data_dir):
    return [game, "--headless", "--frames", "1", "--data-dir", data_dir]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--floor", required=True, help="the floor program (build/bench/startup_floor)")
    parser.add_argument("--runs", type=int, default=41, help="runs of each program for the usual start")
    parser.add_argument("--first-runs", type=int, default=11, help="runs of each game for the first start")
    parser.add_argument("games", nargs="+", help="game binaries")
    args = parser.parse_args()
    programs = [os.path.abspath(p) for p in [args.floor] + args.games]
    for program in programs:
        if not os.access(program, os.X_OK):
            sys.exit("measure.py: %s is not a program" % program)
    work = tempfile.mkdtemp(prefix="startup-measure-")
    try:
        usual = {p: [] for p in programs}
        first = {p: [] for p in programs[1:]}
        kept = {p: os.path.join(work, "kept%d" % i) for i, p in enumerate(programs[1:])}
        for game, folder in kept.items():
            os.mkdir(folder)
            run(game_argv(game, folder))  # the first start leaves what later ones find
        for _ in range(args.runs):
            usual[programs[0]].append(run([programs[0]]))
            for game in programs[1:]:
                usual[game].append(run(game_argv(game, kept[game])))
        for i in range(args.first_runs):
            for game in programs[1:]:
                folder = os.path.join(work, "new%d" % i)
                os.mkdir(folder)
                first[game].append(run(game_argv(game, folder)))
                shutil.rmtree(folder)
    finally:
        shutil.rmtree(work, ignore_errors=True)

    def medians(samples):
        return statistics.median(s[0] for s in samples), statistics.median(s[1] for s in samples)

    floor_cpu, floor_wall = medians(usual[programs[0]])
    print("exec to first frame and exit, median of %d runs (first start: %d), milliseconds" % (args.runs,
                                                                                             args.first_runs))
    print("%-44s %9s %9s %9s %9s" % ("program", "processor", "wall", "x floor", "x floor"))
    print("%-44s %9.2f %9.2f" % ("floor " + args.floor, floor_cpu, floor_wall))
    for game in programs[1:]:
        for label, samples in (("usual start", usual[game]), ("first start", first[game])):
            cpu, wall = medians(samples)
            print("%-44s %9.2f %9.2f %9.2f %9.2f" % (label + " " + os.path.relpath(game), cpu, wall, cpu / floor_cpu,
                                                     wall / floor_wall))


if __name__ == "__main__":
    main()
