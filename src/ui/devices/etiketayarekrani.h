#pragma once

#include "core/devices/etiketciktiayari.h"
#include "core/devices/etiketsablonu.h"

#include <QDateTime>
#include <QDialog>
#include <array>
#include <optional>

class EtiketResmi;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
struct Ayarlar;

// "Etiket Cıtısı Ayarı": which data go on the roll label and in which slot,
// the names of the station's six label fields and four label switches. Shows
// the values it is given and hands the edited ones back after "  &Kayıt";
// the caller saves them (EtiketCiktiAyari::kaydet). Given the settings, it
// shows the selected template filled with sample values as edited so far.
class EtiketAyarEkrani : public QDialog {
    Q_OBJECT
public:
    explicit EtiketAyarEkrani(const EtiketCiktiAyari& mevcut, QWidget* parent = nullptr,
                              const Ayarlar* ayarlar = nullptr);

    // Opens modally; the edited values, nothing after "&Kapat".
    static std::optional<EtiketCiktiAyari> sor(const EtiketCiktiAyari& mevcut,
                                               QWidget* parent = nullptr,
                                               const Ayarlar* ayarlar = nullptr);
    std::optional<EtiketCiktiAyari> sonuc() const;

private:
    void goster(const EtiketCiktiAyari& ayar);
    EtiketCiktiAyari girilen() const;
    QWidget* onizlemeBolumu();
    // Loads the template of the chosen language, then draws it.
    void sablonuYukle();
    void onizle();

    const Ayarlar* ayarlar_ = nullptr;
    QComboBox* onizlemeDili_ = nullptr;
    EtiketResmi* onizleme_ = nullptr;
    // The fields that would spoil the label, named under the picture.
    QLabel* tasmalar_ = nullptr;
    EtiketSablonu sablon_;
    // The sample's time stays that of the opening, so only edits redraw it.
    QDateTime ornekZamani_ = QDateTime::currentDateTime();

    std::array<QLineEdit*, 9> adlar_{};
    std::array<QSpinBox*, 9> konumlar_{};
    QSpinBox* barkodKonumu_ = nullptr;
    QCheckBox* sabit_ = nullptr;
    QLineEdit* baslik_ = nullptr;
    QSpinBox* ciktiSayisi_ = nullptr;
    QCheckBox* dataGuncel_ = nullptr;
    QCheckBox* kutularaKayit_ = nullptr;
};
