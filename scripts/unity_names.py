#!/usr/bin/env python3
"""Lists the names each source file gives internal linkage (in an unnamed
namespace, or static at namespace scope) and the names its namespace-scope
using-declarations bring in, and fails when two files that are compiled
together in one unity translation unit give one name two meanings.

In a unity build such a pair would either not compile or, worse, become one
overload set, and a call could silently reach the other file's function; a
using-declaration reaches every file after it. So every such name must mean
one thing within its group: rename one.

  unity_names.py STAMP GROUP_FILE...   each GROUP_FILE lists one group's sources
"""
import re
import sys

DECL = re.compile(
    r"(?:^|[;{}])\s*(?:template\s*<[^;{}]*>\s*)?"
    r"(?:(?:static|inline|constexpr|constinit|const|extern|thread_local|\[\[[^\]]*\]\])\s+)*"
    r"(?:(?:struct|class|union|enum\s+class|enum\s+struct|enum)\s+(?P<type>[A-Za-z_]\w*)"
    r"|using\s+(?P<alias>[A-Za-z_]\w*)\s*="
    r"|[A-Za-z_][\w:<>,\s\*&]*?[\s\*&](?P<name>[A-Za-z_]\w*)\s*(?:\(|=|\{|\[|;))",
    re.S)
KEYWORDS = {"return", "if", "while", "for", "switch", "operator", "sizeof", "new", "delete", "case", "else", "do"}


def strip(text):
    """Removes comments, string and character literals and preprocessor lines."""
    text = re.sub(r"//[^\n]*|/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r'R"(\w*)\(.*?\)\1"', '""', text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    text = re.sub(r"'(?:\\.|[^'\\\n])*'", "''", text)
    text = re.sub(r"^\s*#.*?(?<!\\)$", " ", text, flags=re.M | re.S)
    return text


def top_level(body):
    """The text of body at its own brace depth (nested bodies replaced by {})."""
    out, depth = [], 0
    for ch in body:
        if ch == "{":
            if depth == 0:
                out.append("{")
            depth += 1
        elif ch == "}":
            depth -= 1
            if depth == 0:
                out.append("}")
        elif depth == 0:
            out.append(ch)
    return "".join(out)


def internal_names(path):
    text = strip(open(path, encoding="utf-8", errors="replace").read())
    names = set()
    # Bodies of unnamed namespaces, at any depth of named ones.
    for m in re.finditer(r"\bnamespace\s*\{", text):
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        body = top_level(text[m.end():i - 1])
        for d in DECL.finditer(body):
            name = d.group("type") or d.group("alias") or d.group("name")
            if name and name not in KEYWORDS:
                names.add(name)
    # static functions and variables at namespace scope outside them.
    flat = top_level_namespaces(text)
    for d in re.finditer(r"(?:^|[;{}])\s*static\s+(?:(?:inline|constexpr|const)\s+)*[\w:<>,\s\*&]*?[\s\*&](\w+)\s*(?:\(|=|\{|\[|;)", flat):
        if d.group(1) not in KEYWORDS:
            names.add(d.group(1))
    return names


USING = re.compile(r"(?:^|[;{}])\s*using\s+((?:[A-Za-z_]\w*)?(?:::[A-Za-z_]\w*)+)\s*;")


def imported_names(flat):
    """Names a using-declaration at namespace scope brings in: {name: entity}."""
    return {m.group(1).split("::")[-1]: m.group(1).lstrip(":") for m in USING.finditer(flat)}


def top_level_namespaces(text):
    """The text at namespace scope: bodies of namespaces kept, every other
    body (functions, classes) replaced by {}."""
    out, stack, i = [], [], 0
    opener = re.compile(r"\bnamespace\s*(?:[\w:]+\s*)?\{")
    while i < len(text):
        m = opener.match(text, i) if not stack or stack[-1] == "ns" else None
        if m and all(s == "ns" for s in stack):
            stack.append("ns")
            out.append(" ; ")
            i = m.end()
            continue
        ch = text[i]
        if ch == "{":
            if all(s == "ns" for s in stack):
                out.append("{")
            stack.append("body")
        elif ch == "}":
            kind = stack.pop() if stack else "ns"
            if all(s == "ns" for s in stack):
                out.append("}" if kind == "body" else " ; ")
        elif all(s == "ns" for s in stack):
            out.append(ch)
        i += 1
    return "".join(out)


def scan(path):
    """Its internal names, and what its namespace-scope using-declarations
    bring in (they too reach the files after it)."""
    text = strip(open(path, encoding="utf-8", errors="replace").read())
    return internal_names(path), imported_names(top_level_namespaces(text))


def main():
    stamp, groups = sys.argv[1], sys.argv[2:]
    clashes = []
    for group in groups:
        sources = [line.strip() for line in open(group) if line.strip()]
        owner = {}
        imports = {}  # name -> (source, entity) of namespace-scope using-declarations
        for source in sources:
            internal, imported = scan(source)
            for name in sorted(internal):
                if name in owner:
                    clashes.append("%s: %s is also declared in %s (%s)" % (source, name, owner[name], group))
                elif name in imports:
                    clashes.append("%s: %s is also brought in by %s (using %s) (%s)" %
                                   (source, name, imports[name][0], imports[name][1], group))
                else:
                    owner[name] = source
            for name, entity in sorted(imported.items()):
                if name in owner and owner[name] != source:
                    clashes.append("%s: using %s, but %s declares its own %s (%s)" % (source, entity, owner[name], name, group))
                elif name in imports and imports[name][1] != entity:
                    clashes.append("%s: using %s, but %s brings in %s (%s)" %
                                   (source, entity, imports[name][0], imports[name][1], group))
                else:
                    imports.setdefault(name, (source, entity))
    if clashes:
        sys.stderr.write("Names of internal linkage that two files compiled together declare; rename one of each:\n")
        sys.stderr.write("".join("  %s\n" % c for c in clashes))
        return 1
    open(stamp, "w").write("")
    return 0


if __name__ == "__main__":
    sys.exit(main())
