/*
 * Runs the resonance check of one relay in a dialog and shows it as tables, advice and a plot.
 * FormActivate takes the plant and the last results from the main window, settles the relay and
 * the supply fields, and ends in hesapla, which fills m_sonuc for tablolariDoldur or hands a
 * reason to uyariYaz. The typed texts also belong to the plant file: bolum and bolumuYukle carry
 * them there and back, and girdiDegisti reports changes. Much of the state serves one distinction,
 * whether u_k was typed, loaded or filled in as a default.
 */
#include "tfrmrezonans.h"
#include "ui_tfrmrezonans.h"

#include "ana_pencere_verisi.h"
#include "hata.h"
#include "hesap.h"
#include "sayi_metni.h"
#include "tablo.h"
#include "uygulama.h"

#include <QHeaderView>
#include <QShowEvent>
#include <QSignalBlocker>

using namespace dengevar;

namespace {

// The new cell has no owner until setItem hands it to a table, so each result must go straight
// into one.
QTableWidgetItem *hucre(const QString &metin, bool risk = false, HucreTuru tur = HucreTuru::Sayi)
{
    QTableWidgetItem *h = TabloHucresi(metin, tur);
    if (risk)
        h->setForeground(QColor(200, 0, 0));
    return h;
}

QString yuvarlak(long double x, int ondalik)
{
    return qs(yuvarlakMetin(x, ondalik));
}

// A field's text as the plant file keeps it: a pasted control character
// would make the file unreadable, so it becomes a blank.
std::string dosyaMetni(const QLineEdit *alan)
{
    QString metin = alan->text();
    for (QChar &c : metin)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return ss(metin);
}

} // namespace

TFrmRezonans::~TFrmRezonans() = default;

TFrmRezonans::TFrmRezonans(AnaPencereVerisi *ana, QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<Ui::TFrmRezonans>()), ui(*m_form), m_ana(ana)
{
    ui.setupUi(this);
    for (QTableWidget *tablo : {ui.TableKademeler, ui.TableAyarli}) {
        TabloyuDuzenle(tablo);
        for (int s = 0; s < tablo->columnCount(); ++s)
            TabloBasligi(tablo, s, HucreTuru::Sayi);
    }
    // "Yakın harmonik" says it in words.
    TabloBasligi(ui.TableKademeler, 4, HucreTuru::Metin);

    // clicked comes from the user's action and not from setChecked, so FormActivate can tick a
    // button without starting a second calculation.
    connect(ui.RBtn5, &QRadioButton::clicked, this, &TFrmRezonans::RBtn5Click);
    connect(ui.RBtn7, &QRadioButton::clicked, this, &TFrmRezonans::RBtn7Click);
    connect(ui.RBtn8, &QRadioButton::clicked, this, &TFrmRezonans::RBtn8Click);
    connect(ui.RBtn12, &QRadioButton::clicked, this, &TFrmRezonans::RBtn12Click);
    connect(ui.BtnHesapla, &QPushButton::clicked, this, &TFrmRezonans::BtnHesaplaClick);
    connect(ui.BtnKapat, &QPushButton::clicked, this, &TFrmRezonans::BtnKapatClick);
    // Typed edits only: the default u_k filled in is no input of the user's.
    connect(ui.EditUk, &QLineEdit::textEdited, this, [this] {
        m_ukVarsayilan = false;
        Q_EMIT girdiDegisti();
    });
    connect(ui.EditSk, &QLineEdit::textEdited, this, &TFrmRezonans::girdiDegisti);
    connect(ui.EditGh, &QLineEdit::textEdited, this, &TFrmRezonans::girdiDegisti);
}

// What the plant should remember. A default u_k is given as an empty text, so it is worked out
// afresh from the transformer at the next loading instead of being stored as if typed.
RezonansMetinleri TFrmRezonans::metinler() const
{
    RezonansMetinleri m;
    m.Uk = m_ukVarsayilan ? std::string() : dosyaMetni(ui.EditUk);
    m.Sk = dosyaMetni(ui.EditSk);
    m.Gh = dosyaMetni(ui.EditGh);
    return m;
}

