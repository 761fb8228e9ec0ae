#include "veriizgarasi.h"

#include "core/grid/izgarafiltresi.h"
#include "core/grid/izgaragruplari.h"
#include "izgarabasligi.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>

namespace {

QString BaslikMetni(const QAbstractItemModel* model, int sutun) {
    return model ? model->headerData(sutun, Qt::Horizontal).toString() : QString();
}

} // namespace

VeriIzgarasi::VeriIzgarasi(QWidget* ust) : QWidget(ust) {
    kur();
}

VeriIzgarasi::~VeriIzgarasi() = default;

void VeriIzgarasi::kur() {
    filtre_ = new kt::IzgaraFiltresi(this);
    gruplar_ = new kt::IzgaraGruplari(this);
    gruplar_->setKaynak(filtre_);

    grupPaneli_ = new QFrame(this);
    grupPaneli_->setObjectName(QStringLiteral("grupPaneli"));
    grupPaneli_->setFrameShape(QFrame::StyledPanel);
    grupPaneli_->setAcceptDrops(true);
    grupPaneli_->installEventFilter(this);
    grupDuzeni_ = new QHBoxLayout(grupPaneli_);
    grupDuzeni_->setContentsMargins(4, 2, 4, 2);
    grupIpucu_ = new QLabel(QStringLiteral("Gruplamak için bir sütun başlığını buraya sürükleyin"),
                            grupPaneli_);
    grupIpucu_->setEnabled(false);
    grupDuzeni_->addWidget(grupIpucu_);
    grupDuzeni_->addStretch();

    filtreSatiri_ = new QWidget(this);
    filtreSatiri_->setObjectName(QStringLiteral("filtreSatiri"));
    altSatir_ = new QWidget(this);
    altSatir_->setObjectName(QStringLiteral("altToplamSatiri"));

    gorunum_ = new QTreeView(this);
    gorunum_->setObjectName(QStringLiteral("izgara"));
    baslik_ = new IzgaraBasligi(gorunum_);
    gorunum_->setHeader(baslik_);
    gorunum_->setUniformRowHeights(true);
    gorunum_->setRootIsDecorated(false);
    gorunum_->setAlternatingRowColors(true);
    gorunum_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gorunum_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gorunum_->setSelectionMode(QAbstractItemView::SingleSelection);
    gorunum_->setModel(gruplar_);
    gorunum_->viewport()->installEventFilter(this);

    bosEtiket_ = new QLabel(QStringLiteral("<Gösterilecek kayıt yok>"), gorunum_->viewport());
    bosEtiket_->setObjectName(QStringLiteral("bosMetni"));
    bosEtiket_->setAlignment(Qt::AlignCenter);
    bosEtiket_->setEnabled(false);

    filtreZamanlayici_ = new QTimer(this);
    filtreZamanlayici_->setSingleShot(true);
    filtreZamanlayici_->setInterval(150);
    connect(filtreZamanlayici_, &QTimer::timeout, this, [this] {
        for (int s = 0; s < filtreKutulari_.size(); ++s) {
            const QString metin = filtreKutulari_[s]->text();
            if (filtre_->metinFiltresi(s) != metin.trimmed().toLower())
                filtre_->setMetinFiltresi(s, metin);
        }
    });

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(grupPaneli_);
    duzen->addWidget(filtreSatiri_);
    duzen->addWidget(gorunum_, 1);
    duzen->addWidget(altSatir_);

    connect(baslik_, &QHeaderView::sectionClicked, this, [this](int sutun) {
        const bool ayni = baslik_->sortIndicatorSection() == sutun;
        const Qt::SortOrder yon = ayni && baslik_->sortIndicatorOrder() == Qt::AscendingOrder
                                      ? Qt::DescendingOrder
                                      : Qt::AscendingOrder;
        sirala(sutun, yon);
    });
    connect(baslik_, &IzgaraBasligi::filtreDugmesiTiklandi, this, &VeriIzgarasi::filtreDugmesiAc);
    connect(baslik_, &IzgaraBasligi::grupBirakildi, this, &VeriIzgarasi::grubuKaldir);
    connect(baslik_, &QHeaderView::sectionResized, this, &VeriIzgarasi::satirlariYerlestir);
    connect(baslik_, &QHeaderView::geometriesChanged, this, &VeriIzgarasi::satirlariYerlestir);
    connect(gorunum_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &VeriIzgarasi::satirlariYerlestir);
    connect(gruplar_, &QAbstractItemModel::modelReset, this, [this] {
        if (!gruplar_->grupSutunlari().isEmpty())
            gorunum_->expandAll();
        bosMetniniGuncelle();
        emit gecerliSatirDegisti(gecerliSatir());
    });
    connect(gruplar_, &kt::IzgaraGruplari::ozetlerDegisti, this, &VeriIzgarasi::altToplamlariYaz);
    connect(gorunum_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& simdiki) { emit gecerliSatirDegisti(modelSatiri(simdiki)); });
    connect(gorunum_, &QTreeView::doubleClicked, this, [this](const QModelIndex& hucre) {
        if (const int satir = modelSatiri(hucre); satir >= 0)
            emit satirCiftTiklandi(satir);
    });
}

