-- KuponTakip: the tables of a SQL Server database: the nine of the first
-- layout and the production log Uretim.
--
-- The program never creates tables on the server: run this once on a new,
-- empty database, e.g.
--     sqlcmd -S SUNUCU -U sa -d KuponTakip -i schema.sql
-- Running it again changes nothing: each table is made only when missing, and
-- an existing table is never altered.
--
-- Column names, defaults and meanings are those of the local SQLite file.
-- Differences, and why:
--   * Id is an IDENTITY column: the server numbers the rows.
--   * Texts are NVARCHAR, so Turkish letters survive whatever the collation,
--     and the program's values (sent as Unicode) meet their columns' indexes
--     without a conversion.
--   * The server enforces lengths where SQLite does not. Where a value moves
--     from a wider column into a narrower one (customer names into Stok and
--     MCari, roll barcodes into DetaySevk) the server column takes the wider
--     length, so a save the local file accepts is not refused here.
--   * The database needs a case-insensitive collation (the server's usual
--     default): statements do not always spell a column the same way.
--   * Dates and times left out of an insert are filled from the server's
--     clock in the local file's formats: Tarih is a DATE (read back as
--     YYYY-MM-DD), Saat the text HH:MM:SS (style 108, seconds cut as SQLite
--     cuts them). Times stay text because the server's TIME type reaches ODBC
--     clients as a driver-specific type that not every client reads. MCari
--     keeps its texts DD.MM.YYYY and "DD.MM.YYYY   HH:MM:SS" (three spaces).
--   * Yava.Kod holds HASHBYTES('SHA1', password): 20 bytes, compared as bytes.
--   * Yava.Etiket is the local file's login look-up tag; the server finds a
--     user by Kod and leaves it empty.

IF OBJECT_ID(N'dbo.Temp', N'U') IS NULL
CREATE TABLE dbo.Temp (
    Id      INT IDENTITY(1, 1) NOT NULL CONSTRAINT PK_Temp PRIMARY KEY,
    Metraj  DECIMAL(8, 2) NULL,
    Kg      DECIMAL(8, 2) NULL,
    SiraNo  INT NULL,
    TopNo   INT NULL,
    Barkod  NVARCHAR(30) NULL,
    Desen   NVARCHAR(30) NULL,
    Varyant NVARCHAR(30) NULL,
    Kupon   INT NULL,
    A1      BIT NULL
);
GO

IF OBJECT_ID(N'dbo.Stok', N'U') IS NULL
CREATE TABLE dbo.Stok (
    Id      INT IDENTITY(1, 1) NOT NULL CONSTRAINT PK_Stok PRIMARY KEY,
    Metraj  DECIMAL(8, 2) NULL,
    TopNo   INT NULL,
    Musteri NVARCHAR(90) NULL,
    Barkod  NVARCHAR(30) NULL,
    Islem   NVARCHAR(60) NULL,
    MakNo   INT NULL CONSTRAINT DF_Stok_MakNo DEFAULT (1),
    Data1   NVARCHAR(30) NULL,
    Data2   NVARCHAR(30) NULL,
    Data3   NVARCHAR(30) NULL,
    Data4   NVARCHAR(30) NULL,
    Data5   NVARCHAR(30) NULL,
    Data6   NVARCHAR(30) NULL,
    Tarih   DATE NULL CONSTRAINT DF_Stok_Tarih DEFAULT (CONVERT(DATE, GETDATE())),
    Saat    NVARCHAR(8) NULL
            CONSTRAINT DF_Stok_Saat DEFAULT (CONVERT(NVARCHAR(8), GETDATE(), 108)),
    Kim     NVARCHAR(25) NULL,
    Kg      DECIMAL(8, 2) NULL,
    A1      BIT NULL CONSTRAINT DF_Stok_A1 DEFAULT (0)
);
GO

