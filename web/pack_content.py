#!/usr/bin/env python3
"""The content folder as the page ships it: every JSON file without the
spaces and line breaks that only help a reader (a fifth of its size), the
notes for designers (*.md) and the level folder's difficulty picture left
out. Values come through unchanged: every number is written back as the
shortest text that reads as the same value.

    web/pack_content.py CONTENT_DIR OUT_DIR

OUT_DIR is replaced. A file that is no valid JSON stops the build with its
name and the problem.
"""
import json
import os
import shutil
import sys

LEFT_OUT = {os.path.join('levels', 'curve.png')}


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: pack_content.py CONTENT_DIR OUT_DIR')
    source, out = sys.argv[1], sys.argv[2]
    if os.path.isdir(out):
        shutil.rmtree(out)
    for folder, _, names in os.walk(source):
        for name in sorted(names):
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, source)
            if name.endswith('.md') or relative in LEFT_OUT:
                continue
            target = os.path.join(out, relative)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            if not name.endswith('.json'):
                shutil.copyfile(path, target)
                continue
            with open(path, encoding='utf-8') as f:
                try:
                    record = json.load(f)
                except ValueError as error:
                    sys.exit(f'{path}: not valid JSON: {error}')
            with open(target, 'w', encoding='utf-8') as f:
                json.dump(record, f, ensure_ascii=False, separators=(',', ':'))


if __name__ == '__main__':
    main()
