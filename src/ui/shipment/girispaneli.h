#pragma once

#include "core/shipment/sevktopu.h"

#include <QTableWidget>

// One entry list of the shipment screen: a row per roll, with the include box
// in column "x". The list's state lives in SevkListesi; this only shows it.
class GirisPaneli : public QTableWidget {
    Q_OBJECT
public:
    enum Sutun { Nm, X, Mt, Kg, Kupon, Barkod, Desen, Varyant };
    static inline const QColor DislaRengi = QColor(255, 204, 153);
    static inline const QColor HataRengi = QColor(255, 120, 120);

    explicit GirisPaneli(int no, QWidget* parent = nullptr);

    // Writes the roll into data row satir (1..), growing the list to it.
    void satirYaz(int satir, const SevkTopu& top, bool isaretli = false);

signals:
    // The operator clicked the include box of roll nm.
    void dahilTiklandi(int nm, bool dahil);

private:
    void hucreDegisti(QTableWidgetItem* hucre);

    bool yaziyor_ = false;
};