nlohmann::ordered_json TFrmRezonans::bolum() const
{
    return RezonansBolumu(metinler());
}

// A null section is valid and empties the three fields. An unreadable one returns false before any
// field or flag has been touched, so the dialog keeps its former input.
bool TFrmRezonans::bolumuYukle(const nlohmann::ordered_json &bolum)
{
    RezonansMetinleri m;
    if (!bolum.is_null()) {
        RezonansBolumuSonucu okunan = RezonansBolumunuOku(bolum);
        if (!okunan.metinler)
            return false;
        m = std::move(*okunan.metinler);
    }
    const std::pair<QLineEdit *, const std::string *> alanlar[] = {
        {ui.EditUk, &m.Uk}, {ui.EditSk, &m.Sk}, {ui.EditGh, &m.Gh}};
    for (const auto &[alan, metin] : alanlar) {
        // Silences the field while its text is replaced, so loading a plant is not reported as an
        // edit of it.
        const QSignalBlocker engel(alan);
        alan->setText(qs(*metin));
    }
    // An empty u_k gets the rating's default at the next opening.
    m_ukTrafosu.reset();
    m_ukVarsayilan = false;
    // Tells the next FormActivate to tie the loaded u_k to the current transformer. Without it the
    // rating just reset above would look changed and the loaded value would be overwritten by the
    // default.
    m_ukYuklendi = !m.Uk.empty();
    if (isVisible())
        FormActivate();
    return true;
}

void TFrmRezonans::showEvent(QShowEvent *event)
{
    // The queued call below runs after the show has been dealt with. The dialog may have been
    // closed by then, which is why FormActivate tests isVisible first.
    QDialog::showEvent(event);
    // Once per opening; restoring a minimized window is spontaneous.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, &TFrmRezonans::FormActivate, Qt::QueuedConnection);
}

// Maps the relay index used by the results to its button. Callers test for a negative index first,
// as it would end in the default branch.
QRadioButton *TFrmRezonans::roleDugmesi(int roleIndex) const
{
    switch (roleIndex) {
    case 0:
        return ui.RBtn5;
    case 1:
        return ui.RBtn7;
    case 2:
        return ui.RBtn8;
    default:
        return ui.RBtn12;
    }
}

// Brings the dialog in line with the main window, on each opening and after a plant is loaded into
// the open dialog. Relay and u_k must be settled before hesapla, which reads both.
void TFrmRezonans::FormActivate()
{
    if (!isVisible())
        return;
    const THesapSonucu sonuc = m_ana->hesapSonucu();
    const TTesisBilgileri tesis = m_ana->tesisBilgileri();

    // Marked relays hold a step above 100 kVAR: no bank to order, nothing to check.
    int ilkUygun = -1;
    for (int r = 0; r < RoleSayisi; ++r) {
        const bool uygun = sonuc.LblDenetle[static_cast<std::size_t>(r)] != "0";
        roleDugmesi(r)->setVisible(uygun);
        if (uygun && ilkUygun < 0)
            ilkUygun = r;
    }
    // The user's relay is kept while it is still suitable; otherwise the first suitable one is
    // taken, or -1 when there is none. isVisibleTo asks about the button's own state within the
    // dialog, whatever the dialog's own visibility.
    if (m_role < 0 || !roleDugmesi(m_role)->isVisibleTo(this))
        m_role = ilkUygun;

    m_trafoGucu = TesisTrafoGucu(tesis);
    if (m_trafoGucu) {
        ui.LblTrafo->setText(QStringLiteral("Trafo: ") + qs(formatNumber(*m_trafoGucu)) +
                             QStringLiteral(" kVA (ana pencereden)"));
        // A u_k from the plant file belongs to the plant's own transformer.
        if (m_ukYuklendi)
            m_ukTrafosu = m_trafoGucu;
        m_ukYuklendi = false;
        // A new rating brings its own default u_k; a typed one stays otherwise.
        if (m_ukTrafosu != m_trafoGucu || ui.EditUk->text().trimmed().isEmpty()) {
            // Read before the field and the flag change, since metinler depends on both. Say 5 was
            // typed for 400 kVA and the rating is now 630: the ratings differ, the default for 630
            // replaces the 5, and as the old text was not empty the change is reported. Replacing
            // one default by another reports nothing.
            const std::string onceki = metinler().Uk;
            ui.EditUk->setText(qs(formatNumber(VarsayilanUk(*m_trafoGucu))));
            m_ukVarsayilan = true;
            if (!onceki.empty())
                Q_EMIT girdiDegisti(); // a typed u_k is gone from the plant
        }
        m_ukTrafosu = m_trafoGucu;
    } else {
        // The remembered rating and the u_k text are left alone here, so a typed u_k is still
        // there if the same transformer comes back.
        ui.LblTrafo->setText(QStringLiteral("Trafosuz tesis: şebekenin kısa devre gücünü girin."));
    }
    // Just one of the two supply fields is open at a time: u_k with a transformer, S_k without.
    ui.EditUk->setEnabled(m_trafoGucu.has_value());
    ui.LblUk->setEnabled(m_trafoGucu.has_value());
    ui.EditSk->setEnabled(!m_trafoGucu);
    ui.LblSk->setEnabled(!m_trafoGucu);

    const bool tamam = m_ana->hesapTamam() && m_role >= 0;
    ui.BtnHesapla->setEnabled(tamam);
    if (!m_ana->hesapTamam()) {
        uyariYaz(QStringLiteral("Önce ana pencerede tam bir hesap yapın."));
        return;
    }
    if (m_role < 0) {
        uyariYaz(
            QStringLiteral("Uygun röle yok: her röle 100 KVAR'dan büyük bir kademe içeriyor."));
        return;
    }
    // Ticking the button does not emit clicked, so the calculation is started explicitly on the
    // next line.
    roleDugmesi(m_role)->setChecked(true);
    hesapla();
}

