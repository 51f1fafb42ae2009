#!/usr/bin/env python3
"""Hostile clients of the launcher's channel, as another program of the same user could be.

channel_holders.py SOCKET COUNT MODE SECONDS
  idle: holds COUNT connections that send nothing, opening a new one whenever the launcher
        closes one (a tenth of a second later at the soonest);
  slow: COUNT connections that each send one byte of a request every 0.3 s, never a newline.
Prints "ready" once the first COUNT connection attempts are made, then runs SECONDS seconds.
"""
import errno
import resource
import selectors
import socket
import sys
import time


def main():
    path, count, mode, seconds = sys.argv[1], int(sys.argv[2]), sys.argv[3], float(sys.argv[4])
    hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    selector = selectors.DefaultSelector()
    held = set()

    def open_one():
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.setblocking(False)
        try:
            s.connect(path)
        except OSError:  # the queue is full, or nobody listens: tried again later
            s.close()
            return False
        held.add(s)
        selector.register(s, selectors.EVENT_READ)
        return True

    def drop(s):
        selector.unregister(s)
        held.discard(s)
        s.close()

    for _ in range(count * 2):
        if len(held) >= count:
            break
        if not open_one():
            time.sleep(0.001)
    print("ready", len(held), flush=True)
    end = time.monotonic() + seconds
    next_byte = time.monotonic()
    while time.monotonic() < end:
        for key, _ in selector.select(timeout=0.1):
            try:
                data = key.fileobj.recv(4096)
            except OSError:
                data = b""
            if not data:
                drop(key.fileobj)
        if mode == "slow" and time.monotonic() >= next_byte:
            next_byte += 0.3
            for s in list(held):
                try:
                    s.send(b"s")
                except OSError as error:
                    if error.errno != errno.EAGAIN:
                        drop(s)
        refused = 0
        while len(held) < count and refused < 50:
            if not open_one():
                refused += 1
                time.sleep(0.001)


main()