IF OBJECT_ID(N'dbo.ListData', N'U') IS NULL
CREATE TABLE dbo.ListData (
    Id INT IDENTITY(1, 1) NOT NULL CONSTRAINT PK_ListData PRIMARY KEY,
    Ad NVARCHAR(10) NULL,
    B1 NVARCHAR(80) NULL
);
GO

IF OBJECT_ID(N'dbo.Yava', N'U') IS NULL
CREATE TABLE dbo.Yava (
    Id     INT IDENTITY(1, 1) NOT NULL CONSTRAINT PK_Yava PRIMARY KEY,
    Kod    VARBINARY(20) NULL CONSTRAINT UQ_Yava_Kod UNIQUE,
    Ad     NVARCHAR(25) NULL,
    P0     BIT NULL,
    P1     BIT NULL,
    P2     BIT NULL,
    P3     BIT NULL,
    P4     BIT NULL,
    P5     BIT NULL CONSTRAINT DF_Yava_P5 DEFAULT (0),
    Active BIT NULL CONSTRAINT DF_Yava_Active DEFAULT (1),
    Tarih  DATE NULL CONSTRAINT DF_Yava_Tarih DEFAULT (CONVERT(DATE, GETDATE())),
    Etiket NVARCHAR(60) NULL
);
GO

IF OBJECT_ID(N'dbo.Sevk', N'U') IS NULL
CREATE TABLE dbo.Sevk (
    Id      INT IDENTITY(1, 1) NOT NULL CONSTRAINT PK_Sevk PRIMARY KEY,
    Firma   NVARCHAR(90) NULL,
    SevkNo  INT NULL,
    TopSayi INT NULL,
    Kupon   INT NULL,
    Metraj  DECIMAL(8, 2) NULL,
    Kg      DECIMAL(8, 2) NULL,
    Tarih   DATE NULL CONSTRAINT DF_Sevk_Tarih DEFAULT (CONVERT(DATE, GETDATE())),
    Saat    NVARCHAR(8) NULL
            CONSTRAINT DF_Sevk_Saat DEFAULT (CONVERT(NVARCHAR(8), GETDATE(), 108)),
    Kim     NVARCHAR(25) NULL
);
GO

IF OBJECT_ID(N'dbo.DetaySevk', N'U') IS NULL
CREATE TABLE dbo.DetaySevk (
    Id     INT IDENTITY(1, 1) NOT NULL CONSTRAINT PK_DetaySevk PRIMARY KEY,
    [No]   INT NOT NULL,
    SevkNo INT NOT NULL,
    Metraj DECIMAL(8, 2) NULL,
    Kg     DECIMAL(8, 2) NULL,
    Kupon  DECIMAL(8, 2) NULL,
    Barkod NVARCHAR(30) NULL,
    Data1  NVARCHAR(30) NULL,
    Data2  NVARCHAR(30) NULL,
    Tarih  DATE NULL CONSTRAINT DF_DetaySevk_Tarih DEFAULT (CONVERT(DATE, GETDATE())),
    Saat   NVARCHAR(8) NULL
           CONSTRAINT DF_DetaySevk_Saat DEFAULT (CONVERT(NVARCHAR(8), GETDATE(), 108))
);
GO

-- Vd holds the e-mail address, as in the local file. Vn (written by the copy
-- to the server) and Mail (where earlier clients kept the address; the
-- customer screen shows it when Vd is empty) exist only on the server.
IF OBJECT_ID(N'dbo.Musteri', N'U') IS NULL
CREATE TABLE dbo.Musteri (
    Id         INT IDENTITY(1, 1) NOT NULL CONSTRAINT PK_Musteri PRIMARY KEY,
    Ad         NVARCHAR(90) NULL,
    Adres      NVARCHAR(125) NULL,
    Vd         NVARCHAR(30) NULL,
    Vn         NVARCHAR(30) NULL,
    Mail       NVARCHAR(50) NULL,
    BirimFiyat DECIMAL(8, 2) NULL CONSTRAINT DF_Musteri_BirimFiyat DEFAULT (0),
    Tel        NVARCHAR(15) NULL,
    Yet        NVARCHAR(25) NULL,
    Active     BIT NULL CONSTRAINT DF_Musteri_Active DEFAULT (1)
);
GO

