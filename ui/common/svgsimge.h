#pragma once

#include <QIcon>
#include <QString>

namespace dengevar {

// An icon drawn from one of our SVG files only when it is first shown, at
// the size and device resolution asked for. Unlike QIcon(file), it loads no
// icon or image plug-in, which keeps start-up short.
QIcon SvgSimgesi(const QString &dosya);

} // namespace dengevar
