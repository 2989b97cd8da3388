#!/usr/bin/env python3
"""Plays the game for MINUTES the way a hard-pressed phone would, and checks
that nothing the player earned is lost. Started by scripts/soak.sh.

Each round is one run of the game on the same data folder: autoplay of the
next levels in order, or random taps through the pages and popups (aimed at
the buttons the last state dump listed, and anywhere on the screen), with a
random frame length (sometimes a second a frame), a shifted clock that walks
back and forward, and often a stall (the process stopped for seconds) and a
kill at a random moment. After every round a short run loads the save again:
it must load, and no entry may differ from the file as the last write left it
(progress and unlocks never go back at all).
"""
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

SANITIZER = re.compile(r"AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:")
SCREEN = (540, 960)
# Entries whose values may change by time alone between two loads: lives
# come back (or end) as the clock moves.
TIME_DEPENDENT_KEYS = {"livesCount", "dateBinary"}


# The lines of a run's log that are not plain information.
def Problems(stderr):
    lines = [line for line in stderr.splitlines() if line and not line.startswith("info: ")]
    return " | ".join(lines[-5:])



def LessonClosed(before, after):
    """A tutorial record left active, finished by the next start."""
    return isinstance(before, dict) and isinstance(after, dict) and before.get("isActive") is True \
        and after.get("isActive") is False and after.get("isFinished") is True


def StockGivenBack(before, after):
    """A booster record whose amount rose and nothing else changed."""
    if not (isinstance(before, dict) and isinstance(after, dict)) or set(before) != set(after) or "Amount" not in before:
        return False
    return after["Amount"] >= before["Amount"] and all(before[k] == after[k] for k in before if k != "Amount")

