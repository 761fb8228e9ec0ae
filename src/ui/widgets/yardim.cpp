#include "yardim.h"

#include "core/util/programklasoru.h"
#include "yardimpenceresi.h"

#include <QDir>
#include <QFileInfo>

namespace kt {

namespace {

QDir YardimKlasoru() {
    return QDir(ProgramKlasoru() + QStringLiteral("/Help"));
}

} // namespace

bool YardimVar() {
    const QDir klasor = YardimKlasoru();
    return klasor.exists(QStringLiteral("index.html")) ||
           !klasor.entryList({QStringLiteral("*.html")}, QDir::Files).isEmpty();
}

void YardimAc(int baglamNo, QWidget* ustPencere) {
    const QDir klasor = YardimKlasoru();
    QString sayfa = klasor.filePath(QString::number(baglamNo) + QStringLiteral(".html"));
    if (!QFileInfo(sayfa).isFile()) {
        sayfa = klasor.filePath(QStringLiteral("index.html"));
    }
    if (!QFileInfo(sayfa).isFile()) {
        return;
    }
    YardimPenceresi::al(ustPencere)->sayfaGoster(sayfa);
}

} // namespace kt
