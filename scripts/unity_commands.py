#!/usr/bin/env python3
"""Writes the compile commands of a unity build one source file per entry.

A unity build compiles a batch of sources through one generated file that includes them, so its
compile_commands.json names the batch files. Tools that read one source at a time (clang-tidy)
need the sources themselves; every source of a batch is compiled with the batch's command.

usage: scripts/unity_commands.py BUILD_DIR OUT_DIR   (writes OUT_DIR/compile_commands.json)
"""
import json
import os
import re
import shlex
import sys

INCLUDE = re.compile(r'^#include "([^"]+)"$', re.M)


def expand(entry):
    batch = entry["file"]
    if "/Unity/unity_" not in batch:
        return [entry]
    with open(batch, encoding="utf-8") as f:
        sources = INCLUDE.findall(f.read())
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    expanded = []
    for source in sources:
        # The batch's own warning switch (gcc's, for classes of an included source) is left out:
        # clang does not know it.
        source_args = [source if a == batch else a for a in args
                       if a != "-Wno-subobject-linkage"]
        expanded.append({"directory": entry["directory"], "file": source,
                         "arguments": source_args})
    return expanded


def main():
    build, out = sys.argv[1], sys.argv[2]
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    result = [e for entry in entries for e in expand(entry)]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump(result, f, indent=1)


if __name__ == "__main__":
    main()