void TFrmRezonans::roleSec(int roleIndex)
{
    m_role = roleIndex;
    hesapla();
}

void TFrmRezonans::RBtn5Click()
{
    roleSec(0);
}

void TFrmRezonans::RBtn7Click()
{
    roleSec(1);
}

void TFrmRezonans::RBtn8Click()
{
    roleSec(2);
}

void TFrmRezonans::RBtn12Click()
{
    roleSec(3);
}

void TFrmRezonans::BtnHesaplaClick()
{
    hesapla();
}

void TFrmRezonans::BtnKapatClick()
{
    accept();
}

// The reason nothing can be shown, in the window; the tables and the plot empty.
void TFrmRezonans::uyariYaz(const QString &metin)
{
    m_sonuc = RezonansSonucu{};
    m_sonuc.hata = ss(metin);
    ui.LblHata->setText(metin);
    ui.LblSkSonuc->clear();
    ui.LblOneri->clear();
    ui.TableKademeler->setRowCount(0);
    ui.TableAyarli->setRowCount(0);
    ui.Grafik->setSonuc(m_sonuc);
}

void TFrmRezonans::hesapla()
{
    // The relay buttons can lead here even when the main window has no complete run; the warning
    // already shown then stays.
    if (m_role < 0 || !m_ana->hesapTamam())
        return;
    RoleBataryasi b;
    try {
        b = RoleninBataryasi(m_ana->hesapSonucu(), m_role);
    } catch (const Error &e) {
        // uyariYaz leaves this label alone, so the steps of the previously shown relay have to be
        // removed here.
        ui.LblBatarya->clear();
        uyariYaz(QStringLiteral("Röle kademeleri okunamadı: ") + qs(e.what()));
        return;
    }
    QStringList kademeler;
    for (long double q : b.kademelerKvar)
        kademeler << qs(formatNumber(q));
    ui.LblBatarya->setText(QStringLiteral("Sabit: ") + qs(formatNumber(b.sabitKvar)) +
                           QStringLiteral(" kVAr\nKademeler: ") + kademeler.join(" + ") +
                           QStringLiteral(" kVAr"));

    // The fields as shown: the default u_k counts as typed here.
    RezonansMetinleri m;
    m.Uk = ss(ui.EditUk->text());
    m.Sk = ss(ui.EditSk->text());
    m.Gh = ss(ui.EditGh->text());
    // Depends on m_trafoGucu as FormActivate last read it. If the check fails, the battery label
    // above stays, since the steps themselves were readable.
    m_sonuc = RezonansDenetle(m_trafoGucu, b, m);
    if (!m_sonuc.tamam()) {
        uyariYaz(qs(*m_sonuc.hata));
        return;
    }
    ui.LblHata->clear();
    tablolariDoldur();
}

