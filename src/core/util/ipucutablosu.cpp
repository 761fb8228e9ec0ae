#include "ipucutablosu.h"

namespace kt {

namespace {

struct IpucuSatiri {
    const char* kod;
    const char* baslik;
    const char* not_;
};

// UTF-8 texts, shown as they stand in the buttons' large tooltips.
constexpr IpucuSatiri Tablo[] = {
    {"K", "MEVCUT EKRANI KAPAT", "Bu Formu Kapat"},
    {"S", "KAYIT YAP", "Gereken Değışıklikler veya Yeni Data Girrişini Kayıt Et."},
    {"SIL", "SILME IŞLEMI", "Belirlenen Datayı Veri Tabanından Silme."},
    {"E", "EXCEL'LE DATALARI AKTAR", "Ekranda Görünen Tabloyu Excel Tablosuna da Kayıt Et."},
    {"H", "INTERNET'E DATALARI AKTAR",
     "Ekranda Görünen Tabloyu HTML Tablosuna da Internet Ortamında Kayıt Et."},
    {"PDF", "PDF OLARAK AKTAR", "Ekranda Görünen Tabloyu PDF olarak Kayıt Et."},
    {"PRINT", "YAZDIRMA", "Bilgileri Yazıcıya Göndermek için TIKLA ."},
    {"PB", "BARKOD YAZDIRMA", "BARKOD CIKTISI ALMAK ICIN TIKLA."},
    {"PRINTSET", "YAZICI AYARLA", "Yazıcının Varsayim Yazıcı olrak Windowsda Ayarla."},
    {"BUL", "ARA VE BUL", "VERILEN DATAYA GÖRE ARAMA YAPMAK ICIN TIKLA."},
    {"HELP", "YARDIM DOSYA", "GEREKEN BILGILERI VE AÇIKLAMALARI GÖRMEK IÇIN TIKLA"},
    {"GA", "GENEL AYARLAR", "Programa Ait Prametreler ve Önemli Ayarlar."},
    {"AC", "Yeni Bir Dosya Aç", "Gerekli işlemler için Yeni Dosya"},
    {"AKTAR", "Dataları Aktar", "Buraya tıklayarak veriyi aktarabilirsiniz."},
    {"DETAY", "Bu Konu ilgili Detaylı Bilgi", "Gereken Bilgilerin detayını Göster."},
    {"TANIMLA", "YENI KAYIT", "Yeni kayıt tanımlamak için tıklayınız"},
    {"VERSIYON", "Program Yükset", "Programın Son Versiyon Olup, Olmadıgını Kontrol edilir."},
    {"D", "PROGRAM ILE ILGILI DESTEK", "Yazılım Firma Bilgileri"},
    {"KAPAT", "PROGRAMDAN CIKIŞ YAP", "Programdan Cıkış Yap"},
    // Codes no screen uses yet; kept so that every code a button may name has a hint.
    {"Y", "YENİLE", "Ekrandaki Bilgileri Veri Tabanından Yeniden Oku."},
    {"BOKUT", "BARKOD OKUT", "Top Barkodunu Okutarak Listeye Ekle."},
    {"BULD", "DEVAMINI BUL", "Aynı Aramaya Göre Bir Sonraki Kaydı Bul."},
    {"YAPISTR", "YAPIŞTIR", "Panodaki Bilgiyi Seçili Alana Yapıştır."},
    {"KOPY", "KOPYALA", "Seçili Bilgiyi Panoya Kopyala."},
    {"DUZENLE", "DÜZENLE", "Seçili Kaydın Bilgilerini Değiştir."},
    {"YENI", "YENİ", "Boş Bir Form ile Yeni Girişe Başla."},
    {"EKLE", "EKLE", "Seçili Bilgiyi Listeye Ekle."},
    {"ARAC_G", "ARAÇ GİRİŞİ", "Gelen Aracın Yükünü Kayıt Et."},
    {"ARAC_C", "ARAÇ ÇIKIŞI", "Giden Aracın Yükünü Kayıt Et."},
    {"RAPOR", "RAPOR AL", "Seçilen Döneme Ait Raporu Hazırla."},
    {"NOT", "NOT EKLE", "Kayda Açıklama Notu Yaz."},
    {"MSG1", "BİLGİ MESAJI", "İşlem Hakkında Bilgi Göster."},
    {"MSG2", "UYARI MESAJI", "Dikkat Edilmesi Gereken Durumu Göster."},
    {"RUN", "ÇALIŞTIR", "Seçili İşlemi Başlat."},
    {"KEY", "ŞİFRE", "Kullanıcı Şifresini Değiştir."},
    {"RESIMEKLE", "RESİM EKLE", "Kayda Bir Resim Dosyası Ekle."},
    {"ALT", "ALT TOPLAM", "Seçili Satırların Toplamını Göster."},
    {"AG", "AĞ BAĞLANTISI", "Veri Tabanı ve Ağ Bağlantısını Kontrol Et."},
    {"BARKODOKU", "BARKOD OKUYUCU", "Barkod Okuyucudan Gelen Bilgiyi Al."},
    {"POSET", "POŞETLEME", "Topları Poşetleme Listesine Al."},
    {"KUTULAMA", "KUTULAMA", "Topları Kutulama Listesine Al."},
    {"PALAETLEME", "PALETLEME", "Kutuları Palet Listesine Al."},
    {"KONTROLET", "KONTROL ET", "Girilen Bilgilerin Doğruluğunu Kontrol Et."},
};

} // namespace

Ipucu IpucuBul(const QString& kod) {
    for (const IpucuSatiri& satir : Tablo) {
        if (kod.compare(QLatin1String(satir.kod), Qt::CaseInsensitive) == 0)
            return {QString::fromUtf8(satir.baslik), {QString::fromUtf8(satir.not_)}};
    }
    return {};
}

QStringList IpucuKodlari() {
    QStringList kodlar;
    for (const IpucuSatiri& satir : Tablo)
        kodlar << QLatin1String(satir.kod);
    return kodlar;
}

} // namespace kt
