#pragma once

#include <QString>

#include <memory>
#include <string>
#include <string_view>

class QApplication;
class QTemporaryDir;
class QWidget;

namespace dengevar {

// Called before the application exists. When XDG_RUNTIME_DIR is not set
// (a script, a service, su), a private runtime folder for this run: a new
// folder of the user's, mode 0700, under the temporary folder, removed with
// the returned object. Qt would otherwise warn and fall back to a shared
// path. Null when the variable is set or no folder could be made.
std::unique_ptr<QTemporaryDir> CalismaKlasoruHazirla();

// For a run without a display (--pdf): Qt's messages about the platform
// (the stand-in platform's missing features, the runtime folder) stay off
// standard error; every other message, and every critical or fatal one,
// passes to Qt's own handler.
void PlatformMesajlariniSustur();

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
inline QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string ss(const QString &s)
{
    return s.toStdString();
}

} // namespace dengevar
