#pragma once

#include <QString>

#include <string>

class QApplication;
class QWidget;

namespace dengevar {

// Application title, fonts standing in for the Windows ones ("MS Sans Serif",
// "Verdana"), and the default font. The program and every window test call it.
void UygulamayiHazirla(QApplication &app);

// The application title: caption of every message box.
QString UygulamaBasligi();

// Modal message box: no icon, the application title as caption, one OK button.
void MesajGoster(QWidget *parent, const QString &metin);

// The standard error box: error icon, the application title as caption.
void HataGoster(QWidget *parent, const QString &metin);

// Conversions between the calculation's UTF-8 texts and Qt's.
inline QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}
inline std::string ss(const QString &s)
{
    return s.toStdString();
}

} // namespace dengevar
