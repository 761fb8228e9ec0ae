#pragma once

#include <QString>

// How many coupons a roll is worth, by its length against the four bounds of
// [Kopun]. The tests run in a fixed order, so bounds that do not ascend still
// give a definite answer.
int KuponHesapla(double metraj, int k1, int k2, int k3, int k4);

// The three bound labels of the shipment screen. They are text only: a roll of
// exactly K1 metres counts one coupon although the first label reads "K1 < X".
namespace KuponEtiketi {

QString kupon1(int k1, int k2);
QString kupon2(int k2, int k3);
QString kupon3(int k3, int k4);

} // namespace KuponEtiketi
