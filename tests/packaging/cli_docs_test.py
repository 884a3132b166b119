#!/usr/bin/env python3
"""Checks that the manual page and the bash completion of zelk-cli know every command and option
that `zelk-cli --help` lists, and nothing it does not. Run by CTest:

    cli_docs_test.py ZELK_CLI MANUAL.scd COMPLETION

Each problem is one line saying what is missing where, and the exit status is 1.
"""
import re
import os
import shutil
import subprocess
import sys

BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"
# Every command takes --help (-h); the manual page describes that once, under OPTIONS.
EVERYWHERE = {"-h", "--help"}


def help_text(cli, *command):
    run = subprocess.run([cli, *command, "--help"], capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"{' '.join([cli, *command])} --help failed ({run.returncode}): {run.stderr}")
    return run.stdout


def sections(text):
    """CLI11 help: the lines under each 'Title:' heading, by title."""
    found, title = {}, None
    for line in text.splitlines():
        heading = re.match(r"^(\w[\w ]*):\s*$", line)
        if heading:
            title = heading.group(1).lower()
            found[title] = []
        elif title and line.strip():
            found[title].append(line)
    return found


def options_of(text):
    names = set()
    for line in sections(text).get("options", []):
        first = line.split()[0]
        names.update(name for name in first.split(",") if name.startswith("-"))
    return names


def commands_of(text):
    return [line.split()[0] for line in sections(text).get("subcommands", [])]


def manual_sections(source):
    """The manual page source cut at its '# ' and '## ' headings."""
    top, sub = {}, {}
    current_top, current_sub = None, None
    for line in source.splitlines():
        if line.startswith("# "):
            current_top, current_sub = line[2:].strip(), None
            top[current_top] = []
        elif line.startswith("## "):
            current_sub = line[3:].strip()
            if current_top == "COMMANDS":
                sub[current_sub] = []
        elif current_top is not None:
            top[current_top].append(line)
            if current_top == "COMMANDS" and current_sub is not None:
                sub[current_sub].append(line)
    return top, sub


def documented_options(lines):
    """Options given as definition terms: a line starting with *--name* or *-x*."""
    names = set()
    for line in lines:
        if line.startswith("*-"):
            names.update(re.findall(r"\*(--?[\w-]+)\*", line.split("\t")[0]))
    return names


def completion(script, words):
    """What the completion offers for the command line `words` (the last one being typed)."""
    line = " ".join(words)
    program = f"""
source {BASH_COMPLETION}
source {script}
COMP_WORDS=({' '.join(repr(w) if w else "''" for w in words)})
COMP_CWORD={len(words) - 1}
COMP_LINE={line!r}
COMP_POINT={len(line)}
_zelk_cli
printf '%s\\n' "${{COMPREPLY[@]}}"
"""
    run = subprocess.run(["bash", "-c", program], capture_output=True, text=True, check=False)
    return set(run.stdout.split())


def main():
    cli, manual_path, completion_path = sys.argv[1:4]
    problems = []

    top_help = help_text(cli)
    commands = commands_of(top_help)
    global_options = options_of(top_help)
    if not commands:
        sys.exit("zelk-cli --help lists no commands: the checker no longer understands it")
    command_options = {c: options_of(help_text(cli, c)) for c in commands}

    with open(manual_path, encoding="utf-8") as f:
        source = f.read()
    top, sub = manual_sections(source)
    manual = manual_path.rsplit("/", 1)[-1]
    synopsis = "\n".join(top.get("SYNOPSIS", []))
    for option in sorted(global_options - documented_options(top.get("OPTIONS", []))):
        problems.append(f"{manual}: section OPTIONS does not describe {option} "
                        f"(listed by 'zelk-cli --help')")
    for command in commands:
        if f"*zelk-cli* *{command}*" not in synopsis:
            problems.append(f"{manual}: SYNOPSIS has no line for the command '{command}'")
        if command not in sub:
            problems.append(f"{manual}: COMMANDS has no '## {command}' section for the command "
                            f"'{command}'")
            continue
        documented = documented_options(sub[command])
        for option in sorted(command_options[command] - documented - EVERYWHERE):
            problems.append(f"{manual}: section '{command}' does not describe {option} "
                            f"(listed by 'zelk-cli {command} --help')")
        for option in sorted(documented - command_options[command]):
            problems.append(f"{manual}: section '{command}' describes {option}, which "
                            f"'zelk-cli {command} --help' does not list")
    for command in sorted(set(sub) - set(commands)):
        problems.append(f"{manual}: COMMANDS describes '{command}', which 'zelk-cli --help' "
                        f"does not list")

    script = completion_path
    name = script.rsplit("/", 1)[-1]
    if not shutil.which("bash") or not os.path.exists(BASH_COMPLETION):
        problems.append(f"bash completion cannot be tried: {BASH_COMPLETION} is missing "
                        f"(Debian: bash-completion)")
    else:
        offered = completion(script, ["zelk-cli", ""])
        expected = set(commands) | global_options - {"-h"}
        for word in sorted(expected - offered):
            problems.append(f"{name}: 'zelk-cli <TAB>' does not offer '{word}'")
        for word in sorted(offered - expected):
            problems.append(f"{name}: 'zelk-cli <TAB>' offers '{word}', which 'zelk-cli --help' "
                            f"does not list")
        for command in commands:
            offered = completion(script, ["zelk-cli", command, "-"])
            expected = command_options[command] - {"-h"}
            for option in sorted(expected - offered):
                problems.append(f"{name}: 'zelk-cli {command} -<TAB>' does not offer {option}")
            for option in sorted(offered - expected):
                problems.append(f"{name}: 'zelk-cli {command} -<TAB>' offers {option}, which "
                                f"'zelk-cli {command} --help' does not list")

    if problems:
        print("The manual page or the bash completion is behind zelk-cli:", file=sys.stderr)
        for problem in problems:
            print("  " + problem, file=sys.stderr)
        return 1
    print(f"{len(commands)} commands and "
          f"{sum(len(o) for o in command_options.values()) + len(global_options)} options "
          f"described in {manual} and offered by {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
