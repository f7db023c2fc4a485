#pragma once
// The error type of the whole system. Numbers that the business rules name
// keep the values users and older databases know them by.

#include <QString>
#include <exception>
#include <string>

namespace mv {

namespace err {
inline constexpr long Overflow = 6;
inline constexpr long DivisionByZero = 11;
inline constexpr long TypeMismatch = 13;
inline constexpr long InvalidUseOfNull = 94;
inline constexpr long ObjectRequired = 424;
inline constexpr long ItemNotFound = 3265;         // field name not in the record
inline constexpr long NoCurrentRecord = 3021;      // BOF or EOF
inline constexpr long ObjectClosed = 3704;         // record set or connection not open
inline constexpr long NotUpdatable = 3251;         // a change the record set cannot write back
inline constexpr long RowNotFound = -2147217864;   // the stored row of a record is gone
inline constexpr long Cancelled = 32755;           // a file dialog the user cancelled
inline constexpr long DuplicateKey = -2147217873;  // a unique key refused the row
inline constexpr long DataError = -2147467259;     // any other failure of the database
inline constexpr long ConnectionFailed = -2147467259;
inline constexpr long ValueTooLong = -2147217887;       // a text longer than its field
inline constexpr long StoredTextInvalid = -2147217913;  // a value the stored text cannot hold
inline constexpr long ReadOnly = 3027;                  // the database file cannot be written
}  // namespace err

class Error : public std::exception {
  public:
    Error(long number, QString description, QString source = {});

    long number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }
    const char* what() const noexcept override { return what_.c_str(); }

    // The error re-raised with another source, as a member passes it on.
    Error from(const QString& source) const { return Error(number_, description_, source); }

  private:
    long number_;
    QString description_;
    QString source_;
    std::string what_;
};

// Standard descriptions, worded as users have always seen them.
Error overflowError();
Error typeMismatchError();
Error divisionByZeroError();
Error invalidUseOfNullError();

}  // namespace mv
