#include "barkodsembolu.h"

#include <memory>
#include <zint.h>

namespace {

int ZintTuru(BarkodSembolu::Tur tur) {
    switch (tur) {
    case BarkodSembolu::Tur::Kod93:
        return BARCODE_CODE93;
    case BarkodSembolu::Tur::IkiBesAraya:
        return BARCODE_C25INTER;
    case BarkodSembolu::Tur::Ean8:
    case BarkodSembolu::Tur::Ean13:
        return BARCODE_EANX;
    case BarkodSembolu::Tur::UpcA:
        return BARCODE_UPCA;
    case BarkodSembolu::Tur::UpcE:
        return BARCODE_UPCE;
    case BarkodSembolu::Tur::Qr:
        return BARCODE_QRCODE;
    case BarkodSembolu::Tur::DataMatrix:
        return BARCODE_DATAMATRIX;
    case BarkodSembolu::Tur::Pdf417:
        return BARCODE_PDF417;
    }
    return BARCODE_CODE128;
}

} // namespace

std::optional<BarkodSembolu> BarkodSembolu::kodla(Tur tur, const QByteArray& veri, int secenek1,
                                                  int secenek2) {
    // Zint refuses what it cannot hold; far more than any label carries is refused here.
    if (veri.isEmpty() || veri.size() > 4096)
        return std::nullopt;
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> s(ZBarcode_Create(), &ZBarcode_Delete);
    if (!s)
        return std::nullopt;
    s->symbology = ZintTuru(tur);
    // Raw bytes: the field's bytes go into the symbol as the printer gets them.
    s->input_mode = DATA_MODE;
    s->option_1 = secenek1;
    s->option_2 = secenek2;
    if (ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(veri.constData()),
                        int(veri.size())) >= ZINT_ERROR)
        return std::nullopt;
    BarkodSembolu b;
    b.satirlar_ = s->rows;
    b.genislik_ = s->width;
    b.koyu_.resize(std::size_t(s->rows) * std::size_t(s->width));
    for (int y = 0; y < s->rows; ++y)
        for (int x = 0; x < s->width; ++x)
            b.koyu_[std::size_t(y) * std::size_t(s->width) + std::size_t(x)] =
                (s->encoded_data[y][x >> 3] >> (x & 7)) & 1;
    b.okunan_ = QByteArray(reinterpret_cast<const char*>(s->text));
    return b;
}

std::vector<int> BarkodSembolu::moduller() const {
    std::vector<int> m;
    if (satirlar_ == 0)
        return m;
    bool onceki = true;
    int uzunluk = 0;
    for (int x = 0; x < genislik_; ++x) {
        if (koyu(x, 0) != onceki) {
            m.push_back(uzunluk);
            uzunluk = 0;
            onceki = !onceki;
        }
        ++uzunluk;
    }
    if (uzunluk && onceki)
        m.push_back(uzunluk);
    return m;
}
