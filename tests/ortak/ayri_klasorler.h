// Settings, data and cache of a window test in a temporary folder of its own.
//
// Qt's test mode would send them to ~/.qttest, one folder for every test that
// runs at the same time: one test removing the kept price list pulled it from
// under another that had just saved it. Run by hand, a test must not touch
// the user's own files either.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace dengevar::test {

class AyriKlasorler
{
public:
    AyriKlasorler()
    {
        // QStandardPaths reads these on every call, so setting them before
        // the first test slot is enough.
        for (const char *degisken : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const QString yol = m_kok.filePath(QString::fromLatin1(degisken));
            QDir().mkpath(yol);
            qputenv(degisken, QFile::encodeName(yol));
        }
    }
    bool isValid() const { return m_kok.isValid(); }
    QString path() const { return m_kok.path(); }

private:
    QTemporaryDir m_kok;
};

} // namespace dengevar::test
