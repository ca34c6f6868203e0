#!/usr/bin/env python3
"""The same work as BM_ProfilCsv, in pandas, to compare side by side.

Reads the year of quarter-hour indexes that dengevar_bench_profil writes
(its path is printed by the benchmark; default below), parses the dates,
takes the index differences times the multiplier and sums them per month.
Needs pandas (Debian: apt-get install -y python3-pandas); without it the
script says so and exits with 0, measuring nothing.

    build/dev/bin/dengevar_bench_profil --benchmark_filter=BM_ProfilCsv
    /usr/bin/python3 bench/profil/pandas_karsilastir.py [/tmp/dengevar_bench_profil/yil.csv]
"""
import sys
import tempfile
import time
from pathlib import Path


def main() -> int:
    try:
        import pandas as pd
    except ImportError:
        print("pandas yok: karşılaştırma yapılmadı (apt-get install -y python3-pandas).")
        return 0
    yol = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(tempfile.gettempdir()) / "dengevar_bench_profil" / "yil.csv"
    if not yol.exists():
        print(f"{yol} yok: önce dengevar_bench_profil çalıştırılmalı.")
        return 0

    def is_():
        d = pd.read_csv(yol)
        d["load_profile_date"] = pd.to_datetime(d["load_profile_date"],
                                                format="%Y-%m-%d %H:%M:%S.%f")
        d = d.sort_values("load_profile_date")
        fark = d[["t0", "ri", "rc"]].diff().mul(d["son_carpan_degeri"], axis=0)
        # an interval belongs to the month of its start (its end minus 15 minutes)
        ay = (d["load_profile_date"] - pd.Timedelta(minutes=15)).dt.to_period("M")
        return fark.groupby(ay).sum()

    is_()  # warm-up: imports and caches
    # Wall and CPU time, as Google Benchmark reports both ("Time", "CPU"):
    # on a busy machine only the CPU time compares.
    sureler, islemci = [], []
    for _ in range(10):
        bas, cpu = time.perf_counter(), time.process_time()
        aylar = is_()
        sureler.append(time.perf_counter() - bas)
        islemci.append(time.process_time() - cpu)
    sureler.sort()
    islemci.sort()
    print(f"pandas {pd.__version__}: {len(aylar)} ay; süre ortanca "
          f"{sureler[len(sureler) // 2] * 1000:.1f} ms, işlemci ortanca "
          f"{islemci[len(islemci) // 2] * 1000:.1f} ms (en iyi {islemci[0] * 1000:.1f} ms)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
