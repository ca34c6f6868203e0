#include "baslangic.h"

#include "svgsimge.h"
#include "taboutbox.h"
#include "tform1.h"
#include "tform2.h"
#include "tfrmhesap.h"
#include "uygulama.h"

#include <QEvent>
#include <QTimer>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace dengevar {

namespace {

// Calls its function once, on the next turn of the event loop after the
// watched window's first paint, when that paint has reached the screen.
class IlkBoyamaGozcusu : public QObject
{
public:
    IlkBoyamaGozcusu(QWidget *pencere, std::function<void()> is)
        : QObject(pencere), is_(std::move(is))
    {
        pencere->installEventFilter(this);
    }

    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::Paint) {
            nesne->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                is_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> is_;
};

// The heap is prepared only where the allocator is glibc's own: a
// sanitizer brings its own.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) ||                         \
    __has_feature(thread_sanitizer)
#define DENGEVAR_KENDI_AYIRICISI
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DENGEVAR_KENDI_AYIRICISI
#endif
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE) && !defined(DENGEVAR_KENDI_AYIRICISI)
#define DENGEVAR_YIGIN_HAZIRLIGI 1
#else
#define DENGEVAR_YIGIN_HAZIRLIGI 0
#endif

// A stretch of fresh heap that start-up is about to use.
struct YiginAraligi
{
    std::uintptr_t bas = 0;
    std::uintptr_t son = 0;
};

// The first window needs about this much fresh heap, its backing store
// included, with some room.
constexpr std::size_t ilkPencereYigini = 3u << 20;
// glibc's own settings, put back once the windows exist.
constexpr int ayiriciVarsayilani = 128 << 10;

// Grows the heap at once by what start-up will allocate and returns the
// fresh stretch, for the helper thread to touch: on a virtual machine the
// first touch of a page costs tens of microseconds, a few hundred of them
// add up to milliseconds on the main thread.
YiginAraligi yiginiBuyut()
{
    YiginAraligi aralik;
#if DENGEVAR_YIGIN_HAZIRLIGI
    // Until the windows exist, blocks as large as the backing store come
    // from the heap too, and the heap is never shrunk: the helper thread
    // reads the stretch, which has to stay mapped until it is done.
    mallopt(M_MMAP_THRESHOLD, int(ilkPencereYigini + (1u << 20)));
    mallopt(M_TOP_PAD, int(ilkPencereYigini));
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    static void *volatile blok;
    blok = std::malloc(ilkPencereYigini);
    std::free(blok);
    // The free space at the top of the heap, where the next blocks go.
    const auto son = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::size_t bos = mallinfo2().keepcost;
    const std::uintptr_t sayfa = std::uintptr_t(sysconf(_SC_PAGESIZE));
    if (son == std::uintptr_t(-1) || bos < sayfa)
        return aralik;
    aralik.bas = (son - bos + sayfa - 1) & ~(sayfa - 1);
    aralik.son = std::min<std::uintptr_t>(son, aralik.bas + ilkPencereYigini);
#endif
    return aralik;
}

// Makes the stretch's pages present, then reads one byte of each. Where the
// hypervisor shadows the guest's page tables, a page the kernel has made
// present still traps on its first use from user space, for about 5 us; the
// read takes that trap here rather than on the main thread, which would
// otherwise pay it all at once when it first fills the window's backing
// store. Neither step changes a byte, so blocks the main thread already
// uses are left as they are. In small steps, so that the main thread's own
// mapping calls are not held up behind it.
void yiginaDokun(YiginAraligi aralik)
{
#if DENGEVAR_YIGIN_HAZIRLIGI
    constexpr std::uintptr_t adim = 256u << 10;
    const std::uintptr_t sayfa = std::uintptr_t(sysconf(_SC_PAGESIZE));
    for (std::uintptr_t a = aralik.bas; a < aralik.son; a += adim) {
        const std::uintptr_t ucu = std::min(a + adim, aralik.son);
        if (madvise(reinterpret_cast<void *>(a), ucu - a, MADV_POPULATE_WRITE) != 0)
            break;
        for (std::uintptr_t s = a; s < ucu; s += sayfa)
            (void)*reinterpret_cast<const volatile unsigned char *>(s);
    }
#else
    (void)aralik;
#endif
}

