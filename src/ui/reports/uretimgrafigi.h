#pragma once

#include "core/reports/uretimraporu.h"

#include <QChartView>
#include <QHash>

class QBarSet;

// The production report's chart: metres per day as bars stacked by the
// report's key (machine, shift, customer or lot; one bar a day by day). A bar
// under the pointer shows its figures.
class UretimGrafigi : public QChartView {
    Q_OBJECT
public:
    explicit UretimGrafigi(QWidget* ust = nullptr);

    void setRapor(const UretimRaporu& rapor);
    // The figures of one bar segment, as the hover shows them.
    QString ipucu(const QBarSet* set, int gun) const;
    // The last text shown on hovering a bar (empty after leaving it).
    QString sonIpucu() const { return sonIpucu_; }

private:
    void uzerinde(QBarSet* set, bool girdi, int gun);

    QList<QDate> gunler_;
    // Bar set -> its key; (day, key) -> the report's row.
    QHash<const QBarSet*, QString> anahtarlar_;
    QHash<QPair<QDate, QString>, UretimSatiri> satirlar_;
    QString sonIpucu_;
};
