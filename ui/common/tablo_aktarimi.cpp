/*
 * Adds copying, file export and a fixed first column to a table view. Copying follows the
 * selection and what is visible, through SecimMetni(), while export reads the whole model into a
 * YaziTablosu and writes it as XLSX or CSV according to the path. The fixed column is a second
 * view laid over the first, sharing its model and selection. The helper objects are children of
 * the table and go with it, and the table needs its model before the column is fixed.
 */
#include "tablo_aktarimi.h"

#include "tablo_yazimi.h"
#include "uygulama.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QSaveFile>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace dengevar {

namespace {

const QString CsvSuzgeci = QStringLiteral("CSV, noktalı virgülle (*.csv)");
const QString XlsxSuzgeci = QStringLiteral("Excel çalışma kitabı (*.xlsx)");

QString baslik(const QAbstractItemModel *model, int sutun)
{
    return model->headerData(sutun, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString hucre(const QAbstractItemModel *model, int satir, int sutun)
{
    return model->index(satir, sutun).data(Qt::DisplayRole).toString();
}

// Catches Ctrl+C on the table before the view copies only its current cell.
class Kopyalayici : public QObject
{
public:
    Kopyalayici(QTableView *tablo, QAction *kopyala) : QObject(tablo), m_kopyala(kopyala) {}

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        // Accepting ShortcutOverride tells Qt to deliver the keys as an ordinary KeyPress instead
        // of running a shortcut. The copy is triggered on that second event alone, so one
        // keystroke copies once.
        if (olay->type() == QEvent::ShortcutOverride || olay->type() == QEvent::KeyPress) {
            if (static_cast<QKeyEvent *>(olay)->matches(QKeySequence::Copy)) {
                if (olay->type() == QEvent::KeyPress)
                    m_kopyala->trigger();
                olay->accept();
                return true;
            }
        }
        return QObject::eventFilter(nesne, olay);
    }

private:
    QAction *m_kopyala;
};

} // namespace

QString SecimMetni(const QTableView *tablo)
{
    const QModelIndexList secili = tablo->selectionModel()->selectedIndexes();
    if (secili.isEmpty())
        return {};
    // The text covers the smallest rectangle around the selection. Selecting only (2,1) and (4,3)
    // gives rows 2 to 4 and columns 1 to 3: a header line and three lines of three fields, seven
    // of them empty.
    int ilkSatir = secili.front().row(), sonSatir = ilkSatir;
    int ilkSutun = secili.front().column(), sonSutun = ilkSutun;
    for (const QModelIndex &i : secili) {
        ilkSatir = std::min(ilkSatir, i.row());
        sonSatir = std::max(sonSatir, i.row());
        ilkSutun = std::min(ilkSutun, i.column());
        sonSutun = std::max(sonSutun, i.column());
    }
    const QAbstractItemModel *model = tablo->model();
    // Headers and rows are both built here, so hidden columns drop out of each line alike and the
    // fields stay under their headers.
    const auto sutunlar = [&](const std::function<QString(int)> &metin) {
        QStringList s;
        for (int c = ilkSutun; c <= sonSutun; ++c)
            if (!tablo->isColumnHidden(c))
                s << metin(c);
        return s.join(QLatin1Char('\t'));
    };
    QStringList satirlar{sutunlar([&](int c) { return baslik(model, c); })};
    for (int r = ilkSatir; r <= sonSatir; ++r)
        if (!tablo->isRowHidden(r))
            satirlar << sutunlar([&](int c) {
                // An unselected cell inside the rectangle keeps its place as an empty field;
                // skipping it would shift the later values into wrong columns.
                return tablo->selectionModel()->isSelected(model->index(r, c)) ? hucre(model, r, c)
                                                                               : QString();
            });
    return satirlar.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

YaziTablosu TabloMetinleri(const QAbstractItemModel *model)
{
    // Works from the model alone, so rows and columns hidden in a view are included. Each row gets
    // exactly as many texts as there are headers.
    YaziTablosu t;
    for (int c = 0; c < model->columnCount(); ++c)
        t.basliklar.push_back(ss(baslik(model, c)));
    for (int r = 0; r < model->rowCount(); ++r) {
        t.satirlar.emplace_back();
        for (int c = 0; c < model->columnCount(); ++c)
            t.satirlar.back().push_back(ss(hucre(model, r, c)));
    }
    return t;
}

bool TabloyuYaz(const QAbstractItemModel *model, const QString &yol, QString *hata)
{
    const YaziTablosu t = TabloMetinleri(model);
    // The ending alone picks the format, in either letter case; any path not ending in .xlsx is
    // written as CSV.
    if (yol.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        std::string h;
        if (TabloyuXlsxYaz(t, QFile::encodeName(yol).toStdString(), &h))
            return true;
        if (hata)
            *hata = qs(h);
        return false;
    }
    const std::string metin = TabloCsvMetni(t);
    // QSaveFile writes to a temporary file and replaces the target only at commit(), so a failed
    // or short write leaves an existing file as it was.
    QSaveFile f(yol);
    if (f.open(QIODevice::WriteOnly) && f.write(metin.data(), qint64(metin.size())) == qint64(metin.size()) &&
        f.commit())
        return true;
    if (hata)
        *hata = QStringLiteral("\"%1\" yazılamadı: %2").arg(QDir::toNativeSeparators(yol), f.errorString());
    return false;
}

void TabloyaAktarmaEkle(QTableView *tablo, const QString &ad, TabloKaydetmePenceresi pencere)
{
    if (!pencere)
        pencere = [](QWidget *ust, const QString &b, const QString &yer, const QString &suzgec,
                     QString *secilen) {
            return QFileDialog::getSaveFileName(ust, b, yer, suzgec, secilen);
        };
    tablo->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tablo->setSelectionBehavior(QAbstractItemView::SelectItems);
    auto *kopyala = new QAction(QStringLiteral("Kopyala"), tablo);
    kopyala->setShortcut(QKeySequence::Copy);
    // The shortcut is limited to the table having focus, so several tables in one window do not
    // compete for it.
    kopyala->setShortcutContext(Qt::WidgetShortcut);
    tablo->installEventFilter(new Kopyalayici(tablo, kopyala));
    QObject::connect(kopyala, &QAction::triggered, tablo, [tablo] {
        // Nothing selected: the whole table.
        if (!tablo->selectionModel()->hasSelection())
            tablo->selectAll();
        QApplication::clipboard()->setText(SecimMetni(tablo));
    });
    auto *disaAktar = new QAction(QStringLiteral("Dışa aktar…"), tablo);
    // The name and the dialog function are captured by value because the action outlives this
    // call. The model is fetched when the action runs, so the export holds the current data.
    QObject::connect(disaAktar, &QAction::triggered, tablo, [tablo, ad, pencere] {
        QString suzgec = XlsxSuzgeci;
        QString yol = pencere(tablo->window(), QStringLiteral("Dışa Aktar"), ad + QStringLiteral(".xlsx"),
                              XlsxSuzgeci + QStringLiteral(";;") + CsvSuzgeci, &suzgec);
        // An empty path means the dialog was cancelled.
        if (yol.isEmpty())
            return;
        // A name typed without a suffix takes that of the chosen filter: "liste" with the CSV
        // filter becomes "liste.csv". A name that has a suffix is kept as typed.
        if (QFileInfo(yol).suffix().isEmpty())
            yol += suzgec == CsvSuzgeci ? QStringLiteral(".csv") : QStringLiteral(".xlsx");
        QString hata;
        if (!TabloyuYaz(tablo->model(), yol, &hata))
            HataGoster(tablo->window(), hata);
    });
    tablo->addAction(kopyala);
    tablo->addAction(disaAktar);
    tablo->setContextMenuPolicy(Qt::ActionsContextMenu);
}

namespace {

// Keeps column 0 in sight during horizontal scrolling by laying a second view over it that shows
// that column only. Signals and events of the table lead to yerlestir(), which copies sizes and
// position again from the table.
class SabitSutun : public QObject
{
public:
    explicit SabitSutun(QTableView *tablo)
        : QObject(tablo), m_tablo(tablo), m_sutun(new QTableView(tablo)),
          m_yatay(tablo->horizontalHeader()), m_dikey(tablo->verticalHeader())
    {
        // The model must be set first, because Qt accepts a selection model only if it works on
        // the view's own model. Sharing it makes a selection in either view appear in both.
        m_sutun->setModel(tablo->model());
        m_sutun->setSelectionModel(tablo->selectionModel());
        // Keyboard focus stays with the main table, where the copy filter is installed.
        m_sutun->setFocusPolicy(Qt::NoFocus);
        m_sutun->verticalHeader()->hide();
        m_sutun->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_sutun->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_sutun->setFrameShape(QFrame::NoFrame);
        m_sutun->setVerticalScrollMode(tablo->verticalScrollMode());
        m_sutun->setSelectionMode(tablo->selectionMode());
        m_sutun->setContextMenuPolicy(Qt::NoContextMenu);
        m_sutun->setWordWrap(false);
        m_sutun->setStyleSheet(QStringLiteral("QTableView { border-right: 1px solid palette(mid); }"));
        tablo->viewport()->stackUnder(m_sutun);
        // The two scroll bars drive each other. This does not loop, because setValue() emits
        // valueChanged only when the value really changes.
        QObject::connect(m_sutun->verticalScrollBar(), &QScrollBar::valueChanged,
                         tablo->verticalScrollBar(), &QScrollBar::setValue);
        QObject::connect(tablo->verticalScrollBar(), &QScrollBar::valueChanged,
                         m_sutun->verticalScrollBar(), &QScrollBar::setValue);
        QObject::connect(tablo->horizontalHeader(), &QHeaderView::sectionResized, this,
                         [this] { yerlestir(); });
        QObject::connect(tablo->verticalHeader(), &QHeaderView::sectionResized, this,
                         [this](int satir, int, int yukseklik) { m_sutun->setRowHeight(satir, yukseklik); });
        QAbstractItemModel *model = tablo->model();
        for (auto sinyal : {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
            QObject::connect(model, sinyal, this, [this] { yerlestir(); });
        QObject::connect(model, &QAbstractItemModel::modelReset, this, [this] { yerlestir(); });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, this, [this] { yerlestir(); });
        tablo->installEventFilter(this);
        yerlestir();
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::Resize || olay->type() == QEvent::Show ||
            olay->type() == QEvent::LayoutRequest)
            yerlestir();
        return QObject::eventFilter(nesne, olay);
    }

private:
    void yerlestir()
    {
        // A table being destroyed loses its headers and the column before its
        // model, whose clearing still signals.
        if (!m_sutun || !m_yatay || !m_dikey)
            return;
        const int sutunSayisi = m_tablo->model()->columnCount();
        m_sutun->setVisible(sutunSayisi > 1);
        // Repeated on each call because columns inserted later, or after a model reset, start out
        // visible.
        for (int c = 0; c < sutunSayisi; ++c)
            m_sutun->setColumnHidden(c, c != 0);
        if (sutunSayisi == 0)
            return;
        m_sutun->setColumnWidth(0, m_tablo->columnWidth(0));
        m_sutun->horizontalHeader()->setFixedHeight(m_tablo->horizontalHeader()->height());
        m_sutun->verticalHeader()->setDefaultSectionSize(m_tablo->verticalHeader()->defaultSectionSize());
        // The sectionResized connection reports only later changes, so heights that already exist
        // are copied here.
        for (int r = 0; r < m_tablo->model()->rowCount(); ++r)
            m_sutun->setRowHeight(r, m_tablo->rowHeight(r));
        // The overlay starts right of the row header and inside the frame: a 30 pixel header and a
        // 1 pixel frame give x = 31, y = 1. Its height includes the column header, so its own
        // header covers the table's.
        const int cerceve = m_tablo->frameWidth();
        m_sutun->setGeometry(m_tablo->verticalHeader()->width() + cerceve, cerceve,
                             m_tablo->columnWidth(0),
                             m_tablo->viewport()->height() + m_tablo->horizontalHeader()->height());
        m_sutun->verticalScrollBar()->setValue(m_tablo->verticalScrollBar()->value());
    }

    QTableView *m_tablo;
    // These become null when Qt deletes the objects, which is what the check in yerlestir() relies
    // on.
    QPointer<QTableView> m_sutun;
    QPointer<QHeaderView> m_yatay;
    QPointer<QHeaderView> m_dikey;
};

} // namespace

void IlkSutunuSabitle(QTableView *tablo)
{
    // The constructor makes the table its parent, so nothing needs to keep or delete the pointer.
    // It connects to the model the table has at this moment.
    new SabitSutun(tablo);
}

} // namespace dengevar
