#!/usr/bin/env python3
"""Lines per source file and per function body, against the tree's limits.

    python3 scripts/code_lengths.py [--file-limit 600] [--function-limit 120] [--top N]

Counts every tracked .cpp/.h file (tests, benchmarks and tools included), measures each function
body from its opening to its closing brace, lists what passes a limit and the longest of each,
and exits 1 when anything passes a limit. Functions are found by reading braces: a brace block
opened at namespace or class level after a closing parenthesis is a function body (lambdas and
local classes count towards the function that holds them).
"""

import argparse
import pathlib
import re
import subprocess
import sys

SCOPE_HEAD = re.compile(r"\b(namespace|class|struct|union|enum)\b[^()]*$|extern\s+\"C\"\s*$")


def strip_code(text):
    """Blanks comments, string and character literals, keeping line breaks and lengths."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                out.append(" ")
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def functions(text):
    """Yields (name, first line, line count) of each function body in the file."""
    code = strip_code(text)
    code = re.sub(r"^\s*#.*(\\\n.*)*$", lambda m: re.sub(r"[^\n]", " ", m.group(0)), code, flags=re.M)
    stack = []  # 'scope', 'function' or 'other'
    head_start = 0
    for i, c in enumerate(code):
        if c in ";":
            head_start = i + 1
        elif c == "{":
            head = code[head_start:i]
            inside_function = any(k == "function" for k, _, _ in stack)
            if inside_function:
                kind = "other"
            elif SCOPE_HEAD.search(head.strip()) or head.strip() == "":
                kind = "scope" if head.strip() else "other"
            elif re.search(r"\)\s*(const|override|final|noexcept|mutable|->\s*[\w:<>,\s*&]+|\s)*$", head) \
                    or re.search(r"\)\s*:\s*[\s\S]*$", head) and "=" not in head.split("(")[0]:
                kind = "function" if "=" not in head.split("(")[0] or "operator" in head else "other"
            else:
                kind = "other"
            name = ""
            if kind == "function":
                m = re.search(r"([~\w:]+(?:operator\s*\S+?)?)\s*\(", head)
                name = m.group(1) if m else "?"
            stack.append((kind, i, name))
            head_start = i + 1
        elif c == "}":
            if stack:
                kind, start, name = stack.pop()
                if kind == "function":
                    first = code.count("\n", 0, start) + 1
                    last = code.count("\n", 0, i) + 1
                    yield name, first, last - first + 1
            head_start = i + 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--file-limit", type=int, default=600)
    parser.add_argument("--function-limit", type=int, default=120)
    parser.add_argument("--top", type=int, default=5)
    args = parser.parse_args()
    root = pathlib.Path(__file__).resolve().parent.parent
    try:
        names = subprocess.run(["git", "ls-files", "*.cpp", "*.h", "*.cpp.in"], cwd=root,
                               check=True, capture_output=True, text=True).stdout.split()
    except (OSError, subprocess.CalledProcessError):
        # Not a clone: every source below the top but the build folders.
        names = sorted(str(path.relative_to(root)) for pattern in ("*.cpp", "*.h", "*.cpp.in")
                       for path in root.rglob(pattern)
                       if not path.relative_to(root).parts[0].startswith("build"))
    files, funcs = [], []
    for name in names:
        text = (root / name).read_text(encoding="utf-8", errors="replace")
        files.append((text.count("\n"), name))
        for fname, line, length in functions(text):
            funcs.append((length, f"{name}:{line}", fname))
    files.sort(reverse=True)
    funcs.sort(reverse=True)
    long_files = [f for f in files if f[0] > args.file_limit]
    long_funcs = [f for f in funcs if f[0] > args.function_limit]
    print(f"{len(files)} source files, {len(funcs)} functions")
    print(f"files above {args.file_limit} lines: {len(long_files)}")
    for lines, name in long_files:
        print(f"  {lines:5d}  {name}")
    print(f"functions above {args.function_limit} lines: {len(long_funcs)}")
    for lines, where, fname in long_funcs:
        print(f"  {lines:5d}  {where}  {fname}")
    print(f"longest files:")
    for lines, name in files[:args.top]:
        print(f"  {lines:5d}  {name}")
    print(f"longest functions:")
    for lines, where, fname in funcs[:args.top]:
        print(f"  {lines:5d}  {where}  {fname}")
    return 1 if long_files or long_funcs else 0


if __name__ == "__main__":
    sys.exit(main())
