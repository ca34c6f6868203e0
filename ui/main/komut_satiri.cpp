/*
 * Turns the program's arguments into one KomutSatiri and builds the Turkish usage text. The
 * QStringList overload does all the deciding and touches no stream; the argc/argv overload
 * converts the arguments, calls it and prints what came back. A single option table feeds both the
 * parser and the help, so an option added there is recognised and listed together. After parsing,
 * the combinations are checked in a fixed order, and the first problem found ends the reading
 * through KullanimHatasi. A set cikis tells the caller to stop; otherwise the remaining fields say
 * what to do.
 */
#include "komut_satiri.h"

#include "dengevar_surum.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>

#include <algorithm>
#include <cstdio>

namespace dengevar {

namespace {

const QString programAdi = QStringLiteral("dengevar");

// The options QGuiApplication and QApplication take from the command line;
// they are theirs to read, so the parser only has to know them.
QList<QCommandLineOption> QtSecenekleri()
{
    QList<QCommandLineOption> secenekler;
    // These take a value. The non-empty value name is what makes the parser consume the next
    // argument: in "-platform offscreen a.dengevar" only a.dengevar is left as a positional.
    // Without it, offscreen would count as a second plant file and be refused.
    for (const char *ad :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "geometry", "qwindowicon", "icon", "qwindowtitle", "title", "session", "display", "name",
          "style", "stylesheet", "qmljsdebugger"}) {
        QCommandLineOption secenek(QString::fromLatin1(ad), QString(), QStringLiteral("deger"));
        secenek.setFlags(QCommandLineOption::HiddenFromHelp);
        secenekler.append(secenek);
    }
    // These are bare switches, declared without a value name so that the argument after them stays
    // a positional: "-reverse a.dengevar" still opens the plant.
    for (const char *ad : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"}) {
        QCommandLineOption secenek(QString::fromLatin1(ad));
        secenek.setFlags(QCommandLineOption::HiddenFromHelp);
        secenekler.append(secenek);
    }
    return secenekler;
}

// Gives an option's left column in the help, for example "-h, --help" or "--pdf CIKTI": one dash
// for a one-letter name, two for longer ones, then the value name if there is one.
QString SecenekAdlari(const QCommandLineOption &secenek)
{
    QStringList adlar;
    for (const QString &ad : secenek.names())
        adlar.append((ad.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + ad);
    QString metin = adlar.join(QStringLiteral(", "));
    if (!secenek.valueName().isEmpty())
        metin += QLatin1Char(' ') + secenek.valueName();
    return metin;
}

// Written here rather than by QCommandLineParser, whose texts are English.
QString KullanimMetni(const QList<QCommandLineOption> &secenekler)
{
    QList<std::pair<QString, QString>> satirlar;
    for (const QCommandLineOption &secenek : secenekler) {
        if (!(secenek.flags() & QCommandLineOption::HiddenFromHelp))
            satirlar.append({SecenekAdlari(secenek), secenek.description()});
    }
    // The widest left column sets where the descriptions start. With the present options that is
    // "--fiyat-listesi F", 17 characters, so each name is padded to 19 and the descriptions line
    // up.
    qsizetype genislik = 0;
    for (const auto &satir : satirlar)
        genislik = std::max(genislik, satir.first.size());

    // One arg call fills all three %1 markers, since QString::arg replaces every occurrence of the
    // lowest-numbered one.
    QString metin = QStringLiteral("Kullanım: %1 [seçenekler] [dosya]\n"
                                   "          %1 --pdf CIKTI.pdf dosya\n"
                                   "          %1 --teklif CIKTI.xlsx [--role N] "
                                   "[--fiyat-listesi F] dosya\n\n"
                                   "Alçak gerilim tesislerinin reaktif güç kompanzasyonunu "
                                   "hesaplar.\n"
                                   "Dosya verilirse o tesis dosyası (.dengevar) açılır.\n\n"
                                   "Seçenekler:\n")
                        .arg(programAdi);
    for (const auto &[adlar, aciklama] : satirlar)
        metin +=
            QStringLiteral("  ") + adlar.leftJustified(genislik + 2) + aciklama + QLatin1Char('\n');
    metin += QStringLiteral(
        "\n--pdf ve --teklif pencere açmaz. Tesis dosyasının adını verdiği yük profili\n"
        "okunamazsa PDF ya da teklif yazılmaz: profilsiz bir belge eksik olurdu. Başarısız\n"
        "bir çalışma var olan çıktı dosyasını olduğu gibi bırakır.\n"
        "--teklif için röle: --role ile verilen, yoksa yük profilindeki bataryanın rölesi,\n"
        "yoksa uygun en küçük röle; fiyat listesi: --fiyat-listesi ile verilen (CSV ya da\n"
        ".xlsx), yoksa programda kayıtlı olan.\n"
        "\nÇıkış kodu: 0 program olağan biçimde kapandı ya da PDF/teklif yazıldı,\n"
        "            1 tesis okunamadı, hesaplanamadı, yük profili ya da fiyat listesi\n"
        "              okunamadı ya da PDF/teklif yazılamadı,\n"
        "            2 kullanım hatası.\n");
    return metin;
}

// Starts from a new KomutSatiri, so fields already read, such as dosya or pdf, are not handed on
// with an error. The 2 is the usage error code that the help text promises; the two have to change
// together.
KomutSatiri KullanimHatasi(const QString &sorun, const QString &kullanim)
{
    KomutSatiri sonuc;
    sonuc.cikis = 2;
    sonuc.hata = programAdi + QStringLiteral(": ") + sorun + QStringLiteral("\n\n") + kullanim;
    return sonuc;
}

} // namespace

// The checks build on one another: dosya is filled before --pdf and --teklif test it, and --role
// and --fiyat-listesi are read only after it is settled that --teklif accompanies them.
KomutSatiri KomutSatiriniOku(const QStringList &argumanlar)
{
    const QCommandLineOption yardim({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Bu yardımı yazar ve çıkar."));
    const QCommandLineOption surum({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Programın sürümünü yazar ve çıkar."));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QStringLiteral("Dosyadaki tesisin proje PDF'ini pencere açmadan yazar."),
        QStringLiteral("CIKTI"));
    const QCommandLineOption teklif(
        QStringLiteral("teklif"),
        QStringLiteral("Dosyadaki tesisin teklifini (.xlsx) pencere açmadan yazar."),
        QStringLiteral("CIKTI"));
    const QCommandLineOption role(QStringLiteral("role"),
                                  QStringLiteral("Teklifin rölesi: 5, 7, 8 ya da 12 kademeli."),
                                  QStringLiteral("N"));
    const QCommandLineOption fiyatListesi(
        QStringLiteral("fiyat-listesi"),
        QStringLiteral("Teklif bu fiyat listesiyle (CSV ya da .xlsx) fiyatlanır."),
        QStringLiteral("F"));
    // The options the program acts on, in the order the help lists them.
    const QList<QCommandLineOption> secenekler = {pdf, teklif, role, fiyatListesi, yardim, surum};
    // Built before parsing because each usage error carries it, as does --help.
    const QString kullanim = KullanimMetni(secenekler);

    QCommandLineParser ayristirici;
    // Qt's options are single-dash words (-platform), as are ours in short form.
    ayristirici.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    ayristirici.addOptions(secenekler);
    ayristirici.addOptions(QtSecenekleri());
    ayristirici.addPositionalArgument(QStringLiteral("dosya"),
                                      QStringLiteral("Açılacak tesis dosyası (.dengevar)."),
                                      QStringLiteral("[dosya]"));

    // Serves both a missing and an empty value or plant file, so it shows a complete example
    // command. The --teklif text below works the same way.
    const QString pdfSorunu = QStringLiteral("--pdf bir çıktı dosyası ve bir tesis dosyası ister: "
                                             "dengevar --pdf CIKTI.pdf fabrika.dengevar");
    const QString teklifSorunu =
        QStringLiteral("--teklif bir çıktı dosyası ve bir tesis dosyası ister: "
                       "dengevar --teklif CIKTI.xlsx [--role N] [--fiyat-listesi F] "
                       "fabrika.dengevar");
    if (!ayristirici.parse(argumanlar)) {
        // QCommandLineParser says this one in English.
        const qsizetype son = argumanlar.indexOf(QStringLiteral("--"));
        // The last argument before "--", or the last of all without one. For {dengevar, --pdf}
        // there is no "--", so index 1 gives "--pdf", an option left without its value. An index
        // outside the list yields an empty string from QList::value, which matches none of the
        // names below.
        const QString sonSecenek = argumanlar.value(son < 0 ? argumanlar.size() - 1 : son - 1);
        if (sonSecenek == QStringLiteral("--pdf") || sonSecenek == QStringLiteral("-pdf"))
            return KullanimHatasi(pdfSorunu, kullanim);
        if (sonSecenek == QStringLiteral("--teklif") || sonSecenek == QStringLiteral("-teklif") ||
            sonSecenek == QStringLiteral("--role") || sonSecenek == QStringLiteral("-role") ||
            sonSecenek == QStringLiteral("--fiyat-listesi") ||
            sonSecenek == QStringLiteral("-fiyat-listesi"))
            return KullanimHatasi(teklifSorunu, kullanim);
        // The parser reports these names without dashes, so they are put back by length; an
        // unknown "-foo" is therefore shown as "--foo".
        const QStringList bilinmeyenler = ayristirici.unknownOptionNames();
        if (!bilinmeyenler.isEmpty()) {
            const QString &ad = bilinmeyenler.first();
            return KullanimHatasi(
                QStringLiteral("bilinmeyen seçenek: ") +
                    (ad.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + ad,
                kullanim);
        }
        // What remains is, for instance, a value given to a switch, as in "--help=x"; Qt's own
        // wording is kept in the brackets.
        return KullanimHatasi(QStringLiteral("seçenek yanlış kullanıldı (") +
                                  ayristirici.errorText() + QLatin1Char(')'),
                              kullanim);
    }

    KomutSatiri sonuc;
    // Help comes before version and before the combination checks, so "--pdf a.pdf --help" prints
    // the help and exits with 0 although the plant file is missing.
    if (ayristirici.isSet(yardim)) {
        sonuc.cikis = 0;
        sonuc.cikti = kullanim;
        return sonuc;
    }
    if (ayristirici.isSet(surum)) {
        sonuc.cikis = 0;
        sonuc.cikti =
            programAdi + QLatin1Char(' ') + QStringLiteral(DENGEVAR_SURUM) + QLatin1Char('\n');
        return sonuc;
    }
    const QStringList dosyalar = ayristirici.positionalArguments();
    if (dosyalar.size() > 1)
        return KullanimHatasi(QStringLiteral("tek dosya açılabilir, verilenler: ") +
                                  dosyalar.join(QStringLiteral(", ")),
                              kullanim);
    if (!dosyalar.isEmpty())
        sonuc.dosya = dosyalar.first();
    if (ayristirici.isSet(pdf)) {
        sonuc.pdf = ayristirici.value(pdf);
        // The parser accepts "--pdf=" with an empty value, so emptiness is tested here. The caller
        // recognises the request by a non-empty pdf; an empty one let through would open the
        // window instead.
        if (sonuc.pdf.isEmpty() || sonuc.dosya.isEmpty())
            return KullanimHatasi(pdfSorunu, kullanim);
    }
    if (ayristirici.isSet(teklif)) {
        // A non-empty pdf is a sufficient test for --pdf, because an empty one has already
        // returned above.
        if (!sonuc.pdf.isEmpty())
            return KullanimHatasi(QStringLiteral("--pdf ile --teklif birlikte verilemez"),
                                  kullanim);
        sonuc.teklif = ayristirici.value(teklif);
        if (sonuc.teklif.isEmpty() || sonuc.dosya.isEmpty())
            return KullanimHatasi(teklifSorunu, kullanim);
    } else if (ayristirici.isSet(role) || ayristirici.isSet(fiyatListesi)) {
        // Reached with --pdf too: "--pdf a.pdf --role 7 x.dengevar" is refused rather than having
        // its relay ignored.
        return KullanimHatasi(
            QStringLiteral("--role ve --fiyat-listesi yalnız --teklif ile kullanılır"), kullanim);
    }
    if (ayristirici.isSet(role)) {
        const QString metin = ayristirici.value(role);
        bool sayi = false;
        const int n = metin.toInt(&sayi);
        // Both tests are needed: "abc" fails the conversion, while "6" converts but is no relay
        // size on offer. Without --role the field stays unset, which differs from any number.
        if (!sayi || (n != 5 && n != 7 && n != 8 && n != 12))
            return KullanimHatasi(
                QStringLiteral("--role 5, 7, 8 ya da 12 olmalı, verilen: %1").arg(metin), kullanim);
        sonuc.role = n;
    }
    if (ayristirici.isSet(fiyatListesi)) {
        sonuc.fiyatListesi = ayristirici.value(fiyatListesi);
        // An empty field means that no list was named, so "--fiyat-listesi=" must not pass as a
        // choice.
        if (sonuc.fiyatListesi.isEmpty())
            return KullanimHatasi(teklifSorunu, kullanim);
    }
    return sonuc;
}

KomutSatiri KomutSatiriniOku(int argc, char **argv)
{
    QStringList argumanlar;
    // Index 0, the program's name, is kept, since the parser skips the first entry.
    for (int i = 0; i < argc; ++i)
        argumanlar.append(QString::fromLocal8Bit(argv[i]));
    KomutSatiri sonuc = KomutSatiriniOku(argumanlar);
    // No QCoreApplication exists yet, so plain C streams carry the texts.
    if (!sonuc.cikti.isEmpty())
        std::fputs(sonuc.cikti.toUtf8().constData(), stdout);
    // Errors go to standard error, so redirected standard output holds only help or version text.
    // On an ordinary start both texts are empty and nothing is printed.
    if (!sonuc.hata.isEmpty())
        std::fputs(sonuc.hata.toUtf8().constData(), stderr);
    return sonuc;
}

} // namespace dengevar