// Expects a successful m_sonuc; hesapla calls it only after testing that.
void TFrmRezonans::tablolariDoldur()
{
    QString sk = QStringLiteral("S_k = ") + yuvarlak(m_sonuc.skKva, 1) + QStringLiteral(" kVA");
    if (m_sonuc.ukYuzde)
        sk += QStringLiteral(" (u_k %") + qs(formatNumber(*m_sonuc.ukYuzde)) + QStringLiteral(")");
    sk += QStringLiteral(";  harmonik yük oranı: ") +
          (m_sonuc.harmonikOranYuzde ? QStringLiteral("%") + yuvarlak(*m_sonuc.harmonikOranYuzde, 1)
                                     : QStringLiteral("-"));
    ui.LblSkSonuc->setText(sk);

    // Rows are reused from the previous run, and setItem deletes the cell it replaces, so the
    // table need not be cleared first.
    ui.TableKademeler->setRowCount(static_cast<int>(m_sonuc.kademeler.size()));
    for (int i = 0; i < ui.TableKademeler->rowCount(); ++i) {
        const RezonansKademesi &k = m_sonuc.kademeler[static_cast<std::size_t>(i)];
        const bool risk = k.yakinHarmonik.has_value();
        ui.TableKademeler->setItem(
            i, 0,
            hucre(k.kademe == 0 ? QStringLiteral("0 (sabit)") : QString::number(k.kademe), risk));
        ui.TableKademeler->setItem(i, 1, hucre(yuvarlak(k.qKvar, 2), risk));
        ui.TableKademeler->setItem(i, 2, hucre(yuvarlak(k.h, 2), risk));
        ui.TableKademeler->setItem(i, 3, hucre(yuvarlak(k.fHz, 1), risk));
        ui.TableKademeler->setItem(
            i, 4,
            hucre(risk ? QString::number(*k.yakinHarmonik) + QStringLiteral(". harmonik: RİSK")
                       : QString(),
                  risk, HucreTuru::Metin));
    }
    TabloyuSigdir(ui.TableKademeler);

    QString oneri = QStringLiteral("Öneri: ") + qs(std::string(oneriMetni(m_sonuc.oneri)));
    if (m_sonuc.riskVar())
        oneri += QStringLiteral(" Kırmızı aşamalar bir harmoniğin ±%10 bandında.");
    ui.LblOneri->setText(oneri);

    // Counts rows across all tuned options, not within one: with two options of six steps each,
    // the second begins at row 6.
    int satir = 0;
    ui.TableAyarli->setRowCount(0);
    for (const AyarliSecenek &a : m_sonuc.ayarli)
        for (std::size_t i = 0; i < a.kademeler.size(); ++i, ++satir) {
            const AyarliKademeDegeri &d = a.kademeler[i];
            ui.TableAyarli->insertRow(satir);
            // The order of these nine texts has to match the columns designed in the form. Option
            // figures such as p and the tuning frequency repeat on each of its rows, while the
            // step number starts again at 1 for each option.
            const QStringList metinler{
                qs(formatNumber(a.pYuzde)), yuvarlak(a.ftHz, 1),    yuvarlak(a.ucV, 1),
                qs(formatNumber(a.uAnmaV)), QString::number(i + 1), yuvarlak(d.qKvar, 2),
                yuvarlak(d.qAnmaKvar, 2),   yuvarlak(d.lMh, 3),     yuvarlak(d.iA, 1)};
            for (int s = 0; s < metinler.size(); ++s)
                ui.TableAyarli->setItem(satir, s, hucre(metinler[s]));
        }
    TabloyuSigdir(ui.TableAyarli);
    // Handed over last, so the plot shows the same result as the tables and the advice.
    ui.Grafik->setSonuc(m_sonuc);
}
