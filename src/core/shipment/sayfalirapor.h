#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

class MmKalem;
class QPagedPaintDevice;

// A report of fixed-position pages. Filled with plain data by its caller, it
// draws the same pages onto whatever paged device it is given: a printer, a
// PDF writer, a print preview.
class SayfaliRapor {
public:
    virtual ~SayfaliRapor() = default;

    // Both packing lists: the width inside the margins and the detail line, mm.
    static constexpr double YaziGenisligi = 190;
    static constexpr double SatirYuksekligi = 5.3;

    // The print job's title on the spooler.
    static QString isAdi() { return QStringLiteral("Sevkiyat "); }

    virtual QPageLayout sayfaDuzeni() const = 0;
    virtual int sayfaSayisi() const = 0;

    // Sets the device's page layout and draws every page; false when the device
    // refuses a painter (a printer that cannot be opened, an unwritable file).
    bool ciz(QPagedPaintDevice& cihaz) const;

protected:
    // Entry i of a detail list; a shorter list prints nothing there.
    static QString oge(const QStringList& liste, int i) {
        return i < liste.size() ? liste[i] : QString();
    }

    // sayfa counts from 1.
    virtual void sayfaCiz(MmKalem& kalem, int sayfa) const = 0;
    // Portrait, width x height mm, with the packing lists' margins.
    static QPageLayout duzen(double genislikMm, double yukseklikMm, const QString& ad);
};
