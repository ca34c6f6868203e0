/*
 * Decodes an animation file into a list of images and paints one of them, with a timer stepping
 * m_current through the list. Decoding waits for the first query, paint or start: each goes
 * through ensureLoaded(), which calls load() once per file name. Both setActive() and load() start
 * or stop the timer, since playing needs m_active set and more than one decoded frame. Changing
 * the file name drops the images and clears m_loadTried, which makes the next load possible.
 */
#include "tanimate.h"

#include "avi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

TAnimate::TAnimate(QWidget *parent) : QWidget(parent)
{
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TAnimate::nextFrame);
}

void TAnimate::setFileName(const QString &name)
{
    // Setting the same name again after an attempt neither rewinds the playback nor searches again
    // for a file that failed.
    if (name == m_fileName && m_loadTried)
        return;
    m_fileName = name;
    m_frames.clear();
    m_loadedPath.clear();
    m_current = 0;
    m_loadTried = false;
    m_timer.stop();
    if (m_active)
        load();
    update();
}

void TAnimate::ensureLoaded() const
{
    if (!m_loadTried)
        const_cast<TAnimate *>(this)->load();
}

bool TAnimate::isLoaded() const
{
    ensureLoaded();
    return !m_frames.isEmpty();
}

int TAnimate::frameCount() const
{
    ensureLoaded();
    return int(m_frames.size());
}

QString TAnimate::loadedPath() const
{
    ensureLoaded();
    return m_loadedPath;
}

void TAnimate::setStopFrame(int frame)
{
    m_stopFrame = std::max(0, frame);
    if (m_current > lastFrame())
        m_current = 0;
    update();
}

void TAnimate::setActive(bool on)
{
    m_active = on;
    m_current = 0;
    if (on && frameCount() > 1)
        m_timer.start();
    else
        m_timer.stop();
    update();
}

QSize TAnimate::frameSize() const
{
    ensureLoaded();
    return m_frames.isEmpty() ? QSize() : m_frames.front().size();
}

QStringList TAnimate::searchPaths(const QString &fileName)
{
    // Only a bare name is looked up; any folder part of it is dropped.
    const QString bare = QFileInfo(fileName).fileName();
    if (bare.isEmpty())
        return {};
    const QDir programKlasoru(QCoreApplication::applicationDirPath());
    // An installed program keeps its data in ../share/dengevar beside bin/,
    // wherever the prefix is.
    QStringList paths{
        QDir::current().filePath(bare), programKlasoru.filePath(bare),
        QDir::cleanPath(programKlasoru.filePath(QStringLiteral("../share/dengevar/") + bare))};
#ifdef DENGEVAR_DATADIR
    paths << QDir(QStringLiteral(DENGEVAR_DATADIR)).filePath(bare);
#endif
    paths.removeDuplicates();
    return paths;
}

void TAnimate::load()
{
    // Set before any work, so that the frameCount() call below does not enter load() again and a
    // failed file is not retried on every paint.
    m_loadTried = true;
    m_frames.clear();
    m_loadedPath.clear();
    m_current = 0;
    for (const QString &path : searchPaths(m_fileName)) {
        if (!QFileInfo(path).isFile())
            continue;
        // The first file found is the one played; a bad one shows nothing.
        auto movie = dengevar::avi::readAviFile(QFile::encodeName(path).toStdString());
        if (!movie)
            break;
        for (const auto &frame : movie->frames) {
            QImage image(movie->width, movie->height, QImage::Format_ARGB32);
            for (int y = 0; y < movie->height; ++y)
                std::copy_n(frame.pixels.data() + std::size_t(y) * movie->width, movie->width,
                            reinterpret_cast<std::uint32_t *>(image.scanLine(y)));
            m_frames.push_back(image);
        }
        // Very fast or zero rates would busy the event loop; very slow ones look dead.
        const auto ms = std::clamp<std::uint32_t>(movie->microsecondsPerFrame / 1000, 20, 1000);
        // For example, 66,667 µs per frame gives 66 ms, 0 gives 20 ms and 5,000,000 gives 1000 ms.
        m_timer.setInterval(int(ms));
        m_loadedPath = path;
        break;
    }
    if (m_active && frameCount() > 1)
        m_timer.start();
    else
        m_timer.stop();
    update();
}

int TAnimate::lastFrame() const
{
    const int n = int(m_frames.size());
    if (n == 0)
        return 0;
    // With 12 frames, a stop frame of 5 gives index 4, while 20 and 0 both give 11.
    return m_stopFrame > 0 ? std::min(m_stopFrame, n) - 1 : n - 1;
}

void TAnimate::nextFrame()
{
    m_current = m_current >= lastFrame() ? 0 : m_current + 1;
    update();
}

void TAnimate::paintEvent(QPaintEvent *)
{
    ensureLoaded();
    if (m_frames.isEmpty())
        return;
    QPainter p(this);
    // A still control shows its first frame; the picture is centred.
    const QImage &frame = m_frames.at(std::clamp(m_current, 0, int(m_frames.size()) - 1));
    // A frame larger than the control gets a negative offset and is cropped about equally on both
    // sides: 120 pixels in a width of 100 start at -10.
    p.drawImage(QPoint((width() - frame.width()) / 2, (height() - frame.height()) / 2), frame);
}
