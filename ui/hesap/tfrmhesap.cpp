#include "tfrmhesap.h"
#include "ui_tfrmhesap.h"

#include "ana_pencere_verisi.h"
#include "hata.h"
#include "kayitlar.h"
#include "rapor.h"
#include "svgsimge.h"
#include "uygulama.h"
#include "yazdir.h"

#include <QPrinter>
#include <QScrollBar>
#include <QShowEvent>
#include <QSizeGrip>
#include <QStyledItemDelegate>

using namespace dengevar;

namespace {

constexpr int satirYuksekligi = 20;

// The report's lines as plain text: 20 pixels high, as wide as their text,
// never elided, and without the marks of a current or selected line, which
// would only say that the first line has the keyboard focus.
class RaporSatiri : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), satirYuksekligi};
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        option->textElideMode = Qt::ElideNone;
    }
};

void listeyiHazirla(QListWidget *liste)
{
    liste->setItemDelegate(new RaporSatiri(liste));
    liste->setTextElideMode(Qt::ElideNone);
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    liste->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

} // namespace

TFrmHesap::TFrmHesap(AnaPencereVerisi *anaPencere, QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<Ui::TFrmHesap>()), ui(*m_form), m_ana(anaPencere)
{
    ui.setupUi(this);
    ui.SpeedButton1->setIcon(SvgSimgesi(QStringLiteral(":/hesap/yazici.svg")));
    ui.SpeedButton2->setIcon(SvgSimgesi(QStringLiteral(":/ortak/kapat.svg")));
    move(265, 123);
    listeyiHazirla(ui.ListBox1);
    // The grip sits in the corner between the scroll bars, never on an arrow.
    ui.ListBox1->setCornerWidget(new QSizeGrip(ui.ListBox1));
    // Ctrl+P wherever the focus is in the window.
    addAction(ui.YazdirKisayolu);

    connect(ui.SpeedButton1, &QToolButton::clicked, this, &TFrmHesap::SpeedButton1Click);
    connect(ui.SpeedButton2, &QToolButton::clicked, this, &TFrmHesap::SpeedButton2Click);
    connect(ui.YazdirKisayolu, &QAction::triggered, ui.SpeedButton1, &QToolButton::click);
}

TFrmHesap::~TFrmHesap() = default;

QPrinter *TFrmHesap::yazici() const
{
    return &ProgramYazicisi();
}

void TFrmHesap::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once per opening; restoring a minimized window is spontaneous.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, &TFrmHesap::FormActivate, Qt::QueuedConnection);
}

void TFrmHesap::satirEkle(const QString &satir)
{
    new QListWidgetItem(satir, ui.ListBox1);
}

void TFrmHesap::FormActivate()
{
    if (!isVisible())
        return;
    ui.ListBox1->clear();

    std::vector<std::string> satirlar;
    QString hata;
    try {
        RaporSatirlariniUret(m_ana->tesisBilgileri(), m_ana->hesapSonucu(), satirlar);
    } catch (const Error &e) {
        hata = QString::fromUtf8(e.what());
    }
    for (const std::string &satir : satirlar)
        satirEkle(qs(satir));
    if (!hata.isEmpty())
        HataGoster(this, hata);
}

void TFrmHesap::SpeedButton1Click()
{
    QPrinter &yazici = ProgramYazicisi();
    yazici.setPageOrientation(QPageLayout::Portrait);
    // The page holds every line whole: a copy of the list as tall and as wide
    // as its lines, drawn as the list draws them, at the screen's physical
    // size (reduced only where that would not fit the page).
    QListWidget sayfa(this);
    sayfa.hide();
    sayfa.setFont(ui.ListBox1->font());
    sayfa.setFrameShape(QFrame::NoFrame);
    listeyiHazirla(&sayfa);
    sayfa.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sayfa.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < ui.ListBox1->count(); ++i)
        new QListWidgetItem(ui.ListBox1->item(i)->text(), &sayfa);
    sayfa.resize(std::max(sayfa.sizeHintForColumn(0), 1),
                 std::max(sayfa.count() * satirYuksekligi, 1));
    // The page shows the lines alone.
    GizleyerekYazdir(&sayfa, ui.ToolBar1, yazici, BaskiOlcegi::Orantili);
}

void TFrmHesap::SpeedButton2Click()
{
    close();
}
