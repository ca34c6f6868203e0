#include "yapistirma.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace dengevar {

namespace {

// Ends the field's current undo step, as its own paste does before and after
// the text: the line edit closes a step whenever its cursor moves, so the
// cursor steps aside and back, the selection kept.
void adimiKapat(QLineEdit *alan)
{
    const int uzunluk = int(alan->text().size());
    if (uzunluk == 0)
        return;
    const int imlec = alan->cursorPosition();
    const int secimBasi = alan->selectionStart();
    const int secimUzunlugu = int(alan->selectedText().size());
    alan->setCursorPosition(imlec == 0 ? 1 : imlec - 1);
    if (secimUzunlugu == 0)
        alan->setCursorPosition(imlec);
    else if (imlec == secimBasi)
        alan->setSelection(secimBasi + secimUzunlugu, -secimUzunlugu);
    else
        alan->setSelection(secimBasi, secimUzunlugu);
}

bool yinele(const QKeyEvent *tus)
{
    const QKeyCombination tuslar = tus->keyCombination();
    return tuslar == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           tuslar == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

class SuzgecliYapistirici : public QObject
{
public:
    SuzgecliYapistirici(QLineEdit *alan, YapistirmaSuzgeci suzgec)
        : QObject(alan), m_alan(alan), m_suzgec(std::move(suzgec))
    {
        alan->installEventFilter(this);
        // An editable combo box keeps the focus and hands its keys to its
        // field directly, past the field's event filters.
        if (auto *kutu = qobject_cast<QComboBox *>(alan->parentWidget());
            kutu && kutu->lineEdit() == alan) {
            m_kutu = kutu;
            kutu->installEventFilter(this);
        }
    }

    void yapistir(QClipboard::Mode kaynak = QClipboard::Clipboard)
    {
        if (m_alan->isReadOnly())
            return;
        const QString metin = m_suzgec(QGuiApplication::clipboard()->text(kaynak));
        // As the field's own paste: nothing to do without text or selection.
        if (metin.isEmpty() && !m_alan->hasSelectedText())
            return;
        adimiKapat(m_alan);
        m_alan->insert(metin);
        adimiKapat(m_alan);
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (nesne != m_alan && nesne != m_kutu)
            return false;
        if (olay->type() == QEvent::KeyPress) {
            const auto *tus = static_cast<QKeyEvent *>(olay);
            if (tus->matches(QKeySequence::Paste)) {
                yapistir();
                return true;
            }
            // Both redo keys, whatever the platform's key scheme says.
            if (yinele(tus)) {
                m_alan->redo();
                return true;
            }
        }
        // X11's middle click pastes the primary selection when the button is
        // released, over no selection of the field's: as the field would.
        if (nesne == m_alan && olay->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(olay)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            if (!m_alan->isReadOnly())
                m_alan->deselect();
            yapistir(QClipboard::Selection);
            return true;
        }
        if (nesne == m_alan && olay->type() == QEvent::ContextMenu) {
            menuyuAc(static_cast<QContextMenuEvent *>(olay)->globalPos());
            return true;
        }
        return false;
    }

private:
    // The field's standard menu, its paste entry routed through the filter.
    void menuyuAc(const QPoint &konum)
    {
        QMenu *menu = m_alan->createStandardContextMenu();
        const QString yapistirMetni = QLineEdit::tr("&Paste");
        for (QAction *eylem : menu->actions()) {
            if (!eylem->text().startsWith(yapistirMetni))
                continue;
            QObject::disconnect(eylem, &QAction::triggered, nullptr, nullptr);
            connect(eylem, &QAction::triggered, this, [this] { yapistir(); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(konum);
    }

    QLineEdit *m_alan;
    QComboBox *m_kutu = nullptr;
    YapistirmaSuzgeci m_suzgec;
};

} // namespace

void SuzgecliYapistir(QLineEdit *alan, YapistirmaSuzgeci suzgec)
{
    new SuzgecliYapistirici(alan, std::move(suzgec));
}

} // namespace dengevar
