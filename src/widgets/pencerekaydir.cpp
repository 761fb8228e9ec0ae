#include "widgets/pencerekaydir.h"

#include "util/bekle.h"

#include <QPointer>
#include <QWidget>

namespace kt {

namespace {

constexpr int Adim = 4;

int AdimAt(int nereden, int nereye) {
    const int fark = nereye - nereden;
    return nereden + (fark > 0 ? qMin(Adim, fark) : qMax(-Adim, fark));
}

} // namespace

bool PencereyiKaydir(QWidget* pencere, const QPoint& hedef, const std::function<bool()>& devamEt) {
    QPointer<QWidget> izlenen(pencere);
    while (izlenen && izlenen->pos() != hedef) {
        if (devamEt && !devamEt()) {
            return false;
        }
        const QPoint yer = izlenen->pos();
        izlenen->move(AdimAt(yer.x(), hedef.x()), AdimAt(yer.y(), hedef.y()));
        Bekle(1);
    }
    return !izlenen.isNull() && (!devamEt || devamEt());
}

} // namespace kt