void VeriIzgarasi::setModel(QAbstractItemModel* model) {
    model_ = model;
    filtre_->setSourceModel(model);
    qDeleteAll(filtreKutulari_);
    qDeleteAll(altEtiketler_);
    filtreKutulari_.clear();
    altEtiketler_.clear();
    const int sutunlar = model ? model->columnCount() : 0;
    for (int s = 0; s < sutunlar; ++s) {
        auto* kutu = new QLineEdit(filtreSatiri_);
        kutu->setObjectName(QStringLiteral("filtre%1").arg(s));
        kutu->setAccessibleName(BaslikMetni(model, s));
        kutu->setClearButtonEnabled(true);
        connect(kutu, &QLineEdit::textEdited, filtreZamanlayici_, qOverload<>(&QTimer::start));
        filtreKutulari_ << kutu;
        auto* etiket = new QLabel(altSatir_);
        etiket->setObjectName(QStringLiteral("alt%1").arg(s));
        etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        altEtiketler_ << etiket;
    }
    const int yukseklik = filtreKutulari_.isEmpty() ? 0 : filtreKutulari_[0]->sizeHint().height();
    filtreSatiri_->setFixedHeight(yukseklik);
    altSatir_->setFixedHeight(yukseklik);
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &VeriIzgarasi::sutunlariSigdir,
                Qt::UniqueConnection);
    }
    for (int s : std::as_const(gizli_))
        gorunum_->setColumnHidden(s, true);
    sutunlariSigdir();
    altToplamlariYaz();
    bosMetniniGuncelle();
}

void VeriIzgarasi::setOzetler(const QList<kt::OzetTanimi>& tanimlar) {
    gruplar_->setOzetler(tanimlar);
}

void VeriIzgarasi::setSutunGizli(int sutun, bool gizli) {
    gizli_.removeAll(sutun);
    if (gizli)
        gizli_ << sutun;
    gorunum_->setColumnHidden(sutun, gizli);
    sutunlariSigdir();
}

bool VeriIzgarasi::sutunGizliMi(int sutun) const {
    return gorunum_->isColumnHidden(sutun);
}

QList<int> VeriIzgarasi::gorunenSutunlar() const {
    QList<int> sutunlar;
    for (int gorsel = 0; gorsel < baslik_->count(); ++gorsel) {
        const int sutun = baslik_->logicalIndex(gorsel);
        if (!baslik_->isSectionHidden(sutun))
            sutunlar << sutun;
    }
    return sutunlar;
}

void VeriIzgarasi::setBosMetni(const QString& metin) {
    bosEtiket_->setText(metin);
}

void VeriIzgarasi::grupla(int sutun) {
    QList<int> sutunlar = gruplar_->grupSutunlari();
    if (sutun < 0 || !model_ || sutun >= model_->columnCount() || sutunlar.contains(sutun))
        return;
    sutunlar << sutun;
    gruplar_->setGrupSutunlari(sutunlar);
    gruplarDegisti();
}

void VeriIzgarasi::grubuKaldir(int sutun) {
    QList<int> sutunlar = gruplar_->grupSutunlari();
    if (!sutunlar.removeAll(sutun))
        return;
    gruplar_->setGrupSutunlari(sutunlar);
    gruplarDegisti();
}

