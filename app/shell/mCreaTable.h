#pragma once
// Brings a database up to the rules from 2009 on: the Pasal 17 brackets of
// the 2008 income tax law with their rates, the PTKP amounts from 2009, the
// form schemas of the 2009 layouts, and the lookup indexes of this release.
// Every step finds its work done, does it, or fails without a word; running
// a step again changes nothing. The one exception says what the user must
// mend first: transfer numbers stored twice, before the index that keeps
// them single can be made.

#include <QString>
#include <memory>

class CGeneralClass;

class mCreaTable {
  public:
    mCreaTable();
    ~mCreaTable();

    void pCreateTarif17UU36();
    void pAddTarifUU36();
    void pUpdatePTKP2009();
    // The rate of PPh 22 on domestic cigarette sales (F113305 "B2") is
    // 0.15 %: an article-22 row still at the 1.5 of the older files moves to
    // 0.15; a rate the user set stays.
    void pMendTarifRokok();
    // The PPh 15 rates of shipping and airline fees (F113313 1.2 %, F113314
    // 2.64 %, F113315 1.8 %): older databases came with 0, which the rate
    // settings refuse, so a row still at 0 was never set by the user and
    // takes the rate; all three in one statement.
    void pMendTarifPPh15();
    void pAddSchemaF113306_2009();
    void pAddSchemaF113203_2009();
    void pAddSchemaF113204_2009();
    // The unique index of the transfer numbers; while numbers are doubled it
    // lists them in one message and waits for a later start.
    void pUniquePBKNumbers();
    // The indexes a new database is created with that an older one lacks:
    // the slip number across a year's months, the PPh 22 payment number in
    // its form's period, and the payment slip's
    // identity with its receipt number ahead of its day (in place of the
    // older order, which the step drops once the new one stands).
    void pAddLookupIndexes();
    // The 2009 rate of technical, management and consulting services: the
    // 2009 reference table holds rates on gross income, and the older files
    // gave codes "01" to "03" the 30 of the older regulation's deemed net
    // income. Those three rows move from 30 to 2; a rate the user set stays.
    // Runs after the reference tables are loaded.
    void pMendJasaPMK244();
    // The six PPh 22 commodities every installation starts with, for a
    // database that holds none (a new one, or one whose PPh 22 returns have
    // not begun): the commodity list and the oil and gas SSPs offer them
    // from the first start on.
    void pAddKomoditiPPh22();

    // The schema texts the last three steps store.
    static QString schemaF113306_2009();
    static QString schemaF113203_2009();
    static QString schemaF113204_2009();

  private:
    // The one data service of the steps, created by the first step that
    // needs it (its constructor reports a failed connection, once).
    CGeneralClass& general();
    void addSchema(const QString& name, const QString& schema);
    std::unique_ptr<CGeneralClass> general_;
};
