// The cell tables of the PPh 15 forms against their schemas, their printout
// layouts and the slip exchange file: a cell renamed, retyped, dropped or
// moved to another column in one place shows here.

#include "Cells15.h"
#include "Fixture15.h"
#include "FormSchema.h"
#include "mv/test/CellTables.h"

using namespace fixture15;

namespace {

// A table lists its cells in the order of the stored text: a cell's row is
// its item.
template <class Form>
void expectStoredOrder(const QList<mv::Field> &fields,
                       const Family15::FormCells<Form> &table) {
  ASSERT_EQ(qsizetype(table.size()), fields.size());
  for (qsizetype i = 0; i < fields.size(); ++i)
    EXPECT_EQ(fields.at(i).name.toUpper(),
              table.at(std::size_t(i)).field().toUpper())
        << "item " << i;
}

class Cells15Test : public Family15Fixture {
protected:
  // The form's fields by name, its table checked against them and their
  // order.
  template <class Form>
  void expectTable(const char *form, const Family15::FormCells<Form> &table,
                   int lastColumn) {
    SCOPED_TRACE(form);
    const QList<mv::Field> fields = FormSchema::fields(cn, q(form));
    QHash<QString, mv::FieldType> byName;
    for (const mv::Field &f : fields)
      byName.insert(f.name.toUpper(), f.type);
    mv::test::expectCellTable(byName, table, lastColumn);
    expectStoredOrder(fields, table);
  }
};

// The fields of a layout are the table's cells or ones the printout fills.
template <class Form>
void expectLayout(const char *layout, const Family15::FormCells<Form> &table,
                  const QStringList &filled) {
  mv::test::expectLayoutShowsCells(
      QStringLiteral(PPH15_LAYOUTS "/%1.json").arg(QString::fromLatin1(layout)),
      table, filled);
}

// What the printouts fill from elsewhere: the agent and its tax office, the
// printing date and place, the signer and the total in words.
const QStringList &printed() {
  static const QStringList fields{q("KOTA_WP"), q("TGLCTK"),   q("BLNCTK"),
                                  q("THNCTK"),  q("ttdPJBT"),  q("JbtnPjbt"),
                                  q("NKKPP"),   q("terbilang")};
  return fields;
}

TEST_F(Cells15Test, TheReturnsTableHoldsItsSchemaAndItsLayout) {
  expectTable("F113205", Family15::cellsF113205(), 0);
  expectLayout("rptF113205", Family15::cellsF113205(),
               printed() + QStringList{q("NM_KPP"), q("ALAMATKPP"), q("ALAMAT"),
                                       q("Terbilang")});
}

} // namespace
