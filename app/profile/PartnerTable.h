#pragma once
// The partner table PARTNER_INFO: the counterparties met on slips. A
// partner with a nil NPWP is told apart by NPWP, name and address together,
// any other by its NPWP alone; the table's unique keys say the same, so the
// database refuses a second row for one partner (error DuplicateKey).
//
// Each object holds a connection of its own for its life. Members raise
// mv::Error on a failure of the database; the windows report it.

#include <QSet>
#include <QString>
#include <QVariantList>
#include <optional>

#include "mv/Database.h"

class PartnerTable {
  public:
    struct Partner {
        QString npwp;
        QString nama;
        QString kodeFaktur;
        int jenis = 2;  // 1 "Pemungut", 2 "Bukan Pemungut"
        QString alamat;
        QString kodePos;
        QString telepon;
        QString merekUsaha;

        // The eight values in column (and partner file) order.
        QVariantList values() const;
    };

    // Opens the connection; raises mv::Error when the data source cannot be
    // reached.
    PartnerTable();
    ~PartnerTable();
    PartnerTable(const PartnerTable&) = delete;
    PartnerTable& operator=(const PartnerTable&) = delete;

    // The partners of a criterion (0 all, 1 kind 1, 2 kind 2), every
    // column, ordered by NPWP and then name.
    mv::Recordset list(int criterion) const;
    // Every partner, every column in column order, ordered by kind and then
    // NPWP (the partner file's order).
    mv::Recordset exportRows() const;
    // The picker's columns (NPWP, name, address, post code, telephone) of
    // every partner, or of those whose name (byName) or NPWP contains `text`.
    mv::Recordset pickerRows() const;
    mv::Recordset pickerSearch(bool byName, const QString& text) const;

    // Whether a row holds this NPWP.
    bool hasNpwp(const QString& npwp) const;
    // Whether a row holds this NPWP, name and address.
    bool hasPartner(const QString& npwp, const QString& nama, const QString& alamat) const;
    // Whether the partner is stored: for a nil NPWP by NPWP, name and address,
    // for any other by NPWP.
    bool contains(const QString& npwp, const QString& nama, const QString& alamat) const;

    void insert(const Partner& partner);
    // Writes the partner into the row of the old NPWP, name and address;
    // adds it when that row is gone.
    void update(const QString& oldNpwp, const QString& oldNama, const QString& oldAlamat,
                const Partner& partner);
    // Deletes the partner (a nil NPWP by NPWP, name and address, any other by
    // NPWP). False when no row matched.
    bool remove(const QString& npwp, const QString& nama, const QString& alamat);

    // Inserts in one pass through one prepared statement (the import).
    void insertPrepared(const Partner& partner);

    // The keys of every stored partner, read in one pass, for a file of
    // many lines: `contains` answers as PartnerTable::contains does, the
    // texts compared as the table compares them (letter case of A to Z
    // aside).
    class Keys {
      public:
        bool contains(const QString& npwp, const QString& nama, const QString& alamat) const;

      private:
        friend class PartnerTable;
        QSet<QString> npwps_;
        QSet<QString> nilPartners_;
    };
    Keys keys() const;

  private:
    mv::Connection cn_;
    std::optional<mv::Statement> insert_;
};
