#!/usr/bin/env python3
"""Start-up of Dengevar beside another desktop program on the same display.

    xvfb-run -a -s "-screen 0 1280x1024x24" \
        python3 bench/ui/baslangic_karsilastir.py 21 build/dev/bin/dengevar /usr/bin/speedcrunch

N alternating start-ups of each program (after one start each to warm the
caches). Time: from the process's start to the MapNotify of its first
top-level window on the root window, as `xev -root -event substructure`
reports it. Memory: the process's VmRSS one second after that. Prints the
medians. Run it with HOME set to an empty folder so that every program starts
with its default settings.
"""
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def bir(program, kayit):
    with open(kayit, "w") as f:
        xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                               stdout=f, stderr=subprocess.STDOUT)
    time.sleep(0.3)  # xev has selected the events
    t0 = time.monotonic()
    p = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    t = None
    while time.monotonic() < t0 + 20:
        with open(kayit) as f:
            if "MapNotify" in f.read():
                t = (time.monotonic() - t0) * 1000
                break
        time.sleep(0.002)
    time.sleep(1)
    rss = 0
    with open(f"/proc/{p.pid}/status") as f:
        for satir in f:
            if satir.startswith("VmRSS"):
                rss = int(satir.split()[1])
    p.send_signal(signal.SIGTERM)
    p.wait()
    xev.terminate()
    xev.wait()
    return t, rss


def main():
    n = int(sys.argv[1])
    programlar = sys.argv[2:]
    with tempfile.TemporaryDirectory() as klasor:
        kayit = os.path.join(klasor, "xev.log")
        time.sleep(1)  # the server is ready
        for p in programlar:
            bir(p, kayit)
        sonuc = {p: [] for p in programlar}
        for _ in range(n):
            for p in programlar:
                for _deneme in range(3):  # a start whose map xev missed runs again
                    t, rss = bir(p, kayit)
                    if t is not None:
                        break
                sonuc[p].append((t, rss))
    for p, v in sonuc.items():
        t = [a for a, _ in v if a is not None]
        r = [b for _, b in v]
        print(f"{os.path.basename(p):12} time to window mapped: median {statistics.median(t):.0f} ms "
              f"(min {min(t):.0f}, max {max(t):.0f}, n={len(t)}); "
              f"RSS median {statistics.median(r) / 1024:.1f} MiB")


main()
