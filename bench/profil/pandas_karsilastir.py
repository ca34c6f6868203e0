#!/usr/bin/env python3
"""A year of quarter-hour indexes read and summed by month: pandas beside
dengevar, measured in turn on the same machine at the same time.

Three figures, each the median of the rounds, and the median of each
round's ratio of the command to pandas:
  - pandas 1.5 in this process (imports and caches warm): read the CSV,
    parse the dates, take the index differences times the multiplier and
    sum them per month;
  - the whole command `dengevar-hesap profil --json FILE`, as a new
    process each time (start-up, reading, months, JSON);
  - the command's start-up alone (`dengevar-hesap --version`), for scale.
The rounds alternate, so a machine that slows down slows all of them.

Needs pandas (Debian: apt-get install -y python3-pandas); without it the
script says so and exits with 0, measuring nothing.

    build/dev/bin/dengevar_bench_profil --benchmark_filter=BM_ProfilCsv   # writes the file
    /usr/bin/python3 bench/profil/pandas_karsilastir.py [build/dev/bin/dengevar-hesap [FILE]]
"""
import subprocess
import sys
import tempfile
import time
from pathlib import Path

TURLAR = 21


def main() -> int:
    try:
        import pandas as pd
    except ImportError:
        print("pandas yok: karşılaştırma yapılmadı (apt-get install -y python3-pandas).")
        return 0
    komut = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("build/dev/bin/dengevar-hesap")
    yol = Path(sys.argv[2]) if len(sys.argv) > 2 else \
        Path(tempfile.gettempdir()) / "dengevar_bench_profil" / "yil.csv"
    if not yol.exists():
        print(f"{yol} yok: önce dengevar_bench_profil çalıştırılmalı.")
        return 0
    if not komut.exists():
        print(f"{komut} yok: önce derlenmeli (cmake --build --preset dev).")
        return 0

    def pandas_isi():
        d = pd.read_csv(yol)
        d["load_profile_date"] = pd.to_datetime(d["load_profile_date"],
                                                format="%Y-%m-%d %H:%M:%S.%f")
        d = d.sort_values("load_profile_date")
        fark = d[["t0", "ri", "rc"]].diff().mul(d["son_carpan_degeri"], axis=0)
        # an interval belongs to the month of its start (its end minus 15 minutes)
        ay = (d["load_profile_date"] - pd.Timedelta(minutes=15)).dt.to_period("M")
        return fark.groupby(ay).sum()

    def sure(is_):
        bas = time.perf_counter()
        is_()
        return (time.perf_counter() - bas) * 1000

    def calistir(*arg):
        def is_():
            subprocess.run([str(komut), *arg], stdout=subprocess.DEVNULL, check=True)
        return is_

    aylar = pandas_isi()  # warm-up: imports and caches
    calistir("--version")()
    olcumler = {"pandas": [], "komut": [], "baslangic": []}
    for _ in range(TURLAR):
        olcumler["pandas"].append(sure(pandas_isi))
        olcumler["komut"].append(sure(calistir("profil", "--json", str(yol))))
        olcumler["baslangic"].append(sure(calistir("--version")))
        time.sleep(0.05)
    ortanca = {k: sorted(v)[len(v) // 2] for k, v in olcumler.items()}
    print(f"pandas {pd.__version__} ({len(aylar)} ay), süreç içinde: "
          f"ortanca {ortanca['pandas']:.1f} ms")
    print(f"dengevar-hesap profil --json, yeni süreç: ortanca {ortanca['komut']:.1f} ms "
          f"(pandas'ın %{100 * ortanca['komut'] / ortanca['pandas']:.0f}'i)")
    print(f"dengevar-hesap --version (yalnız başlangıç): ortanca {ortanca['baslangic']:.1f} ms")
    # Each round's two figures were taken a moment apart: their ratio is
    # the least touched by a machine whose speed drifts.
    oranlar = sorted(k / p for k, p in zip(olcumler["komut"], olcumler["pandas"]))
    print(f"tur başına komut/pandas oranı: ortanca %{100 * oranlar[len(oranlar) // 2]:.0f}, "
          f"en kötü %{100 * oranlar[-1]:.0f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
