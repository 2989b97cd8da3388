#!/usr/bin/env python3
"""Reads what bench/ci_time.sh logged and prints where the CI's processor time went.

  report.py WORK            the split
  report.py WORK slowest    the ten slowest tests of each suite (suite, tab, name)
"""
import collections
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

BUILDS = ("build", "build-sanitize", "build-fuzz")
SUITES = ("build", "build-sanitize")


def read_log(work):
    rows = []
    with open(os.path.join(work, "cpu.log")) as f:
        for line in f:
            parts = line.rstrip("\n").split(" ", 4)
            if len(parts) == 5:
                user, system, kind, cwd, label = parts
                rows.append((float(user), float(system), kind, cwd, label))
    return rows


def build_of(work, cwd):
    rel = os.path.relpath(cwd, os.path.join(work, "src"))
    top = rel.split(os.sep)[0]
    return top if top in BUILDS else None


def suite_times(work):
    """Wall seconds of every test in each suite, from ctest's JUnit files."""
    times = {}
    for suite in SUITES:
        path = os.path.join(work, "junit-%s.xml" % suite)
        if not os.path.exists(path):
            continue
        cases = []
        for case in ET.parse(path).getroot().iter("testcase"):
            cases.append((float(case.get("time", "0")), case.get("name")))
        times[suite] = sorted(cases, reverse=True)
    return times


def slowest(work):
    for suite, cases in suite_times(work).items():
        for _, name in cases[:10]:
            print("%s\t%s" % (suite, name))


def report(work):
    rows = read_log(work)
    cpu = lambda r: r[0] + r[1]
    compiles = collections.defaultdict(list)   # build -> [(cpu, target, source)]
    links = collections.defaultdict(list)
    configure = collections.defaultdict(float)
    build_total = collections.defaultdict(float)
    suite_cpu = {}
    reruns = {}
    ci = {}
    user = system = 0.0
    for r in rows:
        u, s, kind, cwd, label = r
        build = build_of(work, cwd)
        scratch = "CMakeScratch" in cwd or "CMakeTmp" in cwd
        if kind in ("compile", "link") and build and not scratch:
            obj = os.path.normpath(os.path.join(cwd, label))
            rel = os.path.relpath(obj, os.path.join(work, "src", build))
            m = re.search(r"CMakeFiles/([^/]+)\.dir/(.*?)(\.o)?$", rel)
            target, source = (m.group(1), m.group(2)) if m else (os.path.basename(rel), rel)
            (compiles if kind == "compile" else links)[build].append((cpu(r), target, source))
        elif kind == "cmake":
            what, _, where = label.partition(":")
            (build_total if what == "build" else configure)[where] += cpu(r)
        elif kind == "ctest":
            suite_cpu[label.partition(":")[2]] = cpu(r)
        elif kind == "rerun":
            _, suite, name = label.split(":", 2)
            reruns[(suite, name)] = cpu(r)
        elif kind == "ci":
            ci[label] = cpu(r)
            user += u
            system += s

    failed = set()
    failed_path = os.path.join(work, "rerun-failed.txt")
    if os.path.exists(failed_path):
        failed = {tuple(l.rstrip("\n").split("\t", 1)) for l in open(failed_path) if "\t" in l}
    line = lambda name, seconds, note="": print("  %-44s %8.1f s  %s" % (name, seconds, note))
    total = sum(ci.values())
    print("Processor time of the clean CI (user + system)")
    accounted = 0.0
    for build in BUILDS:
        c = compiles.get(build, [])
        l = links.get(build, [])
        csum = sum(x[0] for x in c)
        lsum = sum(x[0] for x in l)
        if not c and not build_total.get(build):
            continue
        print("%s/" % build)
        line("configure", configure.get(build, 0.0))
        line("compile (%d files)" % len(c), csum)
        per_target = collections.defaultdict(float)
        for seconds, target, _ in c:
            per_target[target] += seconds
        for target, seconds in sorted(per_target.items(), key=lambda x: -x[1])[:8]:
            line("  " + target, seconds)
        print("    slowest files:")
        for seconds, target, source in sorted(c, reverse=True)[:10]:
            line("    " + source, seconds)
        line("link (%d programs)" % len(l), lsum)
        for seconds, target, _ in sorted(l, reverse=True)[:5]:
            line("  " + target, seconds)
        line("rest of the build (archives, test discovery)", build_total.get(build, 0.0) - csum - lsum)
        accounted += configure.get(build, 0.0) + build_total.get(build, 0.0)
        if build in suite_cpu:
            line("SUITE", suite_cpu[build])
            accounted += suite_cpu[build]
            times = suite_times(work).get(build, [])
            print("    ten slowest tests (wall s in the suite, processor s alone):")
            for wall, name in times[:10]:
                alone = reruns.get((build, name))
                shown = "%.1f" % alone if alone is not None else "-"
                if (build, name) in failed:
                    shown += " (failed alone)"
                print("      %-60s %6.1f  %6s" % (name, wall, shown))
    fuzz_runs = ci.get("fuzz", 0.0) - configure.get("build-fuzz", 0.0) - build_total.get("build-fuzz", 0.0)
    print("fuzz targets")
    line("fuzzing (regressions and a few seconds each)", fuzz_runs)
    accounted += fuzz_runs
    line("other (package check, scripts)", total - accounted)
    print("TOTAL %.0f s (user %.0f s, system %.0f s) = %.1f CPU minutes; goal 25" % (total, user, system, total / 60))


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[2] == "slowest":
        slowest(sys.argv[1])
    else:
        report(sys.argv[1])