void ayiriciyiGeriAl()
{
#if DENGEVAR_YIGIN_HAZIRLIGI
    mallopt(M_MMAP_THRESHOLD, ayiriciVarsayilani);
    mallopt(M_TOP_PAD, ayiriciVarsayilani);
    mallopt(M_TRIM_THRESHOLD, ayiriciVarsayilani);
#endif
}

} // namespace

Baslangic::Baslangic(int &argc, char **argv)
{
    const YiginAraligi yigin = yiginiBuyut();
    // Reading the system's font configuration is the longest single step
    // before the first paint; it runs beside Qt's own start-up. The library
    // is thread-safe and Qt's later call then finds it done. The helper then
    // touches the fresh heap while the main window is being built.
    try {
        yardimci_ = std::thread([this, yigin] {
            // Spare work: it never takes the CPU from the display server,
            // which answers Qt's start-up meanwhile, or from anything else.
            sched_param oncelik{};
            pthread_setschedparam(pthread_self(), SCHED_IDLE, &oncelik);
            FcInit();
            yaziTipleriHazir_.release();
            yiginaDokun(yigin);
            yardimciIsiniBitirdi_.store(true, std::memory_order_release);
        });
    } catch (const std::system_error &) {
        // No thread: Qt reads the configuration itself when it needs it.
        yaziTipleriHazir_.release();
        yardimciIsiniBitirdi_.store(true, std::memory_order_release);
    }
    // Whatever fails here, the helper is joined before the exception leaves:
    // a thread still joinable when its object goes would end the program.
    try {
        app_.emplace(argc, argv);
        // On a busy machine the helper may be kept waiting for the CPU. Past
        // this, Qt reads the configuration itself; two threads may do so at
        // the same time, the library keeps one result.
        yaziTipleriHazir_.try_acquire_for(std::chrono::milliseconds(20));
        UygulamayiHazirla(*app_);
        QApplication::setWindowIcon(SvgSimgesi(QStringLiteral(":/main/dengevar.svg")));
    } catch (...) {
        yardimciyiBitir();
        throw;
    }
}

Baslangic::~Baslangic()
{
    yardimciyiBitir();
}

// Once: also when the helper could not be started, the allocator gets its
// own settings back.
void Baslangic::yardimciyiBitir()
{
    if (yardimciBitti_)
        return;
    yardimciBitti_ = true;
    if (yardimci_.joinable())
        yardimci_.join();
    ayiriciyiGeriAl();
}

TForm1 &Baslangic::pencereleriAc()
{
    if (!form1_) {
        form1_ = std::make_unique<TForm1>();
        new IlkBoyamaGozcusu(form1_.get(), [this] { gizlileriYarat(); });
    }
    form1_->show();
    return *form1_;
}

void Baslangic::gizlileriYarat()
{
    if (hazir())
        return;
    form2_ = std::make_unique<TForm2>(form1_.get());
    aboutBox_ = std::make_unique<TAboutBox>();
    frmHesap_ = std::make_unique<TFrmHesap>(form1_.get());
    form1_->pencereleriBagla(form2_.get(), aboutBox_.get(), frmHesap_.get());
    yardimciBitinceBitir();
}

// As yardimciyiBitir, but without blocking the event loop behind a helper
// that a busy machine still keeps waiting: then it looks again later.
void Baslangic::yardimciBitinceBitir()
{
    if (yardimciBitti_)
        return;
    if (yardimciIsiniBitirdi_.load(std::memory_order_acquire)) {
        yardimciyiBitir();
        return;
    }
    QTimer::singleShot(50, form1_.get(), [this] { yardimciBitinceBitir(); });
}

} // namespace dengevar