void VeriIzgarasi::gruplarDegisti() {
    qDeleteAll(cipler_);
    cipler_.clear();
    const QList<int> sutunlar = gruplar_->grupSutunlari();
    for (int sutun : sutunlar) {
        auto* cip = new QLabel(BaslikMetni(model_, sutun), grupPaneli_);
        cip->setObjectName(QStringLiteral("grup%1").arg(sutun));
        cip->setProperty("sutun", sutun);
        cip->setFrameShape(QFrame::Box);
        cip->setMargin(2);
        cip->installEventFilter(this);
        grupDuzeni_->insertWidget(grupDuzeni_->count() - 1, cip);
        cipler_ << cip;
    }
    grupIpucu_->setVisible(sutunlar.isEmpty());
    gorunum_->setRootIsDecorated(!sutunlar.isEmpty());
}

void VeriIzgarasi::setFiltreMetni(int sutun, const QString& metin) {
    if (QLineEdit* kutu = filtreKutulari_.value(sutun))
        kutu->setText(metin);
    filtre_->setMetinFiltresi(sutun, metin);
    QSet<int> filtreli;
    for (int s = 0; s < filtreKutulari_.size(); ++s)
        if (filtre_->filtreVarMi(s))
            filtreli << s;
    baslik_->setFiltreliSutunlar(filtreli);
}

void VeriIzgarasi::sirala(int sutun, Qt::SortOrder yon) {
    baslik_->setSortIndicator(sutun, yon);
    filtre_->sort(sutun, yon);
}

int VeriIzgarasi::modelSatiri(const QModelIndex& hucre) const {
    const int satir = gruplar_->kaynakSatiri(hucre);
    if (satir < 0)
        return -1;
    return filtre_->mapToSource(filtre_->index(satir, 0)).row();
}

int VeriIzgarasi::gecerliSatir() const {
    return modelSatiri(gorunum_->currentIndex());
}

void VeriIzgarasi::setGecerliSatir(int satir) {
    const QModelIndex filtrede =
        filtre_->mapFromSource(model_ ? model_->index(satir, 0) : QModelIndex());
    if (!filtrede.isValid())
        return;
    std::function<QModelIndex(const QModelIndex&)> ara = [&](const QModelIndex& ust) {
        for (int r = 0; r < gruplar_->rowCount(ust); ++r) {
            const QModelIndex hucre = gruplar_->index(r, 0, ust);
            if (gruplar_->grupSatiriMi(hucre)) {
                if (QModelIndex bulunan = ara(hucre); bulunan.isValid())
                    return bulunan;
            } else if (gruplar_->kaynakSatiri(hucre) == filtrede.row()) {
                return hucre;
            }
        }
        return QModelIndex();
    };
    const QModelIndex hucre = gruplar_->grupSutunlari().isEmpty()
                                  ? gruplar_->index(filtrede.row(), 0)
                                  : ara(QModelIndex());
    gorunum_->setCurrentIndex(hucre);
}

QString VeriIzgarasi::altToplam(int sutun) const {
    return gruplar_->altToplamlar().value(sutun);
}

void VeriIzgarasi::filtreDugmesiAc(int sutun, const QPoint& konum) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("filtreMenusu"));
    QAction* tumu = menu.addAction(QStringLiteral("(Tümü)"));
    QAction* ozel = menu.addAction(QStringLiteral("(Özel...)"));
    menu.addSeparator();
    const auto secili = filtre_->degerFiltresi(sutun);
    const QStringList degerler = filtre_->farkliDegerler(sutun);
    for (const QString& deger : degerler) {
        QAction* a = menu.addAction(deger.isEmpty() ? QStringLiteral("(Boş)") : deger);
        a->setData(deger);
        a->setCheckable(true);
        a->setChecked(secili && secili->contains(deger));
    }
    QAction* secilen = menu.exec(konum);
    if (!secilen)
        return;
    if (secilen == tumu) {
        filtre_->setDegerFiltresi(sutun, std::nullopt);
        setFiltreMetni(sutun, QString());
    } else if (secilen == ozel) {
        bool tamam = false;
        const QString metin =
            QInputDialog::getText(this, QStringLiteral("Filtre"),
                                  BaslikMetni(model_, sutun) + QStringLiteral(" içerir :"),
                                  QLineEdit::Normal, filtreKutulari_.value(sutun)->text(), &tamam);
        if (tamam)
            setFiltreMetni(sutun, metin);
    } else {
        filtre_->setDegerFiltresi(sutun, QSet<QString>{secilen->data().toString()});
        setFiltreMetni(sutun, filtreKutulari_.value(sutun)->text());
    }
}

