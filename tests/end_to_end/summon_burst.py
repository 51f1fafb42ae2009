#!/usr/bin/env python3
"""Starts COUNT copies of a command at the same moment and tells how they ended.

summon_burst.py COUNT command...: the copies are forked first and held at a barrier, then
let go together. Prints "failed F of COUNT, slowest S ms" and the first failure's output."""
import os
import sys
import time


def main():
    count, command = int(sys.argv[1]), sys.argv[2:]
    gate_read, gate_write = os.pipe()
    children = {}
    for index in range(count):
        out_read, out_write = os.pipe()
        pid = os.fork()
        if pid == 0:
            os.close(gate_write)
            os.read(gate_read, 1)  # the barrier: returns when the parent closes its end
            os.dup2(out_write, 1)
            os.dup2(out_write, 2)
            os.execvp(command[0], command)
        os.close(out_write)
        children[pid] = out_read
    os.close(gate_read)
    start = time.monotonic()
    os.close(gate_write)
    failed, slowest, first_failure = 0, 0.0, ""
    for _ in range(count):
        pid, status = os.wait()
        slowest = max(slowest, time.monotonic() - start)
        output = os.read(children[pid], 65536).decode(errors="replace")
        os.close(children[pid])
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            failed += 1
            first_failure = first_failure or f"status {code}: {output.strip()}"
    print(f"failed {failed} of {count}, slowest {slowest * 1000:.0f} ms")
    if first_failure:
        print(f"first failure: {first_failure}")


main()