class Soak:
    def __init__(self, binary, savetool, content, minutes, seed, folder):
        self.binary, self.savetool, self.content = binary, savetool, content
        self.deadline = time.monotonic() + minutes * 60.0
        self.random = random.Random(seed)
        self.folder = folder
        self.data = os.path.join(folder, "data")
        with open(os.path.join(content, "levels", "database.json")) as f:
            self.levels = len(json.load(f)["levels"])
        self.next_level = 1
        self.clock_offset = 0
        self.buttons = []
        self.max_reached = 0
        self.unlocked = set()
        self.counts = dict(rounds=0, levels_completed=0, levels_failed=0, taps=0, kills=0, stalls=0, restarts=0,
                           long_frame_runs=0, clock_back=0, clock_forward=0)
        self.findings = []
        self.peak_kb = 0
        self.peaks = []  # (minute, peak kB of that round)
        self.durations = {}  # seconds the last whole run of each kind took
        self.started = time.monotonic()

    # One run of the game; answers (exit status or None when killed, stderr, stdout).
    def run(self, args, kill_after=None, stall=None):
        out = tempfile.TemporaryFile(dir=self.folder)
        err = tempfile.TemporaryFile(dir=self.folder)
        process = subprocess.Popen([self.binary, "--headless", "--data-dir", self.data, "--content", self.content,
                                    "--clock-offset", str(self.clock_offset)] + args, stdout=out, stderr=err)
        begun = time.monotonic()
        killed = False
        stalled = False
        while process.poll() is None:
            now = time.monotonic() - begun
            self.sample_memory(process.pid)
            if stall is not None and not stalled and now >= stall[0]:
                stalled = True
                self.counts["stalls"] += 1
                process.send_signal(signal.SIGSTOP)
                time.sleep(stall[1])
                process.send_signal(signal.SIGCONT)
            if kill_after is not None and now >= kill_after:
                process.send_signal(signal.SIGKILL)
                killed = True
                break
            if now > 600:  # no round is meant to last this long
                self.findings.append("a run did not end within 10 minutes: " + " ".join(args))
                process.send_signal(signal.SIGKILL)
                killed = True
                break
            time.sleep(0.05)
        process.wait()
        out.seek(0)
        err.seek(0)
        stdout, stderr = out.read().decode(errors="replace"), err.read().decode(errors="replace")
        if killed:
            self.counts["kills"] += 1
        if SANITIZER.search(stderr):
            path = os.path.join(self.folder, "sanitizer-%d.log" % len(self.findings))
            with open(path, "w") as f:
                f.write(" ".join(args) + "\n" + stderr)
            self.findings.append("sanitizer report (%s) in a run of: %s" % (path, " ".join(args)))
        return (None if killed else process.returncode), stderr, stdout

    def sample_memory(self, pid):
        try:
            with open("/proc/%d/status" % pid) as f:
                for line in f:
                    if line.startswith("VmHWM:"):
                        kb = int(line.split()[1])
                        self.round_peak = max(self.round_peak, kb)
                        self.peak_kb = max(self.peak_kb, kb)
        except OSError:
            pass

    def save_entries(self):
        path = os.path.join(self.data, "save")
        if not os.path.exists(path):
            return {}
        result = subprocess.run([self.savetool, "dump", path], capture_output=True, text=True)
        if result.returncode != 0:
            self.findings.append("savetool cannot read the save: " + result.stderr.strip())
            return {}
        entries = {}
        for line in result.stdout.splitlines()[1:]:
            parts = line.split(" ", 2)
            if len(parts) == 3:
                entries[parts[0]] = json.loads(parts[2])
        return entries

    def walk_clock(self):
        step = self.random.choice([0, 0, 600, 3600, 86400, 7 * 86400, -600, -3600, -86400, -7 * 86400])
        self.clock_offset += step
        if step < 0:
            self.counts["clock_back"] += 1
        elif step > 0:
            self.counts["clock_forward"] += 1

    # A frame length for the next run; frames of half a second or more are long.
    def frame_dt(self):
        choice = self.random.random()
        if choice < 0.1:
            self.counts["long_frame_runs"] += 1
            return self.random.uniform(0.5, 1.0)
        if choice < 0.4:
            return self.random.uniform(0.004, 0.1)
        return 1.0 / 60.0

    # A kill (or a stall) at a random moment of a run of this kind, timed by the last one.
    def moment(self, kind, chance):
        if self.random.random() >= chance:
            return None
        return self.random.uniform(0.05, 0.95) * self.durations.get(kind, 2.0)

    def timed_run(self, kind, args):
        kill_after = self.moment(kind, 0.45)
        stall_at = self.moment(kind, 0.2)
        stall = (stall_at, self.random.uniform(1.0, 3.0)) if stall_at is not None else None
        begun = time.monotonic()
        result = self.run(args, kill_after, stall)
        if result[0] is not None:
            self.durations[kind] = time.monotonic() - begun
        return result

    def autoplay_round(self):
        first = self.next_level
        last = min(self.levels, first + self.random.randint(2, 12))
        dt = self.frame_dt()
        status, stderr, stdout = self.timed_run("autoplay", ["--autoplay", "%d-%d" % (first, last), "--frame-dt",
                                                             "%.4f" % dt, "--seed", str(self.random.randint(1, 1 << 30))])
        failed = False
        for line in stdout.splitlines():
            if re.match(r"level \d+: completed", line):
                self.counts["levels_completed"] += 1
            elif re.match(r"level \d+: FAILED", line):
                self.counts["levels_failed"] += 1
                failed = True
                # The countdown outruns the solver's taps when a frame lasts half a second.
                if dt < 0.5:
                    self.findings.append("autoplay at frames of %.3f s: %s" % (dt, line))
        done = [int(m.group(1)) for m in re.finditer(r"^level (\d+): completed", stdout, re.M)]
        if done:
            self.next_level = max(done) + 1
        if self.next_level > self.levels:
            self.next_level = 1
        if status not in (None, 0) and not (status == 1 and failed):
            self.findings.append("autoplay %d-%d ended with status %d: %s" % (first, last, status, Problems(stderr)))

    def taps_round(self):
        frames = self.random.randint(400, 2400)
        lines = []
        for _ in range(self.random.randint(5, 60)):
            frame = self.random.randint(150, frames - 1)
            target = self.random.random()
            if target < 0.6 and self.buttons:
                x0, y0, x1, y1 = self.random.choice(self.buttons)
                lines.append("%d %d %d" % (frame, self.random.uniform(x0, x1), self.random.uniform(y0, y1)))
            elif target < 0.8:
                lines.append("%d world %.2f %.2f" % (frame, self.random.uniform(-3, 3), self.random.uniform(-5, 5)))
            else:
                lines.append("%d %d %d" % (frame, self.random.uniform(0, SCREEN[0]), self.random.uniform(0, SCREEN[1])))
        self.counts["taps"] += len(lines)
        lines.sort(key=lambda line: int(line.split()[0]))
        taps = os.path.join(self.folder, "taps.txt")
        with open(taps, "w") as f:
            f.write("\n".join(lines) + "\n")
        args = ["--frames", str(frames), "--taps", taps, "--frame-dt", "%.4f" % self.frame_dt()]
        if self.random.random() < 0.3:
            args += ["--level", str(self.random.randint(1, max(1, self.max_reached + 1)))]
        status, stderr, _ = self.timed_run("taps", args)
        if status not in (None, 0):
            self.findings.append("a tap run ended with status %d: %s" % (status, Problems(stderr)))

    # The restart after a round: the save loads and holds what the last write left.
    def check_restart(self):
        before = self.save_entries()
        state_file = os.path.join(self.folder, "state.json")
        if os.path.exists(state_file):
            os.remove(state_file)
        status, stderr, _ = self.run(["--frames", "130", "--dump-state", state_file])
        self.counts["restarts"] += 1
        if status != 0 or not os.path.exists(state_file):
            self.findings.append("the restart did not run (status %s): %s" % (status, Problems(stderr)))
            return
        if re.search(r"refus|damaged|corrupt", stderr, re.I):
            self.findings.append("the restart did not take the save as it was: " + Problems(stderr))
        with open(state_file) as f:
            state = json.load(f)
        self.buttons = [tuple(b["screenRect"]) for b in state.get("buttons", []) if b.get("reachable", True)
                        and len(b.get("screenRect", [])) == 4]
        reached = state["levelSave"]["MaxReachedLevelIndex"]
        if reached < self.max_reached:
            self.findings.append("progress went back from level %d to %d" % (self.max_reached, reached))
        self.max_reached = max(self.max_reached, reached)
        after = self.save_entries()
        # A booster lesson the game was closed in ends at the next start and
        # gives back the boosters owned before it: its record finishes and
        # booster amounts may rise, never fall.
        lesson_closed = any(LessonClosed(value, after.get(key)) for key, value in before.items())
        for key, value in before.items():
            if key not in after:
                self.findings.append("entry %s of the last write is gone after the restart" % key)
            elif value != after[key] and not (TIME_DEPENDENT_KEYS & set(value)) and not LessonClosed(value, after[key]) \
                    and not (lesson_closed and StockGivenBack(value, after[key])):
                self.findings.append("entry %s went from %s to %s across a restart" % (key, value, after[key]))
        for key, value in after.items():
            if value.get("IsUnlocked"):
                self.unlocked.add(key)
            elif key in self.unlocked and value.get("IsUnlocked") is False:
                self.findings.append("entry %s was unlocked and is locked again" % key)

    def soak(self):
        while time.monotonic() < self.deadline:
            self.round_peak = 0
            self.walk_clock()
            if self.random.random() < 0.5:
                self.autoplay_round()
            else:
                self.taps_round()
            self.check_restart()
            self.counts["rounds"] += 1
            self.peaks.append(((time.monotonic() - self.started) / 60.0, self.round_peak))

    def report(self):
        minutes = (time.monotonic() - self.started) / 60.0
        print("soak: %.1f minutes, %d rounds on one data folder (%s)" % (minutes, self.counts["rounds"], self.data))
        print("  levels played: %d completed, %d failed (autoplay reached level %d of %d; max reached %d)" %
              (self.counts["levels_completed"], self.counts["levels_failed"], self.next_level, self.levels,
               self.max_reached))
        print("  taps: %d   kills: %d   stalls: %d   restarts: %d   runs with frames of 0.5-1 s: %d" %
              (self.counts["taps"], self.counts["kills"], self.counts["stalls"], self.counts["restarts"],
               self.counts["long_frame_runs"]))
        print("  clock: %d jumps back, %d forward, ending at %+d s" %
              (self.counts["clock_back"], self.counts["clock_forward"], self.clock_offset))
        early = [kb for minute, kb in self.peaks if minute < 5]
        late = [kb for minute, kb in self.peaks if minute >= minutes - 5]
        print("  peak memory: %d MB in all; %d MB in the first 5 minutes, %d MB in the last 5" %
              (self.peak_kb // 1024, max(early, default=0) // 1024, max(late, default=0) // 1024))
        sanitizer = sum(1 for f in self.findings if f.startswith("sanitizer report"))
        print("  sanitizer reports: %d" % sanitizer)
        print("  findings: %d" % len(self.findings))
        seen = set()
        for finding in self.findings:
            if finding not in seen:
                seen.add(finding)
                print("    " + finding)
        return 0 if not self.findings else 1


def main():
    binary, savetool, content, minutes, seed, folder = sys.argv[1:7]
    soak = Soak(binary, savetool, content, float(minutes), int(seed), folder)
    soak.soak()
    sys.exit(soak.report())


if __name__ == "__main__":
    main()
