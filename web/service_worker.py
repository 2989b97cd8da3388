#!/usr/bin/env python3
"""Writes the page's service worker for the build in SITE_DIR: the template
(web/service-worker.js) with its build line filled in: the SHA-256 of
every shipped file and the build's version, a hash of them all, which names
the worker's cache.

    web/service_worker.py SITE_DIR

The shipped files are the page, its script, code and data, the manifest
and the icons it names. A missing one stops the build with its name.
"""
import hashlib
import json
import os
import re
import sys

TEMPLATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'service-worker.js')
PAGE = ['screwboard.html', 'screwboard.js', 'screwboard.wasm', 'screwboard.data', 'manifest.webmanifest']
BUILD_LINE = re.compile(r'^const BUILD = .*;$', re.MULTILINE)


def shipped(site):
    with open(os.path.join(site, 'manifest.webmanifest'), encoding='utf-8') as f:
        icons = [icon['src'] for icon in json.load(f)['icons']]
    # The icon for home screens that do not read the manifest, named by the page.
    return PAGE + sorted(set(icons) | {'apple-touch-icon.png'})


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: service_worker.py SITE_DIR')
    site = sys.argv[1]
    files = {}
    for name in shipped(site):
        path = os.path.join(site, name)
        if not os.path.isfile(path):
            sys.exit(f'{path}: missing; the service worker would ship without it')
        with open(path, 'rb') as f:
            files[name] = hashlib.sha256(f.read()).hexdigest()
    version = hashlib.sha256(''.join(f'{n} {h}\n' for n, h in files.items()).encode()).hexdigest()[:16]
    with open(TEMPLATE, encoding='utf-8') as f:
        template = f.read()
    if not BUILD_LINE.search(template):
        sys.exit(f'{TEMPLATE}: no "const BUILD = ...;" line to fill in')
    build = json.dumps({'version': version, 'files': files}, separators=(', ', ': '))
    worker = BUILD_LINE.sub(lambda _: f'const BUILD = {build};', template, count=1)
    with open(os.path.join(site, 'service-worker.js'), 'w', encoding='utf-8') as f:
        f.write(worker)
    print(f'service worker for build {version}: {len(files)} files')


if __name__ == '__main__':
    main()
