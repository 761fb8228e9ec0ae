#pragma once

#include "core/grid/izgaraozeti.h"

#include <QList>
#include <QMap>
#include <QWidget>

class IzgaraBasligi;
class QAbstractItemModel;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTimer;
class QTreeView;

namespace kt {
class IzgaraFiltresi;
class IzgaraGruplari;
} // namespace kt

// The one read-only grid of every list screen: a group panel, a filter row
// above the data, a filter button on each column header, sorting by header
// click, and footer summaries that follow the filter. The screen gives it a
// core table model and installs its own prompts.
class VeriIzgarasi : public QWidget {
    Q_OBJECT
public:
    explicit VeriIzgarasi(QWidget* ust = nullptr);
    ~VeriIzgarasi() override;

    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const { return model_; }
    void setOzetler(const QList<kt::OzetTanimi>& tanimlar);
    void setSutunGizli(int sutun, bool gizli);
    bool sutunGizliMi(int sutun) const;
    // The visible columns, left to right.
    QList<int> gorunenSutunlar() const;
    void setBosMetni(const QString& metin);

    void grupla(int sutun);
    void grubuKaldir(int sutun);
    void setFiltreMetni(int sutun, const QString& metin);
    void sirala(int sutun, Qt::SortOrder yon);

    kt::IzgaraFiltresi* filtre() const { return filtre_; }
    kt::IzgaraGruplari* gruplar() const { return gruplar_; }
    QTreeView* gorunum() const { return gorunum_; }
    // The model row of the current grid row; -1 on a group row or none.
    int gecerliSatir() const;
    void setGecerliSatir(int satir);
    QString altToplam(int sutun) const;

signals:
    void gecerliSatirDegisti(int satir);
    void satirCiftTiklandi(int satir);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    void kur();
    void filtreDugmesiAc(int sutun, const QPoint& konum);
    void satirlariYerlestir();
    void sutunlariSigdir();
    void altToplamlariYaz();
    void gruplarDegisti();
    void bosMetniniGuncelle();
    int modelSatiri(const QModelIndex& hucre) const;
    bool grupPaneliOlayi(QEvent* olay);
    bool cipOlayi(QLabel* cip, QEvent* olay);

    QAbstractItemModel* model_ = nullptr;
    kt::IzgaraFiltresi* filtre_ = nullptr;
    kt::IzgaraGruplari* gruplar_ = nullptr;
    QTreeView* gorunum_ = nullptr;
    IzgaraBasligi* baslik_ = nullptr;
    QFrame* grupPaneli_ = nullptr;
    QHBoxLayout* grupDuzeni_ = nullptr;
    QLabel* grupIpucu_ = nullptr;
    QWidget* filtreSatiri_ = nullptr;
    QWidget* altSatir_ = nullptr;
    QLabel* bosEtiket_ = nullptr;
    QTimer* filtreZamanlayici_ = nullptr;
    QList<QLineEdit*> filtreKutulari_;
    QList<QLabel*> altEtiketler_;
    QList<QLabel*> cipler_;
    QList<int> gizli_;
    int bekleyenFiltreSutunu_ = -1;
};
