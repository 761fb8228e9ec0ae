#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class SeriPort;

// The label printer: carries filled label lines to a ZPL/EPL/PPL printer over
// a serial port, the parallel port device or a raw job to the current printer,
// and sends single printer commands. The printer interprets the text; nothing
// is rendered here. Printer data leave as Windows-1254 bytes, except a label
// that declares ^CI28 (ZPL's UTF-8), which leaves as UTF-8.
class TPZpl : public QObject {
    Q_OBJECT
public:
    enum TBaglantiYeri { btComPort, btUSB, btLpt };
    enum TYazilimDili { stZPL, stEPL };
    enum TMediaType { ThermalTransfer, DirectThermal };
    enum TPrintMode { pmTearOff, pmPeelOff, pmRewind, pmApplicator, pmCutter, pmDelayedCutter };
    enum TResolution { dpi203, dpi300, dpi600 };
    enum TSensorSelect { AutoSelect, ReflectiveSensor, TransmissiveSensor };
    enum TBackFeed {
        bfDefault,
        bfOff,
        bfAfter,
        bfBefore,
        bf10,
        bf20,
        bf30,
        bf40,
        bf50,
        bf60,
        bf70,
        bf80,
        bf90
    };
    enum TRotation { Rot_0, Rot_90, Rot_180, Rot_270 };
    enum TStyle { zNormal, zBold, zItalic };
    enum TPrintDirection { Normal, Invert };
    enum TYonu { SoldanSag, SagdanSol };
    enum TBarcodeType {
        bcCode39,
        bcCode39CheckDigit,
        bcCode93,
        bcCode128UCC,
        bcCode128Auto,
        bcCode128A,
        bcCode128B,
        bcCode128C
    };
    enum TLanguage { ze_WinTurkish };
    enum TCountryCode { zeK_Latin };

    // Result codes of the last operation.
    enum ErKodlari {
        Tamam = 0,
        PortYok = 1,       // no serial port object (port check)
        PortKapali = 2,    // serial port not open
        GonderPortYok = 3, // no serial port object (send)
        CihazHatasi = 4,   // the device or the printer job did not take the label
        BoyutBuyuk = 5,    // raw text above the printer path's limit
        Mesgul = 6,        // another label is still being handed over
    };

    // Single-command operations.
    enum class Komut {
        TumFormlariSil,
        FormSil,
        TumGrafigleriSil,
        GrafigSil,
        KALIBRASIYON,
        TearOffPositionAyarla,
        DefinePassword,
        ResetPassword,
        BaslikYaz,
        ReprintAfterErrorGonder,
        Zpl_ReprintAfterErrorYes,
        Zpl_ReprintAfterErrorNo,
        PauseandCancelFormat,
        BatteryStatus,
        HeadTestFatal,
        HeadTestNoFatal,
        EnableCommDiagnostics,
        DisableDiagnostics,
        HostIdentification,
        YaziciModelSor,
        ConfigurationLabelReturn,
        ConfigurationYaz,
        HeadDiagnostic,
        PrintModeAyarla,
        PrintWidthAyarla,
        PrintingMirrorAyarla,
        MediaTypeAyarla,
        Zpl_GraphingSensorCalibration,
        FormSor,
        FontSor,
        AyarSor,
        GrafigSor,
        Zpl_FieldParameter,
        RepritPrint,
        Zpl_Run,
        PulsYap,
        HostStatusSor,
        CancelAll,
        DurumSor,
        Zpl_Reset,
        Zpl_SensorSelect,
        Zpl_BackFeed,
        Print_De,
        PrinterHizAyar,
        Zpl_Send_CRLF,
    };

    // Speed_0 .. Speed_13 are the numbers 0 .. 13.
    struct TPrintSpeed {
        int Hiz = 2;
        int DusukHiz = 2;
        int DonusHiz = 10;
        bool DusukGonder = false;
        bool DonusGonder = false;
    };
    struct TPrint_Zpl {
        int PrintNumber = 1;
        bool PrintDetay = false;
        int PauseAndCut = 0;
        int ReplicatesOfEach = 0;
        bool OverridePause = false;
    };
    struct TEtiket {
        int Darkness = 7;
        int EtiketSol = 3;
        int EtiketUst = 4;
        int EtiketParlak = 5;
        bool PrintingMirror = false;
    };
    struct TTextYazi {
        QString TextData = QStringLiteral("YAZI");
        QString Orientacao = QStringLiteral("N");
        QString Font_Tip = QStringLiteral("A");
        int Font_Yukseklik = 15;
        int Icinden_Uzaklik = 15;
        bool Yazi_Invert = false;
        int X = 25;
        int Y = 35;
    };
    struct TBarkod {
        QString Kod = QStringLiteral("BARKOD");
        int X = 20;
        int Y = 30;
        TBarcodeType BarcodeType = bcCode128B;
        bool Invert = false;
    };
    struct TCharacterSet {
        TLanguage Language = ze_WinTurkish;
        TCountryCode CountryCode = zeK_Latin;
    };