void VeriIzgarasi::satirlariYerlestir() {
    const int kayma = gorunum_->viewport()->mapTo(this, QPoint(0, 0)).x();
    for (int s = 0; s < filtreKutulari_.size(); ++s) {
        const bool gorunur = !baslik_->isSectionHidden(s);
        const QRect alan(kayma + baslik_->sectionViewportPosition(s), 0, baslik_->sectionSize(s),
                         filtreSatiri_->height());
        filtreKutulari_[s]->setGeometry(alan);
        filtreKutulari_[s]->setVisible(gorunur);
        altEtiketler_[s]->setGeometry(alan.adjusted(0, 0, -4, 0));
        altEtiketler_[s]->setVisible(gorunur);
    }
}

void VeriIzgarasi::sutunlariSigdir() {
    const QList<int> sutunlar = gorunenSutunlar();
    if (sutunlar.isEmpty())
        return;
    QList<int> istenen;
    int toplam = 0;
    for (int s : sutunlar) {
        // The footer's text must fit as well as the caption and the cells.
        const int alt = s < altEtiketler_.size() ? altEtiketler_[s]->sizeHint().width() + 8 : 0;
        const int genislik =
            std::max({baslik_->sectionSizeHint(s) + 16,
                      static_cast<QAbstractItemView*>(gorunum_)->sizeHintForColumn(s), alt});
        istenen << genislik;
        toplam += genislik;
    }
    const int alan = gorunum_->viewport()->width();
    for (int i = 0; i < sutunlar.size(); ++i) {
        const int genislik = alan > toplam ? istenen[i] * alan / toplam : istenen[i];
        baslik_->resizeSection(sutunlar[i], genislik);
    }
    satirlariYerlestir();
}

void VeriIzgarasi::altToplamlariYaz() {
    for (int s = 0; s < altEtiketler_.size(); ++s)
        altEtiketler_[s]->setText(altToplam(s));
}

void VeriIzgarasi::bosMetniniGuncelle() {
    bosEtiket_->setGeometry(gorunum_->viewport()->rect());
    bosEtiket_->setVisible(gruplar_->rowCount() == 0);
}

void VeriIzgarasi::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    sutunlariSigdir();
    bosMetniniGuncelle();
}

bool VeriIzgarasi::eventFilter(QObject* nesne, QEvent* olay) {
    // Child events arrive while kur() builds the panels, before the view exists.
    if (gorunum_ && nesne == gorunum_->viewport() && olay->type() == QEvent::Resize)
        bosMetniniGuncelle();
    if (nesne == grupPaneli_)
        return grupPaneliOlayi(olay) || QWidget::eventFilter(nesne, olay);
    if (auto* cip = qobject_cast<QLabel*>(nesne); cip && cipler_.contains(cip))
        return cipOlayi(cip, olay) || QWidget::eventFilter(nesne, olay);
    return QWidget::eventFilter(nesne, olay);
}

// Column headers dropped on the group panel group the grid by that column.
bool VeriIzgarasi::grupPaneliOlayi(QEvent* olay) {
    if (olay->type() != QEvent::DragEnter && olay->type() != QEvent::DragMove &&
        olay->type() != QEvent::Drop)
        return false;
    auto* surukle = static_cast<QDropEvent*>(olay);
    if (surukle->source() != baslik_ ||
        !surukle->mimeData()->hasFormat(IzgaraBasligi::SutunMimeTuru))
        return false;
    surukle->acceptProposedAction();
    if (olay->type() == QEvent::Drop)
        grupla(surukle->mimeData()->data(IzgaraBasligi::SutunMimeTuru).toInt());
    return true;
}

// A group chip dragged back onto the header ends that grouping.
bool VeriIzgarasi::cipOlayi(QLabel* cip, QEvent* olay) {
    if (olay->type() != QEvent::MouseMove)
        return false;
    auto* fare = static_cast<QMouseEvent*>(olay);
    if (!(fare->buttons() & Qt::LeftButton))
        return false;
    auto* veri = new QMimeData;
    veri->setData(IzgaraBasligi::SutunMimeTuru, QByteArray::number(cip->property("sutun").toInt()));
    auto* drag = new QDrag(grupPaneli_);
    drag->setMimeData(veri);
    drag->exec(Qt::MoveAction);
    return true;
}
