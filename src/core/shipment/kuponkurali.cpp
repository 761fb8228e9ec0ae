#include "kuponkurali.h"

int KuponHesapla(double metraj, int k1, int k2, int k3, int k4) {
    if (k1 > metraj)
        return 0;
    if (k2 >= metraj)
        return 1;
    if (k3 >= metraj)
        return 2;
    if (k4 >= metraj)
        return 3;
    return 4;
}

namespace KuponEtiketi {

namespace {

QString etiket(int no, int alt, int ust) {
    return QStringLiteral("Kupon %1 :    %2 < X <= %3").arg(no).arg(alt).arg(ust);
}

} // namespace

QString kupon1(int k1, int k2) {
    return etiket(1, k1, k2);
}

QString kupon2(int k2, int k3) {
    return etiket(2, k2, k3);
}

QString kupon3(int k3, int k4) {
    return etiket(3, k3, k4);
}

} // namespace KuponEtiketi
