#include "host/error_text.h"

#include <cerrno>
#include <cstring>

namespace host {

std::string reasonText(std::error_code failure) {
  switch (failure.value()) {
    case ENOENT: return "nicht gefunden";
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case EISDIR: return "ist ein Verzeichnis";
    case EINVAL: return "keine gewöhnliche Datei";
    case ELOOP: return "ist ein symbolischer Link";
    case ENOSPC:
    case EDQUOT: return "kein Platz mehr auf dem Datenträger";
    case EFBIG: return "Dateigröße über der erlaubten Grenze";
    case EROFS: return "Datenträger ist schreibgeschützt";
    case ENOTDIR: return "Verzeichnis nicht gefunden";
    case EEXIST: return "ist schon vorhanden";
    case ENOTEMPTY: return "ist nicht leer";
    case EIO: return "Ein-/Ausgabefehler";
    case EWOULDBLOCK: return "gerade in Benutzung";
    case ENAMETOOLONG: return "Name zu lang";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case ENOMEM: return "zu wenig Speicher";
    case EBUSY: return "Gerät oder Datei belegt";
    case ETXTBSY: return "Programmdatei wird gerade ausgeführt";
    case EXDEV: return "liegt auf einem anderen Dateisystem";
    case ENXIO:
    case ENODEV: return "Gerät nicht bereit";
    case EINTR: return "unterbrochen";
    case EMLINK: return "zu viele Verweise";
    case EOVERFLOW: return "Datei zu groß";
    case EPIPE: return "Empfänger der Ausgabe beendet";
    case ESTALE: return "Netzlaufwerk nicht mehr erreichbar";
    case ENOLCK: return "keine Sperre verfügbar";
    case ENOTSUP: return "vom Dateisystem nicht unterstützt";
    case ETIMEDOUT: return "Zeitüberschreitung";
    case EBADF: return "Datei nicht offen";
    default: {
      // Still no English: the error's number and its symbolic name.
      const char* name = ::strerrorname_np(failure.value());
      return "Systemfehler " + std::to_string(failure.value()) + (name ? std::string(" (") + name + ")" : "");
    }
  }
}

}  // namespace host
