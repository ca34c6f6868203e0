/*
 * Keeps one price list as a JSON file in the user's data folder, loading and saving it through the
 * same path function. Loading tells a missing file, which is simply an empty list, from an
 * unreadable, oversized or unparsable one, which also gives a reason. Saving either replaces the
 * whole file or leaves the old one as it was.
 */
#include "fiyat_deposu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace dengevar {

QString FiyatListesiYolu()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("fiyat_listesi.json"));
}

FiyatListesi FiyatListesiniYukle(QString *hata)
{
    QFile dosya(FiyatListesiYolu());
    // Returns without touching `hata`, so a first run with no list raises no error.
    if (!dosya.exists())
        return {};
    if (!dosya.open(QIODevice::ReadOnly)) {
        if (hata)
            *hata =
                QStringLiteral("\"%1\" okunamadı: %2").arg(dosya.fileName(), dosya.errorString());
        return {};
    }
    // A price list is a few hundred rows; anything far larger is no list of ours.
    if (dosya.size() > 16 * 1024 * 1024) {
        if (hata)
            *hata = QStringLiteral("\"%1\": Dengevar fiyat listesi değil").arg(dosya.fileName());
        return {};
    }
    const QByteArray icerik = dosya.readAll();
    FiyatListesiOkumasi okunan =
        FiyatListesiJsondanOku(dosya.fileName().toStdString(), icerik.toStdString());
    if (!okunan.tamam()) {
        if (hata)
            *hata = QString::fromStdString(okunan.hata);
        return {};
    }
    return std::move(okunan.liste);
}

bool FiyatListesiniKaydet(const FiyatListesi &liste, QString *hata)
{
    const QString yol = FiyatListesiYolu();
    // QSaveFile does not create folders; if this fails, the open below fails and reports it.
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QSaveFile dosya(yol);
    const std::string json = FiyatListesiJson(liste);
    // A short write counts as failure, and without commit() the temporary file is dropped.
    if (!dosya.open(QIODevice::WriteOnly) ||
        dosya.write(json.data(), static_cast<qint64>(json.size())) !=
            static_cast<qint64>(json.size()) ||
        !dosya.commit()) {
        if (hata)
            *hata = QStringLiteral("\"%1\" yazılamadı: %2").arg(yol, dosya.errorString());
        return false;
    }
    return true;
}

} // namespace dengevar
