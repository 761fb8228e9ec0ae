#pragma once

#include <QPageLayout>
#include <QString>

class MmKalem;
class QPagedPaintDevice;

// A report of fixed-position pages. Filled with plain data by its caller, it
// draws the same pages onto whatever paged device it is given: a printer, a
// PDF writer, a print preview.
class SayfaliRapor {
public:
    virtual ~SayfaliRapor() = default;

    // The print job's title on the spooler.
    static QString isAdi() { return QStringLiteral("Sevkiyat "); }

    virtual QPageLayout sayfaDuzeni() const = 0;
    virtual int sayfaSayisi() const = 0;

    // Sets the device's page layout and draws every page; false when the device
    // refuses a painter (a printer that cannot be opened, an unwritable file).
    bool ciz(QPagedPaintDevice& cihaz) const;

protected:
    // sayfa counts from 1.
    virtual void sayfaCiz(MmKalem& kalem, int sayfa) const = 0;
    // Portrait, width x height mm, with the packing lists' margins.
    static QPageLayout duzen(double genislikMm, double yukseklikMm, const QString& ad);
};