    // The raw printer path takes at most this many characters at once.
    static constexpr int HamSinir = 8605;
    static constexpr int SatirAraligiMs = 6;

    explicit TPZpl(QObject* parent = nullptr);

    TBaglantiYeri BaglantiYeri = btComPort;
    TYazilimDili YazilimDili = stEPL;
    SeriPort* ZplComPort = nullptr;
    QStringList* EtiketMemo = nullptr; // receives every line sent through the printer path
    int ErKod = Tamam;
    // Why the last operation failed, in words for the operator; empty when it did not.
    QString SonHata;
    QString PrinterName;
    int PrintWidth = 600;
    TMediaType MediaType = ThermalTransfer;
    TPrintMode PrintMode = pmTearOff;
    bool ReprintAfterError = false;
    int TearOffAdjustPosition = 0;
    TResolution Resolution = dpi203;
    TSensorSelect SensorSelect = AutoSelect;
    TBackFeed BackFeed = bfDefault;
    TRotation Rotation = Rot_0;
    TStyle Style = zNormal;
    int Length = 10;
    int BHeigh = 30;
    int BWithDot = 1;
    QString FormName = QStringLiteral(" ");
    TPrintDirection PrintDirection = Normal;
    TYonu Yonu = SoldanSag;
    TPrintSpeed Speed;
    TPrint_Zpl PrinterZpl;
    TEtiket Etiket_Ayari;
    TTextYazi TextYazi;
    TBarkod Barkod;
    TCharacterSet CharacterSet;

    // Device path of the parallel port ([Portlar] LPT).
    QString LptYolu = QStringLiteral("/dev/lp0");
    // An offline printer on the parallel port is given up after this long.
    int LptZamanAsimiMs = 3000;
    // The printer raw jobs go to; the default printer when empty.
    QString GecerliYazici;

    // Whether the label asks a ZPL printer for UTF-8 (^CI28 on any line).
    static bool Utf8Mi(const QStringList& satirlar);
    // The bytes a filled label reaches the printer as: each line in the
    // printer's encoding followed by CR LF.
    static QByteArray EtiketVerisi(const QStringList& satirlar);
    // Sends a filled label; false when there are no lines or it could not be
    // handed over: on the serial port it counts once the device took every
    // line. One label at a time: one asked for while another is on its way
    // is refused (Mesgul), never mixed into it.
    bool AnaDosyaYaz(const QStringList& satirlar);
    // Whether the label fits the connection: the printer path refuses a job
    // above HamSinir bytes, the ports take any length.
    bool EtiketSigarMi(const QStringList& satirlar) const;

    // Makes the user's default printer the current one and returns its name;
    // with renkBilgisi the name is followed by its colour note.
    QString VarsayilanYazici(bool renkBilgisi = false);
    bool VarsayilanYaziciYap(const QString& ad);

    // The command text an operation sends; empty when it sends nothing.
    QString KomutMetni(Komut komut, const QStringList& degerler = {}) const;
    bool KomutGonder(Komut komut, const QStringList& degerler = {});

private:
    // Serial port present and open; else ErKod is yokKodu or PortKapali.
    bool SeriPortHazir(int yokKodu);
    bool SeriGonder(const QStringList& satirlar);
    // One line to the serial printer, waited for; false (logged) when it did not go out.
    bool SeriSatir(const QByteArray& veri);
    bool LptGonder(const QStringList& satirlar);
    bool YaziciYoluGonder(const QStringList& satirlar);
    bool HamGonder(const QString& metin, bool utf8 = false);
    // Sets ErKod and SonHata and logs the reason.
    void Basarisiz(int kod, const QString& neden);

    bool gonderiyor_ = false;
};
