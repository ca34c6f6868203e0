#pragma once

#include <QImage>
#include <QTimer>
#include <QVector>
#include <QWidget>

// The animation control: plays an AVI file named by its bare file name,
// frames 1 to the stop frame, over and over until stopped. The file is looked
// for in the working folder, then beside the executable, then in the installed
// data folder. A missing or malformed file shows nothing.
class TAnimate : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName)
    Q_PROPERTY(int stopFrame READ stopFrame WRITE setStopFrame)
    Q_PROPERTY(bool active READ active WRITE setActive)

public:
    explicit TAnimate(QWidget *parent = nullptr);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name);
    int stopFrame() const { return m_stopFrame; }
    void setStopFrame(int frame); // 0: every frame of the file

    bool active() const { return m_active; }
    void setActive(bool on); // start (from frame 1) or stop playing

    // The file is read when first needed (playing, painting or these
    // queries), so hidden controls cost nothing at start-up.
    bool isLoaded() const;
    int frameCount() const;
    int currentFrame() const { return m_current + 1; } // 1-based
    QString loadedPath() const;
    QSize frameSize() const;

    // Where a bare file name is looked for, in order.
    static QStringList searchPaths(const QString &fileName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load();
    void ensureLoaded() const;
    void nextFrame();
    int lastFrame() const; // 0-based index of the last frame played

    QString m_fileName;
    bool m_loadTried = false;
    QString m_loadedPath;
    int m_stopFrame = 0;
    bool m_active = false;
    int m_current = 0;
    QVector<QImage> m_frames;
    QTimer m_timer;
};
