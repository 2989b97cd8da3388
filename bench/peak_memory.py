#!/usr/bin/env python3
"""Peak resident memory of the game on its heaviest screens, drawn headless.

    bench/peak_memory.py [--runs N] BINARY [BINARY...]

Runs each binary (its savetool is tools/savetool beside it) on every screen
at 540 x 960 and 1080 x 2340 and prints the peak resident memory of the
child process (getrusage of that one child), next to the floor: the same
binary started bare (--help: its libraries loaded, nothing built). Several
binaries (before and after) are run alternately, screen by screen, so a
noisy machine treats them alike; each figure is the median of N runs.

Screens (each run ends with a screenshot, which is what makes a headless
run draw every frame):
  level 27   level 27 loaded and drawn
  store      the skin store opened from the menu
  map        the level map dragged by a finger, at level 26
The goal is 45 MB on every screen at 1080 x 2340.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

SIZES = [(540, 960), (1080, 2340)]
GOAL_MB = 45.0
PAST_TUTORIAL = ('TUTORIAL:FirstLevel', '{"isActive":false,"isFinished":true,"progress":0}')
AT_LEVEL_26 = ('level', '{"MaxReachedLevelIndex":25,"RealLevelIndex":25,"DisplayLevelIndex":25,'
               '"IsPlayingRandomLevel":false,"LastPlayerLevelIndex":25}')


TIME = '/usr/bin/time'


def peak_kb(command, work):
    """Runs `command` and returns (exit status, its peak resident KiB).

    The game is started by GNU time, not by this script: a child's peak
    counts the pages of the process it was forked from, and this Python
    process alone is bigger than the bare game."""
    report = os.path.join(work, 'rusage.txt')
    status = subprocess.run([TIME, '-f', '%M', '-o', report, *command], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL).returncode
    with open(report) as f:
        return status, int(f.read().split()[-1])


class Screen:
    """One scripted run: a data folder prepared by `save`, taps in 540 x 960
    pixels (scaled to the screen), and a check on the state it ends in."""

    def __init__(self, name, frames, args=(), save=None, taps=(), reached=None):
        self.name, self.frames, self.args, self.save, self.taps, self.reached = name, frames, args, save, taps, reached

    def command(self, binary, size, work):
        data = os.path.join(work, 'data')
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
        savetool = os.path.join(os.path.dirname(binary), 'tools', 'savetool')
        for name, value in self.save or []:
            subprocess.run([savetool, 'put', os.path.join(data, 'save'), name, value], check=True,
                           stdout=subprocess.DEVNULL)
        sx, sy = size[0] / 540.0, size[1] / 960.0
        taps = os.path.join(work, 'taps.txt')
        with open(taps, 'w') as out:
            for line in self.taps:
                words = line.split()
                if words[1] == 'drag':  # FRAME drag X0 Y0 X1 Y1 FRAMES
                    x0, y0, x1, y1 = (float(w) for w in words[2:6])
                    words[2:6] = [f'{x0 * sx:.0f}', f'{y0 * sy:.0f}', f'{x1 * sx:.0f}', f'{y1 * sy:.0f}']
                out.write(' '.join(words) + '\n')
        return [binary, '--headless', '--screen', f'{size[0]}x{size[1]}', '--frames', str(self.frames),
                '--data-dir', data, '--taps', taps, '--screenshot', os.path.join(work, 'shot.png'),
                '--dump-state', os.path.join(work, 'state.json'), *self.args]

    def check(self, work):
        with open(os.path.join(work, 'state.json')) as f:
            state = json.load(f)
        return self.reached(state)


SCREENS = [
    Screen('level 27', 200, args=['--level', '27'], reached=lambda s: s['levelLoaded']),
    Screen('store', 330, save=[PAST_TUTORIAL], taps=['200 button Store Button'],
           reached=lambda s: s['page'] == 'Skin Store'),
    Screen('map', 260, save=[PAST_TUTORIAL, AT_LEVEL_26], taps=['200 drag 510 700 510 380 30'],
           reached=lambda s: s['page'] == 'UIMainMenu' and s['map'] is not None and not s['map']['moving']),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--runs', type=int, default=3, help='runs per figure; the median is shown')
    parser.add_argument('binaries', nargs='+')
    options = parser.parse_args()
    binaries = [os.path.abspath(b) for b in options.binaries]
    if not os.access(TIME, os.X_OK):
        sys.exit(f'{TIME} is missing: scripts/setup.sh installs it (Debian package "time")')
    work = tempfile.mkdtemp(prefix='peak-memory-')
    failed = False
    try:
        rows = []
        floors = [statistics.median(peak_kb([b, '--help'], work)[1] for _ in range(options.runs)) for b in binaries]
        rows.append(('floor (--help)', '', floors))
        for size in SIZES:
            for screen in SCREENS:
                figures = [[] for _ in binaries]
                for _ in range(options.runs):
                    for i, binary in enumerate(binaries):
                        status, kb = peak_kb(screen.command(binary, size, work), work)
                        if status != 0 or not screen.check(work):
                            print(f'{binary}: {screen.name} at {size[0]}x{size[1]} did not reach its screen',
                                  file=sys.stderr)
                            failed = True
                        figures[i].append(kb)
                rows.append((screen.name, f'{size[0]}x{size[1]}', [statistics.median(f) for f in figures]))
        header = f'{"screen":<16}{"size":<11}' + ''.join(f'{"binary " + str(i + 1):>22}' for i in range(len(binaries)))
        print(header)
        for name, size, kbs in rows:
            cells = ''.join(f'{kb * 1024 / 1e6:9.1f} MB {kb / floors[i]:5.2f}x  ' for i, kb in enumerate(kbs))
            print(f'{name:<16}{size:<11}{cells}')
        print('(peak resident memory, MB of a million bytes; x: against that binary\'s floor; goal: '
              f'{GOAL_MB:.0f} MB on every screen at 1080x2340)')
        for i, binary in enumerate(binaries):
            print(f'binary {i + 1}: {binary}')
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