-- Style 104 is DD.MM.YYYY and style 108 HH:MM:SS; GETDATE() is read once per
-- statement, so Tarih_saat agrees with Tarih and Saat.
IF OBJECT_ID(N'dbo.MCari', N'U') IS NULL
CREATE TABLE dbo.MCari (
    Id         INT IDENTITY(1, 1) NOT NULL CONSTRAINT PK_MCari PRIMARY KEY,
    SevkNo     INT NULL,
    FirmaAd    NVARCHAR(90) NULL,
    Kupon      INT NULL,
    TopSayi    INT NULL,
    BirimFiyat DECIMAL(8, 2) NULL CONSTRAINT DF_MCari_BirimFiyat DEFAULT (0),
    Tutar      DECIMAL(8, 2) NULL,
    ATutar     DECIMAL(8, 2) NULL,
    GC         BIT NULL CONSTRAINT DF_MCari_GC DEFAULT (0),
    Kulanici   NVARCHAR(50) NULL,
    Aciklama   NVARCHAR(50) NULL,
    Tarih      NVARCHAR(12) NULL
               CONSTRAINT DF_MCari_Tarih DEFAULT (CONVERT(NVARCHAR(10), GETDATE(), 104)),
    Saat       NVARCHAR(12) NULL
               CONSTRAINT DF_MCari_Saat DEFAULT (CONVERT(NVARCHAR(8), GETDATE(), 108)),
    Tarih_saat NVARCHAR(25) NULL
               CONSTRAINT DF_MCari_Tarih_saat
               DEFAULT (CONVERT(NVARCHAR(10), GETDATE(), 104) + N'   '
                        + CONVERT(NVARCHAR(8), GETDATE(), 108))
);
GO

IF OBJECT_ID(N'dbo.Desen', N'U') IS NULL
CREATE TABLE dbo.Desen (
    Id        INT IDENTITY(1, 1) NOT NULL CONSTRAINT PK_Desen PRIMARY KEY,
    MusteriAd NVARCHAR(90) NULL,
    Kod       NVARCHAR(20) NULL,
    DesenAd   NVARCHAR(30) NULL,
    Varyant   NVARCHAR(30) NULL
);
GO

-- The production log: one row per roll a station recorded, kept when the
-- roll is shipped. Silindi marks a roll removed at the station, Elle one
-- whose metres were typed by hand. A database made by an earlier script gets
-- it when this script runs again.
IF OBJECT_ID(N'dbo.Uretim', N'U') IS NULL
CREATE TABLE dbo.Uretim (
    Id      INT IDENTITY(1, 1) NOT NULL CONSTRAINT PK_Uretim PRIMARY KEY,
    Barkod  NVARCHAR(30) NULL,
    TopNo   INT NULL,
    MakNo   INT NULL CONSTRAINT DF_Uretim_MakNo DEFAULT (1),
    Metraj  DECIMAL(8, 2) NULL,
    Kg      DECIMAL(8, 2) NULL,
    Musteri NVARCHAR(90) NULL,
    Islem   NVARCHAR(60) NULL,
    Data1   NVARCHAR(30) NULL,
    Data2   NVARCHAR(30) NULL,
    Data3   NVARCHAR(30) NULL,
    Data4   NVARCHAR(30) NULL,
    Data5   NVARCHAR(30) NULL,
    Data6   NVARCHAR(30) NULL,
    Tarih   DATE NULL,
    Saat    NVARCHAR(8) NULL,
    Kim     NVARCHAR(25) NULL,
    Elle    BIT NULL CONSTRAINT DF_Uretim_Elle DEFAULT (0),
    Silindi BIT NULL CONSTRAINT DF_Uretim_Silindi DEFAULT (0)
);
GO
