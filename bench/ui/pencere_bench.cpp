// The main window beside a minimal Qt window doing the same visible work:
// a complete run (5000 progress steps, each repainting the status panel)
// against 5000 bare progress-bar steps with the same repaints; start-up to
// the first paint against an empty window's first paint; and the peak
// memory of a process doing either, each in a child process of its own.

#include "tform1.h"
#include "uygulama.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

extern char **environ;

namespace {

// The minimal window: a progress bar and a status panel with two labels,
// laid out like the main window's, and nothing else.
class YalinPencere : public QWidget
{
public:
    QProgressBar bar{this};
    QFrame panel{this};
    QLabel durum{&panel};
    QLabel yuzde{&panel};

    YalinPencere()
    {
        setFixedSize(666, 517);
        bar.setGeometry(8, 424, 649, 17);
        bar.setRange(0, 5000);
        bar.setTextVisible(false);
        panel.setGeometry(8, 448, 649, 25);
        panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
        durum.move(8, 8);
        durum.setText(QStringLiteral("Hesap için HESAPLA butonuna basınız"));
        yuzde.move(296, 8);
    }
    void calistir()
    {
        for (int p = 1; p <= 5000; ++p) {
            bar.setValue(p);
            yuzde.setText(QLatin1Char('%') + QString::number(p / 50.0));
            yuzde.adjustSize();
            panel.repaint();
        }
        bar.setValue(0);
    }
};

// Waits until the widget has been painted once.
class IlkBoyama : public QObject
{
public:
    bool boyandi = false;
    explicit IlkBoyama(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            boyandi = true;
        return false;
    }
    void bekle()
    {
        while (!boyandi)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents,
                                            5);
    }
};

void hesapTForm1(benchmark::State &state)
{
    TForm1 f;
    f.show();
    if (!QTest::qWaitForWindowExposed(&f))
        state.SkipWithError("window not exposed");
    auto *dugme = f.findChild<QPushButton *>(QStringLiteral("BtnHesapla"));
    for (auto _ : state)
        dugme->click();
}

void hesapYalin(benchmark::State &state)
{
    YalinPencere y;
    y.show();
    if (!QTest::qWaitForWindowExposed(&y))
        state.SkipWithError("window not exposed");
    for (auto _ : state)
        y.calistir();
}

template <class Pencere> void acilis(benchmark::State &state)
{
    for (auto _ : state) {
        auto p = std::make_unique<Pencere>();
        // The first paint of the client area: the main window's is its clock surface.
        QWidget *yuzey = p.get();
        if (auto *m = qobject_cast<QMainWindow *>(yuzey))
            yuzey = m->centralWidget();
        IlkBoyama ilk(yuzey);
        p->show();
        ilk.bekle();
        state.PauseTiming();
        p.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// Child process: start-up to the first paint, then one run. It tells the
// parent on stdout when the window was first painted ("P") and, at the end,
// its peak resident size in kB ("M <kB>"), read from its own VmHWM because
// a spawned child's ru_maxrss starts at the parent's.
int cocuk(int argc, char **argv, const std::string &tur)
{
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    auto boyandi = [] {
        std::fputs("P\n", stdout);
        std::fflush(stdout);
    };
    if (tur == "tform1") {
        TForm1 f;
        IlkBoyama ilk(f.centralWidget());
        f.show();
        ilk.bekle();
        boyandi();
        f.findChild<QPushButton *>(QStringLiteral("BtnHesapla"))->click();
    } else {
        YalinPencere y;
        IlkBoyama ilk(&y);
        y.show();
        ilk.bekle();
        boyandi();
        y.calistir();
    }
    QFile durum(QStringLiteral("/proc/self/status"));
    if (durum.open(QIODevice::ReadOnly)) {
        for (const QByteArray &satir : durum.readAll().split('\n'))
            if (satir.startsWith("VmHWM:"))
                std::printf("M %s\n", satir.mid(6).trimmed().split(' ').first().constData());
    }
    std::fflush(stdout);
    return 0;
}

std::string programYolu;

// Start-up as the user sees it: from starting the process to its first
// paint. The same child then runs once and reports its peak memory.
void baslatma(benchmark::State &state, const char *tur)
{
    double tepeKb = 0;
    for (auto _ : state) {
        int boru[2];
        if (pipe(boru) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        posix_spawn_file_actions_t eylemler;
        posix_spawn_file_actions_init(&eylemler);
        posix_spawn_file_actions_adddup2(&eylemler, boru[1], 1);
        posix_spawn_file_actions_addclose(&eylemler, boru[0]);
        std::string a0 = programYolu, a1 = "--cocuk", a2 = tur;
        char *args[] = {a0.data(), a1.data(), a2.data(), nullptr};
        pid_t pid = 0;
        QElapsedTimer sure;
        sure.start();
        const int hata = posix_spawn(&pid, programYolu.c_str(), &eylemler, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&eylemler);
        close(boru[1]);
        if (hata != 0) {
            close(boru[0]);
            state.SkipWithError("cannot start the child");
            return;
        }
        std::string cikti;
        char tampon[256];
        bool boyandi = false;
        ssize_t n;
        while ((n = read(boru[0], tampon, sizeof tampon)) > 0) {
            cikti.append(tampon, std::size_t(n));
            if (!boyandi && cikti.find("P\n") != std::string::npos) {
                state.SetIterationTime(double(sure.nsecsElapsed()) / 1e9);
                boyandi = true;
            }
        }
        close(boru[0]);
        int durum = 0;
        waitpid(pid, &durum, 0);
        const auto m = cikti.find("M ");
        if (!boyandi || m == std::string::npos || !WIFEXITED(durum) || WEXITSTATUS(durum) != 0) {
            state.SkipWithError("child failed");
            return;
        }
        tepeKb = std::max(tepeKb, std::stod(cikti.substr(m + 2)));
    }
    state.counters["peak_rss_MiB"] = tepeKb / 1024.0;
}

} // namespace

BENCHMARK(hesapTForm1)->Name("run/main_window")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(hesapYalin)->Name("run/minimal_window")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(baslatma, main_window, "tform1")
    ->Name("startup_and_peak_memory/main_window")
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(baslatma, minimal_window, "yalin")
    ->Name("startup_and_peak_memory/minimal_window")
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// For information: creating and first painting the window in a running application.
BENCHMARK(acilis<TForm1>)->Name("window_creation/main_window")->Unit(benchmark::kMillisecond);
BENCHMARK(acilis<QWidget>)->Name("window_creation/minimal_window")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--cocuk") == 0)
        return cocuk(argc, argv, argv[2]);
    char yol[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", yol, sizeof yol - 1);
    programYolu = n > 0 ? std::string(yol, std::size_t(n)) : std::string(argv[0]);

    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
