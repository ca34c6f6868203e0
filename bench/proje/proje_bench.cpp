// Writing the project PDF of a plant with four unmarked relays, headless,
// beside the program's start-up to its first paint (the window benchmark's
// child process), the two taking turns; and opening and saving a plant file.
#include "proje_dosyasi.h"
#include "proje_pdf.h"
#include "tekhatresmi.h"
#include "uygulama.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// Null until main points it at its own directory. Both benchmarks build their file paths from it,
// so they can run only after that.
QTemporaryDir *klasor = nullptr;

QString tesisDosyasi()
{
    // Each call writes the file anew under the same name, so a benchmark starts from 800000
    // whatever an earlier one saved.
    const QString yol = klasor->filePath(QStringLiteral("fabrika.dengevar"));
    dengevar::TesisDosyasi d;
    d.tesis.KuruluGuc = "800000"; // four unmarked relays
    d.tesis.TrafoDurumu = 1;
    d.tesis.TrafoGucu = "1000";
    d.proje.ProjeAdi = "Çağlayan Tekstil";
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray::fromStdString(dengevar::TesisDosyasiniYaz(d)));
    return yol;
}

// The diagram as the diagram window paints it, fitted to the place given.
bool ciz(int role, QPainter &p, const QRectF &alan)
{
    const QSize boyut = dengevar::TTekHatResmi::resimBoyutu(role);
    // The smaller ratio keeps the proportions: a 400x200 drawing in a 200x200 place gives 0.5 and
    // 1, and is drawn at 0.5 as 200x100.
    const qreal olcek = std::min(alan.width() / boyut.width(), alan.height() / boyut.height());
    // Moving comes before scaling, or the place's corner would be scaled too.
    p.translate(alan.topLeft());
    p.scale(olcek, olcek);
    dengevar::TTekHatResmi::ResmiCiz(p, role);
    return true;
}

std::vector<dengevar::MalzemeSatiri> malzeme(int role)
{
    return {{QStringLiteral("Kondansatör"), role},
            {QStringLiteral("Sigorta"), role},
            {QStringLiteral("Kontaktör"), role},
            {QStringLiteral("Röle"), 1}};
}

// Sorts its own copy, so the caller's order stays. Fifteen times give index 7, the eighth
// smallest; an even count gives the upper of the middle two.
double ortanca(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double baslatma()
{
    QProcess p;
    QElapsedTimer sure;
    sure.start();
    p.start(QStringLiteral(DENGEVAR_BENCH_UI),
            {QStringLiteral("--cocuk"), QStringLiteral("program")});
    while (p.waitForReadyRead(30000))
        if (p.readAllStandardOutput().contains("P\n"))
            break;
    // Taken before the wait below, so the run the child makes after its first paint is not
    // counted.
    const double ms = double(sure.nsecsElapsed()) / 1e6;
    // Lets the child end first, so that it does not compete with the next PDF for the processor.
    p.waitForFinished(30000);
    return ms;
}

void pdfVeBaslatma(benchmark::State &state)
{
    const QString dosya = tesisDosyasi();
    const QString cikti = klasor->filePath(QStringLiteral("proje.pdf"));
    std::vector<double> pdf, program;
    QElapsedTimer sure;
    for (auto _ : state) {
        for (int i = 0; i < 15; ++i) {
            sure.start();
            if (dengevar::PdfYaz(dosya, cikti, ciz, malzeme) != 0) {
                state.SkipWithError("PDF not written");
                return;
            }
            pdf.push_back(double(sure.nsecsElapsed()) / 1e6);
            program.push_back(baslatma());
        }
    }
    state.counters["pdf_ms"] = ortanca(pdf);
    state.counters["startup_program_ms"] = ortanca(program);
    state.counters["pdf_to_startup_ratio"] = ortanca(pdf) / ortanca(program);
}

// Plant data held in memory in place of the main window. It reports no finished run, so there are
// only inputs to save.
class Veri : public dengevar::AnaPencereVerisi
{
public:
    dengevar::TTesisBilgileri tesis;
    dengevar::TTesisBilgileri tesisBilgileri() const override { return tesis; }
    dengevar::THesapSonucu hesapSonucu() const override { return {}; }
    bool hesapTamam() const override { return false; }
    void tesisiYaz(const dengevar::TTesisBilgileri &t) override { tesis = t; }
};

void acmaVeKaydetme(benchmark::State &state)
{
    const QString dosya = tesisDosyasi();
    Veri veri;
    dengevar::ProjeDosyasi proje(veri, nullptr);
    // A failure marks the benchmark as skipped with an error instead of opening a window that
    // nobody would close.
    proje.setHataPenceresi([&state](QWidget *, const QString &) { state.SkipWithError("failed"); });
    for (auto _ : state) {
        proje.DosyaAc(dosya);
        veri.tesis.KuruluGuc = "800001";
        proje.KaydetClick();
        // The second save puts the first power back, so the next iteration opens the same
        // contents.
        veri.tesis.KuruluGuc = "800000";
        proje.KaydetClick();
    }
}

} // namespace

// One iteration is enough, since it holds fifteen rounds of its own and the medians come from
// those.
BENCHMARK(pdfVeBaslatma)
    ->Name("project_pdf_vs_startup")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(acmaVeKaydetme)->Name("open_and_save_twice")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    QTemporaryDir dizin;
    // The directory outlives the benchmarks and is removed with its files when main returns.
    klasor = &dizin;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
