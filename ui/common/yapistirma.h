#pragma once

#include <QString>

#include <functional>

class QLineEdit;

namespace dengevar {

// Gives the part of a pasted text that may enter a field.
using YapistirmaSuzgeci = std::function<QString(const QString &)>;

// Pastes into `alan` through `suzgec`, as one step of the field's own undo
// history: Ctrl+Z takes the paste back, Ctrl+Y / Ctrl+Shift+Z bring it again.
// Every way of pasting goes through it: the paste shortcut, the context
// menu's entry and, where the system has a primary selection (X11), the
// middle click. A validator that dropped the refused characters itself would
// replace the whole text, and Qt clears a field's undo history then; a
// validator with the same filter still guards drops.
void SuzgecliYapistir(QLineEdit *alan, YapistirmaSuzgeci suzgec);

} // namespace dengevar
