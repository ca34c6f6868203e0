// The main window beside a minimal Qt window doing the same visible work:
// a complete run (5000 progress steps, each repainting the status panel)
// against 5000 bare progress-bar steps with the same repaints; the
// program's start-up to its first paint against an empty window's first
// paint; and the peak memory of a process doing either, each in a child
// process of its own.

#include "pencereler.h"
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
#include <optional>
#include <string>
#include <vector>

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

// Set when the first paint event of the process is delivered: the expose
// that carries it is handled in full, children and flush included, before
// the event loop returns to the waiting code.
class IlkBoyamaBekcisi : public QObject
{
public:
    bool boyandi = false;
    IlkBoyamaBekcisi() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !boyandi) {
            boyandi = true;
            qApp->removeEventFilter(this);
        }
        return false;
    }
    void bekle()
    {
        while (!boyandi)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents,
                                            5);
    }
};

template <class Pencere> void acilis(benchmark::State &state)
{
    for (auto _ : state) {
        auto p = std::make_unique<Pencere>();
        IlkBoyamaBekcisi ilk;
        p->show();
        ilk.bekle();
        state.PauseTiming();
        p.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void yaz(const char *satir)
{
    std::fputs(satir, stdout);
    std::fflush(stdout);
}

// Its own peak resident size in kB, from VmHWM: a spawned child's
// ru_maxrss starts at the parent's.
void tepeBelleginiYaz()
{
    QFile durum(QStringLiteral("/proc/self/status"));
    if (durum.open(QIODevice::ReadOnly)) {
        for (const QByteArray &satir : durum.readAll().split('\n'))
            if (satir.startsWith("VmHWM:"))
                std::printf("M %s\n", satir.mid(6).trimmed().split(' ').first().constData());
    }
    std::fflush(stdout);
}

// Child process. It tells the parent on stdout when its window was first
// painted ("P") and, at the end, its peak memory ("M <kB>").
//   program: the program's own start-up, then one complete run;
//   minimal: the minimal window, then its 5000 bare steps;
//   empty:   an empty window, nothing after its first paint.
int cocuk(int argc, char **argv, const std::string &tur)
{
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    IlkBoyamaBekcisi ilk;
    if (tur == "program") {
        // The program's own start-up, as main runs it.
        dengevar::Pencereler pencereler;
        pencereler.Form1->show();
        ilk.bekle();
        yaz("P\n");
        pencereler.Form1->BtnHesaplaClick();
    } else if (tur == "minimal") {
        YalinPencere y;
        y.show();
        ilk.bekle();
        yaz("P\n");
        y.calistir();
    } else {
        QWidget bos;
        bos.resize(666, 517);
        bos.show();
        ilk.bekle();
        yaz("P\n");
    }
    tepeBelleginiYaz();
    return 0;
}

std::string programYolu;

struct Olcum
{
    double ms = 0;
    double tepeKb = 0;
};

// Starts one child and times it from the spawn to its first paint.
std::optional<Olcum> cocukCalistir(const char *tur)
{
    int boru[2];
    if (pipe(boru) != 0)
        return std::nullopt;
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
        return std::nullopt;
    }
    Olcum olcum;
    std::string cikti;
    char tampon[256];
    bool boyandi = false;
    ssize_t n;
    while ((n = read(boru[0], tampon, sizeof tampon)) > 0) {
        cikti.append(tampon, std::size_t(n));
        if (!boyandi && cikti.find("P\n") != std::string::npos) {
            olcum.ms = double(sure.nsecsElapsed()) / 1e6;
            boyandi = true;
        }
    }
    close(boru[0]);
    int durum = 0;
    waitpid(pid, &durum, 0);
    const auto m = cikti.find("M ");
    if (!boyandi || m == std::string::npos || !WIFEXITED(durum) || WEXITSTATUS(durum) != 0)
        return std::nullopt;
    olcum.tepeKb = std::stod(cikti.substr(m + 2));
    return olcum;
}

double ortanca(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One complete run of the main window beside the minimal window's 5000
// bare steps. The two take turns, so that a busy machine slows both alike;
// the figures are medians.
void calistirma(benchmark::State &state)
{
    constexpr int tur = 10;
    TForm1 f;
    YalinPencere y;
    f.show();
    y.show();
    if (!QTest::qWaitForWindowExposed(&f) || !QTest::qWaitForWindowExposed(&y)) {
        state.SkipWithError("window not exposed");
        return;
    }
    auto *dugme = f.findChild<QPushButton *>(QStringLiteral("BtnHesapla"));
    std::vector<double> program, minimal;
    QElapsedTimer sure;
    for (auto _ : state) {
        for (int i = 0; i < tur; ++i) {
            sure.start();
            dugme->click();
            program.push_back(double(sure.nsecsElapsed()) / 1e6);
            sure.start();
            y.calistir();
            minimal.push_back(double(sure.nsecsElapsed()) / 1e6);
        }
    }
    const double p = ortanca(program), m = ortanca(minimal);
    state.counters["run_program_ms"] = p;
    state.counters["run_minimal_window_ms"] = m;
    state.counters["run_ratio"] = p / m;
}

// Start-up as the user sees it, from starting the process to its first
// paint, and the peak memory of a process that starts and runs once. The
// three children take turns, so that a busy machine slows all of them alike;
// the figures are medians, of enough rounds that one slow spell of a
// virtual machine does not move them.
void baslatmaVeBellek(benchmark::State &state)
{
    constexpr int tur = 31;
    std::vector<double> program, minimal, bos;
    double programKb = 0, minimalKb = 0;
    for (auto _ : state) {
        for (int i = 0; i < tur; ++i) {
            const auto p = cocukCalistir("program");
            const auto m = cocukCalistir("minimal");
            const auto b = cocukCalistir("empty");
            if (!p || !m || !b) {
                state.SkipWithError("child failed");
                return;
            }
            program.push_back(p->ms);
            minimal.push_back(m->ms);
            bos.push_back(b->ms);
            programKb = std::max(programKb, p->tepeKb);
            minimalKb = std::max(minimalKb, m->tepeKb);
        }
    }
    const double p = ortanca(program), m = ortanca(minimal), b = ortanca(bos);
    state.counters["startup_program_ms"] = p;
    state.counters["startup_empty_window_ms"] = b;
    state.counters["startup_ratio"] = p / b;
    state.counters["startup_minimal_window_ms"] = m;
    state.counters["peak_rss_program_MiB"] = programKb / 1024.0;
    state.counters["peak_rss_minimal_MiB"] = minimalKb / 1024.0;
    state.counters["peak_rss_ratio"] = programKb / minimalKb;
}

} // namespace

BENCHMARK(calistirma)->Name("run")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(baslatmaVeBellek)
    ->Name("startup_and_peak_memory")
    ->Iterations(1)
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
